// Streams coded from ffmpeg's moving test source reach it again: the decoded
// pictures, in display order, against the source by ffmpeg's own PSNR filter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "MediaTools.h"
#include "SvacStreamDecode.h"

using namespace svactest;

namespace {

// Both sides are multiples of 32, so the half-size base layer, 48x32, still consists of whole
// macroblocks. Seven frames are what the coding order in the test covers, display indexes 0 to 6.
constexpr int kWidth = 96, kHeight = 64, kFrames = 7;

// chroma_format and depth have to describe the same layout as pix_fmt, because ffmpeg writes the
// source by the one and the test cuts it into frames by the others. Rows that leave out kind are
// plain streams.
struct SourceFormat {
    const char* pix_fmt;
    int chroma_format, depth;
    bool loop_filter;
    double min_psnr;
    enum Kind { kPlain, kScalable, kRegions } kind = kPlain;
};

// googletest finds this by argument-dependent lookup and uses it to print the parameter instead of
// its raw bytes.
void PrintTo(const SourceFormat& f, std::ostream* os)
{
    static const char* kinds[] = {"", " scalable", " regions"};
    *os << f.pix_fmt << (f.loop_filter ? " filtered" : "") << kinds[f.kind];
}

std::string source_file(const char* pix_fmt)
{
    const std::string path = MediaTools::FixtureDir("svacdec") + "/testsrc2_" + pix_fmt + ".yuv";
    return MediaTools::MakeOnce(
        path, MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=" + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                                 ":rate=25 -frames:v " + std::to_string(kFrames) + " -pix_fmt " + pix_fmt +
                                 " -f rawvideo {out}"));
}

// ffmpeg's average PSNR of two raw files of the same format; -1 when it gives none.
double ffmpeg_psnr(const std::string& a, const std::string& b, const char* pix_fmt)
{
    // Raw video has no header, so format and size must be given before each of the two inputs.
    const std::string input = "-f rawvideo -pix_fmt " + std::string(pix_fmt) + " -s " + std::to_string(kWidth) + "x" +
                              std::to_string(kHeight) + " -i ";
    // ffmpeg reports the PSNR summary on stderr, so it is redirected into the captured output.
    const std::string text = MediaTools::RunOutput("ffmpeg -nostdin -hide_banner " + input + MediaTools::Quote(a) +
                                                   " " + input + MediaTools::Quote(b) + " -lavfi psnr -f null - 2>&1");
    const size_t at = text.find("average:");
    if (at == std::string::npos) return -1;
    // "average:" is 8 characters long, and the value runs from there to the next space:
    // "average:41.93 min:..." gives "41.93".
    const std::string value = text.substr(at + 8, text.find(' ', at) - at - 8);
    // Identical files are reported as "inf". The value 1000 lies above any limit in the table.
    return value == "inf" ? 1000 : std::atof(value.c_str());
}

class SourceStream : public testing::TestWithParam<SourceFormat> {};

TEST_P(SourceStream, DecodedPicturesReachTheSource)
{
    const SourceFormat f = GetParam();
    const std::string src_path = source_file(f.pix_fmt);
    ASSERT_FALSE(src_path.empty()) << "ffmpeg could not make the source";
    const auto raw = MediaTools::ReadFile(src_path);
    // Only the size of this blank picture matters. For yuv420p a frame is 96 x 64 x 3 / 2 = 9216
    // bytes, so the source must hold 64512.
    const Picture probe(kWidth, kHeight, f.chroma_format, f.depth);
    const size_t frame_bytes = probe.raw().size();
    ASSERT_EQ(raw.size(), frame_bytes * kFrames);

    // A scalable stream codes a half-size base layer and shows the enhancement layer.
    const bool scalable = f.kind == SourceFormat::kScalable;
    EncoderConfig c;
    // This gives 6x4 macroblocks, or 3x2 for the base layer of a scalable stream.
    c.mb_width = kWidth / 16 / (scalable ? 2 : 1);
    c.mb_height = kHeight / 16 / (scalable ? 2 : 1);
    c.svc = scalable;
    // The pairs are corner macroblock numbers in the 6-wide picture. 7 to 14 spans columns 1 to 2
    // of rows 1 to 2, and 4 to 11 spans columns 4 to 5 of rows 0 to 1.
    if (f.kind == SourceFormat::kRegions) c.regions = {{7, 14}, {4, 11}};
    c.chroma_format = f.chroma_format;
    c.depth = f.depth;
    c.cabac = true;
    c.loop_filter = f.loop_filter;
    c.qp = 22;
    c.avoid_poor_skips = true;
    SvacEncoder enc(c);
    StreamDecoder dec;
    dec.decode(enc.headers());

    // Coding order I0 P2 B1 P4 B3 P6 B5; frame numbers are display indexes.
    const std::pair<PictureType, int> order[] = {{kPictureI, 0}, {kPictureP, 2}, {kPictureB, 1}, {kPictureP, 4},
                                                 {kPictureB, 3}, {kPictureP, 6}, {kPictureB, 5}};
    // Pictures are entered in coding order, and the map's sorted keys bring them back into display
    // order for the output file.
    std::map<int, Picture> decoded;
    int index = 0;
    for (const auto& [type, t] : order) {
        const Picture src = Picture::from_raw(raw.data() + frame_bytes * t, kWidth, kHeight, f.chroma_format, f.depth);
        const int mb_width = kWidth / 16, mb_height = kHeight / 16;
        const auto planner = cycling_planner(type, index, true, mb_width, mb_height, f.chroma_format);
        if (scalable) {
            // The half-size base picture has to be decoded first, because the enhancement picture
            // coded after it predicts from it.
            ASSERT_GE(
                dec.decode(enc.encode(src.halved(), type, t,
                                      cycling_planner(type, index, true, c.mb_width, c.mb_height, f.chroma_format))),
                0);
        }
        // Enhancement macroblocks of I and P pictures take every third prediction from the base layer.
        auto plan = [&, type = type](int x, int y, int flags) {
            MbPlan p = planner(x, y, flags);
            // The chosen macroblocks form diagonals: columns 0 and 3 in row 0, 1 and 4 in row 1, 2
            // and 5 in row 2. The prediction type alternates by row.
            if (scalable && type != kPictureB && (x + 2 * y) % 3 == 0) {
                p.kind = MbKind::Intra;
                p.type = y % 2;
                p.svc = true;
            }
            return p;
        };
        ASSERT_GE(dec.decode(enc.encode(src, type, t, plan, scalable)), 0);
        ++index;
        decoded[t] = type == kPictureB ? dec.pictures.back() : dec.newest_reference(scalable ? 1 : 0);
        // The match with the encoder's reconstruction must be exact, so the PSNR below measures
        // coding loss and not a decoder that drifts.
        ASSERT_EQ(first_difference(decoded[t], enc.reconstruction(scalable)), "") << "frame " << t;
    }
    const auto& cov = enc.coverage();
    // These counts guard the test itself: a planner that stopped producing some macroblock type
    // would otherwise leave it untested unnoticed.
    for (int t = 0; t <= 30; ++t) EXPECT_GT(cov.types[t], 0) << "type " << t;
    for (int k = 0; k < 4; ++k) EXPECT_GT(cov.sub_kinds[k], 0);
    // 4x4 and 8x8 luma prediction are added together, so a mode may be reached through either.
    for (int m = 0; m < 8; ++m) EXPECT_GT(cov.intra4[m] + cov.intra8[m], 0) << "luma mode " << m;
    EXPECT_GT(cov.far_vectors, 0);
    if (scalable) {
        EXPECT_GT(cov.svc, 0);
    }

    std::vector<uint8_t> out;
    for (const auto& [t, pic] : decoded) {
        const auto bytes = pic.raw();
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    // Filter and kind are part of the name, so the parameter rows that share yuv420p write
    // different files.
    const std::string out_path = MediaTools::FixtureDir("svacdec") + "/decoded_" + f.pix_fmt +
                                 (f.loop_filter ? "_lf" : "") + std::to_string(int(f.kind)) + ".yuv";
    MediaTools::WriteFile(out_path, out.data(), out.size());
    const double psnr = ffmpeg_psnr(out_path, src_path, f.pix_fmt);
    EXPECT_GE(psnr, f.min_psnr) << f.pix_fmt;
    RecordProperty("psnr", std::to_string(psnr));
}

INSTANTIATE_TEST_SUITE_P(Formats, SourceStream,
                         // At quantiser 22 the 8-bit streams measure 41.5 to 42.6 dB (scalable and region streams
                         // included), the 10-bit ones 50 to 51.7 dB.
                         testing::Values(SourceFormat{"yuv420p", 1, 8, true, 40},
                                         SourceFormat{"yuv420p", 1, 8, false, 40},
                                         SourceFormat{"yuv420p10le", 1, 10, true, 48},
                                         SourceFormat{"yuv422p", 2, 8, true, 40}, SourceFormat{"gray", 0, 8, true, 40},
                                         SourceFormat{"gray10le", 0, 10, false, 48},
                                         SourceFormat{"yuv420p", 1, 8, true, 40, SourceFormat::kScalable},
                                         SourceFormat{"yuv420p", 1, 8, true, 40, SourceFormat::kRegions}));

}  // namespace
