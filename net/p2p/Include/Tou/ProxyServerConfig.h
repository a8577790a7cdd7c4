#pragma once
// The tunable options of the device end, shared by its registration and
// channels. The client-only options (Relay, Link Switch, LinkSwitchSpace)
// do not exist here; "Remote Command" exists only here.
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

private:
    Infra::CMutex m_mutex;
    int m_values[13];  // options 0-12; 3 and 10 are no options here
};

}  // namespace Tou
}  // namespace Velkor
