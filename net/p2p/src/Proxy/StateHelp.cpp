#include "Tou/StateHelp.h"

#include <cstring>

namespace Velkor {
namespace Tou {

CStateHelp* CStateHelp::instance() {
    static CStateHelp* const help = new CStateHelp();  // never freed: read from any thread until exit
    return help;
}

CStateHelp::CStateHelp()
    : m_proxy{{0, "Proxy Unauthorized"}, {1, "Proxy Forbidden"}, {2, "Proxy Offline"}, {3, "Proxy Online"}},
      m_p2pChannel{{0, "p2p channel Init"}, {1, "p2p channel Active"}, {2, "p2p channel NonExist"}},
      m_channel{{0, "direct channel Init"},        {1, "direct channel Wait Stun"},  {2, "direct channel Stun Start"},
                {3, "direct channel Stun Sucess"}, {4, "direct channel Stun Fail"},  {5, "direct channel Wait Ice"},
                {6, "direct channel Ice Start"},   {7, "direct channel Ice Sucess"}, {8, "direct channel Ice Fail"},
                {9, "direct channel Exception"},   {10, "direct channel Finish"}},
      m_proxyChannel{{0, "proxy channel Init"}, {1, "proxy channel Disconnect"}, {2, "proxy channel Conn Sucess"}},
      m_p2p{{0, "p2p client Init"},         {1, "p2p client Config"},    {2, "p2p client OffLine"},
            {3, "p2p client Login"},        {4, "p2p client Unauthorized"}, {5, "p2p client Forbidden"},
            {6, "p2p client Online"}},
      m_session{{0, "Session Init"},         {1, "Session Conn"},         {2, "Session Conn RepeatId"},
                {3, "Session Conn Fail"},    {4, "Session Conn Timeout"}, {6, "Session Conn Sucess"},
                {7, "Session DisConnect"}},
      m_relay{{0, "relay channel Init"},
              {1, "relay channel GetRelayStart"},
              {2, "relay channel GetRelaySuccess"},
              {3, "relay channel GetRelayFail"},
              {4, "relay channel AgentStart"},
              {5, "relay channel AgentSuccess"},
              {6, "relay channel AgentFail"},
              {7, "relay channel StunStart"},
              {8, "relay channel StunSuccess"},
              {9, "relay channel StunFail"},
              {10, "relay channel BindTokenStart"},
              {11, "relay channel BindTokenSuccess"},
              {12, "relay channel BindTokenFail"},
              {16, "relay channel IceWaitConfig"},
              {17, "relay channel IceStart"},
              {18, "relay channel IceSucess"},
              {19, "relay channel IceFail"}},
      m_local{{0, "local channel Init"}, {1, "local channel Wait"}, {2, "local channel Success"}, {3, "local channel Fail"}},
      m_ptcp{{0, "ptcp channel Init"},
             {1, "ptcp channel Conn Start"},
             {2, "ptcp channel Conn Fail"},
             {3, "ptcp channel Conn Success"},
             {4, "ptcp channel Disconnect"}} {}

bool CStateHelp::copyName(const Names& names, int value, char* buffer, unsigned int size) {
    auto it = names.find(value);
    if (it == names.end() || buffer == nullptr)
        return false;
    std::strncpy(buffer, it->second, size);
    return true;
}

#define STATE_NAME_LOOKUP(Enum, table)                                                          \
    bool CStateHelp::state2String(Enum state, char* buffer, unsigned int size) const {         \
        return copyName(table, static_cast<int>(state), buffer, size);                         \
    }
STATE_NAME_LOOKUP(ProxyState, m_proxy)
STATE_NAME_LOOKUP(P2PChannelState, m_p2pChannel)
STATE_NAME_LOOKUP(ChannelState, m_channel)
STATE_NAME_LOOKUP(ProxyChannelState, m_proxyChannel)
STATE_NAME_LOOKUP(P2PState, m_p2p)
STATE_NAME_LOOKUP(SessionState, m_session)
STATE_NAME_LOOKUP(RelayChannelState, m_relay)
STATE_NAME_LOOKUP(LocalChannelState, m_local)
STATE_NAME_LOOKUP(PtcpChannelState, m_ptcp)
#undef STATE_NAME_LOOKUP

}  // namespace Tou
}  // namespace Velkor
