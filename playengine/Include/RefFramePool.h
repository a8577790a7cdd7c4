#pragma once
// A port's reference-frame pool: 26 frames that the decoders decode into. The
// state word of each frame tells who may reuse it (see DEC_REF_FRAME).
#include "DecoderRecords.h"

namespace qxplay {

class CRefFramePool : public IGetRefFrame {
public:
    enum { FRAME_COUNT = 26, INITIAL_ENABLED = 4 };

    CRefFramePool();
    ~CRefFramePool();
    CRefFramePool(const CRefFramePool&) = delete;
    CRefFramePool& operator=(const CRefFramePool&) = delete;

    int Create();                          // 1, or -1 when already set up
    int Reset(int width, int height);      // -1 for a size of 0 or less, else 1
    DEC_REF_FRAME* GetRefFrame(unsigned char* data, int resize) override;
    int ResetRefResolution(int width, int height) override { return Reset(width, height); }
    void Destroy();

    // Display use count of a frame, kept by the play graph while a picture is shown.
    void AddDisplayUse(int index, int delta);

    int PoolWidth() const { return m_nWidth; }
    int PoolHeight() const { return m_nHeight; }
    const DEC_REF_FRAME& Frame(int index) const { return m_frames[index]; }

private:
    bool Allocate(int slot);
    void FreeBuffers(int slot);
    DEC_REF_FRAME* FindFree(unsigned char* data);

    bool m_bCreated = false;
    int m_nEnabled = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    DEC_REF_FRAME m_frames[FRAME_COUNT];
    int32_t m_states[FRAME_COUNT];
    int32_t m_useCounts[FRAME_COUNT];
    int m_allocWidth[FRAME_COUNT];
    int m_allocHeight[FRAME_COUNT];
};

}  // namespace qxplay
