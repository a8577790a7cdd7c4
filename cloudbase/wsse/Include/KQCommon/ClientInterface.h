#pragma once
// Asks a device's upgrade service to start a firmware upgrade, or for its
// progress, with WSSE credentials over the device password; the answer is
// handed back unparsed.
#include <string>

namespace Velkor {
namespace KQCommon {

class ClientInterface {
public:
    ClientInterface(const char* host, int port, bool useHttps);

    // On entry `length` is the capacity of `response`; on success the buffer
    // holds the body and a zero byte and `length` the body's length; on
    // failure both are left as they were.
    bool upgradeDevice(const char* deviceSerial, const char* user, const char* password, char* response,
                       int& length);
    bool queryUpgradeProcess(const char* deviceSerial, const char* user, const char* password, char* response,
                             int& length);

private:
    struct Call;
    bool send(const Call& call, const char* deviceSerial, const char* user, const char* password, char* response,
              int& length);

    std::string m_host;
    int m_port;
    bool m_useHttps;
};

}  // namespace KQCommon
}  // namespace Velkor
