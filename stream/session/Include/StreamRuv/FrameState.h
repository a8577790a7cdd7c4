#pragma once
// Send-side frame records: what the transport channels tell the session's
// statistics about each frame they sent.

#include "DudEzevorovu/MediaStreamSender.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

class CFrameInfo : public DudEzevorovu::CMediaPacket {
public:
    void Release() override { delete this; }
    char* GetBuffer() override { return reinterpret_cast<char*>(&channel); }
    // The bytes of the record from its channel field on.
    static int recordSize() { return int(sizeof(int32_t) * 4 + sizeof(uint64_t) * 7); }

    int32_t channel = 0;  // even channels carry media: track = channel / 2
    int32_t seq = 0;
    int32_t frameType = 0;
    uint64_t sendTime = 0;  // ms
    uint64_t stamps[6] = {0, 0, 0, 0, 0, 0};
};

class CFrameState {
public:
    enum FrameKind { frameAdaptive = 0, frameMedia = 1 };

    // Fills info from a frame about to be sent on channel; -1 for RTCP
    // channels and for null arguments.
    static int GetFrameInfo(CFrameInfo* info, int channel, int frameKind, void* frame,
                            unsigned long long sendTime);
};

} // namespace StreamRuv
} // namespace Velkor
