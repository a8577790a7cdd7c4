// The engine's own MPEG-4 part 2 decoder against ffmpeg's decoding of streams
// made by ffmpeg's mpeg4 encoder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "RefFramePool.h"
#include "VideoTestSupport.h"
#include "decoders/Mpeg4Dec.h"
#include "decoders/mpeg4/Mpeg4Types.h"

using namespace videotest;

namespace {

// One picture with its rows packed without padding, Y then U then V, so pictures from ffmpeg and
// from the decoder can be compared byte by byte whatever the decoder's strides are.
struct PackedPicture {
    int width, height;
    std::vector<uint8_t> planes;  // packed yuv420p
};

// ffmpeg's pictures in display order.
std::vector<PackedPicture> FfmpegPictures(const std::string& path, int width, int height)
{
    const std::string raw =
        RunCommand("ffmpeg -nostdin -loglevel error -i " + path + " -f rawvideo -pix_fmt yuv420p -");
    // A 4:2:0 picture takes one and a half bytes per pixel: 352x288 gives 152064. The loop below
    // cuts the output at multiples of this size and ignores an incomplete tail, so a failed
    // command yields too few pictures, which callers catch by asserting the count.
    const size_t size = size_t(width * height * 3 / 2);
    std::vector<PackedPicture> pictures;
    for (size_t at = 0; at + size <= raw.size(); at += size)
        pictures.push_back({width, height, std::vector<uint8_t>(raw.begin() + long(at), raw.begin() + long(at + size))});
    return pictures;
}

// Copies row by row and leaves out the bytes between a row's width and its stride. The result owns
// its samples, so it stays valid when later calls reuse the pool frame.
PackedPicture FromOutput(const DEC_OUTPUT_PARAM& out)
{
    PackedPicture p{out.nWidthY, out.nHeightY, {}};
    const uint8_t* planes[3] = {out.pY, out.pU, out.pV};
    const int strides[3] = {out.nStrideY, out.nStrideU, out.nStrideV};
    const int widths[3] = {out.nWidthY, out.nWidthU, out.nWidthV};
    const int heights[3] = {out.nHeightY, out.nHeightU, out.nHeightV};
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < heights[i]; ++r)
            p.planes.insert(p.planes.end(), planes[i] + r * strides[i], planes[i] + r * strides[i] + widths[i]);
    return p;
}

double Psnr(const PackedPicture& a, const PackedPicture& b)
{
    // Pictures of different size, or empty ones, score 0 and so fail every threshold here instead
    // of being read out of bounds.
    if (a.planes.size() != b.planes.size() || a.planes.empty()) return 0;
    double sq = 0;
    for (size_t i = 0; i < a.planes.size(); ++i) {
        const double d = double(a.planes[i]) - double(b.planes[i]);
        sq += d * d;
    }
    const double mse = sq / double(a.planes.size());
    // Equal pictures would divide by zero, so they get a fixed 99. For scale, a mean squared error
    // of 1 gives about 48.1 dB, and the 40 dB used below allows about 6.5.
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

class Mpeg4Decoder {
public:
    // The size given to the decoder and the size of the pool frames are separate, so a test can
    // make them disagree. A failed open leaves a null handle, which the destructor passes on to
    // MP4_Dec_Close.
    explicit Mpeg4Decoder(int width, int height, int poolWidth, int poolHeight)
    {
        MP4_Dec_Init(0);
        pool.Create();
        pool.Reset(poolWidth, poolHeight);
        DEC_OPEN_PARAM param{width, height, 1};
        handle = MP4_Dec_Open(&param);
    }
    ~Mpeg4Decoder() { MP4_Dec_Close(handle); }
    // Each call takes a frame from the pool for the decoder to write into. When the pool has none
    // left the result is -100, which cannot be mistaken for the -1 that the refusal tests expect.
    // The output is cleared first, so nothing from an earlier call can pass for a result.
    int Decode(const std::vector<uint8_t>& unit, DEC_OUTPUT_PARAM& out)
    {
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        in.pData = const_cast<uint8_t*>(unit.data());
        in.nLen = int(unit.size());
        in.nOutputFormat = 1;
        out = DEC_OUTPUT_PARAM{};
        return in.pRef ? MP4_Dec_Decode(handle, &in, &out) : -100;
    }
    // Decodes every unit; the pictures in output order.
    std::vector<PackedPicture> DecodeAll(const std::vector<std::vector<uint8_t>>& units)
    {
        std::vector<PackedPicture> pictures;
        for (const auto& unit : units) {
            DEC_OUTPUT_PARAM out;
            const int ret = Decode(unit, out);
            // A failed unit is recorded but does not stop the loop. The number printed is the
            // count of pictures so far, which is the unit's index as long as every earlier unit
            // gave a picture.
            EXPECT_GT(ret, 0) << "unit " << pictures.size();
            if (out.nIsUseful == 1) pictures.push_back(FromOutput(out));
        }
        return pictures;
    }
    // Public because tests read frame states from it. The destructor body closes the handle before
    // this member is destroyed, so the decoder never outlives its frames.
    qxplay::CRefFramePool pool;
    void* handle = nullptr;
};

// The name serves both as the stream's file name and as the test's suffix, so it must be unique
// among the cases and hold only letters, digits and underscores.
struct Mpeg4Case {
    const char* name;
    const char* encoderArgs;
};

// The trailing space matters, because the encoder options are appended directly.
const char* const kSource = "-f lavfi -i testsrc2=size=352x288:rate=25 -frames:v 30 ";

// Without B-VOPs the decoding order equals the display order, which lets tests compare pictures by
// index. The case's options come last, so its "-q:v 1" overrides the 3 given here.
std::string MakeMpeg4(const Mpeg4Case& c)
{
    return MakeStream(std::string(c.name) + ".m4v",
                      std::string(kSource) + "-c:v mpeg4 -bf 0 -g 15 -q:v 3 " + c.encoderArgs + " -f m4v");
}

}  // namespace

class Mpeg4Streams : public ::testing::TestWithParam<Mpeg4Case> {};

TEST_P(Mpeg4Streams, PicturesReachFortyDecibelsAgainstFfmpeg)
{
    const std::string path = MakeMpeg4(GetParam());
    const auto expected = FfmpegPictures(path, 352, 288);
    ASSERT_EQ(expected.size(), 30u) << "ffmpeg could not make " << path;
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_MPEG4);
    Mpeg4Decoder dec(352, 288, 352, 288);
    ASSERT_NE(dec.handle, nullptr);
    const auto pictures = dec.DecodeAll(units);
    // The counts must agree before the loop, which indexes both lists together.
    ASSERT_EQ(pictures.size(), expected.size());
    for (size_t i = 0; i < pictures.size(); ++i) EXPECT_GE(Psnr(pictures[i], expected[i]), 40.0) << "picture " << i;
}

INSTANTIATE_TEST_SUITE_P(Encodings, Mpeg4Streams,
                         ::testing::Values(Mpeg4Case{"mpeg4_ip", ""}, Mpeg4Case{"mpeg4_4mv", "-flags +mv4"},
                                           Mpeg4Case{"mpeg4_resync", "-ps 300"},
                                           Mpeg4Case{"mpeg4_mpegquant", "-mpeg_quant 1"},
                                           Mpeg4Case{"mpeg4_interlaced", "-flags +ildct+ilme"},
                                           Mpeg4Case{"mpeg4_acpred_lowq", "-q:v 1 -flags +aic"}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// vop_coding_type of a unit's VOP: 0 I, 1 P, 2 B, 3 S; -1 without a VOP.
int VopType(const std::vector<uint8_t>& unit)
{
    // The type is the top two bits of the byte after the start code 00 00 01 B6: 0x50 shifted
    // right by 6 gives 1, a P-VOP. The bound i + 4 keeps that byte inside the unit.
    for (size_t i = 0; i + 4 < unit.size(); ++i)
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1 && unit[i + 3] == 0xB6) return unit[i + 4] >> 6;
    return -1;
}

// With B-VOPs the units arrive in decoding order while ffmpeg's pictures are in display order, so
// a picture is scored against all of them and the closest counts.
double BestPsnr(const PackedPicture& p, const std::vector<PackedPicture>& candidates)
{
    double best = 0;
    for (const auto& c : candidates) best = std::max(best, Psnr(p, c));
    return best;
}

}  // namespace

// The decoder does not decode B-VOPs: each one repeats the last reference
// picture, and I- and P-VOPs still match ffmpeg's pictures.
TEST(Mpeg4Decoder, BVopsRepeatTheReferencePicture)
{
    const std::string path = MakeStream("mpeg4_bframes.m4v", std::string(kSource) + "-c:v mpeg4 -bf 2 -q:v 3 -f m4v");
    const auto expected = FfmpegPictures(path, 352, 288);
    ASSERT_EQ(expected.size(), 30u);
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_MPEG4);
    Mpeg4Decoder dec(352, 288, 352, 288);
    // Holds the last I- or P-VOP's output in decoding order. The stream opens with an intra
    // picture, so it is filled before the first B-VOP is compared.
    PackedPicture reference;
    int bVops = 0;
    for (const auto& unit : units) {
        DEC_OUTPUT_PARAM out;
        ASSERT_GT(dec.Decode(unit, out), 0);
        ASSERT_EQ(out.nIsUseful, 1);
        const PackedPicture p = FromOutput(out);
        if (VopType(unit) == 2) {
            ++bVops;
            // Exact equality, not a threshold: the repeated picture has to be the same samples.
            EXPECT_EQ(p.planes, reference.planes);
        } else {
            EXPECT_GE(BestPsnr(p, expected), 40.0);
            reference = p;
        }
    }
    // Keeps the test from passing on a stream with hardly any B-VOPs, where the equality check
    // would have little to prove.
    EXPECT_GT(bVops, 10);
}

// Quarter-sample vectors are followed to the full sample at or before them, so
// predicted pictures drift from ffmpeg's; intra pictures still match.
TEST(Mpeg4Decoder, QuarterSampleVectorsAreCopiedFromFullSamples)
{
    const Mpeg4Case qpel{"mpeg4_qpel", "-flags +qpel"};
    const std::string path = MakeMpeg4(qpel);
    const auto expected = FfmpegPictures(path, 352, 288);
    ASSERT_EQ(expected.size(), 30u);
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_MPEG4);
    Mpeg4Decoder dec(352, 288, 352, 288);
    const auto pictures = dec.DecodeAll(units);
    ASSERT_EQ(pictures.size(), expected.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const double psnr = Psnr(pictures[i], expected[i]);
        // Indexing units by picture number relies on every unit giving exactly one picture.
        if (VopType(units[i]) == 0) {
            EXPECT_GE(psnr, 40.0) << "picture " << i;
        } else {
            // 18 dB allows a mean squared error of about 1030, against 6.5 at 40 dB. The bound is
            // this loose because each predicted picture builds on the errors of the one before
            // until the next intra picture.
            EXPECT_GE(psnr, 18.0) << "picture " << i;
        }
    }
}

// A VOL with another size re-lays the decoder within the same call, both when
// the new picture is smaller and when it needs more room than the open size.
TEST(Mpeg4Decoder, SizeChangesReLayTheDecoderInTheSameCall)
{
    const std::string small = MakeStream("mpeg4_176.m4v", "-f lavfi -i testsrc2=size=176x144:rate=25 -frames:v 5 "
                                                          "-c:v mpeg4 -q:v 3 -bf 0 -f m4v");
    const std::string large = MakeStream("mpeg4_352.m4v", "-f lavfi -i testsrc2=size=352x288:rate=25 -frames:v 5 "
                                                          "-c:v mpeg4 -q:v 3 -bf 0 -f m4v");
    const auto smallPictures = FfmpegPictures(small, 176, 144);
    const auto largePictures = FfmpegPictures(large, 352, 288);
    ASSERT_EQ(smallPictures.size(), 5u);
    ASSERT_EQ(largePictures.size(), 5u);
    const auto smallUnits = SplitAccessUnits(ReadFile(small), AV_CODEC_ID_MPEG4);
    const auto largeUnits = SplitAccessUnits(ReadFile(large), AV_CODEC_ID_MPEG4);
    for (bool growing : {true, false}) {
        const int w = growing ? 176 : 352, h = growing ? 144 : 288;
        // The decoder opens at the first stream's size, but the pool frames have room for the
        // larger one in both directions, so a refusal for lack of room cannot interfere.
        Mpeg4Decoder dec(w, h, 352, 288);
        const auto& first = growing ? smallUnits : largeUnits;
        const auto& second = growing ? largeUnits : smallUnits;
        const auto firstPictures = dec.DecodeAll(first);
        // The second stream goes through the same handle without reopening. Five pictures from
        // five units show that the unit carrying the new size is itself decoded, not spent on the
        // change.
        const auto secondPictures = dec.DecodeAll(second);
        ASSERT_EQ(firstPictures.size(), 5u);
        ASSERT_EQ(secondPictures.size(), 5u);
        const auto& firstRef = growing ? smallPictures : largePictures;
        const auto& secondRef = growing ? largePictures : smallPictures;
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_GE(Psnr(firstPictures[i], firstRef[i]), 40.0);
            EXPECT_GE(Psnr(secondPictures[i], secondRef[i]), 40.0);
        }
    }
}

// A picture that needs more room than the pool frame has is refused before a
// sample is written (the sanitizer build checks the "before").
TEST(Mpeg4Decoder, PictureLargerThanThePoolFrameIsRefused)
{
    const auto units = SplitAccessUnits(ReadFile(MakeMpeg4({"mpeg4_ip", ""})), AV_CODEC_ID_MPEG4);
    ASSERT_FALSE(units.empty());
    // The open size matches the stream; only the 32x32 pool frame is too small, so the refusal
    // must come from comparing the picture with the frame.
    Mpeg4Decoder dec(352, 288, 32, 32);
    DEC_OUTPUT_PARAM out;
    EXPECT_EQ(dec.Decode(units[0], out), -1);
    EXPECT_EQ(out.nIsUseful, 0);
    Mpeg4Decoder opened0(0, 0, 32, 32);  // 2000x2000 until the VOL says otherwise
    EXPECT_EQ(opened0.Decode(units[0], out), -1);
}

TEST(Mpeg4Decoder, HeadersWithoutAPictureAndPicturesWithoutHeaders)
{
    const auto units = SplitAccessUnits(ReadFile(MakeMpeg4({"mpeg4_ip", ""})), AV_CODEC_ID_MPEG4);
    ASSERT_GE(units.size(), 3u);
    Mpeg4Decoder dec(352, 288, 352, 288);
    DEC_OUTPUT_PARAM out;
    // A P-VOP before any VOL: nothing to decode yet, all input taken.
    ::testing::internal::CaptureStderr();
    // The unit after the first is a P-VOP, since the stream has no B-VOPs and an intra interval of
    // 15. The result is the full length, not an error, so nIsUseful alone tells the caller that
    // there is no picture.
    EXPECT_EQ(dec.Decode(units[1], out), int(units[1].size()));
    std::fflush(stdout);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Error: vol not found before decode vop\n"),
              std::string::npos);
    EXPECT_EQ(out.nIsUseful, 0);
    // Headers alone are a decode error.
    const auto& first = units[0];
    // Finds the offset of the VOP start code, so that the copy below keeps just the headers in
    // front of it.
    size_t vop = 0;
    while (vop + 3 < first.size() && !(first[vop] == 0 && first[vop + 1] == 0 && first[vop + 2] == 1 &&
                                       first[vop + 3] == 0xB6))
        ++vop;
    const std::vector<uint8_t> headers(first.begin(), first.begin() + long(vop));
    EXPECT_EQ(dec.Decode(headers, out), -1);
    // A P-VOP with nothing to predict from fails; a not-coded VOP after a
    // picture copies the reference into this call's frame and lets it go.
    Mpeg4Decoder fresh(352, 288, 352, 288);
    DEC_OUTPUT_PARAM intra;
    ASSERT_GT(fresh.Decode(units[0], intra), 0);
    const PackedPicture reference = FromOutput(intra);
    // With a five-bit time field, 0x50 0xC0 reads as 01 (P), 0 (no whole second passed), 1
    // (marker), 00001 (time), 1 (marker), 0 (not coded); the remaining bits are filler.
    const std::vector<uint8_t> notCoded = {0, 0, 1, 0xB6, 0x50, 0xC0};  // P, time 1, vop_coded 0
    DEC_OUTPUT_PARAM copy;
    ASSERT_GT(fresh.Decode(notCoded, copy), 0);
    ASSERT_EQ(copy.nIsUseful, 1);
    EXPECT_NE(copy.index, intra.index);
    EXPECT_EQ(FromOutput(copy).planes, reference.planes);
    // The copy is not kept as a reference, so its frame may go back to the pool. The intra frame
    // must stay held, because the next P-VOP still predicts from it; were it released, the pool
    // could hand it out to be overwritten.
    EXPECT_EQ(*fresh.pool.Frame(copy.index).pState, DEC_STATE_RELEASED);
    EXPECT_EQ(*fresh.pool.Frame(intra.index).pState, DEC_STATE_HELD);
}

TEST(Mpeg4Decoder, WatermarkCollectionFollowsItsControls)
{
    const auto units = SplitAccessUnits(ReadFile(MakeMpeg4({"mpeg4_acpred_lowq", "-q:v 1 -flags +aic"})),
                                        AV_CODEC_ID_MPEG4);
    ASSERT_FALSE(units.empty());
    Mpeg4Decoder dec(352, 288, 352, 288);
    // 128 bytes are enough for any accepted payload: the collector test below shows a length of
    // 129 being refused.
    uint8_t payload[128];
    MPEG4_DEC_WATERMARK_INFO info{0, 0, 0, 0, payload};
    EXPECT_EQ(MP4_Dec_WaterMark_Get(nullptr, &info), -1);
    EXPECT_EQ(MP4_Dec_WaterMark_Start(nullptr), -1);
    EXPECT_EQ(MP4_Dec_WaterMark_Start(dec.handle), 0);
    EXPECT_EQ(MP4_Dec_WaterMark_Get(dec.handle, &info), -1);  // nothing gathered yet
    DEC_OUTPUT_PARAM out;
    ASSERT_GT(dec.Decode(units[0], out), 0);  // an intra picture at quantiser 1 carries plenty of levels
    EXPECT_EQ(MP4_Dec_WaterMark_Close(dec.handle), 0);
    EXPECT_EQ(MP4_Dec_WaterMark_Get(dec.handle, &info), 0);  // stopping keeps what was gathered
    EXPECT_LE(info.received, 128);
    EXPECT_EQ(MP4_Dec_WaterMark_Reset(dec.handle), 0);
    // Unlike stopping, a reset discards what was gathered, so a further request fails as it did
    // before the first picture.
    EXPECT_EQ(MP4_Dec_WaterMark_Get(dec.handle, &info), -1);
}

namespace {

// Feeds one 32-bit word, least significant bit first, as levels of 4 (bit 0)
// and 5 (bit 1) at scan position 1.
void FeedWord(mpeg4::DECODER& dec, uint32_t word)
{
    // Each bit takes one call. The word 6, binary 110, is fed as levels 4, 5, 5 and then 29 times
    // 4.
    for (int i = 0; i < 32; ++i) mpeg4::MPEG4_DEC_water_mark_fun(&dec, 4 + int((word >> i) & 1), 1);
}

}  // namespace

TEST(Mpeg4Watermark, CollectorStates)
{
    uint8_t buffer[128] = {};
    // The collector is driven directly on a zeroed decoder, without opening one or parsing a
    // stream; it needs only the buffer and the enable flag set.
    mpeg4::DECODER dec{};
    dec.wm_payload = buffer;
    dec.wm_enabled = 1;
    // Levels below 4, negative levels and DC positions carry nothing.
    mpeg4::MPEG4_DEC_water_mark_fun(&dec, 3, 1);
    mpeg4::MPEG4_DEC_water_mark_fun(&dec, -5, 1);
    mpeg4::MPEG4_DEC_water_mark_fun(&dec, 5, 0);
    // None of the three calls may count as a bit, or every word that follows would be shifted.
    EXPECT_EQ(dec.wm_bit_count, 0);
    FeedWord(dec, 0xCAFEF00D);
    // The first word is stored whole as the tag. The second is split: its low half is the length
    // and its high half the extra value, after which state 2 takes payload.
    FeedWord(dec, 0x00070006);  // length 6, extra 7
    EXPECT_EQ(dec.wm_state, 2);
    EXPECT_EQ(dec.wm_tag, 0xCAFEF00Du);
    EXPECT_EQ(dec.wm_extra, 7);
    FeedWord(dec, 0x44332211);
    // Bytes are stored lowest first, so the two words give 11 22 33 44 and 55 66. The length of 6
    // is then reached and 77 88 are left out, which makes buffer[5] 0x66 and moves the state to 3.
    FeedWord(dec, 0x88776655);
    EXPECT_EQ(dec.wm_received, 6);
    EXPECT_EQ(dec.wm_state, 3);
    EXPECT_EQ(buffer[5], 0x66);
    FeedWord(dec, 0xFFFFFFFF);  // complete: further bits are dropped
    EXPECT_EQ(dec.wm_received, 6);

    mpeg4::DECODER refused{};
    refused.wm_payload = buffer;
    refused.wm_enabled = 1;
    FeedWord(refused, 1);
    // A length of 129 with extra 0 is more than the buffer holds. State 4 is final for this
    // message: the word fed next stores nothing.
    FeedWord(refused, 129);
    EXPECT_EQ(refused.wm_state, 4);
    FeedWord(refused, 5);
    EXPECT_EQ(refused.wm_received, 0);
}

TEST(Mpeg4Core, SetUpFlagsAndDispatch)
{
    struct Case {
        uint32_t in, out;
    };
    // The top bit decides: with it set the caller's flags are kept unchanged, and without it they
    // are replaced by 0x80, even when other bits such as 0x40000000 were given.
    for (const Case c : {Case{0, 0x80}, Case{0x80000000u, 0x80000000u}, Case{0x40000000u, 0x80},
                         Case{0xC0000080u, 0xC0000080u}}) {
        mpeg4::INIT_PARAM param{int32_t(c.in), 0, 0};
        EXPECT_EQ(mpeg4::MPEG4_DEC_xvid_init(nullptr, 0, &param), 0);
        EXPECT_EQ(uint32_t(param.cpu_flags), c.out);
        EXPECT_EQ(param.api_version, 0x00020001);
        EXPECT_EQ(param.core_build, 1000);
    }
    MP4_Dec_Init(0);
    DEC_OPEN_PARAM open{64, 64, 1};
    void* handle = MP4_Dec_Open(&open);
    ASSERT_NE(handle, nullptr);
    int32_t badSub = 4;
    // The handle is valid here, so the refusals do not come from a missing decoder: operation 3 is
    // not accepted, nor is operation 255 with 4 as its sub-operation.
    EXPECT_EQ(mpeg4::MPEG4_DEC_xvid_decore(handle, 3, nullptr, nullptr), -1);
    EXPECT_EQ(mpeg4::MPEG4_DEC_xvid_decore(handle, 255, &badSub, nullptr), -1);
    EXPECT_EQ(MP4_Dec_Open(nullptr), nullptr);
    EXPECT_EQ(MP4_Dec_Decode(handle, nullptr, nullptr), -1);
    MP4_Dec_Close(handle);
    // Closing a null handle must be harmless, since the Mpeg4Decoder destructor does it after a
    // failed open.
    MP4_Dec_Close(nullptr);
}

TEST(Mpeg4Pictures, EdgesRepeatTheLastWholeMacroblockAndAllocationsAlign)
{
    // A 170x130 picture is extended from its 176x144 macroblock area.
    uint8_t* planes[3] = {};
    // 170x130 rounds up to 11x9 macroblocks, 176x144, and 64 more leaves a border of 32 samples on
    // each side. The plane pointers address the first picture sample, not the start of the
    // allocation, so negative offsets down to -32 rows and -32 columns reach the border.
    const int pw = 176 + 64, ph = 144 + 64;
    ASSERT_EQ(mpeg4::MPEG4_DEC_image_create(planes, pw, ph), 0);
    mpeg4::IMAGE img{};
    img.y = planes[0];
    img.u = planes[1];
    img.v = planes[2];
    // The fill covers the whole macroblock area, so the source column of the border can be told
    // apart. In row 10 column 175 holds 185, while column 169, the last of the 170 visible ones,
    // holds 179.
    for (int r = 0; r < 144; ++r)
        for (int c = 0; c < 176; ++c) planes[0][r * pw + c] = uint8_t(r + c);
    ASSERT_EQ(mpeg4::MPEG4_DEC_image_setedges(&img, pw, ph, 170, 130), 0);
    EXPECT_EQ(planes[0][-32 * pw - 32], planes[0][0]);
    EXPECT_EQ(planes[0][10 * pw + 175 + 32], planes[0][10 * pw + 175]);
    // The far corner repeats sample (143, 175), whose value 318 is stored as 62 in a byte.
    EXPECT_EQ(planes[0][(143 + 32) * pw + 175 + 32], planes[0][143 * pw + 175]);
    mpeg4::MPEG4_DEC_image_destroy(planes, pw, ph);
    mpeg4::IMAGE none{};
    EXPECT_EQ(mpeg4::MPEG4_DEC_image_setedges(&none, pw, ph, 170, 130), -1);

    auto* p = static_cast<uint8_t*>(mpeg4::MPEG4_DEC_xvid_malloc(100, 32));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 32, 0u);
    // The byte before the returned address lies inside the allocation and holds a value from 1 to
    // the alignment, so at least one byte precedes the block even if the raw memory was already
    // aligned.
    EXPECT_GE(p[-1], 1);
    EXPECT_LE(p[-1], 32);
    mpeg4::MPEG4_DEC_xvid_free(p);
    // An alignment of 0 is accepted too, and its block is freed through the same function.
    mpeg4::MPEG4_DEC_xvid_free(mpeg4::MPEG4_DEC_xvid_malloc(10, 0));
}
