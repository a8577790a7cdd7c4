#pragma once
// A decoder instance for the tests with a macroblock reader of its own on the
// macroblock layer's seam: every macroblock loads its neighbour caches, is
// logged, and (unless skipped) reads one byte that fills its luma block; the
// byte 0xFF fails the macroblock with -8.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SvacContext.h"
#include "SvacWriter.h"
#include "decoders/SvacDec.h"

namespace svactest {

struct MbVisit {
    int index;
    int type;
    int neighbours;
    char kind;  // 'I', 'P', 'B'
};

class TestDecoder {
public:
    TestDecoder();
    ~TestDecoder();
    TestDecoder(const TestDecoder&) = delete;
    TestDecoder& operator=(const TestDecoder&) = delete;

    int decode(const std::vector<uint8_t>& bytes, int layer_mask = 3);
    SvacContext* context() { return ctx_; }
    void* handle() { return ctx_; }

    SvacPicture picture{};
    SvacExtInfo ext{};
    std::vector<MbVisit> visits;

private:
    SvacContext* ctx_;
};

// The first luma sample of a picture's macroblock.
int sample_of(const SvacPicture& p, int mb_x, int mb_y);

// A slice unit of the given header whose data the callback writes.
std::vector<uint8_t> slice_unit(int unit_type, const SliceHeader& h, const std::function<void(BitWriter&)>& data);
// An I slice of `count` macroblocks filled with `value`, from first_mb on.
std::vector<uint8_t> intra_slice(int frame_num, int count, int value, bool idr = true, int first_mb = 0,
                                 int unit_type = -1);
// A P slice whose macroblocks are all skipped.
std::vector<uint8_t> skipped_p_slice(int frame_num, int count, int unit_type = kSlice);
// SPS and PPS of a plain stream of the given size.
std::vector<uint8_t> headers(int mb_width, int mb_height);

}  // namespace svactest
