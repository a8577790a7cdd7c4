// Scan header, entropy-coded data and the placement of decoded blocks into the
// output planes for each sampling format and output mode.
#include <cstdio>

#include "Infra/ConsoleLog.h"
#include "MjpegContext.h"
#include "decoders/common/IntegerIdct.h"

namespace mjpeg {

namespace {

int CeilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

int GetVlc(BitReader& r, const Vlc& vlc)
{
    // One look at the stream serves both table levels (codes are at most 16 bits).
    const uint32_t bits = r.Peek32();
    unsigned idx = bits >> 23;
    int code = vlc.table[idx][0];
    int n = vlc.table[idx][1];
    if (n < 0) {
        idx = unsigned(code) + ((bits << 9) >> (32 + n));
        code = vlc.table[idx][0];
        const int subLength = vlc.table[idx][1];
        r.Skip(9 + subLength);
        return subLength > 0 ? code : -1;
    }
    r.Skip(n);
    return n > 0 ? code : -1;
}

// T.81 F.2.2.1: a leading 0 bit gives the negative value.
int Extend(BitReader& r, int size)
{
    if (size == 0) return 0;
    const int bits = int(r.Get(size));
    return bits < (1 << (size - 1)) ? bits - (1 << size) + 1 : bits;
}

// One block: DC difference and AC run/levels, dequantised, times `scale`.
int DecodeBlock(Context& c, int k, int16_t* block, int scale)
{
    BitReader& r = c.reader;
    const int16_t* q = c.quant[c.components[k].quantSlot];
    const int s = GetVlc(r, c.state.vlcs[0][c.scan[k].dcSlot]);
    if (s < 0 || s > 16) return -1;
    const int diff = Extend(r, s);
    if (diff == 65535) return -1;
    const int dc = int16_t(diff * q[0] + c.lastDc[k]);
    c.lastDc[k] = dc;
    block[0] = int16_t(dc * scale);
    const Vlc& ac = c.state.vlcs[1][c.scan[k].acSlot];
    for (int p = 0;;) {
        const int t = GetVlc(r, ac);
        if (t < 0) return -1;
        if (t == 16) break;
        p += t >> 4;
        if (p > 63) return -1;
        if (t == 256) continue;
        const int z = kZigzag[p];
        block[z] = int16_t(Extend(r, t & 15) * q[z] * scale);
        if (p == 63) break;
    }
    return 0;
}

// Where the blocks of one component go: its plane, the line size between the
// rows it writes, and the shifts that keep only even rows or columns.
struct Placement {
    uint8_t* plane;
    int lineSize;
    int shiftX, shiftY;
};

Placement PlacementOf(const Context& c, int k)
{
    if (k == 0) return {c.planes[0], c.lineSize[0], 0, 0};
    const Component& comp = c.components[k];
    Placement p{c.planes[k], c.lineSize[k], 0, 0};
    const bool fullChroma = c.pixelFormat == PIX_444 && c.outputMode != 1;
    if (!fullChroma) {
        // Chroma as wide or as tall as luma keeps its even columns or rows.
        p.shiftX = comp.h == c.hMax && c.pixelFormat == PIX_444 ? 1 : 0;
        p.shiftY = comp.v == c.vMax && c.pixelFormat != PIX_420 ? 1 : 0;
    }
    if (c.pixelFormat == PIX_420 && c.outputMode == 2) p.lineSize *= 2;  // every other chroma row
    return p;
}

// Whether every byte the scan's MCU grid will write lies inside the planes.
bool FitsInPlanes(const Context& c)
{
    for (int k = 0; k < c.componentCount; ++k) {
        if (k > 0 && c.outputMode == 3) break;
        const Placement p = PlacementOf(c, k);
        const Component& comp = c.components[k];
        const int64_t rows = (int64_t(c.mbHeight) * comp.v * 8) >> p.shiftY;
        const int64_t cols = (int64_t(c.mbWidth) * comp.h * 8) >> p.shiftX;
        if (p.plane == nullptr || cols > p.lineSize) return false;
        const int64_t need = (rows - 1) * p.lineSize + cols;
        if (c.planeBytes[k] > 0 && need > c.planeBytes[k]) return false;
    }
    return true;
}

void WriteBlock(const Placement& p, const int16_t* block, int x, int y)
{
    if (p.shiftX == 0 && p.shiftY == 0) {
        JPEG_Dec_jpeg_transfer_16to8copy_mmx(p.plane + int64_t(y) * p.lineSize + x, block, p.lineSize);
    } else if (p.shiftX == 0) {
        jpeg_transfer_8to4copy_c(p.plane + int64_t(y >> 1) * p.lineSize + x, block, p.lineSize);
    } else {
        uint8_t* dst = p.plane + int64_t(y >> p.shiftY) * p.lineSize + (x >> 1);
        for (int row = 0; row < 8; row += 1 << p.shiftY, dst += p.lineSize)
            for (int col = 0; col < 8; col += 2) dst[col / 2] = qxplay::ClampByte(block[row * 8 + col]);
    }
}

// Transforms and writes the decoded blocks of the MCU at row r, column col.
void PlaceMcu(Context& c, const Placement* placements, int r, int col)
{
    int16_t* block = c.blocks[0];
    for (int k = 0; k < c.componentCount; ++k) {
        const Component& comp = c.components[k];
        const Placement& p = placements[k];
        for (int by = 0; by < comp.v; ++by) {
            for (int bx = 0; bx < comp.h; ++bx, block += 64) {
                const int x = (col * comp.h + bx) * 8, y = (r * comp.v + by) * 8;
                if (c.outputMode == 3) {
                    if (k == 0) LumaOnlyBlock(block, p.lineSize, p.plane + int64_t(y) * p.lineSize + x);
                    continue;
                }
                JPEG_Dec_idct_mmx(block);
                WriteBlock(p, block, x, y);
            }
        }
    }
}

int ReadScanHeader(Context& c)
{
    BitReader& r = c.reader;
    const int len = int(r.Get(16));
    const int count = int(r.Get(8));
    if (len != 2 * count + 6) {
        Velkor::Infra::printDiagnostic(2, "decode_sos: invalid len (%d)\n", len);
        return -1;
    }
    // The block order comes from the frame's format: only scans that
    // interleave every component in frame order can be placed.
    if (count != c.componentCount) {
        Velkor::Infra::printDiagnostic(2, "decode_sos: index(%d) out of components\n", c.componentCount);
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        const int id = int(r.Get(8)) - 1;
        if (c.components[i].id != id) {
            Velkor::Infra::printDiagnostic(2, "decode_sos: index(%d) out of components\n", c.componentCount);
            return -1;
        }
        ScanComponent& s = c.scan[i];
        s.frameIndex = i;
        s.h = c.components[i].h;
        s.v = c.components[i].v;
        s.blocks = s.h * s.v;
        s.dcSlot = int(r.Get(4));
        s.acSlot = int(r.Get(4));
        if (s.dcSlot > 3 || s.acSlot > 3 || c.state.vlcs[0][s.dcSlot].table == nullptr ||
            c.state.vlcs[1][s.acSlot].table == nullptr) {
            Velkor::Infra::printDiagnostic(2, "decode_sos: ac/dc index out of range\n");
            return -1;
        }
        c.lastDc[i] = 1024;
    }
    r.Skip(24);
    c.scanCount = count;
    c.mbWidth = CeilDiv(c.width, 8 * c.hMax);
    c.mbHeight = CeilDiv(c.height, 8 * c.vMax);
    return 0;
}

}  // namespace

int DecodeScan(Context& c)
{
    if (ReadScanHeader(c) < 0) return -1;
    if (!FitsInPlanes(c)) {
        Velkor::Infra::printDiagnostic(2, "picture size invalid (%ux%u)\n", unsigned(c.width), unsigned(c.height));
        return -1;
    }
    // Blocks per MCU in stream order, with the scan component each belongs to.
    int owner[12];
    int blockCount = 0;
    Placement placements[4];
    for (int k = 0; k < c.componentCount; ++k) {
        placements[k] = PlacementOf(c, k);
        for (int i = 0; i < c.components[k].h * c.components[k].v; ++i) owner[blockCount++] = k;
    }
    const int scale = c.outputMode == 3 ? 16 : 1;
    BitReader& reader = c.reader;
    c.restartCount = c.restartInterval;
    for (int r = 0; r < c.mbHeight; ++r) {
        for (int col = 0; col < c.mbWidth; ++col) {
            std::memset(c.blocks, 0, sizeof(c.blocks[0]) * size_t(blockCount));
            for (int i = 0; i < blockCount; ++i) {
                if (DecodeBlock(c, owner[i], c.blocks[i], scale) < 0) {
                    Velkor::Infra::printDiagnostic(2, "error y=%d x=%d\n", r, col);
                    return -1;
                }
            }
            PlaceMcu(c, placements, r, col);
            if (c.restartInterval && --c.restartCount == 0) {
                // Past the 0xFF that the RSTn marker left in the unescaped data.
                reader.pos = ((reader.pos + 7) & ~7) + 8;
                c.restartCount = c.restartInterval;
                for (int& dc : c.lastDc) dc = 1024;
            }
            const bool last = r == c.mbHeight - 1 && col == c.mbWidth - 1;
            if (reader.pos >= reader.sizeBits && !last) {
                // The data ran out inside the picture: what is left would be made up.
                Velkor::Infra::printDiagnostic(2, "mjpeg: scan data ends at y=%d x=%d\n", r, col);
                return -1;
            }
        }
    }
    c.scanDecoded = 1;
    return 0;
}

}  // namespace mjpeg
