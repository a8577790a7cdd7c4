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
                if (x * s >= 8 + 3 * t && x * s < 28 + 3 * t && y >= 10 + 2 * t / (pl && format == 1 ? 2 : 1) &&
                    y < 26)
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
};

class StreamReconstruction : public testing::TestWithParam<Format> {};

TEST_P(StreamReconstruction, DecodedPicturesEqualTheEncodersReconstruction)
{
    const Format f = GetParam();
    EncoderConfig c;
    c.mb_width = 4;
    c.mb_height = 3;
    c.chroma_format = f.chroma_format;
    c.depth = f.depth;
    c.cabac = f.cabac;
    c.loop_filter = f.loop_filter;
    c.qp = 24;
    SvacEncoder enc(c);
    StreamDecoder dec;
    dec.decode(enc.headers());
    struct Step {
        PictureType type;
        int frame_num;
    };
    const Step steps[] = {{kPictureI, 0}, {kPictureP, 2}, {kPictureB, 1}, {kPictureP, 4}, {kPictureB, 3}, {kPictureP, 6}};
    int index = 0;
    for (const Step& s : steps) {
        const Picture src = moving_source(64, 48, f.chroma_format, f.depth, s.frame_num);
        const auto unit = enc.encode(src, s.type, s.frame_num,
                                     cycling_planner(s.type, index, f.cabac, c.mb_width, c.mb_height, f.chroma_format));
        const size_t before = dec.pictures.size();
        const int r = dec.decode(unit);
        ASSERT_GE(r, 0) << "picture " << index;
        ASSERT_EQ(dec.pictures.size(), before + 1) << "picture " << index;
        // A B picture comes straight out; an I or P picture is the newest reference when it is shown first.
        if (s.type == kPictureB || index < 2) {
            const Picture& got = dec.pictures.back();
            const Picture& want = enc.reconstruction();
            ASSERT_EQ(got.width, want.width);
            for (int pl = 0; pl < want.planes(); ++pl)
                for (int y = 0; y < want.plane_height(pl); ++y)
                    for (int x = 0; x < want.plane_width(pl); ++x)
                        ASSERT_EQ(got.get(pl, x, y), want.get(pl, x, y))
                            << "picture " << index << " plane " << pl << " at " << x << "," << y;
        }
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamReconstruction,
                         testing::Values(Format{1, 8, true, true}, Format{1, 8, false, false}, Format{1, 10, true, true},
                                         Format{2, 8, true, true}, Format{0, 8, true, true}, Format{2, 10, false, true},
                                         Format{0, 10, true, false}, Format{1, 8, true, false}, Format{2, 8, false, false}));;

}  // namespace
namespace {
TEST(StreamDebug, Psnr)
{
    for (bool cabac : {true, false}) {
    EncoderConfig c;
    c.cabac = cabac;
    c.qp = 24;
    SvacEncoder enc(c);
    StreamDecoder dec;
    dec.decode(enc.headers());
    const PictureType types[] = {kPictureI, kPictureP, kPictureB, kPictureP};
    const int fns[] = {0, 2, 1, 4};
    for (int i = 0; i < 4; ++i) {
        const Picture src = moving_source(64, 48, 1, 8, fns[i]);
        dec.decode(enc.encode(src, types[i], fns[i], cycling_planner(types[i], i, cabac, 4, 3, 1)));
        const Picture& r = enc.reconstruction();
        double se = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) se += std::pow(r.get(0, x, y) - src.get(0, x, y), 2);
        if (cabac) for (int my = 0; my < 3; ++my) { for (int mx = 0; mx < 4; ++mx) { double e = 0; for (int y = 0; y < 16; ++y) for (int x = 0; x < 16; ++x) e += std::pow(r.get(0, 16*mx+x, 16*my+y) - src.get(0, 16*mx+x, 16*my+y), 2); MbPlan pl = cycling_planner(types[i], i, cabac, 4, 3, 1)(mx, my, 0); printf("[%d:%d %.0f] ", int(pl.kind), pl.type, e / 256); } printf("\n"); }
        printf("cabac %d picture %d psnr %.2f sample %d %d\n", cabac, i, 10 * std::log10(255.0 * 255 / (se / 3072)), r.get(0, 20, 20), src.get(0,20,20));
    }
    const auto& cov = enc.coverage();
    for (int t = 0; t < 31; ++t) printf("%d ", cov.types[t]);
    printf("\nintra4 "); for (int m = 0; m < 8; ++m) printf("%d ", cov.intra4[m]);
    printf("\nintra8 "); for (int m = 0; m < 8; ++m) printf("%d ", cov.intra8[m]);
    printf("\nchroma "); for (int m = 0; m < 7; ++m) printf("%d ", cov.chroma[m]);
    printf("\nfar %d\n", cov.far_vectors);
    }
}
}
