// Frame header, quantisation and Huffman table segments, and the Huffman
// decoding tables built from them.
#include <cstdint>
#include <cstdio>

#include "Infra/ConsoleLog.h"
#include "MjpegContext.h"

namespace mjpeg {

// Parses the frame header, quantisation and Huffman segments into the context that the scan
// decoder works from. Each reader starts at its segment's length field, where the marker loop has
// placed the bit reader. Huffman code counts become canonical codes, then a two-level lookup table
// kept in the decoder state until it is replaced or freed. The frame header fixes the component
// layout, strides and pixel format. The zigzag order here turns stream positions into natural
// ones, both for storing quantisers and for placing coefficients.
const uint8_t kZigzag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

namespace {

// The growth step equals one first-level table of 2^9 entries. The symbol limit covers AC values
// shifted up by 16, the highest being 255 + 16 = 271.
enum { FIRST_LEVEL_BITS = 9, GROW_ENTRIES = 512, MAX_SYMBOLS = 256 + 16 };

int RoundUp16(int v)
{
    // 17 becomes 32, while 640 stays 640.
    return (v + 15) & ~15;
}

// Reserves `count` entries at the end of the table; their offset, or -1.
int ReserveEntries(Vlc& vlc, int count)
{
    const int at = vlc.size;
    if (at + count > vlc.allocated) {
        int allocated = vlc.allocated;
        while (at + count > allocated) allocated += GROW_ENTRIES;
        // Growing may move the table, so callers keep offsets and index again after each
        // reservation. On failure the old block is still held by `vlc.table` and is released by
        // FreeVlc.
        void* grown = JPEG_Dec_jd_realloc(vlc.table, sizeof(*vlc.table) * size_t(allocated));
        if (grown == nullptr) return -1;
        vlc.table = static_cast<int16_t(*)[2]>(grown);
        vlc.allocated = allocated;
    }
    vlc.size += count;
    // Length 0 marks an entry as free. BuildTable relies on it to detect colliding codes, and the
    // scan decoder to reject bit patterns that have no code.
    for (int i = at; i < at + count; ++i) {
        vlc.table[i][0] = -1;
        vlc.table[i][1] = 0;
    }
    return at;
}

// Fills one table level with the codes that begin with the `prefixLen` bits in `prefix`, then
// calls itself for each entry whose codes are longer than this level. Returns the level's offset,
// or -1.
int BuildTable(Vlc& vlc, int tableBits, int symbolCount, const int8_t* lengths, const uint32_t* codes,
               uint32_t prefix, int prefixLen)
{
    const int tableSize = 1 << tableBits;
    const int at = ReserveEntries(vlc, tableSize);
    if (at < 0) return -1;
    for (int sym = 0; sym < symbolCount; ++sym) {
        int n = lengths[sym] - prefixLen;
        if (lengths[sym] <= 0 || n <= 0) continue;
        const uint32_t code = codes[sym];
        if ((code >> n) != prefix) continue;
        if (n <= tableBits) {
            // A short code fills every index that begins with it, whatever bits follow. At the
            // first level the 3-bit code 101 starts at 5 << 6 = 320 and takes the 64 entries up to
            // 383. The mask strips the prefix bits in a sub-table.
            const int first = int((code << (tableBits - n)) & uint32_t(tableSize - 1));
            for (int k = 0; k < (1 << (tableBits - n)); ++k) {
                int16_t* e = vlc.table[at + first + k];
                if (e[1] != 0) {
                    Velkor::Infra::printDiagnostic(2, "incorrect codes\n");
                    return -1;
                }
                e[0] = int16_t(sym);
                e[1] = int16_t(n);
            }
        } else {
            n -= tableBits;
            int16_t* e = vlc.table[at + int((code >> n) & uint32_t(tableSize - 1))];
            // A positive length here means a shorter code is already a prefix of this one. The
            // test for nonzero in the other branch catches the same clash when the longer code
            // comes first.
            if (e[1] > 0) {
                Velkor::Infra::printDiagnostic(2, "incorrect codes\n");
                return -1;
            }
            // The entry keeps the longest remainder: codes of 12 and 14 bits sharing their first 9
            // leave -5, giving a sub-table of 32 entries.
            if (-e[1] < n) e[1] = int16_t(-n);
        }
    }
    // Sub-tables wait until this level is complete, because their size depends on the longest code
    // behind each entry.
    for (int j = 0; j < tableSize; ++j) {
        int k = -vlc.table[at + j][1];
        if (k <= 0) continue;
        // Codes have at most 16 bits and the first level takes 9, so at most 7 remain and one
        // sub-level is enough.
        if (k > tableBits) k = tableBits;
        const int sub = BuildTable(vlc, k, symbolCount, lengths, codes, (prefix << tableBits) | uint32_t(j),
                                   prefixLen + tableBits);
        if (sub < 0 || sub > INT16_MAX) return -1;  // offsets live in 16-bit entries
        vlc.table[at + j][0] = int16_t(sub);
        vlc.table[at + j][1] = int16_t(-k);
    }
    return at;
}

// Builds a decoding table for symbols 0..count-1 (symbol = position).
int InitVlcSparse(Vlc& vlc, int count, const int8_t* lengths, const uint32_t* codes)
{
    vlc.bits = FIRST_LEVEL_BITS;
    vlc.size = 0;
    if (BuildTable(vlc, FIRST_LEVEL_BITS, count, lengths, codes, 0, 0) < 0) {
        // Freeing leaves a null table, which the scan header check refuses, so a half-built table
        // is never used for decoding.
        FreeVlc(vlc);
        return -1;
    }
    return 0;
}

}  // namespace

void FreeVlc(Vlc& vlc)
{
    // The pointer is nulled as well, so freeing again does nothing and the next reservation starts
    // from an empty table.
    JPEG_Dec_jd_freep(&vlc.table);
    vlc.size = vlc.allocated = 0;
}

void FreeState(MJPEG_DEC_STATE& s)
{
    JPEG_Dec_jd_freep(&s.pScan);
    s.nScanCapacity = 0;
    for (auto& cls : s.vlcs)
        for (auto& vlc : cls) FreeVlc(vlc);
}

int ReadFrameHeader(Context& c)
{
    BitReader& r = c.reader;
    r.Skip(16);
    c.precision = int(r.Get(8));
    if (c.precision != 8) {
        Velkor::Infra::printDiagnostic(2, "only 8 bits/component accepted\n");
        return -1;
    }
    const unsigned height = r.Get(16), width = r.Get(16);
    if (width == 0 || height == 0) {
        Velkor::Infra::printDiagnostic(2, "picture size invalid (%ux%u)\n", width, height);
        return -1;
    }
    const int count = int(r.Get(8));
    if (count < 1 || count > 4) return -1;
    // Components are collected locally and copied to the context only after the format is
    // accepted.
    Component comps[4] = {};
    for (int i = 0; i < count; ++i) {
        comps[i].id = int(r.Get(8)) - 1;
        comps[i].h = int(r.Get(4));
        comps[i].v = int(r.Get(4));
        comps[i].quantSlot = int(r.Get(8));
        if (comps[i].quantSlot >= 4) return -1;
    }
    // Factors that are all 2 (or absent) give the same format as all 1. The
    // stream's own factors stay: they lay out its MCUs.
    bool allH2 = true, allV2 = true;
    for (const auto& comp : comps) {
        allH2 = allH2 && (comp.h == 0 || comp.h == 2);
        allV2 = allV2 && (comp.v == 0 || comp.v == 2);
    }
    uint32_t format = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = allH2 ? comps[i].h >> 1 : comps[i].h;
        const int v = allV2 ? comps[i].v >> 1 : comps[i].v;
        // Each factor takes one hex digit: luma 2x2 with two 1x1 chroma components gives
        // 0x22111100. Absent components leave zeros, so a single-component image matches none of
        // the accepted formats.
        format |= uint32_t(h) << (28 - 8 * i) | uint32_t(v) << (24 - 8 * i);
    }
    // The accepted formats also keep an MCU within 12 blocks, the size of the block array; three
    // components of 2x2 reach exactly that.
    if (format != PIX_444 && format != PIX_422 && format != PIX_420) {
        Velkor::Infra::printDiagnostic(2, "Unhandled pixel format 0x%x\n", format);
        return -1;
    }
    c.componentCount = count;
    c.hMax = c.vMax = 1;
    for (int i = 0; i < count; ++i) {
        c.components[i] = comps[i];
        if (comps[i].h > c.hMax) c.hMax = comps[i].h;
        if (comps[i].v > c.vMax) c.vMax = comps[i].v;
    }
    c.width = int(width);
    c.height = int(height);
    c.pixelFormat = format;
    // Strides follow the padded width: 17 pixels give 32 for luma and 16 for halved chroma. Output
    // mode 1 halves 4:4:4 chroma as well, matching the columns the scan drops.
    c.lineSize[0] = RoundUp16(c.width);
    c.lineSize[1] = c.lineSize[2] = c.lineSize[0] / 2;
    if (format == PIX_444) c.lineSize[1] = c.lineSize[2] = c.lineSize[0];
    if (c.outputMode == 1) c.lineSize[1] = c.lineSize[2] = c.lineSize[0] / 2;
    c.picturePresent = 1;
    return 0;
}

int ReadQuantTables(Context& c)
{
    BitReader& r = c.reader;
    const int len = int(r.Get(16));
    if (len < 67) return 0;
    // Each table takes 65 bytes, one for precision and slot and 64 for values, so a length of 132
    // holds two.
    for (int left = len - 2; left >= 65; left -= 65) {
        const int precision = int(r.Get(4));
        const int slot = int(r.Get(4));
        if (precision != 0) {
            Velkor::Infra::printDiagnostic(2, "dqt: 16bit precision\n");
            return -1;
        }
        if (slot >= 4) return -1;
        for (int i = 0; i < 64; ++i) c.quant[slot][kZigzag[i]] = int16_t(r.Get(8));
    }
    return 0;
}

int ReadHuffmanTables(Context& c)
{
    BitReader& r = c.reader;
    int left = int(r.Get(16)) - 2;
    while (left > 0) {
        if (left <= 16) return -1;
        const int cls = int(r.Get(4));
        const int slot = int(r.Get(4));
        if (cls >= 2 || slot >= 4) return -1;
        int counts[16];
        int n = 0;
        for (int& count : counts) n += count = int(r.Get(8));
        // The symbols must fit in what remains of the segment after the 17 bytes of class, slot
        // and counts.
        if (n > 256 || n > left - 17) return -1;
        left -= 17 + n;

        int8_t lengths[MAX_SYMBOLS] = {};
        uint32_t codes[MAX_SYMBOLS] = {};
        // The shift makes `t >> 4` the run plus one: 0x21 becomes 49, a step of 3 with size 1. End
        // of block becomes 16 and the sixteen-zero run 256, the values DecodeBlock tests for.
        const int shift = cls == 0 ? 0 : 16;  // AC symbols are run/size + 16
        int largest = 0;
        uint32_t code = 0;
        // Codes count up within a length and double between lengths. One 2-bit code and five 3-bit
        // codes give 00, then 010 to 110.
        for (int len = 1; len <= 16; ++len, code <<= 1) {
            for (int k = 0; k < counts[len - 1]; ++k, ++code) {
                const int value = int(r.Get(8));
                if (value > largest) largest = value;
                lengths[value + shift] = int8_t(len);
                codes[value + shift] = code;
            }
        }
        Vlc& vlc = c.state.vlcs[cls][slot];
        // The slot's earlier table is dropped before the new one is built, so a failed build
        // leaves the slot empty.
        FreeVlc(vlc);
        if (InitVlcSparse(vlc, largest + 1 + shift, lengths, codes) < 0) return -1;
    }
    return 0;
}

}  // namespace mjpeg
