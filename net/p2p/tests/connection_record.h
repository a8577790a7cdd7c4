#pragma once
// The record a link hands a stream: its socket and both ends' addresses.
#include <cstdio>

#include "NATTraver/Address.h"
#include "NATTraver/ConnectionInfo.h"

inline Velkor::NATTraver::ConnectionInfo connectionTo(Velkor::NATTraver::Address& local,
                                                       Velkor::NATTraver::Address& remote, int fd) {
    Velkor::NATTraver::ConnectionInfo info{};
    info.sockfd = fd;
    std::snprintf(info.localIp, sizeof info.localIp, "%s", local.getIP());
    info.localPort = local.getPort();
    std::snprintf(info.remoteIp, sizeof info.remoteIp, "%s", remote.getIP());
    info.remotePort = remote.getPort();
    return info;
}
