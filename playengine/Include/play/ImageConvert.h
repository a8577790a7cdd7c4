#pragma once
// Picture encoders of the snapshots: a planar YUV picture becomes a JPEG, BMP
// or TIFF file image in one output buffer, and planar 4:2:0 pictures are
// rescaled with a 6-tap cubic filter.
#include <cstdint>
#include <vector>

enum __SF_IMAGE_TYPE {
    SF_IMAGE_JPEG = 0,
    SF_IMAGE_BMP24 = 1,
    SF_IMAGE_BMP32 = 2,
    SF_IMAGE_TIFF = 3,
};

namespace qxplay {

enum { BMP_HEADER_SIZE = 54 };

// Bytes a JPEG input of the sample format (1..9) spans; 0 for an unknown
// format or an empty picture.
uint64_t JpegInputSize(int width, int height, int sampleFormat);
// Bytes a planar 4:2:0 input of BMP and TIFF spans: Y, then U and V of half
// width and half height.
uint64_t PlanarInputSize(int width, int height);

// Each encoder writes at most `capacity` bytes and fails rather than write
// past them; `dataSize` bounds what it reads. 1 (BMP: the byte count) on
// success, 0 on failure.
int JpegEncode(unsigned char* out, uint32_t capacity, const unsigned char* data, uint64_t dataSize,
               uint32_t* outLength, long width, long height, int sampleFormat, int quality);
int BmpEncode(unsigned char* out, uint32_t capacity, int* outLength, const unsigned char* data, uint64_t dataSize,
              int width, int height, int type);
int TiffEncode(unsigned char* out, uint32_t capacity, int* outLength, const unsigned char* data, uint64_t dataSize,
               int width, int height);
int LoadTiffLibrary();  // 1 or -1

class CImageConvert {
public:
    CImageConvert() = default;
    virtual ~CImageConvert() = default;
    CImageConvert(const CImageConvert&) = delete;
    CImageConvert& operator=(const CImageConvert&) = delete;

    // data: the picture, dataSize: the bytes behind it (a picture shorter than
    // its format needs is refused).
    int Convert(unsigned char* data, uint64_t dataSize, int width, int height, int sampleFormat,
                __SF_IMAGE_TYPE type, int quality);
    char* GetImageBuffer() { return m_buffer.empty() ? nullptr : reinterpret_cast<char*>(m_buffer.data()); }
    int GetImageSize() const { return m_nImageSize; }
    int CreateBuffer(int length);

    static void ImageResize(const unsigned char* src, unsigned srcWidth, unsigned srcHeight, unsigned char* dst,
                            unsigned dstWidth, unsigned dstHeight);

private:
    std::vector<unsigned char> m_buffer;
    int m_nImageSize = 0;
};

// Rescales one plane (rows and widths in samples, rows packed).
void YResizeCubic(const unsigned char* src, unsigned char* dst, int srcRows, int srcWidth, int dstRows,
                  int dstWidth);

}  // namespace qxplay
