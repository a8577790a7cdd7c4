#pragma once
// What a successful connectivity check hands on: the socket that reached
// the peer and both ends' addresses.
namespace Velkor {
namespace NATTraver {

struct ConnectionInfo {
    int sockfd;
    char localIp[128];
    int localPort;
    char remoteIp[128];
    int remotePort;
};

}  // namespace NATTraver
}  // namespace Velkor
