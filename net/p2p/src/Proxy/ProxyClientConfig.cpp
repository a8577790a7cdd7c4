#include "Tou/ProxyClientConfig.h"

#include "NATTraver/ProxyLog.h"
#include "ProxyOptionRows.h"
#include "Tou/MultiStunClient.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyOption"

namespace Velkor {
namespace Tou {

CProxyClientConfig::CProxyClientConfig() { defaultOptions(m_values); }

bool CProxyClientConfig::setConfig(ProxyOption option, int value) {
    Infra::CGuard guard(m_mutex);
    const unsigned index = static_cast<unsigned>(option);
    const OptionStore stored = storeOption(kClientOptions, m_values, index, value, PROXY_LOG_SOURCE);
    if (stored != optionNotStored)
        return stored == optionStored;
    if (setIceRangeOption(option, value, PROXY_LOG_SOURCE))
        return true;
    if (option == proxyOptionLinkSwitchSpace) {
        CMultiStunClient::instance()->setLinkSwitchSpace(static_cast<unsigned>(value));
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "set config[LinkSwitchSpace] value[%d]\r\n", value);
        return true;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 2, "Invalid option[%u].\r\n", index);
    return false;
}

int CProxyClientConfig::getConfig(ProxyOption option) {
    Infra::CGuard guard(m_mutex);
    return readOption(kClientOptions, m_values, static_cast<unsigned>(option), PROXY_LOG_SOURCE);
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
