#pragma once
// The vector YV12 to packed BGR(A) kernel, written once over a register
// width: `Lanes` (SSE2 or AVX2, one per source file, each compiled for its
// own instruction set) supplies the operations on 16-bit lanes and the
// loads and stores. Everything here is file-local, so that the copies built
// for different instruction sets can never be mixed up by the linker.
#include <cstdint>

#include "PixelMath.h"

namespace {

// The chroma parts of the formula, from the raw samples, with both offsets
// folded in: red = 74y + (102cr - 14240), green = 74y - (25cb + 52cr - 8672),
// blue = 74y + (129cb - 17696). Each part ends inside 16 bits (129cb alone
// may wrap on the way, which the wrapping subtraction undoes); only the blue
// sum can pass 32767, which saturates and clips to 255 as the formula does.
template <class Lanes>
struct ChromaParts {
    typename Lanes::V red, green, blue;
};

template <class Lanes>
ChromaParts<Lanes> Parts(typename Lanes::V cb, typename Lanes::V cr)
{
    using L = Lanes;
    return {L::Sub(L::Mul(cr, L::Set(102)), L::Set(14240)),
            L::Sub(L::Add(L::Mul(cb, L::Set(25)), L::Mul(cr, L::Set(52))), L::Set(8672)),
            L::Sub(L::Mul(cb, L::Set(129)), L::Set(17696))};
}

// Each chroma sample serves two columns.
template <class Lanes>
ChromaParts<Lanes> Doubled(const ChromaParts<Lanes>& p, bool high)
{
    using L = Lanes;
    if (high) return {L::Hi16(p.red, p.red), L::Hi16(p.green, p.green), L::Hi16(p.blue, p.blue)};
    return {L::Lo16(p.red, p.red), L::Lo16(p.green, p.green), L::Lo16(p.blue, p.blue)};
}

// One register of luma against its chroma: the pixels as B, G, R, 0, four
// per register, in the register's own lane order (the store puts them in
// column order).
template <class Lanes>
struct Quads {
    typename Lanes::V q[4];
};

template <class Lanes>
Quads<Lanes> Pixels(typename Lanes::V y, const ChromaParts<Lanes>& lo, const ChromaParts<Lanes>& hi)
{
    using L = Lanes;
    const auto zero = L::Zero();
    const auto yLo = L::Mul(L::Lo8(y, zero), L::Set(74));
    const auto yHi = L::Mul(L::Hi8(y, zero), L::Set(74));
    const auto r = L::Pack(L::Shr6(L::Adds(yLo, lo.red)), L::Shr6(L::Adds(yHi, hi.red)));
    const auto g = L::Pack(L::Shr6(L::Subs(yLo, lo.green)), L::Shr6(L::Subs(yHi, hi.green)));
    const auto b = L::Pack(L::Shr6(L::Adds(yLo, lo.blue)), L::Shr6(L::Adds(yHi, hi.blue)));
    const auto bgLo = L::Lo8(b, g), bgHi = L::Hi8(b, g);
    const auto r0Lo = L::Lo8(r, zero), r0Hi = L::Hi8(r, zero);
    return {{L::Lo16(bgLo, r0Lo), L::Hi16(bgLo, r0Lo), L::Lo16(bgHi, r0Hi), L::Hi16(bgHi, r0Hi)}};
}

// Walks columns [x0, x1) of every row pair in blocks of `pixels` columns:
// block(cb, cr, y, yPitch, out, dstPitch, pair) for the block's first chroma
// samples, luma and destination pixel of the pair's upper row, `pair` false
// for a last single row. The arguments are read into locals first: a byte
// store may alias anything, and the fields would otherwise be read again
// after every store.
template <int BytesPerPixel, class Block>
void ForEachBlock(const qxplay::cs::Yv12ToPackedArgs& a, int x0, int x1, int pixels, Block block)
{
    const uint8_t* const y = a.y;
    const uint8_t* const cb = a.cb;
    const uint8_t* const cr = a.cr;
    const long yPitch = a.yPitch, cbPitch = a.cbPitch, crPitch = a.crPitch, dstPitch = a.dstPitchBytes;
    uint8_t* const dst = a.dst;
    const int height = a.height;
    for (int row = 0; row < height; row += 2) {
        const bool pair = row + 1 < height;
        const uint8_t* yRow = y + row * yPitch;
        const uint8_t* cbRow = cb + (row / 2) * cbPitch;
        const uint8_t* crRow = cr + (row / 2) * crPitch;
        uint8_t* out = dst + row * dstPitch;
        for (int x = x0; x + pixels <= x1; x += pixels)
            block(cbRow + x / 2, crRow + x / 2, yRow + x, yPitch, out + x * BytesPerPixel, dstPitch, pair);
    }
}

// Columns [x0, x1) (a multiple of Lanes::kPixels wide) of every row; both
// rows of a pair share one chroma row, whose parts are worked out once.
template <class Lanes, int BytesPerPixel>
void ConvertColumns(const qxplay::cs::Yv12ToPackedArgs& a, int x0, int x1)
{
    using L = Lanes;
    ForEachBlock<BytesPerPixel>(a, x0, x1, L::kPixels,
                                [](const uint8_t* cb, const uint8_t* cr, const uint8_t* y, long yPitch, uint8_t* out,
                                   long dstPitch, bool pair) {
                                    const ChromaParts<L> parts = Parts<L>(L::Chroma(cb), L::Chroma(cr));
                                    const ChromaParts<L> lo = Doubled(parts, false), hi = Doubled(parts, true);
                                    for (int k = 0; k < (pair ? 2 : 1); ++k) {
                                        const Quads<L> px = Pixels<L>(L::Luma(y + k * yPitch), lo, hi);
                                        if constexpr (BytesPerPixel == 4)
                                            L::Store4(out + k * dstPitch, px.q);
                                        else
                                            L::Store3(out + k * dstPitch, px.q);
                                    }
                                });
}

template <class Lanes>
void ConvertColumns(const qxplay::cs::Yv12ToPackedArgs& a, int x0, int x1)
{
    if (a.bytesPerPixel == 4)
        ConvertColumns<Lanes, 4>(a, x0, x1);
    else
        ConvertColumns<Lanes, 3>(a, x0, x1);
}

}  // namespace
