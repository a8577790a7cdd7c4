// The encoding front end of the snapshots and the cubic resize.
#include <algorithm>
#include <cstddef>
#include <new>

#include "play/ImageConvert.h"

namespace qxplay {

namespace {

// Weights for the samples at -2..+3 around a position, one row per 1/32 of
// a sample; each row sums to 256.
const int params_bic[32][6] = {
    {0, -3, 256, 4, -1, 0},    {1, -5, 255, 6, -1, 0},    {1, -9, 254, 12, -2, 0},   {2, -13, 251, 19, -3, 0},
    {2, -17, 247, 27, -4, 1},  {2, -19, 243, 36, -6, 0},  {3, -22, 237, 45, -8, 1},  {3, -24, 231, 54, -9, 1},
    {3, -25, 224, 64, -11, 1}, {3, -25, 216, 74, -13, 1}, {3, -27, 208, 86, -15, 1}, {3, -27, 199, 95, -16, 2},
    {3, -27, 190, 106, -18, 2}, {3, -27, 181, 117, -20, 2}, {3, -26, 170, 128, -21, 2}, {3, -25, 160, 139, -23, 2},
    {3, -24, 149, 149, -24, 3}, {2, -23, 139, 160, -25, 3}, {2, -21, 128, 170, -26, 3}, {2, -20, 117, 180, -26, 3},
    {2, -18, 106, 190, -27, 3}, {2, -16, 95, 199, -27, 3},  {1, -15, 85, 208, -26, 3},  {1, -13, 75, 216, -26, 3},
    {1, -11, 64, 224, -25, 3},  {1, -9, 54, 231, -24, 3},   {1, -8, 45, 237, -22, 3},   {0, -6, 36, 243, -19, 2},
    {1, -4, 27, 247, -17, 2},   {0, -3, 19, 251, -13, 2},   {0, -2, 12, 254, -9, 1},    {0, -1, 6, 255, -5, 1}};

// A JPEG of a tiny picture still carries its 595-byte header.
const int kMinJpegRoom = 4096;

unsigned char Filter(const int* taps, const unsigned char* samples, ptrdiff_t step)
{
    int sum = 0;
    for (int k = 0; k < 6; ++k) sum += samples[k * step] * taps[k];
    const int value = sum / 256;
    return static_cast<unsigned char>(value < 0 ? 0 : value > 255 ? 255 : value);
}

}  // namespace

int CImageConvert::CreateBuffer(int length)
{
    try {
        m_buffer.assign(static_cast<size_t>(length), 0);
        return 1;
    } catch (const std::bad_alloc&) {
        m_buffer.clear();
        return 0;
    }
}

int CImageConvert::Convert(unsigned char* data, uint64_t dataSize, int width, int height, int sampleFormat,
                           __SF_IMAGE_TYPE type, int quality)
{
    if (data == nullptr || width <= 0 || height <= 0) return 0;
    const uint64_t needed = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4 + BMP_HEADER_SIZE;
    if (needed > 0x7FFFFFFF) return 0;
    const size_t room = type == SF_IMAGE_JPEG && needed < kMinJpegRoom ? kMinJpegRoom : needed;
    if (m_buffer.size() < room && !CreateBuffer(static_cast<int>(room))) return 0;
    const uint32_t capacity = static_cast<uint32_t>(m_buffer.size());
    int length = 0;
    switch (type) {
    case SF_IMAGE_TIFF:
        if (!TiffEncode(m_buffer.data(), capacity, &length, data, dataSize, width, height)) return 0;
        break;
    case SF_IMAGE_BMP24:
    case SF_IMAGE_BMP32:
        if (!BmpEncode(m_buffer.data(), capacity, &length, data, dataSize, width, height, type)) return 0;
        break;
    case SF_IMAGE_JPEG: {
        uint32_t jpegLength = 0;
        if (!JpegEncode(m_buffer.data(), capacity, data, dataSize, &jpegLength, width, height, sampleFormat,
                        quality))
            return 0;
        length = static_cast<int>(jpegLength);
        break;
    }
    default: return 0;
    }
    m_nImageSize = length;
    return 1;
}

void CImageConvert::ImageResize(const unsigned char* src, unsigned srcWidth, unsigned srcHeight, unsigned char* dst,
                                unsigned dstWidth, unsigned dstHeight)
{
    if (src == nullptr || dst == nullptr || srcWidth == 0 || srcHeight == 0 || dstWidth == 0 || dstHeight == 0)
        return;
    const size_t srcLuma = size_t(srcWidth) * srcHeight, dstLuma = size_t(dstWidth) * dstHeight;
    const size_t srcChroma = size_t(srcWidth / 2) * (srcHeight / 2), dstChroma = size_t(dstWidth / 2) * (dstHeight / 2);
    YResizeCubic(src, dst, int(srcHeight), int(srcWidth), int(dstHeight), int(dstWidth));
    YResizeCubic(src + srcLuma, dst + dstLuma, int(srcHeight / 2), int(srcWidth / 2), int(dstHeight / 2),
                 int(dstWidth / 2));
    YResizeCubic(src + srcLuma + srcChroma, dst + dstLuma + dstChroma, int(srcHeight / 2), int(srcWidth / 2),
                 int(dstHeight / 2), int(dstWidth / 2));
}

void YResizeCubic(const unsigned char* src, unsigned char* dst, int srcRows, int srcWidth, int dstRows,
                  int dstWidth)
{
    if (srcRows <= 0 || srcWidth <= 0 || dstRows <= 0 || dstWidth <= 0) return;
    std::vector<unsigned char> scratch, middle;
    try {
        scratch.resize(size_t(srcWidth) + 6);
        middle.resize(size_t(dstWidth) * (size_t(srcRows) + 6));
    } catch (const std::bad_alloc&) {
        return;  // the destination keeps what it held
    }
    const int hStep = static_cast<int>((int64_t(srcWidth) * 1024) / dstWidth);
    for (int i = 0; i < srcRows; ++i) {
        const unsigned char* row = src + size_t(i) * srcWidth;
        std::copy(row, row + srcWidth, scratch.begin() + 3);
        std::fill(scratch.begin(), scratch.begin() + 3, row[0]);
        std::fill(scratch.end() - 3, scratch.end(), row[srcWidth - 1]);
        unsigned char* out = &middle[size_t(i + 3) * dstWidth];
        for (int j = 0; j < dstWidth; ++j) {
            const int64_t at = int64_t(j) * hStep;
            // Positions past the last sample keep to the replicated edge.
            const int pos = static_cast<int>(std::min<int64_t>(at >> 10, srcWidth - 1));
            out[j] = Filter(params_bic[(at & 1023) >> 5], &scratch[size_t(pos) + 1], 1);
        }
    }
    for (int r = 0; r < 3; ++r) {
        std::copy_n(&middle[size_t(3) * dstWidth], dstWidth, &middle[size_t(r) * dstWidth]);
        std::copy_n(&middle[size_t(srcRows + 2) * dstWidth], dstWidth, &middle[size_t(srcRows + 3 + r) * dstWidth]);
    }
    const int vStep = static_cast<int>((int64_t(srcRows) * 1024) / dstRows);
    for (int j = 0; j < dstRows; ++j) {
        const int64_t at = int64_t(j) * vStep;
        const int pos = static_cast<int>(std::min<int64_t>(at >> 10, srcRows - 1));
        const int* taps = params_bic[(at & 1023) >> 5];
        for (int i = 0; i < dstWidth; ++i)
            dst[size_t(j) * dstWidth + i] = Filter(taps, &middle[size_t(pos + 1) * dstWidth + i], dstWidth);
    }
}

}  // namespace qxplay
