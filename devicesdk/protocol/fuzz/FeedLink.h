// Hands fuzzer bytes to a main link the way the transport does: in pieces
// whose size the first byte picks, so fuzzing reaches split packets, with
// what the link leaves kept in front of the next piece.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "qxdvr/Net/TcpSocket.h"

inline void feedLink(CTcpSocket& link, long engine, const uint8_t* data, size_t size)
{
    const size_t piece = size ? 1 + data[0] * 64u : 1;
    std::vector<unsigned char> buffer(CTcpSocket::kTransportBufferSize);
    int held = 0;
    for (size_t at = size ? 1 : 0; at < size; at += piece) {
        const size_t n = std::min(piece, size - at);
        if (static_cast<size_t>(held) + n > buffer.size()) held = 0;
        std::memcpy(buffer.data() + held, data + at, n);
        held = link.onData(engine, -1, buffer.data(), held + static_cast<int>(n));
    }
}
