#pragma once
// Test-only SVAC encoder: writes the macroblock layer (Exp-Golomb or CABAC)
// for macroblock types, modes, vectors and references that a planner
// chooses, with residuals from a plain forward transform and quantiser of
// (source - prediction), and keeps its own reconstruction of every picture.
//
// Syntax, neighbour contexts, vector prediction, intra neighbour rules and
// the forward transform are written here from the stream's definition; the
// per-sample tools (interpolation, intra routines, inverse transform, edge
// filters) and the code tables come from the decoder, whose tools have
// bit-exact tests of their own.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "SvacWriter.h"

namespace svactest {

// A picture in the decoder's sample layout without margins: bytes at 8 bits,
// 16-bit words at 10 bits.
struct Picture {
    int width = 0, height = 0;  // luma
    int chroma_format = 1;      // 0 luma only, 1 4:2:0, 2 4:2:2
    int bytes = 1;              // per sample
    std::vector<uint8_t> plane[3];
    int stride[3] = {0, 0, 0};

    Picture() = default;
    Picture(int w, int h, int format, int depth);
    int planes() const { return chroma_format ? 3 : 1; }
    int plane_width(int p) const { return p ? width / 2 : width; }
    int plane_height(int p) const { return p && chroma_format == 1 ? height / 2 : height; }
    int get(int p, int x, int y) const;
    void set(int p, int x, int y, int v);
    uint8_t* at(int p, int x, int y) { return plane[p].data() + ptrdiff_t(y) * stride[p] + ptrdiff_t(x) * bytes; }
    // Planar raw form (yuv420p, yuv420p10le, yuv422p, gray): rows without padding.
    std::vector<uint8_t> raw() const;
    static Picture from_raw(const uint8_t* data, int w, int h, int format, int depth);
    // Half the size by 2x2 averages: a base layer for a scalable stream.
    Picture halved() const;
    bool operator==(const Picture& o) const;
};

struct Mv {
    int x = 0, y = 0;
};

enum class MbKind { Intra, P, B };

// What the planner chooses for one macroblock.
struct MbPlan {
    MbKind kind = MbKind::Intra;
    int type = 1;              // intra: 0 4x4 blocks, 1 8x8 blocks; P 2..6; B 7..30
    int luma_modes[16] = {};   // intra modes (0..4) per block in decoding order
    int chroma_modes[2] = {};  // 0..6 (Exp-Golomb) or 0..3 (CABAC)
    int refs[4] = {};          // P: reference index per partition (ignored with single_ref)
    Mv mv[2][4];               // P and B: wanted vector per list and partition / 8x8 block
    int sub_kinds[4] = {};     // B 8x8: 0 direct, 1 forward, 2 backward, 3 symmetric
    bool residual = true;      // code the residual (CABAC only); false leaves the prediction
    bool svc = false;          // enhancement layer: predict from the base layer
};

struct EncoderConfig {
    int sps_id = 0, pps_id = 0;
    int mb_width = 4, mb_height = 3;
    int chroma_format = 1;
    int depth = 8;
    bool cabac = true;
    int qp = 26;
    bool loop_filter = true;
    int alpha_offset = 0, beta_offset = 0;
    bool single_ref = false;  // P slices: every reference index 0, none coded
    bool svc = false;         // the enhancement layer has twice the size
    // CABAC: a planned skip whose derived prediction is poor is coded as the
    // same prediction with a residual (P 16x16 or B direct).
    bool avoid_poor_skips = false;
    // Zero bytes before the stop bit make the payload whole 16-byte blocks.
    bool whole_blocks = false;
    // Regions of interest (top-left and bottom-right macroblock indexes): each
    // is a slice of its own ahead of the background's.
    std::vector<std::pair<int, int>> regions;
};

enum PictureType { kPictureI, kPictureP, kPictureB };

class SvacEncoder {
public:
    using Planner = std::function<MbPlan(int mb_x, int mb_y, int neighbours)>;

    explicit SvacEncoder(const EncoderConfig& config);

    // SPS and PPS.
    std::vector<uint8_t> headers() const;
    // One picture of the base layer (or, with svc, of the enhancement layer
    // right after the base picture with the same frame number).
    std::vector<uint8_t> encode(const Picture& source, PictureType type, int frame_num, const Planner& plan,
                                bool enhancement = false);
    // The last picture's unit type and payload before emulation prevention
    // (for tests that encrypt it).
    int last_unit_type() const { return last_unit_type_; }
    const std::vector<uint8_t>& last_payload() const { return last_payload_; }

    // The reconstruction of the last picture of a layer, loop-filtered.
    const Picture& reconstruction(bool enhancement = false) const;

    // Counters of what the pictures so far contained, by plan type and mode.
    struct Coverage {
        int intra4[8] = {}, intra8[8] = {}, chroma[7] = {};
        int types[31] = {};
        int sub_kinds[4] = {};
        int far_vectors = 0;
        int svc = 0;
    };
    const Coverage& coverage() const { return coverage_; }

    struct Layer;

private:
    EncoderConfig config_;
    Coverage coverage_;
    std::vector<Layer*> layers_;
    int last_unit_type_ = 0;
    std::vector<uint8_t> last_payload_;

public:
    ~SvacEncoder();
    SvacEncoder(const SvacEncoder&) = delete;
    SvacEncoder& operator=(const SvacEncoder&) = delete;
};

// A planner that walks through every intra mode, P and B type, B 8x8 kind
// and a set of vectors (some far outside the picture), choosing only modes
// the neighbours allow.
SvacEncoder::Planner cycling_planner(PictureType type, int picture_index, bool cabac, int mb_width, int mb_height,
                                     int chroma_format);

}  // namespace svactest
