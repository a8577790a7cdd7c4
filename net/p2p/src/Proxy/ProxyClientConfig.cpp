#include "Tou/ProxyClientConfig.h"

#include "ProxyOptionRows.h"

#include "NATTraver/ProxyLog.h"
#include "Tou/MultiStunClient.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

namespace {
const char* const kSource = "Src/Proxy/ProxyOption";

// Indexed by option value 0-12.
const OptionRow kRows[] = {
    {optionFlag, "set config[PortGuess] value[%d]\r\n", nullptr},
    {optionPositive, "set config [Mtu] value[%d]\r\n", "[MTU] invalid value[%d]\r\n"},
    {optionFlag, "set config[Upnp] value[%d]\r\n", nullptr},
    {optionFlag, "set config[Relay] value[%d]\r\n", nullptr},
    {optionPositive, "set config[Ptcp Thread Num] value[%d]\r\n", "[Ptcp Thread Num] invalid value[%d]\r\n"},
    {optionPositive, "set config[Session Recv Buffer] value[%d]\r\n", "[Session Recv Buffer] invalid value[%d]\r\n"},
    {optionPositive, "set config[PTCP Send Buffer] value[%d]\r\n", "[PTCP Send Buffer] invalid value[%d]\r\n"},
    {optionPositive, "set config[PTCP Recv Buffer] value[%d]\r\n", "[PTCP Recv Buffer] invalid value[%d]\r\n"},
    {optionPositive, "set config[Session Send Buffer] value[%d]\r\n", "[Session Send Buffer] invalid value[%d]\r\n"},
    {optionFlag, "set config[Local] value[%d]\r\n", nullptr},
    {optionFlag, "set config[Link Switch] value[%d]\r\n", nullptr},
    {optionNone, nullptr, nullptr},
    {optionFlag, "set config[MultiHolePunch] value[%d]\r\n", nullptr},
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
    const OptionStore stored = storeOption(kRows, kStored, m_values, index, value, kSource);
    if (stored != optionNotStored)
        return stored == optionStored;
    if (setIceRangeOption(option, value, kSource))
        return true;
    switch (option) {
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
    if (index < kStored && kRows[index].kind != optionNone)
        return m_values[index];
    PROXY_LOG(kSource, 1, "Invalid option[%u].\r\n", index);
    return -1;
}

}  // namespace Tou
}  // namespace Velkor
