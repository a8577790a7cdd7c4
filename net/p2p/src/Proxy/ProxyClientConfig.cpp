#include "Tou/ProxyClientConfig.h"

#include "NATTraver/ICEAgent.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/MultiStunClient.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

namespace {
const char* const kSource = "Src/Proxy/ProxyOption";

enum Kind { none, flag, positive };

struct OptionRow {
    Kind kind;
    const char* setLine;
    const char* invalidLine;  // positive options only
};

// Indexed by option value 0-12.
const OptionRow kRows[] = {
    {flag, "set config[PortGuess] value[%d]\r\n", nullptr},
    {positive, "set config [Mtu] value[%d]\r\n", "[MTU] invalid value[%d]\r\n"},
    {flag, "set config[Upnp] value[%d]\r\n", nullptr},
    {flag, "set config[Relay] value[%d]\r\n", nullptr},
    {positive, "set config[Ptcp Thread Num] value[%d]\r\n", "[Ptcp Thread Num] invalid value[%d]\r\n"},
    {positive, "set config[Session Recv Buffer] value[%d]\r\n", "[Session Recv Buffer] invalid value[%d]\r\n"},
    {positive, "set config[PTCP Send Buffer] value[%d]\r\n", "[PTCP Send Buffer] invalid value[%d]\r\n"},
    {positive, "set config[PTCP Recv Buffer] value[%d]\r\n", "[PTCP Recv Buffer] invalid value[%d]\r\n"},
    {positive, "set config[Session Send Buffer] value[%d]\r\n", "[Session Send Buffer] invalid value[%d]\r\n"},
    {flag, "set config[Local] value[%d]\r\n", nullptr},
    {flag, "set config[Link Switch] value[%d]\r\n", nullptr},
    {none, nullptr, nullptr},
    {flag, "set config[MultiHolePunch] value[%d]\r\n", nullptr},
};
const unsigned kStored = sizeof kRows / sizeof kRows[0];
}  // namespace

CProxyClientConfig::CProxyClientConfig()
    : m_values{1,
               static_cast<int>(PROXY_SESSION_MTU),
               1,
               1,
               static_cast<int>(PTCP_THREAD_DEFAULT_NUM),
               static_cast<int>(SESSION_RECV_BUF_SIZE),
               static_cast<int>(PTCP_SEND_BUF_SIZE),
               static_cast<int>(PTCP_RECV_BUF_SIZE),
               static_cast<int>(SESSION_SEND_BUF_SIZE),
               1,
               1,
               0,
               1} {}

bool CProxyClientConfig::setConfig(ProxyOption option, int value) {
    Infra::CGuard guard(m_mutex);
    const unsigned index = static_cast<unsigned>(option);
    if (index < kStored && kRows[index].kind != none) {
        const OptionRow& row = kRows[index];
        if (row.kind == positive && value <= 0) {
            PROXY_LOG(kSource, 2, row.invalidLine, value);
            return false;
        }
        m_values[index] = row.kind == flag ? (value != 0 ? 1 : 0) : value;
        PROXY_LOG(kSource, 4, row.setLine, value);
        return true;
    }
    switch (option) {
    case proxyOptionIceDefaultRange:
        NATTraver::IICEAgent::setOldFlowRange(static_cast<unsigned>(value));
        PROXY_LOG(kSource, 4, "set config[IceDefaultRange] value[%d]\r\n", value);
        return true;
    case proxyOptionIceConeVsSymmRange:
        NATTraver::IICEAgent::setConeVsSymmRange(static_cast<unsigned>(value));
        PROXY_LOG(kSource, 4, "set config[IceConeVsSymmRange] value[%d]\r\n", value);
        return true;
    case proxyOptionIceSymmVsSymmRange:
        NATTraver::IICEAgent::setSymmVsSymmRange(static_cast<unsigned>(value));
        PROXY_LOG(kSource, 4, "set config[IceSymmVsSymmRange] value[%d]\r\n", value);
        return true;
    case proxyOptionLinkSwitchSpace:
        CMultiStunClient::instance()->setLinkSwitchSpace(static_cast<unsigned>(value));
        PROXY_LOG(kSource, 4, "set config[LinkSwitchSpace] value[%d]\r\n", value);
        return true;
    default:
        PROXY_LOG(kSource, 2, "Invalid option[%u].\r\n", index);
        return false;
    }
}

int CProxyClientConfig::getConfig(ProxyOption option) {
    Infra::CGuard guard(m_mutex);
    const unsigned index = static_cast<unsigned>(option);
    if (index < kStored && kRows[index].kind != none)
        return m_values[index];
    PROXY_LOG(kSource, 1, "Invalid option[%u].\r\n", index);
    return -1;
}

}  // namespace Tou
}  // namespace Velkor
