#pragma once
// The tunable options of one proxy client, shared by its engine, link
// coordinators and channels. Options 13-16 act on process-wide objects.
#include "Infra/Mutex.h"

namespace Velkor {
namespace Tou {

enum ProxyOption {
    proxyOptionPortGuess = 0,
    proxyOptionMtu = 1,
    proxyOptionUpnp = 2,
    proxyOptionRelay = 3,
    proxyOptionPtcpThreadNum = 4,
    proxyOptionSessionRecvBuffer = 5,
    proxyOptionPtcpSendBuffer = 6,
    proxyOptionPtcpRecvBuffer = 7,
    proxyOptionSessionSendBuffer = 8,
    proxyOptionLocal = 9,
    proxyOptionLinkSwitch = 10,
    proxyOptionRemoteCommand = 11,  // device end only
    proxyOptionMultiHolePunch = 12,
    proxyOptionIceDefaultRange = 13,
    proxyOptionIceConeVsSymmRange = 14,
    proxyOptionIceSymmVsSymmRange = 15,
    proxyOptionLinkSwitchSpace = 16,
};

class CProxyClientConfig {
public:
    CProxyClientConfig();
    // A refused value leaves the stored one unchanged.
    bool setConfig(ProxyOption option, int value);
    // The stored value (bools as 0 or 1); -1 for options that are not stored.
    int getConfig(ProxyOption option);

private:
    Infra::CMutex m_mutex;
    int m_values[13];  // options 0-12; 11 is no option here
};

}  // namespace Tou
}  // namespace Velkor
