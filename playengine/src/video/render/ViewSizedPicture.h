#pragma once
// A decoded 4:2:0 picture brought to the size it is shown at: its planes
// (or the part of them a source rectangle picks) are scaled to the view's
// size, then the colour-space converter turns that into its packed blue,
// green, red, pad bytes. Only the pixels the view shows are converted, and
// a view smaller than the picture costs less than the picture.
#include <cstdint>
#include <vector>

#include "ColorConvert.h"
#include "DecoderRecords.h"

struct SwsContext;

namespace qxplay {

struct PictureCrop {
    int left, top, right, bottom;  // picture pixels, right and bottom excluded
};

class CViewSizedPicture {
public:
    CViewSizedPicture() = default;
    ~CViewSizedPicture();
    CViewSizedPicture(const CViewSizedPicture&) = delete;
    CViewSizedPicture& operator=(const CViewSizedPicture&) = delete;

    // Makes the packed picture of `crop` of `picture` at `width` x `height`
    // (both even), into `rows` (`pitch` bytes apart, room for the whole
    // picture) or, without them, into Pixels; false when the picture's
    // planes are unusable.
    bool Make(const DEC_OUTPUT_PARAM& picture, PictureCrop crop, int width, int height, uint8_t* rows = nullptr,
              int pitch = 0);
    // Rows of width x 4 bytes without padding, the picture's top row first.
    const uint8_t* Pixels() const { return m_packed.data(); }
    void Release();

private:
    bool Scale(const DEC_OUTPUT_PARAM& picture, const PictureCrop& crop, int width, int height);
    bool Convert(uint8_t* const planes[3], const int pitches[3], int width, int height, uint8_t* rows, int pitch);

    SwsContext* m_scaler = nullptr;
    std::vector<uint8_t> m_planar;  // the scaled planes, Y then Cb then Cr
    std::vector<uint8_t> m_packed;
    CS_HANDLE* m_hConvert = nullptr;
    int m_convertWidth = 0;
    int m_convertHeight = 0;
};

}  // namespace qxplay
