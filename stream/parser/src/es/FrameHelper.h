#pragma once
// Frame numbering and the key-frame carry-over shared by stream parsers:
// frames after a key frame take its coding, size and rate.

#include "StreamParser/FrameInfo.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

class CFrameHelper {
public:
    virtual ~CFrameHelper() = default;

    // A video key frame (with rateFloor, a rate of 0 or less becomes 25) is
    // remembered; every other record takes the remembered encode type, rate,
    // size, deinterlace and media flag.
    void fillPFrameByKeyFrameInfo(SP_FRAME_INFO& frame, bool rateFloor = true);

    // The next frame sequence of each kind (the first is 1).
    uint32_t NextVideoSeq() { return ++m_videoSeq; }
    uint32_t NextAudioSeq() { return ++m_audioSeq; }

protected:
    uint32_t m_videoSeq = 0;
    uint32_t m_audioSeq = 0;
    int32_t m_spare = 0;
    SP_FRAME_INFO m_keyFrame{};
};

} // namespace StreamParser
} // namespace Velkor
