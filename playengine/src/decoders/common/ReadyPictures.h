#pragma once
// Pictures the decoder has finished but the front end has not handed out yet.
// Taking every finished picture right after each packet keeps the decoder
// ready for the next packet, while the front end still hands out one per call.
#include <deque>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "DecoderRecords.h"
#include "PoolFrameBinding.h"

namespace qxplay {

class ReadyPictures {
public:
    ReadyPictures() = default;
    ~ReadyPictures();
    ReadyPictures(const ReadyPictures&) = delete;
    ReadyPictures& operator=(const ReadyPictures&) = delete;

    // Receives every finished picture; 0, or the decoder's negative error.
    int Pump(AVCodecContext* ctx);
    bool Empty() const { return m_frames.empty(); }
    // Hands out the oldest picture into `out`; it stays valid until the next Handout or Clear.
    bool Handout(PoolFrameBinding& binding, DEC_OUTPUT_PARAM* out);
    // Ends the hold on the picture handed out last.
    void ReleaseHandedOut();
    void Clear();

private:
    std::deque<AVFrame*> m_frames;
    AVFrame* m_handedOut = nullptr;
};

}  // namespace qxplay
