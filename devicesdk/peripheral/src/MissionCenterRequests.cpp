#include "peripheral/MissionCenterRequests.h"

#include <cstring>
#include <new>

#include "FieldCopy.h"
#include "PeripheralJson.h"
#include "Utils/PasswordUtils.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using pjson::bounded;

namespace {

const int kDisks = 256;
const int kPartitions = 32;
const int kChannels = 16;
const char* const kDiskStates[] = {"OK", "ERR"};

template <class T>
void readNumber(const Value& info, const char* name, T& field)
{
    if (CheckedJson::Has(info, name)) field = static_cast<T>(CheckedJson::IntOr(info[name]));
}

template <size_t N>
void readText(const Value& info, const char* name, char (&field)[N], size_t keep = N - 1)
{
    if (!CheckedJson::Has(info, name)) return;
    char text[N];
    memset(text, 0, sizeof text);
    parseJsonNodeToStr(info[name], text, static_cast<int>(keep + 1));
    memcpy(field, text, N);
}

// "OK" 0, "ERR" 1 without regard to case; any other text leaves the field.
void readDiskState(const Value& entry, int& state)
{
    const int row = nametable::find(kDiskStates, CheckedJson::TextOr(CheckedJson::Member(entry, "State")), nametable::Case::Ignore);
    if (row >= 0) state = row;
}

// Absent: 1; present: 1 gives 2, 0 gives 1, anything else 0.
int connectionState(const Value& info, const char* name)
{
    if (!CheckedJson::Has(info, name)) return 1;
    const unsigned int value = CheckedJson::UIntOr(info[name]);
    return value == 1 ? 2 : value == 0 ? 1 : 0;
}

void readDisk(const Value& entry, tagNET_HDD_STATE& disk)
{
    disk.dwSize = sizeof disk;
    readDiskState(entry, disk.emState);
    if (CheckedJson::Has(entry, "Capacity")) disk.dbCapacity = CheckedJson::DoubleOr(entry["Capacity"]);
    const Value& partitions = CheckedJson::Member(entry, "Partitions");
    disk.nPartitionNum = pjson::entries(partitions, kPartitions);
    for (int i = 0; i < disk.nPartitionNum; ++i) {
        tagNET_PARTITION_STATE& part = disk.stuPartitions[i];
        part.dwSize = sizeof part;
        // Devices name a partition's state "State" as they do a disk's.
        readDiskState(partitions[i], part.emState);
        if (CheckedJson::Has(partitions[i], "Total")) part.dbTotal = CheckedJson::DoubleOr(partitions[i]["Total"]);
        if (CheckedJson::Has(partitions[i], "Remain")) part.dbRemain = CheckedJson::DoubleOr(partitions[i]["Remain"]);
    }
}

} // namespace

CReqMissionAttach::~CReqMissionAttach()
{
    release();
}

void CReqMissionAttach::release()
{
    if (!m_pReport) return;
    delete[] m_pReport->pstuChannelStates;
    delete m_pReport;
    m_pReport = nullptr;
}

void CReqMissionAttach::SetRequestInfo(const tagReqPublicParam& stuPublic, int nMissionType, unsigned int nProc)
{
    IREQ::SetRequestInfo(stuPublic);
    m_nMissionType = nMissionType;
    m_nProc = nProc;
}

__NET_SELFCHECK_INFO* CReqMissionAttach::GetMissionInfo(int nMissionType)
{
    return nMissionType == kSelfCheckMission ? m_pReport : nullptr;
}

bool CReqMissionAttach::OnSerialize(Value& root)
{
    if (m_nMissionType != kSelfCheckMission) return false;
    root["params"]["mission"] = "SelfCheck";
    root["params"]["proc"] = m_nProc;
    return true;
}

bool CReqMissionAttach::OnDeserialize(const Value& root)
{
    if (!CheckedJson::Has(root, "method")) {
        m_nRespondType = 0;
        const bool ok = jsonread::truthy(CheckedJson::Member(root, "result"));
        if (ok) m_nSID = CheckedJson::UIntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "SID"));
        return ok;
    }
    const Value& method = root["method"];
    if (strcasecmp(CheckedJson::TextPtr(method), "client.notifyMission") != 0) return false;
    m_nRespondType = 1;
    const Value& params = CheckedJson::Member(root, "params");
    if (!CheckedJson::Has(params, "info") || m_nMissionType != kSelfCheckMission) return true;
    release();
    m_pReport = new (std::nothrow) __NET_SELFCHECK_INFO;
    if (!m_pReport) return false;
    memset(m_pReport, 0, sizeof *m_pReport);
    return ParseSelfCheckInfo(params["info"], m_pReport);
}

bool CReqMissionAttach::ParseSelfCheckInfo(const Value& info, __NET_SELFCHECK_INFO* pInfo)
{
    if (!pInfo) return false;
    pInfo->dwSize = sizeof *pInfo;
    readNumber(info, "AlarmIn", pInfo->nAlarmIn);
    readNumber(info, "AlarmOut", pInfo->nAlarmOut);
    if (CheckedJson::Has(info, "Time")) JsonTime::parse(info["Time"], pInfo->stuTime);
    readText(info, "CarNo", pInfo->szCarNo);
    readText(info, "ICCID", pInfo->szICCID);
    readText(info, "ICCID", pInfo->szICCIDEx);
    readNumber(info, "Orientation", pInfo->byOrientation);
    readNumber(info, "ACCState", pInfo->byACCState);
    readNumber(info, "ConstantElec", pInfo->byConstantElec);
    readNumber(info, "Antenna", pInfo->byAntenna);
    const Value& peripheral = CheckedJson::Member(info, "Peripheral");
    readNumber(peripheral, "ReportStation", pInfo->byReportStation);
    readNumber(peripheral, "ControlScreen", pInfo->byControlScreen);
    readNumber(peripheral, "POS", pInfo->byPOS);
    readNumber(peripheral, "CoinMachine", pInfo->byCoinMachine);
    const Value& caps = CheckedJson::Member(info, "Caps");
    pInfo->bTimerSnap = CheckedJson::IntOr(CheckedJson::Member(caps, "TimerSnap")) == 1;
    pInfo->bElectronEnclosure = CheckedJson::IntOr(CheckedJson::Member(caps, "ElectronEnclosure")) == 1;
    pInfo->bTeleUpgrade = CheckedJson::IntOr(CheckedJson::Member(caps, "TeleUpgrade")) == 1;
    const Value& disks = CheckedJson::Member(info, "HDDState");
    if (disks.isArray()) {
        pInfo->nHDDNum = pjson::entries(disks, kDisks);
        for (int i = 0; i < pInfo->nHDDNum; ++i) readDisk(disks[i], pInfo->stuHDDStates[i]);
    }
    const Value& channels = CheckedJson::Member(info, "ChannelState");
    if (channels.isArray() && channels.size() > 0) {
        int count = static_cast<int>(channels.size() > 0x7FFFFFFF ? 0x7FFFFFFF : channels.size());
        if (pInfo->pstuChannelStates && pInfo->nMaxChannelNum > 0) {
            count = bounded(count, pInfo->nMaxChannelNum);
        } else {
            pInfo->pstuChannelStates = new (std::nothrow) tagNET_CHANNEL_STATE[static_cast<size_t>(count)];
            if (!pInfo->pstuChannelStates) return false;
            memset(pInfo->pstuChannelStates, 0, sizeof(tagNET_CHANNEL_STATE) * static_cast<size_t>(count));
        }
        for (int i = 0; i < count; ++i) {
            tagNET_CHANNEL_STATE& state = pInfo->pstuChannelStates[i];
            state.dwSize = sizeof state;
            readNumber(channels[i], "RecState", state.byRecState);
            readNumber(channels[i], "VideoInState", state.byVideoInState);
        }
        pInfo->nChannelNum = count;
    }
    pInfo->emConnState = connectionState(info, "ConnState");
    pInfo->emHomeState = connectionState(info, "HomeState");
    readNumber(info, "3GState", pInfo->by3GState);
    readNumber(info, "WifiState", pInfo->byWifiState);
    readNumber(info, "GpsState", pInfo->byGpsState);
    readNumber(info, "BlackBoxState", pInfo->byBlackBoxState);
    readNumber(info, "CpuUsage", pInfo->nCpuUsage);
    readNumber(info, "Temperature", pInfo->nTemperature);
    return true;
}

bool CReqMissionAttach::InterfaceParamConvert(const __NET_IN_ATTACH_MISSION_PARAM* s, __NET_IN_ATTACH_MISSION_PARAM* d)
{
    using T = __NET_IN_ATTACH_MISSION_PARAM;
    return CopyFields(s, d, &T::emMissionType, &T::cbNotify, &T::dwUser);
}

bool CReqMissionAttach::InterfaceParamConvert(const NET_OUT_ATTACH_MISSION_PARAM* s, NET_OUT_ATTACH_MISSION_PARAM* d)
{
    return CopyFields(s, d, &NET_OUT_ATTACH_MISSION_PARAM::lAttachHandle);
}

void CReqMissionAdd::SetRequestInfo(const tagReqPublicParam& stuPublic, const tagNET_IN_ADD_MISSION& stuIn)
{
    IREQ::SetRequestInfo(stuPublic);
    m_stuIn = stuIn;
}

bool CReqMissionAdd::OnSerialize(Value& root)
{
    Value& mission = root["params"]["mission"];
    pjson::putText(mission["Title"], m_stuIn.szTitle);
    pjson::putText(mission["ID"], m_stuIn.szID);
    if (m_stuIn.bCommentEx)
        pjson::putText(mission["Comment"], m_stuIn.szCommentEx);
    else
        pjson::putText(mission["Comment"], m_stuIn.szComment);
    mission["FeedBack"] = TransferFeedbackToChar();
    mission["Type"] = m_stuIn.nType;
    Value& channels = mission["Channel"];
    for (int i = 0; i < bounded(m_stuIn.nChannelNum, kChannels); ++i) channels.append(m_stuIn.nChannels[i]);
    mission["Duration"] = m_stuIn.nDuration;
    return true;
}

bool CReqMissionAdd::InterfaceParamConvert(const tagNET_IN_ADD_MISSION* s, tagNET_IN_ADD_MISSION* d)
{
    using T = tagNET_IN_ADD_MISSION;
    return CopyFields(s, d, &T::szTitle, &T::szID, &T::szComment, &T::emFeedBack, &T::nType, &T::bCommentEx,
                      &T::szCommentEx, &T::nChannels, &T::nDuration, &T::nChannelNum);
}
