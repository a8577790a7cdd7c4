// Baseline JPEG encoder: fixed headers, quantisation tables scaled by quality,
// the typical Huffman tables of T.81 Annex K, an integer DCT and a restart
// marker after every row of MCUs. State lives in one encoding object, so
// encodings on several threads do not meet.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "Infra/ConsoleLog.h"
#include "play/ImageConvert.h"
#include "play/PlaySnapshotApi.h"

namespace qxplay {

namespace {

const uint8_t kLumaQuant[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,  14, 13, 16, 24, 40,  57,
    69, 56, 14, 17, 22,  29,  51,  87,  80, 62, 18, 22, 37,  56,  68,  109, 103, 77, 24, 35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};
const uint8_t kChromaQuant[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

const uint8_t kDcLumaBits[16] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
const uint8_t kDcChromaBits[16] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
const uint8_t kDcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const uint8_t kAcLumaBits[16] = {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d};
const uint8_t kAcLumaValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
    0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72,
    0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
    0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2,
    0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
const uint8_t kAcChromaBits[16] = {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77};
const uint8_t kAcChromaValues[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
    0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1,
    0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36,
    0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
    0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a,
    0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba,
    0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

struct HuffSpec {
    const uint8_t* bits;
    const uint8_t* values;
};
// Table order of the header: DC 0, AC 0, DC 1, AC 1.
const HuffSpec kHuffSpecs[4] = {{kDcLumaBits, kDcValues},
                                {kAcLumaBits, kAcLumaValues},
                                {kDcChromaBits, kDcValues},
                                {kAcChromaBits, kAcChromaValues}};

struct ZigZag {
    int natural[64];
    ZigZag()
    {
        int i = 0;
        for (int s = 0; s < 15; ++s) {
            const int lo = s > 7 ? s - 7 : 0, hi = s < 7 ? s : 7;
            for (int k = 0; k <= hi - lo; ++k) {
                const int row = (s % 2 == 0) ? hi - k : lo + k;
                natural[i++] = row * 8 + (s - row);
            }
        }
    }
};
const ZigZag kZigZag;

struct HuffmanCode {
    uint16_t code = 0;
    uint8_t size = 0;
};

// Where each sample of a layout lies: luma at (x, y), chroma at (cx, cy).
struct Layout {
    int sampleType = 0;  // 4 (4:2:0), 2 (4:2:2) or 1 (4:4:4)
    int lumaStep = 1, chromaStep = 1;
    uint64_t lumaStride = 0, chromaStride = 0;
    uint64_t lumaBase = 0, uBase = 0, vBase = 0;
    int cw = 0, ch = 0;
};

int RoundUp(int value, int multiple) { return (value + multiple - 1) / multiple * multiple; }

bool MakeLayout(int w, int h, int format, Layout& l)
{
    const uint64_t d = static_cast<uint64_t>(RoundUp(w, 4));
    const uint64_t lumaBytes = d * static_cast<uint64_t>(h);
    l.cw = (w + 1) / 2;
    l.ch = (h + 1) / 2;
    l.sampleType = 4;
    l.lumaStride = d;
    switch (format) {
    case PLAY_YUV_UYVY:
    case PLAY_YUV_YUY2: {
        l.sampleType = 2;
        l.ch = h;
        l.lumaStride = l.chromaStride = 2 * static_cast<uint64_t>(w) + (w % 2 ? 2 : 0);
        l.lumaStep = 2;
        l.chromaStep = 4;
        l.lumaBase = format == PLAY_YUV_UYVY ? 1 : 0;
        l.uBase = format == PLAY_YUV_UYVY ? 0 : 1;
        l.vBase = l.uBase + 2;
        return true;
    }
    case PLAY_YUV_I420:
        l.chromaStride = d / 2;
        l.uBase = lumaBytes;
        l.vBase = lumaBytes + d / 2 * static_cast<uint64_t>(l.ch);
        return true;
    case PLAY_YUV_IMC1:
    case PLAY_YUV_IMC3:
        l.chromaStride = d;
        l.uBase = lumaBytes + (format == PLAY_YUV_IMC1 ? d * static_cast<uint64_t>(l.ch) : 0);
        l.vBase = lumaBytes + (format == PLAY_YUV_IMC1 ? 0 : d * static_cast<uint64_t>(l.ch));
        return true;
    case PLAY_YUV_IMC2:
    case PLAY_YUV_IMC4:
        l.chromaStride = d;
        l.uBase = lumaBytes + (format == PLAY_YUV_IMC2 ? d / 2 : 0);
        l.vBase = lumaBytes + (format == PLAY_YUV_IMC2 ? 0 : d / 2);
        return true;
    case PLAY_YUV_AYUV:
        l.sampleType = 1;
        l.cw = w;
        l.ch = h;
        l.lumaStride = l.chromaStride = 4 * static_cast<uint64_t>(w);
        l.lumaStep = l.chromaStep = 4;
        l.vBase = 0;
        l.uBase = 1;
        l.lumaBase = 2;
        return true;
    case PLAY_YUV_NV12:
        l.chromaStride = d;
        l.chromaStep = 2;
        l.uBase = lumaBytes;
        l.vBase = lumaBytes + 1;
        return true;
    default: return false;
    }
}

// The last byte a layout reads, plus one.
uint64_t LayoutSpan(int w, int h, const Layout& l)
{
    auto last = [](uint64_t base, uint64_t stride, int step, int cols, int rows) {
        return base + stride * static_cast<uint64_t>(rows - 1) + static_cast<uint64_t>(step) * (cols - 1) + 1;
    };
    uint64_t span = last(l.lumaBase, l.lumaStride, l.lumaStep, w, h);
    span = std::max(span, last(l.uBase, l.chromaStride, l.chromaStep, l.cw, l.ch));
    return std::max(span, last(l.vBase, l.chromaStride, l.chromaStep, l.cw, l.ch));
}

class JpegWriter {
public:
    JpegWriter(unsigned char* out, uint32_t capacity) : m_out(out), m_capacity(capacity) {}

    bool Encode(const unsigned char* data, int w, int h, const Layout& layout, int quality);
    uint32_t Length() const { return m_pos; }

private:
    void Byte(unsigned v)
    {
        if (m_pos < m_capacity) m_out[m_pos++] = static_cast<unsigned char>(v);
        else m_overflow = true;
    }
    void Word(unsigned v)
    {
        Byte(v >> 8);
        Byte(v & 0xFF);
    }
    void Prepare(const unsigned char* data, int w, int h, const Layout& l);
    void WriteHeader(int w, int h, int quality);
    void MakeHuffTables();
    void EncodeMcu(int r, int c);
    void EncodeBlock(const unsigned char* plane, int stride, int top, int left, const uint8_t* quant, int component);
    void Append(unsigned value, int n);
    void BitsAllOut();

    unsigned char* m_out;
    uint32_t m_capacity;
    uint32_t m_pos = 0;
    bool m_overflow = false;
    int m_sampleType = 4, m_widthPad = 0, m_heightPad = 0, m_widthChp = 0, m_heightChp = 0;
    int m_mcuPerRow = 0, m_mcuPerCol = 0;
    std::vector<unsigned char> m_y, m_cb, m_cr;
    uint8_t m_quant[2][64] = {};  // zig-zag order, as written
    HuffmanCode m_dc[2][16], m_ac[2][256];
    int m_lastDc[3] = {};
    uint32_t m_bitBuf = 0;
    int m_bitPos = 24;
};

void JpegWriter::Prepare(const unsigned char* data, int w, int h, const Layout& l)
{
    m_sampleType = l.sampleType;
    const int mcuW = l.sampleType == 1 ? 8 : 16, mcuH = l.sampleType == 4 ? 16 : 8;
    m_widthPad = RoundUp(w, mcuW);
    m_heightPad = RoundUp(h, mcuH);
    m_widthChp = l.sampleType == 1 ? m_widthPad : m_widthPad / 2;
    m_heightChp = l.sampleType == 4 ? m_heightPad / 2 : m_heightPad;
    m_mcuPerRow = m_widthPad / mcuW;
    m_mcuPerCol = m_heightPad / mcuH;
    m_y.assign(static_cast<size_t>(m_widthPad) * m_heightPad, 0);
    m_cb.assign(static_cast<size_t>(m_widthChp) * m_heightChp, 0);
    m_cr.assign(m_cb.size(), 0);
    for (int y = 0; y < m_heightPad; ++y) {
        unsigned char* row = &m_y[static_cast<size_t>(y) * m_widthPad];
        if (y >= h) {
            std::memcpy(row, row - m_widthPad, m_widthPad);
            continue;
        }
        const unsigned char* src = data + l.lumaBase + l.lumaStride * y;
        for (int x = 0; x < w; ++x) {
            const int v = (src[static_cast<size_t>(x) * l.lumaStep] - 16) * 255 / 219;
            row[x] = static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
        }
        for (int x = w; x < m_widthPad; ++x) row[x] = src[static_cast<size_t>(w - 1) * l.lumaStep];
    }
    for (int plane = 0; plane < 2; ++plane) {
        std::vector<unsigned char>& out = plane == 0 ? m_cb : m_cr;
        const uint64_t base = plane == 0 ? l.uBase : l.vBase;
        for (int y = 0; y < m_heightChp; ++y) {
            unsigned char* row = &out[static_cast<size_t>(y) * m_widthChp];
            if (y >= l.ch) {
                std::memcpy(row, row - m_widthChp, m_widthChp);
                continue;
            }
            const unsigned char* src = data + base + l.chromaStride * y;
            for (int x = 0; x < m_widthChp; ++x)
                row[x] = src[static_cast<size_t>(x < l.cw ? x : l.cw - 1) * l.chromaStep];
        }
    }
}

void JpegWriter::MakeHuffTables()
{
    for (int t = 0; t < 4; ++t) {
        const HuffSpec& spec = kHuffSpecs[t];
        HuffmanCode* table = (t % 2 == 0) ? m_dc[t / 2] : m_ac[t / 2];
        unsigned code = 0;
        int k = 0;
        for (int len = 1; len <= 16; ++len) {
            for (int i = 0; i < spec.bits[len - 1]; ++i) {
                table[spec.values[k]].code = static_cast<uint16_t>(code);
                table[spec.values[k]].size = static_cast<uint8_t>(len);
                ++code;
                ++k;
            }
            code <<= 1;
        }
    }
}

void JpegWriter::WriteHeader(int w, int h, int quality)
{
    quality = quality < 1 ? 1 : quality > 100 ? 100 : quality;
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    for (int i = 0; i < 64; ++i) {
        const uint8_t* bases[2] = {kLumaQuant, kChromaQuant};
        for (int t = 0; t < 2; ++t) {
            int v = (scale * bases[t][kZigZag.natural[i]] + 50) / 100;
            m_quant[t][i] = static_cast<uint8_t>(v < 1 ? 1 : v > 255 ? 255 : v);
        }
    }
    MakeHuffTables();
    Word(0xFFD8);
    Word(0xFFDB);
    Word(0x84);
    for (int t = 0; t < 2; ++t) {
        Byte(t);
        for (int i = 0; i < 64; ++i) Byte(m_quant[t][i]);
    }
    Word(0xFFC0);
    Word(17);
    Byte(8);
    Word(static_cast<unsigned>(h) & 0xFFFF);
    Word(static_cast<unsigned>(w) & 0xFFFF);
    Byte(3);
    const unsigned sampling = m_sampleType == 4 ? 0x22 : m_sampleType == 2 ? 0x21 : 0x11;
    const unsigned components[3][3] = {{1, sampling, 0}, {2, 0x11, 1}, {3, 0x11, 1}};
    for (const auto& c : components) {
        Byte(c[0]);
        Byte(c[1]);
        Byte(c[2]);
    }
    Word(0xFFDD);
    Word(4);
    Word(static_cast<unsigned>(m_mcuPerRow) & 0xFFFF);
    Word(0xFFC4);
    Word(0x1A2);
    const unsigned classes[4] = {0x00, 0x10, 0x01, 0x11};
    for (int t = 0; t < 4; ++t) {
        Byte(classes[t]);
        int count = 0;
        for (int i = 0; i < 16; ++i) {
            Byte(kHuffSpecs[t].bits[i]);
            count += kHuffSpecs[t].bits[i];
        }
        for (int i = 0; i < count; ++i) Byte(kHuffSpecs[t].values[i]);
    }
    Word(0xFFDA);
    Word(12);
    Byte(3);
    Byte(1);
    Byte(0x00);
    Byte(2);
    Byte(0x11);
    Byte(3);
    Byte(0x11);
    Byte(0);
    Byte(0x3F);
    Byte(0);
}

void JpegWriter::Append(unsigned value, int n)
{
    value &= (1u << n) - 1;
    m_bitPos -= n;
    m_bitBuf |= value << m_bitPos;
    while (m_bitPos <= 16) {
        const unsigned byte = (m_bitBuf >> 16) & 0xFF;
        Byte(byte);
        if (byte == 0xFF) Byte(0);
        m_bitBuf <<= 8;
        m_bitPos += 8;
    }
}

void JpegWriter::BitsAllOut()
{
    Append(0x7F, 7);
    m_bitBuf = 0;
    m_bitPos = 24;
}

int Category(int v)
{
    unsigned a = static_cast<unsigned>(v < 0 ? -v : v);
    int n = 0;
    while (a) {
        ++n;
        a >>= 1;
    }
    return n;
}

// The integer forward DCT (13-bit constants, 2 extra bits in the first pass)
// with the customary factor 8 removed in the second.
void ForwardDct(int* b)
{
    for (int pass = 0; pass < 2; ++pass) {
        const int step = pass == 0 ? 1 : 8, next = pass == 0 ? 8 : 1;
        const int evenShift = pass == 0 ? 0 : 5, oddShift = pass == 0 ? 11 : 18;
        for (int i = 0; i < 8; ++i) {
            int* p = b + i * next;
            const long t0 = p[0] + p[7 * step], t7 = p[0] - p[7 * step];
            const long t1 = p[step] + p[6 * step], t6 = p[step] - p[6 * step];
            const long t2 = p[2 * step] + p[5 * step], t5 = p[2 * step] - p[5 * step];
            const long t3 = p[3 * step] + p[4 * step], t4 = p[3 * step] - p[4 * step];
            const long t10 = t0 + t3, t13 = t0 - t3, t11 = t1 + t2, t12 = t1 - t2;
            auto odd = [&](long x) { return static_cast<int>((x + (1L << (oddShift - 1))) >> oddShift); };
            if (pass == 0) {
                // Times 4 rather than a shift: the sums may be negative.
                p[0] = static_cast<int>((t10 + t11) * 4);
                p[4 * step] = static_cast<int>((t10 - t11) * 4);
            } else {
                p[0] = static_cast<int>((t10 + t11 + 16) >> evenShift);
                p[4 * step] = static_cast<int>((t10 - t11 + 16) >> evenShift);
            }
            long z1 = (t12 + t13) * 4433;
            p[2 * step] = odd(z1 + t13 * 6270);
            p[6 * step] = odd(z1 + t12 * -15137);
            z1 = t4 + t7;
            long z2 = t5 + t6, z3 = t4 + t6, z4 = t5 + t7;
            const long z5 = (z3 + z4) * 9633;
            const long a4 = t4 * 2446, a5 = t5 * 16819, a6 = t6 * 25172, a7 = t7 * 12299;
            z1 *= -7373;
            z2 *= -20995;
            z3 = z3 * -16069 + z5;
            z4 = z4 * -3196 + z5;
            p[7 * step] = odd(a4 + z1 + z3);
            p[5 * step] = odd(a5 + z2 + z4);
            p[3 * step] = odd(a6 + z2 + z3);
            p[1 * step] = odd(a7 + z1 + z4);
        }
    }
}

void JpegWriter::EncodeBlock(const unsigned char* plane, int stride, int top, int left, const uint8_t* quant,
                             int component)
{
    int block[64];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) block[y * 8 + x] = plane[static_cast<size_t>(top + y) * stride + left + x] - 128;
    ForwardDct(block);
    int zz[64];
    for (int i = 0; i < 64; ++i) {
        const int a = block[kZigZag.natural[i]], q = quant[i];
        zz[i] = a >= 0 ? (a + q / 2) / q : -((q / 2 - a) / q);
    }
    const int table = component == 0 ? 0 : 1;
    const int diff = zz[0] - m_lastDc[component];
    m_lastDc[component] = zz[0];
    int size = Category(diff);
    Append(m_dc[table][size].code, m_dc[table][size].size);
    if (size) Append(static_cast<unsigned>(diff < 0 ? diff - 1 : diff), size);
    int run = 0;
    for (int i = 1; i < 64; ++i) {
        if (zz[i] == 0) {
            ++run;
            continue;
        }
        while (run > 15) {
            Append(m_ac[table][0xF0].code, m_ac[table][0xF0].size);
            run -= 16;
        }
        size = Category(zz[i]);
        const HuffmanCode& c = m_ac[table][run * 16 + size];
        Append(c.code, c.size);
        Append(static_cast<unsigned>(zz[i] < 0 ? zz[i] - 1 : zz[i]), size);
        run = 0;
    }
    if (zz[63] == 0) Append(m_ac[table][0].code, m_ac[table][0].size);
}

void JpegWriter::EncodeMcu(int r, int c)
{
    if (m_sampleType == 4) {
        for (int i = 0; i < 4; ++i)
            EncodeBlock(m_y.data(), m_widthPad, 16 * r + (i / 2) * 8, 16 * c + (i % 2) * 8, m_quant[0], 0);
    } else if (m_sampleType == 2) {
        for (int i = 0; i < 2; ++i) EncodeBlock(m_y.data(), m_widthPad, 8 * r, 16 * c + i * 8, m_quant[0], 0);
    } else {
        EncodeBlock(m_y.data(), m_widthPad, 8 * r, 8 * c, m_quant[0], 0);
    }
    EncodeBlock(m_cb.data(), m_widthChp, 8 * r, 8 * c, m_quant[1], 1);
    EncodeBlock(m_cr.data(), m_widthChp, 8 * r, 8 * c, m_quant[1], 2);
}

bool JpegWriter::Encode(const unsigned char* data, int w, int h, const Layout& layout, int quality)
{
    Prepare(data, w, h, layout);
    WriteHeader(w, h, quality);
    int restart = 0;
    for (int r = 0; r < m_mcuPerCol && !m_overflow; ++r) {
        for (int c = 0; c < m_mcuPerRow; ++c) EncodeMcu(r, c);
        if (r + 1 < m_mcuPerCol) {
            BitsAllOut();
            Byte(0xFF);
            Byte(0xD0 + restart);
            restart = (restart + 1) % 8;
            std::memset(m_lastDc, 0, sizeof m_lastDc);
        }
    }
    BitsAllOut();
    Word(0xFFD9);
    return !m_overflow;
}

}  // namespace

uint64_t JpegInputSize(int width, int height, int sampleFormat)
{
    Layout layout;
    if (width <= 0 || height <= 0 || !MakeLayout(width, height, sampleFormat, layout)) return 0;
    return LayoutSpan(width, height, layout);
}

int JpegEncode(unsigned char* out, uint32_t capacity, const unsigned char* data, uint64_t dataSize,
               uint32_t* outLength, long width, long height, int sampleFormat, int quality)
{
    if (out == nullptr || data == nullptr || outLength == nullptr) return 0;
    // The frame header holds 16-bit sizes.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535) return 0;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    Layout layout;
    if (!MakeLayout(w, h, sampleFormat, layout)) {
        Velkor::Infra::printDiagnostic(2, "Illegal YUVtype.\n");
        return 0;
    }
    if (dataSize < LayoutSpan(w, h, layout)) return 0;
    try {
        JpegWriter writer(out, capacity);
        if (!writer.Encode(data, w, h, layout, quality)) return 0;
        *outLength = writer.Length();
        return 1;
    } catch (const std::bad_alloc&) {
        Velkor::Infra::printDiagnostic(2, "memory error!\n");
        return 0;
    }
}

}  // namespace qxplay
