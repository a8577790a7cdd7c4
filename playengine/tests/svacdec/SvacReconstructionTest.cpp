// Whole streams from the test encoder: the decoder's pictures against the
// encoder's own reconstruction and against the source.
#include <gtest/gtest.h>

#include <cmath>

#include "SvacStreamDecode.h"

using namespace svactest;

namespace {

// A moving test picture: gradients, a bright square moving right and down, and texture.
Picture moving_source(int w, int h, int format, int depth, int t)
{
    Picture p(w, h, format, depth);
    const int max = depth > 8 ? 1023 : 255;
    for (int pl = 0; pl < p.planes(); ++pl)
        for (int y = 0; y < p.plane_height(pl); ++y)
            for (int x = 0; x < p.plane_width(pl); ++x) {
                const int s = pl ? 2 : 1;
                double v = 40 + 2.0 * x * s + 1.5 * y + 25 * std::sin((x + 3 * t) * 0.4) * std::cos(y * 0.3);
                if (x * s >= 8 + 3 * t && x * s < 28 + 3 * t && y >= 10 + 2 * t / (pl && format == 1 ? 2 : 1) && y < 26)
                    v = 220 - 30 * pl;
                v *= max / 255.0;
                p.set(pl, x, y, std::clamp(int(v), 0, max));
            }
    return p;
}

struct Format {
    int chroma_format, depth;
    bool cabac;
    bool loop_filter;
    // Regions of interest are slices of their own, walked first; neighbours
    // outside a macroblock's region are not used for prediction or filtering.
    bool regions = false;
};

class StreamReconstruction : public testing::TestWithParam<Format> {};

TEST_P(StreamReconstruction, DecodedPicturesEqualTheEncodersReconstruction)
{
    const Format f = GetParam();
    EncoderConfig c;
    c.chroma_format = f.chroma_format;
    c.depth = f.depth;
    c.cabac = f.cabac;
    c.loop_filter = f.loop_filter;
    c.qp = 24;
    c.mb_width = 6;
    c.mb_height = 4;
    if (f.regions) c.regions = {{7, 14}, {4, 11}};  // columns 1-2 rows 1-2; columns 4-5 rows 0-1
    SvacEncoder enc(c);
    StreamDecoder dec;
    dec.decode(enc.headers());
    const std::pair<PictureType, int> steps[] = {{kPictureI, 0}, {kPictureP, 2}, {kPictureB, 1},
                                                 {kPictureP, 4}, {kPictureB, 3}, {kPictureP, 6}};
    std::vector<Picture> coded;
    int index = 0;
    for (const auto& [type, frame_num] : steps) {
        const Picture src = moving_source(16 * c.mb_width, 16 * c.mb_height, f.chroma_format, f.depth, frame_num);
        const auto unit = enc.encode(src, type, frame_num,
                                     cycling_planner(type, index, f.cabac, c.mb_width, c.mb_height, f.chroma_format));
        coded.push_back(enc.reconstruction());
        ASSERT_GE(dec.decode(unit), 0) << "picture " << index;
        ASSERT_EQ(dec.pictures.size(), size_t(index + 1)) << "picture " << index;
        // An I or P picture shows one of the references, a B picture itself.
        const Picture& got = dec.pictures.back();
        const bool known =
            type == kPictureB ? got == coded.back() : std::find(coded.begin(), coded.end(), got) != coded.end();
        ASSERT_TRUE(known) << "picture " << index;
        if (type != kPictureB) {
            ASSERT_EQ(first_difference(dec.newest_reference(), coded.back()), "") << "picture " << index;
        }
        ++index;
    }
    const auto& cov = enc.coverage();
    EXPECT_GT(cov.far_vectors, 0);
    for (int t = 0; t <= 30; ++t) EXPECT_GT(cov.types[t], 0) << "type " << t;
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamReconstruction,
                         testing::Values(Format{1, 8, true, true}, Format{1, 8, false, false},
                                         Format{1, 10, true, true}, Format{2, 8, true, true}, Format{0, 8, true, true},
                                         Format{2, 10, false, true}, Format{0, 10, true, false},
                                         Format{1, 8, true, false}, Format{2, 8, false, false},
                                         Format{1, 8, true, true, true}, Format{1, 8, false, true, true}));

}  // namespace
namespace {

// Zero-residual blocks with whole-sample vectors copy the reference through
// clamped coordinates; with the loop filter off the picture holds exactly that.
TEST(StreamPrediction, WholeSampleVectorsCopyTheReferenceByteForByte)
{
    for (bool cabac : {true, false}) {
        EncoderConfig c;
        c.cabac = cabac;
        c.loop_filter = false;
        c.mb_width = 4;
        c.mb_height = 3;
        SvacEncoder enc(c);
        StreamDecoder dec;
        dec.decode(enc.headers());
        const Picture i_src = moving_source(64, 48, 1, 8, 0);
        dec.decode(enc.encode(i_src, kPictureI, 0, cycling_planner(kPictureI, 0, cabac, 4, 3, 1)));
        const Picture first = dec.newest_reference();
        dec.decode(
            enc.encode(moving_source(64, 48, 1, 8, 1), kPictureP, 1, cycling_planner(kPictureP, 1, cabac, 4, 3, 1)));
        const Picture second = dec.newest_reference();
        // Every macroblock 16x16 with its own whole-sample vector into the older reference.
        const Mv vectors[] = {{9000, -11000}, {-12000, 9000}, {0, 0}, {8 * 5, -8 * 3}, {-8 * 35, 8}, {8, 8 * 30}};
        auto plan = [&](int x, int y, int) {
            MbPlan p;
            p.kind = MbKind::P;
            p.type = 2;
            p.refs[0] = (x + y) % 2;
            p.mv[0][0] = vectors[(y * 4 + x) % 6];
            p.residual = false;
            return p;
        };
        dec.decode(enc.encode(moving_source(64, 48, 1, 8, 2), kPictureP, 2, plan));
        const Picture got = dec.newest_reference();
        for (int my = 0; my < 3; ++my)
            for (int mx = 0; mx < 4; ++mx) {
                const Picture& ref = (mx + my) % 2 ? first : second;
                const Mv v = vectors[(my * 4 + mx) % 6];
                for (int pl = 0; pl < 3; ++pl) {
                    const int s = pl ? 2 : 1;
                    for (int y = 0; y < 16 / s; ++y)
                        for (int x = 0; x < 16 / s; ++x) {
                            const int px = 16 / s * mx + x, py = 16 / s * my + y;
                            const int rx = std::clamp(px + v.x / 4 / s, 0, ref.plane_width(pl) - 1);
                            const int ry = std::clamp(py + v.y / 4 / s, 0, ref.plane_height(pl) - 1);
                            ASSERT_EQ(got.get(pl, px, py), ref.get(pl, rx, ry))
                                << "cabac " << cabac << " mb " << mx << "," << my << " plane " << pl << " at " << x
                                << "," << y;
                        }
                }
            }
        EXPECT_EQ(first_difference(got, enc.reconstruction()), "");
    }
}

}  // namespace

namespace {

struct ScalableCase {
    int chroma_format, depth;
    bool cabac;
};

class ScalableStream : public testing::TestWithParam<ScalableCase> {};

// Both layers of a scalable stream; enhancement macroblocks predicted from
// the upsampled base picture among ordinary ones.
TEST_P(ScalableStream, BothLayersEqualTheEncodersReconstruction)
{
    const ScalableCase k = GetParam();
    EncoderConfig c;
    c.mb_width = 3;
    c.mb_height = 2;
    c.chroma_format = k.chroma_format;
    c.depth = k.depth;
    c.cabac = k.cabac;
    c.svc = true;
    SvacEncoder enc(c);
    StreamDecoder dec;
    dec.decode(enc.headers());
    const std::pair<PictureType, int> steps[] = {{kPictureI, 0}, {kPictureP, 2}, {kPictureB, 1}, {kPictureP, 4}};
    int index = 0;
    for (const auto& [type, t] : steps) {
        const Picture full = moving_source(96, 64, k.chroma_format, k.depth, t);
        const auto base_planner = cycling_planner(type, index, k.cabac, 3, 2, k.chroma_format);
        ASSERT_GE(dec.decode(enc.encode(full.halved(), type, t, base_planner)), 0);
        if (type != kPictureB) {
            ASSERT_EQ(first_difference(dec.newest_reference(0), enc.reconstruction(false)), "") << "base " << index;
        } else {
            ASSERT_EQ(first_difference(dec.pictures.back(), enc.reconstruction(false)), "") << "base " << index;
        }
        // The base picture of a B frame is no reference, so its enhancement does not use it.
        const auto planner = cycling_planner(type, index, k.cabac, 6, 4, k.chroma_format);
        auto enh_planner = [&, type = type](int x, int y, int flags) {
            MbPlan p = planner(x, y, flags);
            if (type != kPictureB && (x + y) % 3 != 1) {
                p.kind = MbKind::Intra;
                p.type = (x + y) % 2;
                p.svc = true;
            }
            return p;
        };
        const size_t before = dec.pictures.size();
        ASSERT_GE(dec.decode(enc.encode(full, type, t, enh_planner, true)), 0);
        ASSERT_EQ(dec.pictures.size(), before + 1);
        EXPECT_EQ(dec.layers.back(), 1);
        const Picture got = type == kPictureB ? dec.pictures.back() : dec.newest_reference(1);
        ASSERT_EQ(first_difference(got, enc.reconstruction(true)), "") << "enhancement " << index;
        ++index;
    }
    EXPECT_GT(enc.coverage().svc, 20);
}

INSTANTIATE_TEST_SUITE_P(Formats, ScalableStream,
                         testing::Values(ScalableCase{1, 8, true}, ScalableCase{1, 8, false}, ScalableCase{2, 10, true},
                                         ScalableCase{0, 8, true}));

}  // namespace

namespace {

// A picture of another sample layout (its slices name another sequence set)
// never predicts from references of the old layout: the macroblock is
// refused and the instance goes on with the next key picture.
TEST(StreamPrediction, ReferencesOfAnotherSampleLayoutAreRefused)
{
    EncoderConfig narrow;
    narrow.mb_width = 2;
    narrow.mb_height = 2;
    EncoderConfig wide = narrow;
    wide.depth = 10;
    wide.sps_id = 1;
    wide.pps_id = 1;
    SvacEncoder a(narrow), b(wide);
    StreamDecoder dec;
    dec.decode(concat({a.headers(), b.headers()}));
    auto inter = [](int, int, int) {
        MbPlan p;
        p.kind = MbKind::P;
        p.type = 2;
        return p;
    };
    ASSERT_GE(dec.decode(
                  a.encode(moving_source(32, 32, 1, 8, 0), kPictureI, 0, cycling_planner(kPictureI, 0, true, 2, 2, 1))),
              0);
    b.encode(moving_source(32, 32, 1, 10, 0), kPictureI, 0, cycling_planner(kPictureI, 0, true, 2, 2, 1));
    EXPECT_EQ(dec.decode(b.encode(moving_source(32, 32, 1, 10, 1), kPictureP, 1, inter)), -2);
    ASSERT_GE(dec.decode(b.encode(moving_source(32, 32, 1, 10, 2), kPictureI, 2,
                                  cycling_planner(kPictureI, 1, true, 2, 2, 1))),
              0);
    EXPECT_EQ(first_difference(dec.newest_reference(), b.reconstruction()), "");
}

}  // namespace

namespace {

// Intra blocks without residual hold exactly their prediction: horizontal
// blocks repeat the left neighbour's last column, vertical ones the upper
// neighbour's last row (loop filter off, so the neighbours stay as decoded).
TEST(StreamPrediction, IntraBlocksWithoutResidualRepeatTheirNeighbours)
{
    for (bool cabac : {true, false}) {
        EncoderConfig c;
        c.mb_width = 2;
        c.mb_height = 2;
        c.cabac = cabac;
        c.loop_filter = false;
        SvacEncoder enc(c);
        StreamDecoder dec;
        dec.decode(enc.headers());
        const auto base = cycling_planner(kPictureI, 0, cabac, 2, 2, 1);
        auto plan = [&](int x, int y, int flags) {
            MbPlan p = base(x, y, flags);
            if (x + y == 0) return p;  // content with residual
            p.residual = false;
            p.type = x == 1 ? 1 : 0;
            for (int& m : p.luma_modes) m = x == 1 ? 1 : 0;  // horizontal right of it, vertical below it
            p.chroma_modes[0] = x == 1 ? 1 : 2;
            return p;
        };
        ASSERT_GE(dec.decode(enc.encode(moving_source(32, 32, 1, 8, 3), kPictureI, 0, plan)), 0);
        const Picture got = dec.newest_reference();
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 16; ++j) {
                ASSERT_EQ(got.get(0, 16 + j, i), got.get(0, 15, i)) << "horizontal " << j << "," << i;
                ASSERT_EQ(got.get(0, i, 16 + j), got.get(0, i, 15)) << "vertical " << i << "," << j;
            }
        for (int pl = 1; pl <= 2; ++pl)
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 8; ++j) {
                    ASSERT_EQ(got.get(pl, 8 + j, i), got.get(pl, 7, i)) << "chroma horizontal";
                    ASSERT_EQ(got.get(pl, i, 8 + j), got.get(pl, i, 7)) << "chroma vertical";
                }
    }
}

}  // namespace
