// Device states the library reports in records of its own: talk formats,
// the version record, power supplies and batteries, the alarm host's
// sub-systems, faults and defence areas, a lock's version and the redundant
// power supplies, each converted into the caller's record.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "AVBridgeErrors.h"
#include "CheckedText.h"
#include "avbridge/AVDuzADEMgr.h"
#include "avbridge/AVStateTypes.h"
#include "devicesdk/DeviceStateSdk.h"
#include "manager/DeviceStateRecords.h"

using namespace avbridge;

namespace {

// How much of the library's device type and sixth version the record of
// state 15 keeps: less than its fields hold.
namespace version {
const size_t kDevTypeWidth = 32;
const size_t kSixthWidth = 128;
} // namespace version

// The SDK's talk coding type of the library's; 0 for one it does not know.
int talkCoding(int library)
{
    static const int kCodings[] = {1, 0, 2, 4, 5, 6, 7, 3, 8};
    return library >= 0 && library < static_cast<int>(sizeof(kCodings) / sizeof(kCodings[0])) ? kCodings[library]
                                                                                               : 0;
}

int bounded(int count, int capacity)
{
    return count < 0 ? 0 : count > capacity ? capacity : count;
}

void setRetLen(int* pRetLen, int length)
{
    if (pRetLen) *pRetLen = length;
}

// A caller's versioned record: its dwSize, 0 when the buffer cannot hold
// one or claims more than it has.
uint32_t callerSize(const char* pBuf, int nBufLen)
{
    uint32_t size = 0;
    if (!pBuf || nBufLen < static_cast<int>(sizeof(size))) return 0;
    memcpy(&size, pBuf, sizeof(size));
    return size <= static_cast<uint32_t>(nBufLen) ? size : 0;
}

} // namespace

int CAVDuzADEMgr::QueryTalkFormats(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    if (nBufLen < static_cast<int>(sizeof(QXDEV_TALKFORMAT_LIST))) return Fail(CLIENT_ERR_INVALID_PARAM);
    auto* list = reinterpret_cast<QXDEV_TALKFORMAT_LIST*>(pBuf);
    memset(list, 0, sizeof(*list));
    AV_DUZADE::tagAV_TalkFormatList formats{};
    formats.dwSize = sizeof(formats);
    for (auto& format : formats.stuFormats) format.dwSize = sizeof(format);
    if (!QueryLibraryState(lLoginID, kStateTalkFormats, nullptr, &formats, sizeof(formats), nullptr, waittime))
        return 0;
    list->nSupportNum = bounded(formats.nCount, 64);
    for (int i = 0; i < list->nSupportNum; ++i) {
        const AV_DUZADE::tagAV_TalkFormat& from = formats.stuFormats[i];
        QXDEV_TALKDECODE_INFO& to = list->type[i];
        to.encodeType = talkCoding(from.emCodingType);
        to.nAudioBit = from.nBitDepth;
        to.dwSampleRate = static_cast<uint32_t>(from.nSampleRate);
        to.nPacketPeriod = from.nPacketPeriod;
    }
    *pRetLen = sizeof(*list);
    return 1;
}

int CAVDuzADEMgr::QueryVersion(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    QXDEV_SOFTWARE_INFO record{};
    if (nBufLen < static_cast<int>(sizeof(record))) return Fail(CLIENT_ERR_INVALID_PARAM);
    memcpy(pBuf, &record, sizeof(record));
    AV_DUZADE::tagAV_VersionInfo info{};
    info.dwSize = sizeof(info);
    info.stuBuildDate.dwSize = sizeof(info.stuBuildDate);
    if (!QueryLibraryState(lLoginID, kStateVersion, nullptr, &info, sizeof(info), nullptr, waittime)) return 0;
    // The library's texts need not be terminated: read no further than their field.
    auto text = [](const char (&field)[64]) { return std::string(field, strnlen(field, sizeof(field))); };
    BoundedCopy(record.szSerialNo, text(info.szSerialNo).c_str(), sizeof(record.szSerialNo));
    BoundedCopy(record.szDeviceType, text(info.szDevType).c_str(), version::kDevTypeWidth);
    // The SDK counts protocol versions from 100; a version past int's range is held at its bound.
    const int64_t protocol = CheckedText::ClampedWhole<int>(text(info.szProtocolVersion)) + int64_t{100};
    record.nProtocolVersion = static_cast<int>(std::min<int64_t>(protocol, std::numeric_limits<int>::max()));
    BoundedCopy(record.szSoftwareVersion, text(info.szSoftwareVersion).c_str(), sizeof(record.szSoftwareVersion));
    BoundedCopy(record.szHardwareVersion, text(info.szHardwareVersion).c_str(), sizeof(record.szHardwareVersion));
    BoundedCopy(record.szInfo101, text(info.szSixthVersion).c_str(), version::kSixthWidth);
    const AV_DUZADE::tagAV_Time& built = info.stuBuildDate;
    record.dwVersion = static_cast<uint32_t>(built.nYear) << 16 | static_cast<uint32_t>(built.nMonth & 0xff) << 8 |
                       static_cast<uint32_t>(built.nDay & 0xff);
    memcpy(pBuf, &record, sizeof(record));
    *pRetLen = sizeof(record);
    return 1;
}

int CAVDuzADEMgr::QueryPowerStatus(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    if (nBufLen < static_cast<int>(sizeof(tagQX_POWER_STATUS)) || !callerSize(pBuf, nBufLen))
        return Fail(CLIENT_ERR_INVALID_PARAM);
    auto* status = reinterpret_cast<tagQX_POWER_STATUS*>(pBuf);
    memset(status, 0, sizeof(*status));
    status->dwSize = sizeof(*status);
    status->bEnable = 1;
    AV_DUZADE::tagAV_PowerStatus power{};
    power.dwSize = sizeof(power);
    for (auto& entry : power.stuPowers) entry.dwSize = sizeof(entry);
    for (auto& entry : power.stuBatteries) entry.dwSize = sizeof(entry);
    if (!QueryLibraryState(lLoginID, kStatePower, nullptr, &power, sizeof(power), nullptr, waittime)) return 0;
    status->nCount = power.nPowerNum;
    status->nBatteryNum = power.nBatteryNum;
    for (int i = 0; i < bounded(power.nPowerNum, 16); ++i) {
        status->stuPowers[i].emState = power.stuPowers[i].nValues[0];
        status->stuPowers[i].nReserved = power.stuPowers[i].nValues[1];
    }
    for (int i = 0; i < bounded(power.nBatteryNum, 16); ++i)
        memcpy(&status->stuBatteries[i].nPercent, power.stuBatteries[i].byData, sizeof(power.stuBatteries[i].byData));
    *pRetLen = sizeof(*status);
    return 1;
}

// The checks the alarm-host queries share; the caller's dwSize, or 0 after
// storing the error.
static uint32_t checkedRecord(CAVDuzADEMgr& bridge, long lLoginID, const char* pBuf, int nBufLen, bool bound)
{
    if (!bridge.GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    const uint32_t size = callerSize(pBuf, nBufLen);
    if (!size) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!bound) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    return size;
}

int CAVDuzADEMgr::QueryAlarmSubSystemState(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    if (!checkedRecord(*this, lLoginID, pBuf, nBufLen, m_AVDuzADEAPI.AV_QueryState)) return 0;
    auto* caller = reinterpret_cast<tagNET_ALARM_SUBSYSTEM_STATE*>(pBuf);
    tagNET_ALARM_SUBSYSTEM_STATE local{};
    local.dwSize = sizeof(local);
    ConvertParam(caller, &local);
    AV_DUZADE::tagAV_SubSystemState states{};
    states.dwSize = sizeof(states);
    if (!QueryLibraryState(lLoginID, kStateSubSystems, nullptr, &states, sizeof(states), nullptr, waittime))
        return 0;
    local.nStateNum = bounded(states.nCount, 8);
    memcpy(local.emStates, states.emStates, sizeof(int) * static_cast<size_t>(local.nStateNum));
    ConvertParam(&local, caller);
    setRetLen(pRetLen, sizeof(local));
    return 1;
}

int CAVDuzADEMgr::QueryAlarmFaultState(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    if (!checkedRecord(*this, lLoginID, pBuf, nBufLen, m_AVDuzADEAPI.AV_QueryState)) return 0;
    auto* caller = reinterpret_cast<tagNET_ALARM_FAULT_STATE_INFO*>(pBuf);
    auto local = std::make_unique<tagNET_ALARM_FAULT_STATE_INFO>();
    memset(local.get(), 0, sizeof(*local));
    local->dwSize = sizeof(*local);
    local->stuIn.dwSize = sizeof(local->stuIn);
    local->stuOut.dwSize = sizeof(local->stuOut);
    ConvertParam(caller, local.get());
    AV_DUZADE::tagAV_FaultStateIn in{sizeof(in), local->stuIn.nValue};
    auto faults = std::make_unique<AV_DUZADE::tagAV_FaultState>();
    memset(faults.get(), 0, sizeof(*faults));
    faults->dwSize = sizeof(*faults);
    if (!QueryLibraryState(lLoginID, kStateFaults, &in, faults.get(), sizeof(*faults), nullptr, waittime)) return 0;
    tagNET_OUT_ALARM_FAULT_STATE& out = local->stuOut;
    out.nState = faults->nState;
    auto list = [](int count, const int* from, int& toCount, int* to, int capacity) {
        toCount = bounded(count, capacity);
        memcpy(to, from, sizeof(int) * static_cast<size_t>(toCount));
    };
    list(faults->nListNum1, faults->anList1, out.nListNum1, out.anList1, 4);
    list(faults->nListNum2, faults->anList2, out.nListNum2, out.anList2, 256);
    list(faults->nListNum3, faults->anList3, out.nListNum3, out.anList3, 256);
    list(faults->nListNum4, faults->anList4, out.nListNum4, out.anList4, 128);
    list(faults->nListNum5, faults->anList5, out.nListNum5, out.anList5, 128);
    ConvertParam(local.get(), caller);
    setRetLen(pRetLen, sizeof(*local));
    return 1;
}

int CAVDuzADEMgr::QueryDefenceStatus(long lLoginID, char* pBuf, int nBufLen, int*, int waittime)
{
    if (!checkedRecord(*this, lLoginID, pBuf, nBufLen, m_AVDuzADEAPI.AV_QueryState)) return 0;
    auto* caller = reinterpret_cast<tagNET_DEFENCE_STATE_INFO*>(pBuf);
    tagNET_DEFENCE_STATE_INFO local{};
    local.dwSize = sizeof(local);
    local.stuIn.dwSize = sizeof(local.stuIn);
    local.stuOut.dwSize = sizeof(local.stuOut);
    ConvertParam(caller, &local);
    AV_DUZADE::tagAV_DefenceList channels{};
    channels.dwSize = sizeof(channels);
    channels.nCount = bounded(local.stuIn.nChannelNum, 128);
    memcpy(channels.anValues, local.stuIn.anChannels, sizeof(int) * static_cast<size_t>(channels.nCount));
    AV_DUZADE::tagAV_DefenceList states{};
    states.dwSize = sizeof(states);
    if (!QueryLibraryState(lLoginID, kStateDefence, &channels, &states, sizeof(states), nullptr, waittime)) return 0;
    local.stuOut.nStateNum = bounded(states.nCount, 128);
    memcpy(local.stuOut.emStates, states.anValues, sizeof(int) * static_cast<size_t>(local.stuOut.nStateNum));
    ConvertParam(&local, caller);
    return 1;
}

int CAVDuzADEMgr::QueryLockVersion(long lLoginID, char* pBuf, int nBufLen, int* pRetLen, int waittime)
{
    if (!callerSize(pBuf, nBufLen)) return Fail(CLIENT_ERR_INVALID_PARAM);
    auto* caller = reinterpret_cast<tagNET_ACCESS_LOCK_VER*>(pBuf);
    tagNET_ACCESS_LOCK_VER local{};
    local.dwSize = sizeof(local);
    ConvertParam(caller, &local);
    AV_DUZADE::tagAV_LockVersionIn in{sizeof(in), local.nChannel};
    AV_DUZADE::tagAV_LockVersion lock{};
    lock.dwSize = sizeof(lock);
    if (!QueryLibraryState(lLoginID, kStateLockVersion, &in, &lock, sizeof(lock), nullptr, waittime, true))
        return Fail(0xFFFFFFFFu);
    BoundedCopy(local.szVersion, std::string(lock.szVersion, strnlen(lock.szVersion, 32)).c_str(),
                sizeof(local.szVersion));
    memcpy(local.byVersionDetail, lock.byDetail, sizeof(local.byVersionDetail));
    memcpy(local.anVersionValues, lock.anValues, sizeof(local.anVersionValues));
    ConvertParam(&local, caller);
    *pRetLen = sizeof(local);
    return 1;
}

int CAVDuzADEMgr::QueryRedundancePowerInfo(long lLoginID, tagNET_GET_REDUNDANCE_POWER_INFO* pInfo, int*,
                                           int waittime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    tagNET_GET_REDUNDANCE_POWER_INFO local{};
    local.dwSize = sizeof(local);
    if (!pInfo || !ConvertParam(pInfo, &local)) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_QueryState) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!QueryLibraryState(lLoginID, kStateRedundantPower, nullptr, &local, sizeof(local), nullptr, waittime))
        return 0;
    ConvertParam(&local, pInfo);
    return 1;
}
