// Feeds arbitrary tou messages, as a peer could send them, to both ends of a
// tunnel: the device end (connect requests, options, switch messages) and
// the client end (acknowledgements, data, switch answers).
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Tou/ProxyChannelClient.h"
#include "Tou/ProxyChannelServer.h"

namespace {
using namespace Velkor;
using namespace Velkor::Tou;

bool refuseSwitch(unsigned int, unsigned int) { return false; }

NATTraver::ConnectionInfo nowhere(int fd) {
    NATTraver::ConnectionInfo info{};
    info.sockfd = fd;
    std::strcpy(info.localIp, "127.0.0.1");
    std::strcpy(info.remoteIp, "127.0.0.1");
    info.remotePort = 9;
    return info;
}

struct Ends {
    Ends() {
        Memory::TSharedPtr<CProxyServerConfig> config(new CProxyServerConfig());
        config->setAllowedTargets({});  // never connect anywhere while fuzzing
        config->setConfig(proxyOptionRemoteCommand, 1);
        Memory::TSharedPtr<NATTraver::Socket> deviceSocket(new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP));
        NATTraver::Address any("127.0.0.1", 0);
        deviceSocket->bind(any);
        NATTraver::ConnectionInfo deviceInfo = nowhere(deviceSocket->getFd());
        device = new CProxyChannelServer("client", deviceSocket, deviceInfo, 2, config, LinkThroughTypeP2P,
                                         SwitchHandler(&refuseSwitch));
        device->listen();
        P2PLinkThroughInfo link;
        link.devId = "DEV1";
        link.socket = Memory::TSharedPtr<NATTraver::Socket>(new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP));
        NATTraver::Address other("127.0.0.1", 0);
        link.socket->bind(other);
        link.connInfo = nowhere(link.socket->getFd());
        link.peerVersion = "5.3.0";
        ServerInfo server;
        Memory::TSharedPtr<CProxyClientConfig> clientConfig(new CProxyClientConfig());
        client = new CProxyChannelClient(link, LinkThroughTypeRelay, server, clientConfig, TraversalInfoProc());
    }
    CProxyChannelServer* device;  // kept for the process's life
    CProxyChannelClient* client;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Ends* ends = new Ends();
    Memory::CPacket message(size);
    if (size > 0)
        std::memcpy(message.getBuffer(), data, size);
    bool consumed = true;
    ends->device->onTouPacket(message, consumed);
    consumed = true;
    ends->client->onTouPacket(message, consumed);
    return 0;
}
