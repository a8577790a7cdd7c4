#pragma once
// State kept between pictures and the per-call working context of the JPEG
// decoder, with the routines the marker loop, segment readers and scan share.
#include <cstdint>
#include <cstring>

#include "decoders/MjpegDec.h"

namespace mjpeg {

// Huffman decoding table: (symbol, length) pairs; the first 512 entries are the
// 9-bit first level, sub-tables follow. Length -k: sub-table of 2^k entries at
// offset `symbol`; (-1, 0): no code.
struct Vlc {
    int bits;
    int16_t (*table)[2];
    int size;
    int allocated;
};

enum { PIX_444 = 0x11111100, PIX_422 = 0x21111100, PIX_420 = 0x22111100 };

}  // namespace mjpeg

struct MJPEG_DEC_STATE {
    int32_t nScanCapacity;
    uint8_t* pScan;
    mjpeg::Vlc vlcs[2][4];  // class (0 DC, 1 AC) by slot
};

namespace mjpeg {

// Reads bits most significant first; bits past the end read as zero. `padEnd`
// bounds the bytes that may be touched (scan buffers carry zeroed padding).
struct BitReader {
    const uint8_t* start;
    const uint8_t* padEnd;
    int32_t pos;
    int32_t sizeBits;

    uint32_t Peek32() const
    {
        const int64_t byte = pos >> 3;
        uint32_t v;
        if (byte + 4 <= padEnd - start) {
            std::memcpy(&v, start + byte, 4);
            v = __builtin_bswap32(v);
        } else {
            v = 0;
            for (int i = 0; i < 4; ++i)
                if (byte + i < padEnd - start) v |= uint32_t(start[byte + i]) << (24 - 8 * i);
        }
        return v << (pos & 7);
    }
    // n from 1 to 24.
    uint32_t Show(int n) const { return Peek32() >> (32 - n); }
    void Skip(int n) { pos += n; }
    uint32_t Get(int n)
    {
        const uint32_t v = Show(n);
        pos += n;
        return v;
    }
    void Point(const uint8_t* data, int64_t bytes, int64_t padBytes)
    {
        start = data;
        padEnd = data + padBytes;
        pos = 0;
        sizeBits = int32_t(bytes * 8);
    }
    int32_t BytesConsumed() const { return (pos + 7) >> 3; }
};

struct Component {
    int id;  // identifier - 1
    int h, v;
    int quantSlot;
};

struct ScanComponent {
    int frameIndex;
    int blocks;
    int h, v;
    int dcSlot, acSlot;
};

struct Context {
    MJPEG_DEC_STATE state;
    alignas(16) int16_t blocks[12][64];  // one MCU: at most 2x2 blocks per component
    BitReader reader;
    int marker;
    int16_t quant[4][64];  // natural order
    int precision, width, height, componentCount;
    Component components[4];
    int hMax, vMax;
    uint32_t pixelFormat;
    int picturePresent;
    int scanDecoded;  // a scan ran to its end
    int scanCount;
    ScanComponent scan[4];
    int lastDc[4];
    int mbWidth, mbHeight;
    int restartInterval, restartCount;
    int avid;
    int outputMode;
    uint8_t* planes[3];
    int lineSize[3];
    int64_t planeBytes[3];  // room in each plane; 0 when the caller did not say
};

// Segment readers: 0 on success, -1 on failure.
int ReadFrameHeader(Context& c);
int ReadQuantTables(Context& c);
int ReadHuffmanTables(Context& c);
int DecodeScan(Context& c);
void FreeVlc(Vlc& vlc);
void FreeState(MJPEG_DEC_STATE& s);

// Marker loop over one image; the image's byte count, or -1.
int FrameLoop(Context& c, const uint8_t* data, int len, bool parseOnly, JPEG_PARSER_SIZE* size);

// Transforms, transfers and allocation.
void JPEG_Dec_idct_mmx(int16_t* block);
void JPEG_Dec_jpeg_transfer_16to8copy_mmx(uint8_t* dst, const int16_t* block, int stride);
void jpeg_transfer_8to4copy_c(uint8_t* dst, const int16_t* block, int stride);
void JPEG_Dec_M_JPEG_IDCT400(int16_t* blocks[4], const int strides[4], uint8_t* dst[4]);
// The luma-only transform of one block, written with clamping; clears the block.
void LumaOnlyBlock(int16_t* block, int stride, uint8_t* dst);
void JPEG_Dec_clear_asm();
void* JPEG_Dec_jd_malloc(size_t size);
void* JPEG_Dec_jd_realloc(void* p, size_t size);
void JPEG_Dec_jd_free(void* p);
void JPEG_Dec_jd_freep(void* address);

extern const uint8_t kZigzag[64];

}  // namespace mjpeg
