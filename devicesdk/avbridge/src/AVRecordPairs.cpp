// The calls whose records the library shares with the SDK: cabin LED
// displays, lock selection for upgrades, notifications, capsule state and
// occupancy, the alarm event log, the authority list and the arm modes. Each
// record goes over in its current size: the caller's version copied in, the
// answer copied back.
#include <cstring>
#include <vector>

#include "AVBridgeErrors.h"
#include "avbridge/AVDuzADEMgr.h"

using namespace avbridge;

namespace {

// Cabin LED control types. The first three go through the library's device
// control under numbers of its own; 4 to 7 keep theirs.
enum CabinControl {
    kSyncTime = 1,
    kPlayControl = 2,
    kModifyContent = 3,
    kGetContent = 4,
    kSetSchedule = 5,
    kGetSchedule = 6,
    kGetCharEncoding = 7,
};
const int kLibrarySyncTime = 31;
const int kLibraryPlayControl = 32;
const int kLibraryModifyContent = 33;

// The current sizes of the records of the cabin LED reads and writes.
struct CabinSizes {
    uint32_t in, out;
};
const CabinSizes kCabinSizes[] = {{8, 532}, {232, 4}, {8, 228}, {4, 8}}; // types 4 to 7

const uint32_t kPlaySize = 8;
const uint32_t kContentSize = 536;
const size_t kContentHead = 16;
const size_t kContentText = 512;
const uint32_t kLockSelectSizes[] = {136, 4};
const uint32_t kCapsuleIn = 8;
const uint32_t kLockStateOut = 12;
const uint32_t kHumanNumOut = 8;
const uint32_t kEventLogIn = 8;
const uint32_t kEventLogOut = 24;
const size_t kEventLogData = 8;   // the caller's buffer pointer
const size_t kEventLogLength = 16; // its size
const uint32_t kAuthorityIn = 4;
const uint32_t kAuthorityOut = 35848;
// Arm modes: the input and output sizes of setting a sub-system's mode,
// setting the defence areas' and reading them.
const uint32_t kSubsystemMode[] = {76, 2060};
const uint32_t kSetDefenceMode[] = {76, 4};
const uint32_t kGetDefenceMode[] = {520, 520};

// A zeroed record of `size` bytes with its dwSize set.
std::vector<char> record(uint32_t size)
{
    std::vector<char> bytes(size, 0);
    memcpy(bytes.data(), &size, sizeof(size));
    return bytes;
}

// The bytes after dwSize both records' sizes cover; false (and a log line)
// when either size is below 4.
bool paramConvert(const void* from, void* to)
{
    const uint32_t fromSize = SizeOf(from), toSize = SizeOf(to);
    if (fromSize < 4 || toSize < 4) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x9000001e, "_ParamConvert: invalid dwSize");
        return false;
    }
    const uint32_t covered = fromSize < toSize ? fromSize : toSize;
    memcpy(static_cast<char*>(to) + 4, static_cast<const char*>(from) + 4, covered - 4);
    return true;
}

int notSupported()
{
    AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x90000003, "SDK not Supported");
    return Fail(CLIENT_ERR_NOT_SUPPORTED);
}

int nullParameter(const void* in, const void* out)
{
    AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x90000001, "Parameter is null, pInParam = %p, pOutParam = %p", in, out);
    return Fail(CLIENT_ERR_INVALID_PARAM);
}

} // namespace

int CAVDuzADEMgr::ControlDeviceRecord(long lLoginID, int type, void* param, int waittime)
{
    AV_DUZADE::tagAV_IN_ControlDevice in{sizeof(in), type, param};
    std::vector<char> out = record(AV_DUZADE::kAVControlDeviceReplySize);
    if (m_AVDuzADEAPI.AV_ControlDevice(lLoginID, &in, out.data(), waittime)) return 1;
    TransmitLastError();
    return 0;
}

int CAVDuzADEMgr::ControlCabinLED(long lLoginID, int emType, const void* pInParam, void* pOutParam, int nWaitTime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (emType < kSyncTime || emType > kGetCharEncoding) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (emType <= kModifyContent) {
        if (!SizeOf(pInParam)) return Fail(CLIENT_ERR_BAD_SIZE);
        if (!m_AVDuzADEAPI.AV_ControlDevice) return Fail(CLIENT_ERR_NOT_SUPPORTED);
        if (emType == kSyncTime) {
            AV_DUZADE::tagAV_Small time{sizeof(time)};
            return ControlDeviceRecord(lLoginID, kLibrarySyncTime, &time, nWaitTime);
        }
        if (emType == kPlayControl) {
            std::vector<char> play = record(kPlaySize);
            paramConvert(pInParam, play.data());
            return ControlDeviceRecord(lLoginID, kLibraryPlayControl, play.data(), nWaitTime);
        }
        std::vector<char> local = record(kContentSize);
        paramConvert(pInParam, local.data());
        std::vector<char> content = record(kContentSize);
        memcpy(content.data() + 4, local.data() + 4, kContentHead + sizeof(int));
        BoundedCopy(content.data() + 24, local.data() + 24, kContentText);
        return ControlDeviceRecord(lLoginID, kLibraryModifyContent, content.data(), nWaitTime);
    }
    if (!m_AVDuzADEAPI.AV_ControlCabinLED) return notSupported();
    if (!pOutParam) return nullParameter(pInParam, pOutParam);
    const CabinSizes sizes = kCabinSizes[emType - kGetContent];
    std::vector<char> in = record(sizes.in), out = record(sizes.out);
    if (!paramConvert(pInParam, in.data())) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_ControlCabinLED(lLoginID, emType, in.data(), out.data(), nWaitTime)) {
        TransmitLastError();
        return 0;
    }
    return paramConvert(out.data(), pOutParam) ? 1 : Fail(CLIENT_ERR_INVALID_PARAM);
}

int CAVDuzADEMgr::SelectLockToUpdate(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    if (!m_AVDuzADEAPI.AV_SelectLockToUpdate) return notSupported();
    if (!pInParam || !pOutParam) return nullParameter(pInParam, pOutParam);
    std::vector<char> in = record(kLockSelectSizes[0]), out = record(kLockSelectSizes[1]);
    if (!paramConvert(pInParam, in.data())) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_SelectLockToUpdate(lLoginID, in.data(), out.data(), nWaitTime)) {
        TransmitLastError();
        return 0;
    }
    paramConvert(out.data(), pOutParam);
    return 1;
}

int CAVDuzADEMgr::SendNotifyToDev(long lLoginID, int emNotifyType, const void* pInParam, void* pOutParam,
                                  int nWaitTime)
{
    if (!m_AVDuzADEAPI.AV_SendNotifyToDev) return notSupported();
    if (!pInParam || !pOutParam) return nullParameter(pInParam, pOutParam);
    if (m_AVDuzADEAPI.AV_SendNotifyToDev(lLoginID, emNotifyType, pInParam, pOutParam, nWaitTime)) return 1;
    TransmitLastError();
    return 0;
}

// The checks the capsule, event-log and arm-mode calls share: true, with the
// error stored, when the call is refused.
static bool pairRefused(long lLoginID, const void* in, const void* out)
{
    if (!lLoginID) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", reinterpret_cast<void*>(lLoginID));
        Fail(CLIENT_ERR_INVALID_HANDLE);
        return true;
    }
    if (!in || !out) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x90000001, "Parameter is null, Inparam = %p, Outparam = %p", in, out);
        Fail(CLIENT_ERR_INVALID_PARAM);
        return true;
    }
    if (!SizeOf(in) || !SizeOf(out)) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x9000001e, "dwSize is 0, pstuIn->dwSize = %u, pstuOut->dwSize = %u",
                      SizeOf(in), SizeOf(out));
        Fail(CLIENT_ERR_BAD_SIZE);
        return true;
    }
    return false;
}

int CAVDuzADEMgr::CapsuleQuery(long lLoginID, AVFn::RecordPair entry, const void* pInParam, void* pOutParam,
                               uint32_t outSize, int waittime)
{
    if (pairRefused(lLoginID, pInParam, pOutParam)) return 0;
    if (!entry) return notSupported();
    std::vector<char> in = record(kCapsuleIn), out = record(outSize);
    if (!paramConvert(pInParam, in.data())) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!entry(lLoginID, in.data(), out.data(), waittime)) {
        TransmitLastError();
        return 0;
    }
    return paramConvert(out.data(), pOutParam) ? 1 : Fail(CLIENT_ERR_INVALID_PARAM);
}

int CAVDuzADEMgr::QueryCapsuleLockState(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return CapsuleQuery(lLoginID, m_AVDuzADEAPI.AV_GetCapsuleLockState, pInParam, pOutParam, kLockStateOut,
                        nWaitTime);
}

int CAVDuzADEMgr::GetCapsuleHumanNum(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return CapsuleQuery(lLoginID, m_AVDuzADEAPI.AV_GetCapsuleHumanNum, pInParam, pOutParam, kHumanNumOut,
                        nWaitTime);
}

int CAVDuzADEMgr::GetEventLog(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    if (pairRefused(lLoginID, pInParam, pOutParam)) return 0;
    // The caller's buffer travels to the library inside the output record.
    std::vector<char> in = record(kEventLogIn), out = record(kEventLogOut);
    const bool copied = paramConvert(pOutParam, out.data());
    void* data;
    int length;
    memcpy(&data, out.data() + kEventLogData, sizeof(data));
    memcpy(&length, out.data() + kEventLogLength, sizeof(length));
    if (!data || length <= 0) {
        AV_BRIDGE_LOG(LOG_LEVEL_ERROR, 0x90000001, "Parameter error, byAlarmData = %p, nMaxDataLen = %d", data, length);
        return Fail(CLIENT_ERR_INVALID_PARAM);
    }
    if (!m_AVDuzADEAPI.AV_GetEventLog) return notSupported();
    if (!copied || !paramConvert(pInParam, in.data())) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_GetEventLog(lLoginID, in.data(), out.data(), nWaitTime)) {
        TransmitLastError();
        return 0;
    }
    return paramConvert(out.data(), pOutParam) ? 1 : Fail(CLIENT_ERR_INVALID_PARAM);
}

int CAVDuzADEMgr::GetAuthClassifyList(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pInParam) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!SizeOf(pInParam)) return Fail(CLIENT_ERR_BAD_SIZE);
    if (!pOutParam) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!SizeOf(pOutParam)) return Fail(CLIENT_ERR_BAD_SIZE);
    if (!m_AVDuzADEAPI.AV_GetAuthClassifyList) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    std::vector<char> in = record(kAuthorityIn), out = record(kAuthorityOut);
    paramConvert(pInParam, in.data());
    if (!m_AVDuzADEAPI.AV_GetAuthClassifyList(lLoginID, in.data(), out.data(), nWaitTime)) {
        TransmitLastError();
        return 0;
    }
    paramConvert(out.data(), pOutParam);
    return 1;
}

int CAVDuzADEMgr::ArmModeCall(long lLoginID, AVFn::RecordPair entry, const uint32_t (&sizes)[2], const void* pInParam,
                              void* pOutParam, int waittime)
{
    if (pairRefused(lLoginID, pInParam, pOutParam)) return 0;
    if (!entry) return notSupported();
    std::vector<char> in = record(sizes[0]), out = record(sizes[1]);
    if (!paramConvert(pInParam, in.data())) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!entry(lLoginID, in.data(), out.data(), waittime)) {
        TransmitLastError();
        return 0;
    }
    return paramConvert(out.data(), pOutParam) ? 1 : Fail(CLIENT_ERR_INVALID_PARAM);
}

int CAVDuzADEMgr::SetSubsystemArmMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return ArmModeCall(lLoginID, m_AVDuzADEAPI.AV_SetSubsystemArmMode, kSubsystemMode, pInParam, pOutParam,
                       nWaitTime);
}

int CAVDuzADEMgr::SetDefenceArmMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return ArmModeCall(lLoginID, m_AVDuzADEAPI.AV_SetDefenceArmMode, kSetDefenceMode, pInParam, pOutParam,
                       nWaitTime);
}

int CAVDuzADEMgr::GetDefenceArmMode(long lLoginID, const void* pInParam, void* pOutParam, int nWaitTime)
{
    return ArmModeCall(lLoginID, m_AVDuzADEAPI.AV_GetDefenceArmMode, kGetDefenceMode, pInParam, pOutParam,
                       nWaitTime);
}
