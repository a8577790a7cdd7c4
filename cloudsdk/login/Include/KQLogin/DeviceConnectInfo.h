#pragma once
// One entry of the device connection table and the states it moves through.

#include <cstdint>
#include <string>

#include "KQLogin/DeviceInfo.h"

namespace Velkor {
namespace KQCommon {

enum DeviceStatus : int32_t {
    DEV_STATUS_ADD_PORT = 0,              // a port mapping is to be started
    DEV_STATUS_P2P_CONNECTING = 1,        // mapping started, tunnel not up yet
    DEV_STATUS_P2P_CONNECTED = 2,         // tunnel up
    DEV_STATUS_WAIT_RETRY = 3,            // tunnel failed or lost; waits for retryTime
    DEV_STATUS_DUZADE_LOGIN = 4,          // a device-SDK login is to be started
    DEV_STATUS_DUZADE_LOGGING_IN = 5,     // an asynchronous login is under way
    DEV_STATUS_DUZADE_ONLINE = 6,         // logged in
    DEV_STATUS_DUZADE_FAILED = 7,         // login failed or lost; retried while the tunnel lives
    DEV_STATUS_UNAUTHORIZED = 8,          // account refused; the next sweep removes the entry
    DEV_STATUS_DELETED = 9,               // inactive; kept but ignored
};

struct DeviceConnectInfo {
    DeviceInfo devInfo;
    DeviceStatus status = DEV_STATUS_ADD_PORT;
    uint16_t localPort = 0;
    int64_t duzadeHandler = 0;
    uint64_t lastUseTime = 0;    // eviction key
    uint64_t retryTime = 0;
    uint64_t conStartTime = 0;
    uint64_t conSuccessTime = 0;
    uint16_t conCount = 0;
    int16_t errNo = 0;           // 0, 100 tunnel, 200 + n device-SDK login error n
    int16_t leftLogTimes = 0;
    std::string devLogInfo;      // styled JSON of the last completed login's device information
};

}  // namespace KQCommon
}  // namespace Velkor
