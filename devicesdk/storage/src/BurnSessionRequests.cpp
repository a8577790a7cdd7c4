#include "storage/BurnSessionRequests.h"

#include <cstddef>
#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "rpc/NameTable.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "RecordJson.h"
#include "CheckedJson.h"

namespace {

const char* const kModes[] = {"Sync", "Turn", "Cycle"};
const char* const kPacks[] = {"QXAV", "PS", "ASF", "MP4", "TS"};
const char* const kExtModes[] = {"Unknown", "Normal", "NoDisk"};
const char* const kBurnerUse[] = {"Unknown", "Stop", "Burning"};
const char* const kBurnStates[] = {"BurnFileStop",     "Stopping",      "InitBurnDevice",  "Burning",
                               "BurnFilePause",    "ChangeDisk",    "PrepareExtraFile", "WaitExtraFile",
                               "UploadFileStart",  "ChekingDisk",   "DiskReady"};
const char* const kErrors[] = {"Normal", "UnknownError", "SpaceFull", "StartError", "StopError", "WriteError", "Unknown"};

using recordjson::rowOf;

// A UTF-8 text as local text: at most `size` - 1 characters, zero-filled,
// empty when the value is not a text.
void readText(char* out, size_t size, const DuzADE::Json::Value& value)
{
    memset(out, 0, size);
    if (!value.isString()) return;
    const std::string text = ConvertUtf8ToAnsi(CheckedJson::TextOr(value));
    strncpy(out, text.c_str(), size - 1);
}

void putPublic(IREQ& request, const tagReqPublicParam& param) { request.SetRequestInfo(param); }

} // namespace

void CReqBurnSessionInstance::SetRequestInfo(const tagReqPublicParam& param, int nSessionChannel)
{
    putPublic(*this, param);
    m_nChannel = nSessionChannel;
}

bool CReqBurnSessionInstance::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["channel"] = m_nChannel;
    return true;
}

bool CReqBurnSessionInstance::OnDeserialize(const DuzADE::Json::Value&)
{
    return m_nObject != 0;
}

void CReqBurnSessionStart::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_START_BURN* in)
{
    putPublic(*this, param);
    m_pIn = in;
}

std::string CReqBurnSessionStart::ConvertBurnMode(int mode) { return nametable::at(kModes, mode, kModes[0]); }
std::string CReqBurnSessionStart::ConvertBurnRecordPack(int pack) { return nametable::at(kPacks, pack, kPacks[0]); }
int CReqBurnSessionStart::ConvertBurnMode(const std::string& text)
{
    const int row = nametable::find(kModes, text);
    return row < 0 ? 0 : row;
}
int CReqBurnSessionStart::ConvertBurnRecordPack(const std::string& text)
{
    const int row = nametable::find(kPacks, text);
    return row < 0 ? 0 : row;
}

bool CReqBurnSessionStart::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pIn) return false;
    DuzADE::Json::Value& params = root["params"];
    params["mode"] = ConvertBurnMode(m_pIn->emMode);
    params["recordpack"] = ConvertBurnRecordPack(m_pIn->emPack);
    const int count = m_pIn->nChannelCount < kBurnMaxChannels ? m_pIn->nChannelCount : kBurnMaxChannels;
    for (int i = 0; i < count; ++i) params["channels"][i] = m_pIn->nChannels[i];
    for (unsigned int bit = 0; bit < 32; ++bit)
        if (m_pIn->dwDevMask & (1u << bit)) params["devices"].append(bit);
    params["extmode"] = m_pIn->emExtMode == 1 || m_pIn->emExtMode == 2 ? kExtModes[m_pIn->emExtMode] : "";
    return true;
}

void CReqBurnSessionMarkTag::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_BURN_MAAK_TAG* in)
{
    putPublic(*this, param);
    m_pIn = in;
}

bool CReqBurnSessionMarkTag::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pIn) return false;
    root["params"]["descinfo"] = m_pIn->pszDescInfo ? ConvertAnsiToUtf8(std::string(m_pIn->pszDescInfo)) : std::string();
    return true;
}

void CReqBurnSessionChangeDisk::SetRequestInfo(const tagReqPublicParam& param, int emAction)
{
    putPublic(*this, param);
    m_nAction = emAction;
}

bool CReqBurnSessionChangeDisk::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["action"] = m_nAction == 0 ? "start" : "end";
    return true;
}

CReqBurnSessionGetState::CReqBurnSessionGetState() : IREQ("BurnerSession.getState")
{
    memset(&m_stuState, 0, sizeof m_stuState);
}

int CReqBurnSessionGetState::ConvertBurnState(const std::string& text)
{
    const int row = nametable::find(kBurnStates, text);
    return row < 0 ? 0 : row;
}

int CReqBurnSessionGetState::ConvertBurnErrorCode(const std::string& text)
{
    const int row = nametable::find(kErrors, text);
    return row < 0 ? 0 : row;
}

void CReqBurnSessionGetState::ParseBurnState(const DuzADE::Json::Value& info, tagNET_OUT_BURN_GET_STATE& state)
{
    memset(&state, 0, sizeof state);
    state.dwSize = sizeof state;
    state.emState = rowOf(kBurnStates, info["state"]);
    state.emErrorCode = rowOf(kErrors, info["errorcode"]);
    state.emExtMode = rowOf(kExtModes, info["extmode"]);
    state.emMode = rowOf(kModes, info["mode"]);
    state.emPack = rowOf(kPacks, info["recordpack"]);
    state.nFileIndex = CheckedJson::IntOr(info["fileindex"]);
    JsonTime::parse<NET_TIME>(info["starttime"], state.stuStartTime);
    state.nRemainTime = CheckedJson::Has(info, "remaintime") ? CheckedJson::IntOr(info["remaintime"]) : -1;
    const DuzADE::Json::Value& devices = info["devices"];
    if (devices.isArray())
        for (const ::Json::Value& device : devices) {
            const int bit = CheckedJson::IntOr(device);
            if (bit >= 0 && bit < 32) state.dwDevMask |= 1u << bit;
        }
    const DuzADE::Json::Value& channels = info["channels"];
    if (channels.isArray()) {
        const int count = channels.size() > kBurnMaxChannels ? kBurnMaxChannels : static_cast<int>(channels.size());
        state.nChannelCount = count;
        for (int i = 0; i < count; ++i) state.nChannels[i] = CheckedJson::IntOr(channels[i]);
    }
    const DuzADE::Json::Value& sessions = info["subSession"];
    if (!sessions.isArray()) return;
    const int count = sessions.size() > kBurnMaxSubSessions ? kBurnMaxSubSessions : static_cast<int>(sessions.size());
    for (int i = 0; i < count; ++i) {
        const DuzADE::Json::Value& device = sessions[i]["device"];
        if (device.isNull()) continue;
        tagNET_BURN_DEV_STATE& burner = state.stuDevState[i];
        burner.dwSize = sizeof burner;
        burner.nDeviceID = CheckedJson::IntOr(device["id"]);
        if (device["name"].isString()) {
            const std::string name = ConvertUtf8ToAnsi(CheckedJson::TextOr(device["name"]));
            strncpy(burner.szDevName, name.c_str(), sizeof burner.szDevName - 1);
        }
        burner.dwTotalSpace = CheckedJson::UIntOr(device["totalSpace"]);
        burner.dwRemainSpace = CheckedJson::UIntOr(device["remainSpace"]);
        burner.emErrorCode = rowOf(kErrors, device["errorcode"]);
        burner.emState = rowOf(kBurnerUse, device["state"]);
    }
}

bool CReqBurnSessionGetState::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!(result.isBool() && CheckedJson::BoolOr(result))) return false;
    ParseBurnState(root["params"]["Info"], m_stuState);
    return true;
}

CReqBurnSessionNotityState::CReqBurnSessionNotityState() : IREQ("client.notifyBurnerSessionState")
{
    memset(&m_stuState, 0, sizeof m_stuState);
}

bool CReqBurnSessionNotityState::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& method = root["method"];
    if (CheckedJson::TextOr(method) != "client.notifyBurnerSessionState") return false;
    CReqBurnSessionGetState::ParseBurnState(root["params"]["Info"], m_stuState);
    return true;
}

bool CReqBurnSessionManagerNotifyCase::ParseCaseInfo(const DuzADE::Json::Value& value, tagNET_BURN_CASE_INFO& record)
{
    if (value.isNull()) return false;
    memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    JsonTime::parse<NET_TIME>(value["StartTime"], record.stuStartTime);
    JsonTime::parse<NET_TIME>(value["EndTime"], record.stuEndTime);
    record.nChannel = CheckedJson::IntOr(value["Channel"]);
    const DuzADE::Json::Value& title = value["TitleInfo"];
    if (title.isNull()) return true;
    record.nNo = CheckedJson::IntOr(title["no"]);
    record.nNum = CheckedJson::IntOr(title["num"]);
    record.nDiscNum = CheckedJson::IntOr(title["discNum"]);
    readText(record.szName, sizeof record.szName, title["name"]);
    readText(record.szPlace, sizeof record.szPlace, title["place"]);
    readText(record.szMemo, sizeof record.szMemo, title["memo"]);
    readText(record.szVideoName, sizeof record.szVideoName, title["videoName"]);
    readText(record.szClonePerson, sizeof record.szClonePerson, title["clonePerson"]);
    const struct {
        const char* key;
        char (*names)[32];
    } lists[] = {{"police", record.szPolice}, {"suspect", record.szSuspect}};
    for (const auto& list : lists) {
        const DuzADE::Json::Value& names = title[list.key];
        if (!names.isArray()) continue;
        const unsigned int count = names.size() < 32 ? names.size() : 32;
        for (unsigned int i = 0; i < count; ++i) readText(list.names[i], 32, names[i]);
    }
    return true;
}

bool CReqBurnSessionManagerNotifyCase::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& method = root["method"];
    if (CheckedJson::TextOr(method) != "client.notifyBurnSessionCase") return false;
    m_cases.clear();
    const DuzADE::Json::Value& list = root["params"]["recordList"];
    if (!list.isArray()) return true;
    for (const ::Json::Value& entry : list) {
        tagNET_BURN_CASE_INFO record;
        if (ParseCaseInfo(entry, record)) m_cases.push_back(record);
    }
    return true;
}

bool CReqBurnSessionManagerGetSessionNum::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!(result.isBool() && CheckedJson::BoolOr(result))) return false;
    m_nNum = CheckedJson::IntOr(root["params"]["num"]);
    return true;
}

bool InterfaceParamConvert(const tagNET_IN_START_BURN_SESSION* source, tagNET_IN_START_BURN_SESSION* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}
bool InterfaceParamConvert(const tagNET_IN_START_BURN* source, tagNET_IN_START_BURN* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}
bool InterfaceParamConvert(const tagNET_IN_BURN_MAAK_TAG* source, tagNET_IN_BURN_MAAK_TAG* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}
bool InterfaceParamConvert(const tagNET_IN_BURN_CHANGE_DISK* source, tagNET_IN_BURN_CHANGE_DISK* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}

bool InterfaceParamConvert(const tagNET_OUT_BURN_GET_STATE* source, tagNET_OUT_BURN_GET_STATE* destination)
{
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return false;
    // The head up to the burner array is copied as far as both sizes reach.
    const size_t head = offsetof(tagNET_OUT_BURN_GET_STATE, stuDevState);
    const size_t common = source->dwSize < destination->dwSize ? source->dwSize : destination->dwSize;
    const size_t headCount = (common < head ? common : head) - 4;
    memcpy(reinterpret_cast<char*>(destination) + 4, reinterpret_cast<const char*>(source) + 4, headCount);
    if (source->dwSize < head + 4 || destination->dwSize < head + 4) return true;
    const uint32_t srcStep = source->stuDevState[0].dwSize;
    const uint32_t dstStep = destination->stuDevState[0].dwSize;
    if (srcStep < 4 || dstStep < 4) return true;
    // Both records must hold all 32 burners and the two tail members.
    if (source->dwSize < head + 32 * size_t(srcStep) + 8 || destination->dwSize < head + 32 * size_t(dstStep) + 8)
        return true;
    const char* from = reinterpret_cast<const char*>(source) + head;
    char* to = reinterpret_cast<char*>(destination) + head;
    // A caller's element size need not keep the elements aligned: they are
    // reached only byte-wise.
    for (int i = 0; i < kBurnMaxSubSessions; ++i) {
        const char* burnerFrom = from + i * size_t(srcStep);
        char* burnerTo = to + i * size_t(dstStep);
        tagNET_BURN_DEV_STATE copy;
        memset(&copy, 0, sizeof copy);
        memcpy(&copy, burnerFrom, srcStep < sizeof copy ? srcStep : sizeof copy);
        copy.szDevName[sizeof copy.szDevName - 1] = '\0';
        uint32_t keep = 0;
        memcpy(&keep, burnerTo, sizeof keep);
        memcpy(burnerTo, &copy, dstStep < sizeof copy ? dstStep : sizeof copy);
        memcpy(burnerTo, &keep, sizeof keep);
    }
    memcpy(to + 32 * size_t(dstStep), from + 32 * size_t(srcStep), 8);
    return true;
}

bool InterfaceParamConvert(const tagNET_BURN_DEV_STATE* source, tagNET_BURN_DEV_STATE* destination)
{
    using B = tagNET_BURN_DEV_STATE;
    return PackedCopy(source, destination, &B::nDeviceID, &B::szDevName, &B::dwTotalSpace, &B::dwRemainSpace,
                      &B::emState, &B::emErrorCode);
}

CReqBurnSessionFileUploadStart::CReqBurnSessionFileUploadStart() : IREQ("BurnerSession.fileUploadStart")
{
    memset(&m_stuIn, 0, sizeof m_stuIn);
    memset(&m_stuOut, 0, sizeof m_stuOut);
}

void CReqBurnSessionFileUploadStart::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_FILEBURNED_START& in,
                                                    int64_t fileLength)
{
    putPublic(*this, param);
    m_stuIn = in;
    m_nFileLength = fileLength;
}

bool CReqBurnSessionFileUploadStart::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_nFileLength <= 0) return false;
    DuzADE::Json::Value& params = root["params"];
    params["mode"] = m_stuIn.szMode ? m_stuIn.szMode : "append";
    SetJsonString(params["filename"], m_stuIn.szFileName ? m_stuIn.szFileName : "", true);
    params["filelength"] = static_cast<DuzADE::Json::UInt64>(m_nFileLength);
    return true;
}

bool CReqBurnSessionFileUploadStart::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!(result.isBool() && CheckedJson::BoolOr(result))) return false;
    m_stuOut.dwSize = sizeof m_stuOut;
    if (root["state"].isString()) {
        const std::string state = ConvertUtf8ToAnsi(CheckedJson::TextOr(root["state"]));
        strncpy(m_stuOut.szState, state.c_str(), sizeof m_stuOut.szState - 1);
    }
    return true;
}

void CReqBurnSessionFileUpload::SetRequestInfo(const tagReqPublicParam& param, unsigned int length)
{
    putPublic(*this, param);
    m_nLength = length;
}

bool CReqBurnSessionFileUpload::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_nLength == 0 || m_nLength > 32768) return false;
    root["params"]["length"] = m_nLength;
    return true;
}

bool InterfaceParamConvert(const tagNET_IN_FILEBURNED_START* source, tagNET_IN_FILEBURNED_START* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}

bool InterfaceParamConvert(const tagNET_IN_ATTACH_STATE* source, tagNET_IN_ATTACH_STATE* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}

bool InterfaceParamConvert(const tagNET_IN_ATTACH_BURN_CASE* source, tagNET_IN_ATTACH_BURN_CASE* destination)
{
    return PackedCopy(source, destination, &tagNET_IN_ATTACH_BURN_CASE::cbBurnCase,
                      &tagNET_IN_ATTACH_BURN_CASE::dwUser);
}

bool InterfaceParamConvert(const tagNET_OUT_ATTACH_BURN_CASE* source, tagNET_OUT_ATTACH_BURN_CASE* destination)
{
    return source && destination && source->dwSize != 0 && destination->dwSize != 0;
}

bool InterfaceParamConvert(const tagNET_BURN_CASE_INFO* source, tagNET_BURN_CASE_INFO* destination)
{
    using C = tagNET_BURN_CASE_INFO;
    if (!PackedCopy(source, destination, &C::nChannel, &C::stuStartTime, &C::stuEndTime, &C::nNo, &C::nNum,
                    &C::nDiscNum, &C::szName, &C::szPlace, &C::szPolice, &C::szSuspect, &C::szMemo, &C::szVideoName,
                    &C::szClonePerson))
        return false;
    // The name lists were copied whole; each name keeps its own terminator.
    // The record has no gaps, so a list was copied exactly when both sizes
    // reach its end.
    const uint32_t common = source->dwSize < destination->dwSize ? source->dwSize : destination->dwSize;
    for (char (*names)[32] : {destination->szPolice, destination->szSuspect})
        if (common >= reinterpret_cast<const char*>(names + 32) - reinterpret_cast<const char*>(destination))
            for (int i = 0; i < 32; ++i) names[i][31] = '\0';
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_BURN_DEV_STATE_INFO_LIST& list)
{
    static const char* const kTrays[] = {"", "Ready", "Open", "NoDisk", "NotReady"};
    static const char* const kOperates[] = {"", "Write", "Read", "Idle"};
    static const char* const kBuses[] = {"", "IDE", "USB", "1394", "SATA", "ESATA"};
    static const char* const kBkTypes[] = {"", "QXFS", "DISK", "CDRW"};
    const DuzADE::Json::Value& entries = params["list"];
    if (!entries.isArray()) return true;
    const unsigned int count = entries.size();
    auto* info = new (std::nothrow) NET_BURN_DEV_STATE_INFO[count ? count : 1]();
    if (!info) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002),
                "DESERIALIZE_OL(NET_BURN_DEV_STATE_INFO_LIST) new NET_BURN_DEV_STATE_INFO array fail");
        return false;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const DuzADE::Json::Value& entry = entries[i];
        readText(info[i].szName, sizeof info[i].szName, entry["Name"]);
        info[i].dwTotalSpace = CheckedJson::UIntOr(entry["TotalSpace"]);
        info[i].dwFreeSpace = CheckedJson::UIntOr(entry["FreeSpace"]);
        info[i].emTray = rowOf(kTrays, entry["Tray"]);
        info[i].emOperate = rowOf(kOperates, entry["Operate"]);
        info[i].emBus = rowOf(kBuses, entry["Bus"]);
        info[i].emBkType = rowOf(kBkTypes, entry["BkType"]);
    }
    delete[] list.pstuInfo;
    list.nCount = static_cast<int>(count);
    list.pstuInfo = info;
    return true;
}
