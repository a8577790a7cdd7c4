#pragma once
// What a link reports to its coordinator: its state, and the hand-over
// record of the socket and addresses that now reach the device.
#include <string>

#include "Infra/Function.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/ConnectionInfo.h"
#include "NATTraver/Socket.h"
#include "Tou/LinkTypes.h"

namespace Velkor {
namespace Tou {

enum LinkThroughNotifyState {
    LinkThroughNotifyNone = 0,
    LinkThroughNotifyLinking = 1,
    LinkThroughNotifySuccess = 2,
    LinkThroughNotifyFail = 3,
};

struct P2PLinkThroughInfo {
    std::string devId;
    Memory::TSharedPtr<NATTraver::Socket> socket;  // empty in a failure record
    NATTraver::ConnectionInfo connInfo{};
    unsigned mediaType = 0;  // 0 none, 1 audio, 2 video
    unsigned localPort = 0;
    std::string peerVersion;
};

typedef Infra::TFunction3<void, LinkThroughNotifyState, P2PLinkThroughInfo&, LinkThroughType> LinkThroughNotifyProc;
typedef Infra::TFunction1<void, std::string&> VersionNotifyProc;

// The record a link hands over on failure: only the local port.
inline P2PLinkThroughInfo failureRecord(unsigned localPort) {
    P2PLinkThroughInfo info;
    info.localPort = localPort;
    return info;
}

// The record a link hands over on success.
inline P2PLinkThroughInfo successRecord(const std::string& devId, const Memory::TSharedPtr<NATTraver::Socket>& socket,
                                        const NATTraver::ConnectionInfo& connInfo, unsigned mediaType,
                                        unsigned localPort, const std::string& peerVersion) {
    P2PLinkThroughInfo info;
    info.devId = devId;
    info.socket = socket;
    info.connInfo = connInfo;
    info.mediaType = mediaType;
    info.localPort = localPort;
    info.peerVersion = peerVersion;
    return info;
}

// A UDP socket bound to 0.0.0.0 on a free port, as every link owns one.
Memory::TSharedPtr<NATTraver::Socket> makeLinkSocket();
// The socket's own address text (at most 127 characters) and port.
void ownAddress(NATTraver::Socket& socket, char* ip, int& port);

}  // namespace Tou
}  // namespace Velkor
