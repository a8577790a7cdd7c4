// A device's answer to a network-settings change, as the pair's sockets hand
// it on: byte 0 picks the exchange (first or second); then either a "QXIP"
// datagram with the JSON answer or a fixed-layout 0xC1 answer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ModifyDevice.h"
#include "SearchReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    devinit::ModifyState state;
    state.inProgress = true;
    state.waiting = true;
    state.secondExchange = (data[0] & 1) != 0;
    state.challenges = (data[0] >> 1) & 1;
    strcpy(state.key, "00:12:34:56:78:9aIPC");
    const unsigned char* datagram = data + 1;
    const size_t length = size - 1;
    std::string body;
    if (devsearch::ReadQxipBody(datagram, length, body)) {
        DuzADE::Json::Value reply;
        if (DuzADE::Json::ReadText(body.data(), body.size(), reply)) devinit::ReadModifyJsonReply(reply, state);
    } else {
        devinit::ReadModifyBroadcastReply(datagram, length, state);
    }
    return 0;
}
