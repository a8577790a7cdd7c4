#pragma once
// The tunable options of the device end, shared by its registration and
// channels. The client-only options (Relay, Link Switch, LinkSwitchSpace)
// do not exist here; "Remote Command" exists only here.
#include <string>
#include <vector>

#include "Infra/Mutex.h"
#include "Tou/ProxyClientConfig.h"

namespace Velkor {
namespace Tou {

class CProxyServerConfig {
public:
    CProxyServerConfig();
    // A refused value leaves the stored one unchanged.
    bool setConfig(ProxyOption option, int value);
    // The stored value (bools as 0 or 1); -1 for options that are not stored.
    int getConfig(ProxyOption option);

    // Where the device end may connect on a client's behalf: an address
    // with a port, or with port 0 for every port of it. By default the
    // device itself ("127.0.0.1", every port); a client cannot name others.
    struct Target {
        std::string address;
        unsigned short port;
    };
    void setAllowedTargets(const std::vector<Target>& targets);
    bool isTargetAllowed(const std::string& address, unsigned short port);

private:
    Infra::CMutex m_mutex;
    std::vector<Target> m_targets{{"127.0.0.1", 0}};
    int m_values[13];  // options 0-12; 3 and 10 are no options here
};

}  // namespace Tou
}  // namespace Velkor
