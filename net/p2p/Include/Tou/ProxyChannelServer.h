#pragma once
// The device end of one tunnel: listens for the client's stream on a link,
// opens a connection to an allowed target for every connect request, relays
// session data both ways, applies remote options when allowed, and takes
// part in moving a client's sessions from one link to another.
#include <string>

#include "Infra/Function.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/ConnectionInfo.h"
#include "NATTraver/Socket.h"
#include "Tou/ProxyChannel.h"
#include "Tou/ProxyServerConfig.h"

namespace Velkor {
namespace Tou {

// (partner's stream id, this channel's stream id): pairs two device channels for a switch.
typedef Infra::TFunction2<bool, unsigned int, unsigned int> SwitchHandler;

class CProxyChannelServer : public CProxyChannel {
public:
    CProxyChannelServer(const char* peerId, Memory::TSharedPtr<NATTraver::Socket> socket,
                        NATTraver::ConnectionInfo& connection, unsigned int mediaType,
                        Memory::TSharedPtr<CProxyServerConfig> config, LinkThroughType type,
                        const SwitchHandler& switchHandler);
    ~CProxyChannelServer() override;
    // Starts taking the client's stream. Separate from construction, so that
    // the owner lists the channel first: a client's resume on it asks the
    // owner for it at once.
    bool listen();

    void onRead(unsigned long long now, unsigned int channelId);
    void heartbeat();
    bool longTimeTaskDeal(unsigned long long now);
    unsigned int getChannelId();
    void setSwitchChannelId(unsigned int id);
    bool isLinkSwitching() { return getSwitchState() > switchStateConnect; }
    unsigned int getType() const { return m_mediaType; }
    void getPTCPInfo(PTCPInfo& info);
    void onTouPacket(Memory::CPacket& packet, bool& consumed) override;

private:
    void createTcpSession(const std::string& ip, unsigned short port, unsigned int id);
    void onOption(Memory::CPacket& packet);
    void onResume(Memory::CPacket& packet);
    void procLinkSwitch();
    bool switchChannel();
    void sessionCheck();

    unsigned int m_mediaType;
    unsigned int m_switchChannelId = 0;
    Memory::TSharedPtr<CProxyServerConfig> m_config;
    SwitchHandler m_switchHandler;
};

}  // namespace Tou
}  // namespace Velkor
