#pragma once
// The picture buffers the video decoders write into. A buffer is lent only
// while no decoder holds it (its state word, shared with the decoder, is not 1)
// and no queued picture points into it (its use count is 0). The pool starts
// with 3 lendable buffers and adds one at a time, up to 25, only while fewer
// buffers than the owner's sync mode needs are out of the decoder's hands, so a
// stream that needs few references keeps its memory small.
#include <atomic>

#include "DecoderRecords.h"

namespace qxplay {

class CRefFramePool : public IGetRefFrame {
public:
    enum { FRAME_COUNT = 26, INITIAL_IN_USE = 4, SIZED_FAILURE_IN_USE = 16 };
    // The largest picture a buffer is made for, in luma samples: 8K (7680 x
    // 4320), the largest picture of the highest H.264 and H.265 levels, and a
    // 4096 x 2304 SVAC picture at twice its size fit. A size read from a
    // stream may say anything up to 65535 x 65535, which would ask for
    // gigabytes per buffer.
    static constexpr long long kMaxPictureSamples = 8192LL * 4608;
    static bool PictureFits(int width, int height)
    {
        return width >= 1 && height >= 1 && static_cast<long long>(width) * height <= kMaxPictureSamples;
    }

    CRefFramePool();
    virtual ~CRefFramePool();
    CRefFramePool(const CRefFramePool&) = delete;
    CRefFramePool& operator=(const CRefFramePool&) = delete;

    int Create();                      // 1, or -1 when already set up
    void Destroy();
    // -1 for a size below 1 or a picture above kMaxPictureSamples (the size
    // before stays), else 1.
    int Reset(int width, int height);
    int IsRightWidthHeight() const { return m_nFrameWidth > 0 && m_nFrameHeight > 0 ? 1 : 0; }
    // The owner's A/V sync type; time sync (1) keeps more buffers out of the
    // decoder's hands for the longer picture queue it plays from.
    void SetSyncType(int type) { m_nSyncType = type; }
    // Fast play shows many pictures per tick of the play timer: as with time
    // sync, more buffers may be out of the decoder's hands, so that the
    // decoder is not held up between ticks.
    void SetFastPlay(bool fast) { m_bFastPlay.store(fast); }

    // A free buffer other than the one whose Y plane is `avoid`, or null; with
    // `sized` 0 the buffer's memory is not looked at (the decoder brings its own).
    DEC_REF_FRAME* GetRefFrame(unsigned char* avoid, int sized) override;
    int ResetRefResolution(int width, int height) override { return Reset(width, height); }
    // A non-zero mark counts one more queued picture in the buffer, 0 one less;
    // 1, or -1 for an index that is not lendable.
    int MarkBuffer(int index, int mark);

    int PoolWidth() const { return m_nFrameWidth; }
    int PoolHeight() const { return m_nFrameHeight; }
    int RecordsInUse() const { return m_nRecordsInUse; }
    const DEC_REF_FRAME& Frame(int index) const { return m_records[index]; }

private:
    DEC_REF_FRAME* TakeFree(unsigned char* avoid);
    bool Grow(unsigned char* avoid);
    bool MakeBuffer(DEC_REF_FRAME& record);
    void FreeBuffer(DEC_REF_FRAME& record);

    DEC_REF_FRAME m_records[FRAME_COUNT];
    int32_t m_states[FRAME_COUNT];
    int32_t m_nUsed[FRAME_COUNT];
    int m_nRecordsInUse = 0;
    int m_nRecordLimit = FRAME_COUNT;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    int m_nSyncType = 0;
    std::atomic<bool> m_bFastPlay{false};
};

}  // namespace qxplay
