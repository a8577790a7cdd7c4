#include "Tou/ProxyClientConfig.h"

#include "NATTraver/ProxyLog.h"
#include "ProxyOptionRows.h"
#include "Tou/MultiStunClient.h"

namespace Velkor {
namespace Tou {

namespace {
const char* const kSource = "Src/Proxy/ProxyOption";
}

CProxyClientConfig::CProxyClientConfig() { defaultOptions(m_values); }

bool CProxyClientConfig::setConfig(ProxyOption option, int value) {
    Infra::CGuard guard(m_mutex);
    const unsigned index = static_cast<unsigned>(option);
    const OptionStore stored = storeOption(kClientOptions, m_values, index, value, kSource);
    if (stored != optionNotStored)
        return stored == optionStored;
    if (setIceRangeOption(option, value, kSource))
        return true;
    if (option == proxyOptionLinkSwitchSpace) {
        CMultiStunClient::instance()->setLinkSwitchSpace(static_cast<unsigned>(value));
        PROXY_LOG(kSource, 4, "set config[LinkSwitchSpace] value[%d]\r\n", value);
        return true;
    }
    PROXY_LOG(kSource, 2, "Invalid option[%u].\r\n", index);
    return false;
}

int CProxyClientConfig::getConfig(ProxyOption option) {
    Infra::CGuard guard(m_mutex);
    return readOption(kClientOptions, m_values, static_cast<unsigned>(option), kSource);
}

}  // namespace Tou
}  // namespace Velkor
