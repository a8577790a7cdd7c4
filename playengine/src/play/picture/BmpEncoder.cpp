// BMP file images (24 or 32 bits a pixel, rows bottom-up) from planar YUV
// 4:2:0 pictures, with the fixed-point conversion of video-range BT.601.
#include <cstring>

#include "play/ImageConvert.h"

namespace qxplay {

namespace {

struct ColourTables {
    int y[256], bu[256], gu[256], gv[256], rv[256];
    ColourTables()
    {
        for (int i = 0; i < 256; ++i) {
            y[i] = 9535 * (i - 16);
            bu[i] = 16531 * (i - 128);
            gu[i] = 3203 * (i - 128);
            gv[i] = 6660 * (i - 128);
            rv[i] = 13074 * (i - 128);
        }
    }
};

unsigned char FixedToByte(int v)
{
    v >>= 13;
    return static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
}

void Put16(unsigned char* p, unsigned v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void Put32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

uint64_t PlanarInputSize(int width, int height)
{
    if (width <= 0 || height <= 0) return 0;
    const uint64_t w = static_cast<uint64_t>(width), h = static_cast<uint64_t>(height);
    return w * h + 2 * (w / 2) * (h / 2);
}

int BmpEncode(unsigned char* out, uint32_t capacity, int* outLength, const unsigned char* data, uint64_t dataSize,
              int width, int height, int type)
{
    static const ColourTables tables;
    if (out == nullptr || outLength == nullptr || data == nullptr || dataSize < PlanarInputSize(width, height))
        return 0;
    const int bytesPerPixel = type == SF_IMAGE_BMP24 ? 3 : 4;
    const uint64_t rowSize = (static_cast<uint64_t>(width) * bytesPerPixel + 3) / 4 * 4;
    const uint64_t total = BMP_HEADER_SIZE + rowSize * static_cast<uint64_t>(height);
    if (total > capacity || total > 0x7FFFFFFF) return 0;
    std::memset(out, 0, BMP_HEADER_SIZE);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out + 2, static_cast<uint32_t>(total));
    Put32(out + 10, BMP_HEADER_SIZE);
    Put32(out + 14, 40);
    Put32(out + 18, static_cast<uint32_t>(width));
    Put32(out + 22, static_cast<uint32_t>(height));
    Put16(out + 26, 1);
    Put16(out + 28, bytesPerPixel * 8);
    const int cw = width / 2, ch = height / 2;
    const unsigned char* uPlane = data + static_cast<size_t>(width) * height;
    const unsigned char* vPlane = uPlane + static_cast<size_t>(cw) * ch;
    for (int y = 0; y < height; ++y) {
        // Picture row 0 is stored last.
        unsigned char* dst = out + BMP_HEADER_SIZE + rowSize * static_cast<uint64_t>(height - 1 - y);
        const unsigned char* luma = data + static_cast<size_t>(y) * width;
        const size_t chromaRow = static_cast<size_t>(y / 2 < ch ? y / 2 : ch - 1) * cw;
        for (int x = 0; x < width; ++x) {
            // An odd last row or column takes the chroma of the one before;
            // a picture one sample wide or high has none and shows grey.
            const bool hasChroma = cw > 0 && ch > 0;
            const size_t c = hasChroma ? chromaRow + (x / 2 < cw ? x / 2 : cw - 1) : 0;
            const int u = hasChroma ? uPlane[c] : 128, v = hasChroma ? vPlane[c] : 128;
            const int yy = tables.y[luma[x]];
            dst[0] = FixedToByte(yy + tables.bu[u]);
            dst[1] = FixedToByte(yy - (tables.gu[u] + tables.gv[v]));
            dst[2] = FixedToByte(yy + tables.rv[v]);
            if (bytesPerPixel == 4) dst[3] = 0;
            dst += bytesPerPixel;
        }
        std::memset(dst, 0, static_cast<size_t>(rowSize - static_cast<uint64_t>(width) * bytesPerPixel));
    }
    *outLength = static_cast<int>(total);
    return static_cast<int>(total);
}

}  // namespace qxplay
