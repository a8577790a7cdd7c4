#pragma once
// The client end of one tunnel: runs the stream over the link that won,
// opens a session for every connection accepted on the mapped port, keeps
// the tunnel alive, reports the link once, and may move the tunnel from a
// relay onto a P2P link without dropping a session.
#include <string>
#include <vector>

#include "Memory/SharedPtr.h"
#include "Tou/LinkThroughClient.h"
#include "Tou/ProxyChannel.h"
#include "Tou/ProxyClientConfig.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

struct LinkSwitchParam {
    ServerInfo server;
    unsigned int mediaType = 0;
    std::string devId;
};

class CProxyChannelClient : public CProxyChannel {
public:
    CProxyChannelClient(P2PLinkThroughInfo& info, LinkThroughType type, ServerInfo& server,
                        Memory::TSharedPtr<CProxyClientConfig>& config, const TraversalInfoProc& handler);
    ~CProxyChannelClient() override;

    void onRead(unsigned long long now, unsigned int channelId);
    void onTouPacket(Memory::CPacket& packet, bool& consumed) override;
    void heartbeat();
    void checkState();
    void sessionCheck();
    bool longTimeTaskDeal(unsigned long long now);
    bool createTcpSession(int fd, const std::string& ip, unsigned short port);
    static unsigned int createSessionId();
    void reportTraversalInfo();
    bool setRemoteOption(ProxyOption option, int value);
    void setLinkSwitch(bool on);
    void dispatch();

    // The link switch.
    void notifyFirstP2PFinish();
    bool replaceLink(Memory::TSharedPtr<CLinkThroughClient> coordinator);
    bool isNeedLinkSwitch();
    bool isLinkSwitching();
    void iceCheck();
    void queryLinkState(unsigned long long now);
    void procLinkSwitch(unsigned long long now);
    bool procLinkSwitchException(unsigned long long now, SwitchState state);
    bool sendResume(unsigned int v) override;
    bool sendKeepAlive() override;
    unsigned int sendDataInSwitchChannel(Memory::CPacket& packet);
    void switchChannel();
    void resumeChannel();

    LinkThroughType linkType();
    unsigned int switchFailures() const { return m_switchFailures; }

private:
    CPtcpChannel* streamFor(unsigned int channelId) override;
    void dropSwitchChannel();
    Memory::TSharedPtr<CPtcpChannel> newStream(P2PLinkThroughInfo& info, LinkThroughType type);
    void onSwitchAck(Memory::CPacket& packet);
    void sendHeldSyns();

    Memory::TSharedPtr<CProxyClientConfig> m_config;
    TraversalInfoProc m_handler;
    bool m_reportPending;
    bool m_peerSupportLinkSwitch;
    unsigned long long m_pauseTime = 0, m_relayResumeTime = 0, m_iceStartTime = 0;
    unsigned int m_resumeValue = 0;
    unsigned int m_switchFailures = 0;
    LinkSwitchParam m_switchParam;
    Memory::TSharedPtr<CLinkThroughClient> m_switchCoordinator;
    Memory::TSharedPtr<CProxyP2PClient> m_switchP2PClient;
    Memory::TSharedPtr<CPtcpChannel> m_switchChannel;
    bool m_registered = false;
    Infra::CMutex m_dispatchLock;
    bool m_dispatch = false;
    bool m_firstP2PFinished = false;
    // Sessions opened while a switch is under way (under m_sessionLock):
    // their opening requests wait for the stream that carries the tunnel
    // once the switch has ended.
    std::vector<unsigned int> m_heldSyns;
};

}  // namespace Tou
}  // namespace Velkor
