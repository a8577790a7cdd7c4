#include "Tou/ProxyServerConfig.h"

#include "NATTraver/ProxyLog.h"
#include "ProxyOptionRows.h"

namespace Velkor {
namespace Tou {

namespace {
const char* const kSource = "Src/Proxy/ProxyServerConfig";
}

CProxyServerConfig::CProxyServerConfig() { defaultOptions(m_values); }

bool CProxyServerConfig::setConfig(ProxyOption option, int value) {
    Infra::CGuard guard(m_mutex);
    const unsigned index = static_cast<unsigned>(option);
    const OptionStore stored = storeOption(kDeviceOptions, m_values, index, value, kSource);
    if (stored != optionNotStored)
        return stored == optionStored;
    if (setIceRangeOption(option, value, kSource))
        return true;
    PROXY_LOG(kSource, 2, "Invalid option[%u].\r\n", index);
    return false;
}

int CProxyServerConfig::getConfig(ProxyOption option) {
    Infra::CGuard guard(m_mutex);
    return readOption(kDeviceOptions, m_values, static_cast<unsigned>(option), kSource);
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
