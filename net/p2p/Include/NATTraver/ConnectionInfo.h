#pragma once
// What a successful connectivity check hands on: the socket that reached
// the peer and both ends' addresses.
namespace Velkor {
namespace NATTraver {

struct ConnectionInfo {
    int sockfd;
    char localIp[64];
    unsigned short localPort;
    char remoteIp[64];
    unsigned short remotePort;
};

}  // namespace NATTraver
}  // namespace Velkor
