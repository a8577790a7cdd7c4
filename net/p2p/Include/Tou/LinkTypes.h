#pragma once
// The kinds of link a tunnel can run over, and what a tunnel reports of the
// link it uses.
namespace Velkor {
namespace Tou {

enum LinkThroughType { LinkThroughTypeLocal = 0, LinkThroughTypeP2P = 1, LinkThroughTypeRelay = 2 };

struct P2PTraversalInfo {
    char peerId[64];
    char remoteIp[128];
    int remotePort;
    char localIp[128];
    int localPort;
    LinkThroughType linkType;
};

}  // namespace Tou
}  // namespace Velkor
