#include "Tou/ProxyServerConfig.h"

#include "NATTraver/ProxyLog.h"
#include "ProxyOptionRows.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyServerConfig"

namespace Velkor {
namespace Tou {

CProxyServerConfig::CProxyServerConfig() { defaultOptions(m_values); }

bool CProxyServerConfig::setConfig(ProxyOption option, int value) {
    Infra::CGuard guard(m_mutex);
    const unsigned index = static_cast<unsigned>(option);
    const OptionStore stored = storeOption(kDeviceOptions, m_values, index, value, PROXY_LOG_SOURCE);
    if (stored != optionNotStored)
        return stored == optionStored;
    if (setIceRangeOption(option, value, PROXY_LOG_SOURCE))
        return true;
    PROXY_LOG(PROXY_LOG_SOURCE, 2, "Invalid option[%u].\r\n", index);
    return false;
}

int CProxyServerConfig::getConfig(ProxyOption option) {
    Infra::CGuard guard(m_mutex);
    return readOption(kDeviceOptions, m_values, static_cast<unsigned>(option), PROXY_LOG_SOURCE);
}

void CProxyServerConfig::setAllowedTargets(const std::vector<Target>& targets) {
    Infra::CGuard guard(m_mutex);
    m_targets = targets;
}

bool CProxyServerConfig::isTargetAllowed(const std::string& address, unsigned short port) {
    Infra::CGuard guard(m_mutex);
    for (const Target& t : m_targets)
        if (t.address == address && (t.port == 0 || t.port == port))
            return true;
    return false;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
