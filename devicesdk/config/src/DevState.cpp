// The device-state entry: argument and type checks, the output minimum of
// each type, and the road each type takes. Types 5477-5479 answer CLIENT_ERR_NOT_SUPPORTED
// after the common checks; so does a road whose family above this module has
// not registered its part.
#include <algorithm>
#include <cstring>

#include "ConfigLogCodes.h"
#include "StateRoad.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "config/DevStateTypes.h"
#include "devicesdk/BurnSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceStateSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/TalkSdk.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

bool isStateType(int type)
{
    if (type >= 1 && type <= 94) return type != 61 && type != 77 && type != 78 && type != 93;
    if (type >= 338 && type <= 345) return true;
    if (type == 0x1000 || type == 0x1001) return true;
    return type >= 0x1560 && type <= 0x157A && type != 0x1573;
}

// What a short buffer gives: A CLIENT_ERR_INVALID_PARAM, B CLIENT_ERR_BUFFER_TOO_SMALL.
enum class ShortRule { A, B };
struct Minimum {
    int type;
    int bytes;
    ShortRule rule;
};
template <class Record>
constexpr int bytesOf()
{
    return static_cast<int>(sizeof(Record));
}
const Minimum kMinimums[] = {
    {4, bytesOf<QXDEV_DISK_STATE_32>(), ShortRule::A},
    {5, 12, ShortRule::A},
    {7, 4, ShortRule::A},
    {9, bytesOf<QXDEV_TALKFORMAT_LIST>(), ShortRule::B},
    {10, bytesOf<QXDEV_DISK_STATE>(), ShortRule::A},
    {11, bytesOf<QX_BURNING_DEVINFO>(), ShortRule::A},
    {12, bytesOf<QXDEV_UNIT_STATUS>(), ShortRule::B},
    {14, 136, ShortRule::B},
    {15, bytesOf<QXDEV_SOFTWARE_INFO>(), ShortRule::B},
    {16, bytesOf<QXDEV_LANGUAGE_LIST>(), ShortRule::A},
    {17, bytesOf<QXDEV_VIDEO_STANDARDS>(), ShortRule::B},
    {18, bytesOf<QXDEV_TWO_TEXTS>(), ShortRule::B},
    {19, bytesOf<QXDEV_TOTAL_NET_STATE>(), ShortRule::B},
    {21, bytesOf<QXDEV_SNAPSHOT_CAPS>(), ShortRule::B},
    {22, bytesOf<QXDEV_RECORDING_TIME_RANGE>(), ShortRule::A},
    {23, bytesOf<QXDEV_MOBILE_NETWORK_STATE>(), ShortRule::A},
    {25, bytesOf<QXDEV_DEVICE_NAMES>(), ShortRule::A},
    {26, bytesOf<QXDEV_STORAGE_DEVICE>(), ShortRule::B},
    {27, bytesOf<QXDEV_STORAGE_SPACE>(), ShortRule::B},
    {28, bytesOf<QXDEV_TRADE_TYPES>(), ShortRule::A},
    {29, bytesOf<QXDEV_SIP_REGISTRATION>(), ShortRule::A},
    {30, bytesOf<QXDEV_WIFI_STATE>(), ShortRule::A},
    {31, bytesOf<QXDEV_TEST_RESULT>(), ShortRule::B},
    {32, 6496, ShortRule::B},
    {33, bytesOf<QXDEV_TEST_RESULT>(), ShortRule::B},
    {35, bytesOf<QXDEV_MODULE_VERSIONS>(), ShortRule::B},
    {36, 144, ShortRule::B},
    {37, 132, ShortRule::A},
    {40, 476, ShortRule::B},
    {42, bytesOf<QXDEV_STORAGE_STRATEGY>(), ShortRule::A},
    {45, bytesOf<QXDEV_VIDEO_STANDARDS_EX>(), ShortRule::B},
    {46, 256, ShortRule::A},
    {47, bytesOf<QXDEV_NUMBERED_TEXTS>(), ShortRule::B},
    {48, 1024, ShortRule::B},
    {49, bytesOf<QXDEV_HARD_KEY_STATE>(), ShortRule::A},
    {50, bytesOf<QXDEV_ISCSI_PATHS>(), ShortRule::A},
    {51, 212, ShortRule::B},
    {52, bytesOf<QXDEV_WIFI_CHANNELS>(), ShortRule::A},
    {57, bytesOf<QXDEV_REMOTE_SERVER_TEST>(), ShortRule::B},
    {70, 4, ShortRule::A},
    {74, bytesOf<QXDEV_DISK_RECORDING_TIMES>(), ShortRule::A},
    {89, bytesOf<tagQXDEV_UPGRADE_STATE_INFO>(), ShortRule::B},
    {91, 4, ShortRule::A},
    // These write a fixed 4-byte or 1-byte output whatever the length: a
    // shorter buffer is refused instead of overrun.
    {8, 4, ShortRule::A},
    {24, 4, ShortRule::A},
    {84, 1, ShortRule::A},
};

// 0 when the buffer holds the type's minimum, else the type's failure (logged).
int checkMinimum(afk_device_s* device, int type, int length)
{
    int bytes = 0;
    ShortRule rule = ShortRule::A;
    if (type == 6) {
        bytes = std::max(0, device->channelcount(device)) * 4;
    } else {
        const auto* found = std::find_if(std::begin(kMinimums), std::end(kMinimums),
                                         [type](const Minimum& m) { return m.type == type; });
        if (found == std::end(kMinimums)) return 0;
        bytes = found->bytes;
        rule = found->rule;
    }
    if (length >= bytes && (type != 42 || length % bytesOf<QXDEV_STORAGE_STRATEGY>() == 0)) return 0;
    SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. nBufLen=%d, expValue=%d", length, bytes);
    return rule == ShortRule::A ? static_cast<int>(CLIENT_ERR_INVALID_PARAM)
                                : static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
}

} // namespace

int CDevConfig::QueryDevState(afk_device_s* device, int type, char* buffer, int bufferLength, int* returned,
                              int waitTime, int remoteChannel)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!buffer || !returned) {
        SDK_LOG(0, cfglog::kLogBadParam, "error param. pBuf=%p, pRetLen=%p", static_cast<void*>(buffer),
                static_cast<void*>(returned));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // Types 12 and 23 take an input number in the returned length.
    const int saved = *returned;
    *returned = 0;
    if (!isStateType(type)) {
        SDK_LOG(0, cfglog::kLogBadParam, "QueryDevState invalid type: %d", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (type >= 5477 && type <= 5479) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    if (const int shortBuffer = checkMinimum(device, type, bufferLength)) return shortBuffer;

    switch (type) {
    case QX_DEVSTATE_TALK_ECTYPE: {
        const int result = GetDevTalkFormatList(device, reinterpret_cast<QXDEV_TALKFORMAT_LIST*>(buffer), waitTime);
        if (result < 0) return result;
        *returned = sizeof(QXDEV_TALKFORMAT_LIST);
        return 0;
    }
    case QX_DEVSTATE_DEV_CHN_COUNT: {
        uint32_t callerSize = 0;
        if (bufferLength >= static_cast<int>(sizeof callerSize)) memcpy(&callerSize, buffer, sizeof callerSize);
        if (bufferLength <= 0 || callerSize == 0) {
            SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. nBufLen=%d, dwSize=%d", bufferLength,
                    static_cast<int>(callerSize));
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        // The caller's structure is written only as far as its own buffer reaches.
        if (callerSize > static_cast<uint32_t>(bufferLength)) callerSize = static_cast<uint32_t>(bufferLength);
        tagNET_DEV_CHN_COUNT_INFO counts{};
        counts.dwSize = sizeof counts;
        const int result = GetChannelCountInfo(device, counts, waitTime);
        if (result >= 0) {
            // Converted through a copy of the caller's bytes, so nothing past its size is touched.
            tagNET_DEV_CHN_COUNT_INFO caller{};
            memcpy(&caller, buffer, std::min<size_t>(callerSize, sizeof caller));
            caller.dwSize = callerSize;
            CReqLogicDevMgrGetVideoInChn::InterfaceParamConvert(&counts, &caller);
            memcpy(buffer, &caller, std::min<size_t>(callerSize, sizeof caller));
        }
        *returned = static_cast<int>(callerSize);
        return result;
    }
    case QX_DEVSTATE_PICINPIC_CHN: {
        int count = 0;
        const int result = GetDevConfig_PicInPicChn(device, reinterpret_cast<unsigned int*>(buffer), bufferLength / 4,
                                                    &count, waitTime);
        if (result >= 0) *returned = count * 4;
        return result;
    }
    case QX_DEVSTATE_MULTIPLAYBACK_SPLIT_CAP: {
        // The record is written as far as its size field says: that must lie inside the buffer.
        // A buffer that cannot hold the size field has no record to fill.
        uint32_t callerSize = 0;
        if (bufferLength < static_cast<int>(sizeof callerSize)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        memcpy(&callerSize, buffer, sizeof callerSize);
        if (callerSize > static_cast<uint32_t>(bufferLength)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return GetMultiPlaybackSplitCap(device, reinterpret_cast<tagNET_MULTIPLAYBACK_SPLIT_CAP*>(buffer), returned,
                                        waitTime);
    }
    case 3: return queryRecordingState(device, buffer, bufferLength, returned, waitTime);
    case 12: return queryLegacyState(device, type, saved, 0, buffer, bufferLength, returned, waitTime);
    case 23: return queryMobileNetwork(device, buffer, bufferLength, returned, saved, waitTime);
    case 54: return queryPtzLocation(device, buffer, bufferLength, returned, waitTime, remoteChannel);
    case 58: return queryRemoteLink(device, buffer, bufferLength, returned, waitTime);
    case 62: case 63: case 64: case 65: case 67:
        return queryAlarmGroups(device, type, buffer, bufferLength, returned, waitTime);
    case 0x1000: case 0x1001:
        return queryLegacyState(device, type, 0, remoteChannel, buffer, bufferLength, returned, waitTime);
    case 59: return queryEventDataState(device, buffer, bufferLength, returned, waitTime);
    case 69: return queryNetInterfaceState(device, buffer, bufferLength, returned, waitTime);
    case 0x1568: case 0x1569: case 0x156A: case 0x156B: case 0x1570: case 0x1571: case 0x1577:
        return queryObjectState(device, type, buffer, bufferLength, waitTime);
    case 4: case 10: case 11: case 22: case 26: case 27: case 36: case 42: case 74: case 75: case 76: case 91:
        return queryStorageState(device, type, buffer, bufferLength, returned, waitTime);
    case 8: case 13: case 14: case 15: case 16: case 17: case 18: case 20: case 21: case 32: case 37: case 45: case 46:
    case 48: case 51: case 52: case 53: case 84:
        return queryInfoState(device, type, buffer, bufferLength, returned, waitTime);
    case 24: case 25: case 28: case 29: case 30: case 31: case 33: case 35: case 40: case 49: case 57:
        return queryTextState(device, type, buffer, bufferLength, returned, waitTime);
    default: break;
    }
    cfgstate::LegacyRequest legacy{};
    if (cfgstate::LegacyRequestOf(type, legacy)) return queryLegacyState(device, type, 0, 0, buffer, bufferLength, returned, waitTime);
    return queryDelegatedState(device, type, buffer, bufferLength, returned, waitTime, remoteChannel);
}
