#pragma once
// The local link: broadcasts a "local-channel" request for the device on
// the client's own network segment; the device answers from a fresh socket
// of its own, whose address becomes the far end. One report within 2 s.
#include <string>

#include "Infra/Mutex.h"
#include "Tou/LinkThroughInfo.h"
#include "Tou/P2PSDKChannelClient.h"
#include "Tou/States.h"

namespace Velkor {
namespace Tou {

class CP2PLinkThroughLocal {
public:
    CP2PLinkThroughLocal(const char* devId, LinkThroughNotifyProc notify, unsigned int mediaType,
                         unsigned short localPort);
    virtual ~CP2PLinkThroughLocal();

    void heartbeat(unsigned long long now);
    LocalChannelState getState();
    void setState(LocalChannelState state);

    // The name and password the broadcast request is signed with. Devices
    // expect "P2PClient" with an empty password, the default; a setting so
    // that a deployment with other devices can change it.
    static void setCredentials(const std::string& user, const std::string& password);

private:
    void dealP2PMessage();
    void onChannelInit();
    void onChannelWait(unsigned long long now);
    bool onLocalResponse(const Response& response);

    Infra::CMutex m_mutex;
    LocalChannelState m_state = localChannelInit;
    Memory::TSharedPtr<NATTraver::Socket> m_socket;
    std::string m_devId;
    LinkThroughNotifyProc m_notify;
    Memory::TSharedPtr<CP2PSDKChannelClient> m_channel;
    unsigned m_mediaType;
    unsigned short m_localPort;
    unsigned long long m_start, m_nextSend;
    unsigned long long m_interval = 0;
    NATTraver::ConnectionInfo m_connInfo{};
};

}  // namespace Tou
}  // namespace Velkor
