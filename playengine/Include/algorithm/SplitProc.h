#pragma once
// Split screen: composes the output picture from the whole decoded picture
// and up to six rectangles of it, each scaled into its own cell of one of
// five layouts.
#include <cstdint>

#include "algorithm/VideoAlgorithm.h"
#include "play/PlayDisplayApi.h"  // _tagRECT

namespace qxplay {

// Scales one rectangle of `src` into one rectangle of `dst` (planar 4:2:0,
// area averaging). A rectangle the scaler refuses (under 2 or odd sides)
// draws nothing.
void RectMap(DEC_OUTPUT_PARAM* dst, DEC_OUTPUT_PARAM* src, _tagRECT& dstRect, _tagRECT& srcRect);

class CSplitProc : public IVideoAlgorithm {
public:
    enum { MAX_REGIONS = 6 };

    CSplitProc();
    ~CSplitProc() override;
    int IsStart() override;
    // wParam: pointer to the layout 1..5. 1 accepted, 0 another layout.
    int Start(void* wParam, void* lParam) override;
    int Process(DEC_OUTPUT_PARAM* src, DEC_OUTPUT_PARAM* dst) override;
    int Stop() override;
    // wParam: the layout's source rectangles; their coordinates are made even
    // in the caller's array too. 0, or -1 for a null array.
    int SetParams(int type, void* wParam, void* lParam) override;
    bool IsRectValid(int width, int height) const;

private:
    int32_t m_bStart = 0;
    int32_t m_nMode = 0;
    int32_t m_nRegionCount = 0;
    _tagRECT m_regions[MAX_REGIONS] = {};
};

}  // namespace qxplay
