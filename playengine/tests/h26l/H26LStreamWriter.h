#pragma once
// A small H.26L bitstream writer for the decoder's tests: UVLC symbols,
// level/run pairs, macroblocks of I, P and B pictures, and the 20-byte frame
// header. No outside tool writes H.26L, so the tests make their own streams;
// the picture builders also work out the picture the decoder must rebuild.
#include <cstdint>
#include <random>
#include <vector>

namespace h26lw {

enum class Mapping { Inter, Intra, ChromaDc };

class BitWriter {
public:
    void Put(uint32_t value, int bits);
    void Ue(uint32_t n);
    void Se(int v);
    // One level/run pair through a mapping; a level of 0 writes end of block.
    void LevRun(Mapping m, int level, int run);
    void Eob() { Put(1, 1); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    size_t BitCount() const { return m_bits; }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_bits = 0;
};

// Header flag bits.
enum { FLAG_BICUBIC = 2, FLAG_HK = 8, FLAG_FIELDS = 32 };

// A coded frame: header, then the data of the frame (or of both fields).
std::vector<uint8_t> MakeFrame(int flags, int qp, const BitWriter& first, const BitWriter* second = nullptr);

// Planar 4:2:0 picture without borders.
struct Planes {
    int w = 0, h = 0;
    std::vector<uint8_t> y, u, v;
    Planes() = default;
    Planes(int width, int height, uint8_t fill = 128);
    uint8_t& Y(int x, int yy) { return y[size_t(yy) * w + x]; }
    uint8_t& C(int plane, int x, int yy) { return (plane ? v : u)[size_t(yy) * (w / 2) + x]; }
    // Sample with coordinates held to the picture (the replicated border).
    uint8_t YAt(int x, int yy) const;
    uint8_t CAt(int plane, int x, int yy) const;
    bool operator==(const Planes& o) const { return w == o.w && h == o.h && y == o.y && u == o.u && v == o.v; }
};

// An I picture (or, with inPPicture, the intra macroblocks of a P picture) of
// flat 4x4 luma blocks: every block is intra 4x4 predicted with a mode that
// gives a flat prediction, plus a DC residual, at quantiser 0 where the loop
// filter is off and DC levels reconstruct exactly. Chroma takes a DC residual
// per macroblock. Writes the bits and returns the picture they decode to.
Planes WriteFlatIntraPicture(BitWriter& bits, int w, int h, std::mt19937& rng, bool inPPicture = false);

// A P picture whose macroblocks all move by (vx, vy) quarter samples without
// residual: the first macroblock codes the vector, the others predict it.
void WriteUniformMotionP(BitWriter& bits, int mbCount, int vx, int vy);
// A P (or B) picture of skipped (direct) macroblocks only.
void WriteAllSkipped(BitWriter& bits, int mbCount);

// A picture of random but well-formed macroblocks of every type the picture
// kind allows (picture type 0 P, 2 I, 3 B), with residuals, sub-partitions
// and small vector differences, at quantiser `qp` (0..23 gives intra blocks
// the double scan), for the alternative tool set (8x8 blocks) when `hk` is
// set. What it decodes to is not modelled.
void WriteRandomPicture(BitWriter& bits, int pictureType, int mbCount, int qp, std::mt19937& rng, bool hk = false);

// The reference moved by an integer vector of (dx, dy) samples.
Planes Shifted(const Planes& ref, int dx, int dy);
// Sample-wise (a + b + 1) >> 1.
Planes Average(const Planes& a, const Planes& b);

}  // namespace h26lw
