/*
 * Turns a decoded planar picture into packed pixels of the requested size. Make checks the planes,
 * fits the crop to the picture and calls Scale only when the sizes differ; Convert then writes to
 * the caller's rows or to m_packed. The scaler, the converter and the buffers are kept between
 * pictures, so a steady size costs no new setup, and Release gives them all back.
 */
#include "ViewSizedPicture.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace qxplay {

namespace {

bool Usable(const DEC_OUTPUT_PARAM& p)
{
    // Chroma planes must cover half the luma size rounded up: a width of 1919 needs at least 960
    // chroma samples. Strides shorter than their rows, negative ones included, are refused.
    return p.pY && p.pU && p.pV && p.nWidthY > 0 && p.nHeightY > 0 && p.nStrideY >= p.nWidthY &&
           p.nStrideU >= p.nWidthU && p.nStrideV >= p.nWidthV && p.nWidthU * 2 >= p.nWidthY &&
           p.nHeightU * 2 >= p.nHeightY && p.nWidthV == p.nWidthU && p.nHeightV == p.nHeightU;
}

// The crop inside the picture, its corner on even luma pixels so that the
// chroma planes start at the same place; the whole picture when it is empty.
PictureCrop Clamp(PictureCrop c, const DEC_OUTPUT_PARAM& p)
{
    // Rounding goes down, so a left edge of 101 becomes 100 and no requested pixel is lost.
    c.left = c.left < 0 ? 0 : c.left & ~1;
    c.top = c.top < 0 ? 0 : c.top & ~1;
    if (c.right > p.nWidthY) c.right = p.nWidthY;
    if (c.bottom > p.nHeightY) c.bottom = p.nHeightY;
    if (c.right - c.left < 2 || c.bottom - c.top < 2) return PictureCrop{0, 0, p.nWidthY, p.nHeightY};
    return c;
}

}  // namespace

CViewSizedPicture::~CViewSizedPicture()
{
    Release();
}

void CViewSizedPicture::Release()
{
    sws_freeContext(m_scaler);
    m_scaler = nullptr;
    if (m_hConvert) CS_Convert_Close(m_hConvert);
    m_hConvert = nullptr;
    m_convertWidth = m_convertHeight = 0;
    // Swapping with an empty vector returns the memory, which clear() would keep as capacity.
    std::vector<uint8_t>().swap(m_planar);
    std::vector<uint8_t>().swap(m_packed);
}

bool CViewSizedPicture::Make(const DEC_OUTPUT_PARAM& picture, PictureCrop crop, int width, int height, uint8_t* rows,
                            int pitch)
{
    if (!Usable(picture) || width <= 0 || height <= 0 || (rows && pitch < width * 4)) return false;
    crop = Clamp(crop, picture);
    const int cropWidth = crop.right - crop.left;
    const int cropHeight = crop.bottom - crop.top;
    // The even corner makes the halved chroma offsets exact: a crop starting at 100, 50 starts at
    // column 50 of chroma row 25.
    if (cropWidth == width && cropHeight == height) {
        // Shown at its own size: converted straight from the decoder's planes.
        uint8_t* const planes[3] = {picture.pY + size_t(crop.top) * picture.nStrideY + crop.left,
                                    picture.pU + size_t(crop.top / 2) * picture.nStrideU + crop.left / 2,
                                    picture.pV + size_t(crop.top / 2) * picture.nStrideV + crop.left / 2};
        const int pitches[3] = {picture.nStrideY, picture.nStrideU, picture.nStrideV};
        return Convert(planes, pitches, width, height, rows, pitch);
    }
    if (!Scale(picture, crop, width, height)) return false;
    // The three planes lie one after another: at 640 x 360, luma takes 230400 bytes, Cb starts
    // there and Cr starts 57600 bytes later, at 288000.
    const size_t luma = size_t(width) * height;
    uint8_t* const planes[3] = {m_planar.data(), m_planar.data() + luma, m_planar.data() + luma + luma / 4};
    const int pitches[3] = {width, width / 2, width / 2};
    return Convert(planes, pitches, width, height, rows, pitch);
}

bool CViewSizedPicture::Scale(const DEC_OUTPUT_PARAM& picture, const PictureCrop& crop, int width, int height)
{
    const int cropWidth = crop.right - crop.left;
    const int cropHeight = crop.bottom - crop.top;
    // The call returns the same context while the parameters match and otherwise frees it and
    // makes another, so the old pointer must be replaced by the result, even a null one.
    m_scaler = sws_getCachedContext(m_scaler, cropWidth, cropHeight, AV_PIX_FMT_YUV420P, width, height,
                                    AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (m_scaler == nullptr) return false;
    const size_t luma = size_t(width) * height;
    m_planar.resize(luma + luma / 2);
    const uint8_t* const from[4] = {picture.pY + size_t(crop.top) * picture.nStrideY + crop.left,
                                    picture.pU + size_t(crop.top / 2) * picture.nStrideU + crop.left / 2,
                                    picture.pV + size_t(crop.top / 2) * picture.nStrideV + crop.left / 2, nullptr};
    const int fromPitches[4] = {picture.nStrideY, picture.nStrideU, picture.nStrideV, 0};
    uint8_t* const to[4] = {m_planar.data(), m_planar.data() + luma, m_planar.data() + luma + luma / 4, nullptr};
    const int toPitches[4] = {width, width / 2, width / 2, 0};
    // sws_scale returns the number of rows written, so a smaller count means an incomplete
    // picture.
    return sws_scale(m_scaler, from, fromPitches, 0, cropHeight, to, toPitches) == height;
}

bool CViewSizedPicture::Convert(uint8_t* const planes[3], const int pitches[3], int width, int height, uint8_t* rows,
                                int pitch)
{
    // A converter serves one size only. The size is recorded after a successful open, and a null
    // handle makes the next picture try again.
    if (m_hConvert == nullptr || width != m_convertWidth || height != m_convertHeight) {
        if (m_hConvert) CS_Convert_Close(m_hConvert);
        m_hConvert = nullptr;
        CS_CONVERT_PARAM param{width, height, CS_FORMAT_YV12, CS_FORMAT_BGRA};
        CS_Convert_Open(&m_hConvert, &param);
        if (m_hConvert == nullptr) return false;
        m_convertWidth = width;
        m_convertHeight = height;
    }
    // With the caller's rows, m_packed is not touched, so Pixels does not show this picture.
    if (rows == nullptr) {
        m_packed.resize(size_t(width) * height * 4);
        rows = m_packed.data();
        pitch = width * 4;
    }
    CS_FRAME src{};
    CS_FRAME dst{};
    for (int i = 0; i < 3; ++i) {
        src.pPlane[i] = planes[i];
        src.nWidth[i] = i == 0 ? width : width / 2;
        src.nHeight[i] = i == 0 ? height : height / 2;
        src.nPitch[i] = pitches[i];
    }
    dst.pPlane[0] = rows;
    dst.nWidth[0] = width;
    dst.nHeight[0] = height;
    // A pitch of 2560 bytes becomes 640, so the caller's pitch must be a multiple of 4 for the
    // rows to line up.
    dst.nPitch[0] = pitch / 4;  // in pixels
    CS_Convert_Start(m_hConvert, &src, &dst);
    return true;
}

}  // namespace qxplay
