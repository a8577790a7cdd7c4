#pragma once
// The description of one device as callers hand it to the login component,
// and the listener through which the component reports ended device-SDK
// sessions.

#include <cstdint>
#include <string>

namespace Velkor {
namespace KQCommon {

struct DeviceInfo {
    std::string devSn;  // key of the device table
    // 0 logged in with the device SDK over the tunnel; 1 tunnel port only;
    // 2 a port entry of getP2PPort's serial-and-port form; 99 not set.
    int32_t devType = 99;
    uint16_t streamPort = 0;  // the device's own port the tunnel reaches
    std::string username;
    std::string passwd;

    bool operator==(const DeviceInfo& other) const {
        return devSn == other.devSn && devType == other.devType && streamPort == other.streamPort &&
               username == other.username && passwd == other.passwd;
    }
    bool operator!=(const DeviceInfo& other) const { return !(*this == other); }
};

class ILoginListener {
public:
    virtual ~ILoginListener() = default;
    // The device-SDK session of a logged-in device has ended. Called on the
    // report thread, once per queued disconnect notice.
    virtual void onDuzADEDisconnect(const std::string& devSn) = 0;
};

}  // namespace KQCommon
}  // namespace Velkor
