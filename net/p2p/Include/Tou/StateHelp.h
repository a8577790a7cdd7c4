#pragma once
// Names of the tunnel's states, for log lines.
#include <cstring>
#include <map>
#include <string>

#include "Tou/States.h"

namespace Velkor {
namespace Tou {

class CStateHelp {
public:
    // Created on first use, never destroyed while the process runs.
    static CStateHelp* instance();

    // false when the value has no text; otherwise strncpy semantics (no
    // terminator when the text fills all `size` bytes).
    bool state2String(ProxyState state, char* buffer, unsigned int size) const;
    bool state2String(P2PChannelState state, char* buffer, unsigned int size) const;
    bool state2String(ChannelState state, char* buffer, unsigned int size) const;
    bool state2String(ProxyChannelState state, char* buffer, unsigned int size) const;
    bool state2String(P2PState state, char* buffer, unsigned int size) const;
    bool state2String(SessionState state, char* buffer, unsigned int size) const;
    bool state2String(RelayChannelState state, char* buffer, unsigned int size) const;
    bool state2String(LocalChannelState state, char* buffer, unsigned int size) const;
    bool state2String(PtcpChannelState state, char* buffer, unsigned int size) const;

private:
    typedef std::map<int, const char*> Names;
    CStateHelp();
    static bool copyName(const Names& names, int value, char* buffer, unsigned int size);

    Names m_proxy, m_p2pChannel, m_channel, m_proxyChannel, m_p2p, m_session, m_relay, m_local, m_ptcp;
};

// The state's text, or "unkown state" when it has none.
template <class E>
std::string state2String(E state) {
    char buffer[256] = {0};
    if (!CStateHelp::instance()->state2String(state, buffer, sizeof buffer))
        return "unkown state";
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

}  // namespace Tou
}  // namespace Velkor
