#include "Tou/LinkThroughInfo.h"

#include <cstdio>

namespace Velkor {
namespace Tou {

Memory::TSharedPtr<NATTraver::Socket> makeLinkSocket() {
    Memory::TSharedPtr<NATTraver::Socket> socket(new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP));
    NATTraver::Address any("0.0.0.0", 0);
    socket->bind(any);
    return socket;
}

void ownAddress(NATTraver::Socket& socket, char* ip, int& port) {
    NATTraver::Address own;
    socket.getSockName(own);
    std::snprintf(ip, 128, "%s", own.getIP());
    port = own.getPort();
}

}  // namespace Tou
}  // namespace Velkor
