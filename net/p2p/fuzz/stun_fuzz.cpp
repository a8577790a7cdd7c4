// Feeds arbitrary datagrams to the STUN parser and every reader of a parsed message.
#include "QuietLog.h"
#include <sys/socket.h>

#include <cstddef>
#include <cstdint>

#include "NATTraver/StunMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Velkor::NATTraver;
    CStunMSG message;
    if (message.parseMessage(data, static_cast<unsigned>(size)) != 0)
        return 0;
    message.getMessageType();
    message.getErrorCode();
    message.printErrorInfo();
    char nonce[1024];
    unsigned length = sizeof nonce;
    message.getNonceInfo(nonce, length);
    RelayAddress relay;
    message.getRelayAddr(relay);
    TurnPeer peer;
    message.getTurnPeer(peer);
    unsigned id = 0;
    message.getConnId(id);
    sockaddr_storage mapped;
    message.getMappedAddress(mapped);
    message.checkIntegrity(reinterpret_cast<const uint8_t*>("key"), 3);
    message.fingerprintMatches();
    uint8_t copy[2048];
    message.copyTo(copy, sizeof copy);
    return 0;
}
