#pragma once
// The H.26L decoder adapter: opens the engine's own H.26L decoder on the first
// frame (the decoder reads picture size and header flags from it) over an
// arena that belongs to the adapter, and copies handed-out pictures into the
// pool frame as one contiguous YV12 picture.
#include <cstdint>

#include "DecoderRecords.h"
#include "decoders/H26LDec.h"

namespace qxplay {

class H26LDecoder : public IVideoDecode {
public:
    enum { ARENA_BYTES = 14680064 };
    ~H26LDecoder() override;
    int Open(DEC_OPEN_PARAM* param) override;
    int Decode(__SF_FRAME_INFO* frame, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out) override;
    int Close() override;

private:
    H26LImageContext* m_hDecoder = nullptr;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    uint8_t m_bOpened = 0;
    // The decoder's only memory; it lives and dies with the adapter. Left
    // uninitialised: the decoder clears what it takes.
    alignas(16) uint8_t m_arena[ARENA_BYTES];
};

}  // namespace qxplay
