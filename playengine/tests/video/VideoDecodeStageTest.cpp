// The video decode stage with its H.264, H.265 and hardware H.264 adapters,
// fed frame records as the play graph gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <string>

#include "Logger.h"
#include "RefFramePool.h"
#include "VideoDecode.h"
#include "VideoTestSupport.h"
#include "vda/VideoDecodeAcceleration.h"
#include "video/H264MacHWDecode.h"
#include "video/SoftwareVideoDecoders.h"

using namespace videotest;

namespace {

const char* const kBaseline =
    "-f lavfi -i testsrc=size=352x288:rate=25 -frames:v 24 -c:v libx264 -profile:v baseline "
    "-x264-params slices=3 -pix_fmt yuv420p -f h264";
const char* const kHevc =
    "-f lavfi -i testsrc2=size=320x240:rate=25 -frames:v 20 -c:v libx265 -x265-params log-level=error:bframes=3 "
    "-pix_fmt yuv420p -f hevc";

// Collects the engine's log lines for the checks on its messages.
std::mutex g_logLock;
std::vector<std::string> g_log;
void CollectLog(const char*, int, const char*, int, const char*, const char* text)
{
    std::lock_guard<std::mutex> guard(g_logLock);
    g_log.push_back(text);
}
int CountLog(const std::string& text)
{
    std::lock_guard<std::mutex> guard(g_logLock);
    return int(std::count(g_log.begin(), g_log.end(), text));
}

bool HasNalType(const std::vector<uint8_t>& au, bool hevc, int wanted)
{
    for (size_t i = 0; i + 3 < au.size(); ++i) {
        if (au[i] == 0 && au[i + 1] == 0 && au[i + 2] == 1) {
            const int type = hevc ? (au[i + 3] >> 1) & 0x3F : au[i + 3] & 0x1F;
            if (type == wanted || (hevc && wanted == 19 && (type == 19 || type == 20))) return true;
        }
    }
    return false;
}

std::vector<Frame> MakeFrames(const std::string& path, int encodeType, int width, int height)
{
    const bool hevc = encodeType == qxplay::VIDEO_ENCODE_H265;
    std::vector<Frame> frames;
    for (auto& au : SplitAccessUnits(ReadFile(path), hevc ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264)) {
        Frame f{std::move(au), {}};
        f.info.nFrameType = SF_FRAME_TYPE_VIDEO;
        f.info.nFrameSubType = HasNalType(f.bytes, hevc, hevc ? 19 : 5) ? 0 : 1;
        f.info.nEncodeType = uint8_t(encodeType);
        f.info.nWidth = uint16_t(width);
        f.info.nHeight = uint16_t(height);
        frames.push_back(std::move(f));
    }
    for (auto& f : frames) {
        f.info.pContent = f.bytes.data();
        f.info.pHeader = f.bytes.data();
        f.info.nFrameBodyLength = uint32_t(f.bytes.size());
    }
    return frames;
}

// Runs frames through the stage as the play graph does; answers the digests of
// the pictures in the order they came out, releasing hardware buffers after use.
std::vector<std::string> RunStage(qxplay::CVideoDecode& stage, std::vector<Frame>& frames, int* skipped = nullptr,
                                  bool expectSuccess = true)
{
    std::vector<std::string> digests;
    for (auto& f : frames) {
        DEC_INPUT_PARAM in{};
        in.pData = f.info.pContent;
        in.nLen = int(f.info.nFrameBodyLength);
        in.nStreamMode = 1;
        in.nOutputFormat = 1;
        DEC_OUTPUT_PARAM out{};
        if (stage.DecodeBegin(&f.info, &in, &out) < 0) {
            if (skipped) ++*skipped;
            continue;
        }
        const int ret = stage.Decode(&f.info, &in, &out);
        if (expectSuccess) {
            EXPECT_GT(ret, 0);
        }
        if (out.nIsUseful == 1) {
            digests.push_back(PictureMd5(out));
            stage.ReleaseBuffer(&out, false);
        }
    }
    for (;;) {
        DEC_OUTPUT_PARAM out{};
        if (stage.DecodeGetFrame(&out, 0) < 0 || out.nIsUseful != 1) break;
        digests.push_back(PictureMd5(out));
    }
    return digests;
}

class VideoDecodeStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        qxplay::CLogger::GetInstance()->SetLogFunction(CollectLog);
        m_pool.Create();
        m_stage.SetInterface(static_cast<qxplay::IGetRefFrame*>(&m_pool));
    }
    void TearDown() override
    {
        m_stage.Close();
        VDASetSoftwareBackend(0);
        qxplay::CLogger::GetInstance()->SetLogFunction(nullptr);
    }
    qxplay::CRefFramePool m_pool;
    qxplay::CVideoDecode m_stage;
};

}  // namespace

TEST_F(VideoDecodeStage, H264StreamStartingWithPFramesDecodesFromTheFirstKeyFrame)
{
    const std::string path = MakeStream("main_bframes.h264", kMainBFrames);
    auto expected = FrameMd5(path);
    auto frames = MakeFrames(path, qxplay::VIDEO_ENCODE_H264, 320, 240);
    ASSERT_GT(frames.size(), 10u);
    // Drop everything before the second key frame, then put two P frames first.
    std::vector<Frame> stream;
    stream.push_back(frames[1]);
    stream.push_back(frames[2]);
    stream.insert(stream.end(), frames.begin(), frames.end());
    for (auto& f : stream) f.info.pContent = f.info.pHeader = f.bytes.data();
    int skipped = 0;
    EXPECT_EQ(RunStage(m_stage, stream, &skipped), expected);
    EXPECT_EQ(skipped, 2);
}

TEST_F(VideoDecodeStage, HevcStreamMatchesFfmpeg)
{
    const std::string path = MakeStream("hevc_bframes.hevc", kHevc);
    auto frames = MakeFrames(path, qxplay::VIDEO_ENCODE_H265, 320, 240);
    EXPECT_EQ(RunStage(m_stage, frames), FrameMd5(path));
}

TEST_F(VideoDecodeStage, OptionChangesAndKeyFrameKinds)
{
    const std::string path = MakeStream("main_bframes.h264", kMainBFrames);
    auto frames = MakeFrames(path, qxplay::VIDEO_ENCODE_H264, 320, 240);
    ASSERT_GT(frames.size(), 2u);
    DEC_INPUT_PARAM in{};
    DEC_OUTPUT_PARAM out{};
    ASSERT_EQ(m_stage.DecodeBegin(&frames[0].info, &in, &out), 1);
    ASSERT_TRUE(m_stage.HasDecoder());
    // The decoder fits key frames of its own encoding and size; a frame of
    // another size or encoding closes it, key frame or not.
    EXPECT_FALSE(m_stage.ReopensAt(&frames[0].info));
    Frame wider = frames[1];
    wider.info.nWidth = 640;
    EXPECT_TRUE(m_stage.ReopensAt(&wider.info));
    Frame hevc = frames[1];
    hevc.info.nEncodeType = qxplay::VIDEO_ENCODE_H265;
    EXPECT_TRUE(m_stage.ReopensAt(&hevc.info));
    EXPECT_EQ(m_stage.SetDecodeStrategy(8), 0);  // refused while a decoder is open
    EXPECT_EQ(m_stage.SetThreadNum(-1), -1);

    // A new thread count re-creates the H.264 decoder on the next key frame.
    EXPECT_EQ(m_stage.SetThreadNum(3), 1);
    DEC_INPUT_PARAM p{};
    // Until then the running decoder goes on: closed at a P frame, nothing
    // could decode the frames up to the next key frame.
    EXPECT_EQ(m_stage.DecodeBegin(&frames[1].info, &p, &out), 1);
    EXPECT_FALSE(m_stage.ReopensAt(&frames[1].info));
    EXPECT_TRUE(m_stage.ReopensAt(&frames[0].info));
    DEC_INPUT_PARAM key{};
    ASSERT_EQ(m_stage.DecodeBegin(&frames[0].info, &key, &out), 1);
    auto* h264 = dynamic_cast<qxplay::H264VideoDecoder*>(m_stage.CurrentDecoder());
    ASSERT_NE(h264, nullptr);
    EXPECT_EQ(h264->ThreadNum(), 3);

    // A key frame of sub type 20 needs a decoder of its own kind; its inputs are
    // marked for decoding order.
    Frame kind20 = frames[0];
    kind20.info.nFrameSubType = 20;
    DEC_INPUT_PARAM in20{};
    ASSERT_EQ(m_stage.DecodeBegin(&kind20.info, &in20, &out), 1);
    EXPECT_NE(m_stage.CurrentDecoder(), nullptr);
    EXPECT_EQ(in20.nStreamMode, 3);
    DEC_INPUT_PARAM again{};
    ASSERT_EQ(m_stage.DecodeBegin(&frames[0].info, &again, &out), 1);
    EXPECT_EQ(again.nStreamMode, 0);

    // Encode types without a decoder are skipped.
    Frame unknown = frames[0];
    unknown.info.nEncodeType = 99;
    DEC_INPUT_PARAM none{};
    EXPECT_EQ(m_stage.DecodeBegin(&unknown.info, &none, &out), -1);
    EXPECT_FALSE(m_stage.HasDecoder());

    // Pictures without a surface are left alone; unknown options answer 0.
    DEC_OUTPUT_PARAM plain{};
    plain.nIsUseful = 1;
    m_stage.ReleaseBuffer(&plain, false);
    EXPECT_EQ(m_stage.SetInt32(9999, 1), 0);
    EXPECT_EQ(m_stage.SetInt64(qxplay::DEC_OPT_THREAD_NUM, 1), 0);
    EXPECT_EQ(m_stage.ChooseFrame(2), 0);
    EXPECT_EQ(m_stage.SetDirection(1), 1);
}

TEST(VideoAdapters, ThreadCountLimitsAndInterfaces)
{
    qxplay::H264VideoDecoder h264;
    qxplay::H265VideoDecoder h265;
    EXPECT_EQ(h264.SetInt32(qxplay::DEC_OPT_THREAD_NUM, 20), 1);
    EXPECT_EQ(h264.ThreadNum(), 8);
    EXPECT_EQ(h265.SetInt32(qxplay::DEC_OPT_THREAD_NUM, 20), 1);
    EXPECT_EQ(h265.ThreadNum(), 4);
    EXPECT_EQ(h264.SetInt32(qxplay::DEC_OPT_THREAD_NUM, -1), -1);
    EXPECT_EQ(h264.ThreadNum(), 8);
    EXPECT_EQ(h264.SetInt32(qxplay::DEC_OPT_FRAME_CHOICE, 1), 0);

    void* face = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(h264.QueryInterface(qxplay::IID_ReleaseBuffer, &face), 0);
    EXPECT_EQ(face, reinterpret_cast<void*>(0x1));
    EXPECT_EQ(h264.QueryInterface(qxplay::IID_DecodeGetFrame, &face), 0);
    EXPECT_EQ(face, static_cast<qxplay::IDecodeGetFrame*>(&h264));
    EXPECT_EQ(h264.Close(), -1);  // nothing open
    DEC_INPUT_PARAM in{};
    DEC_OUTPUT_PARAM out{};
    EXPECT_EQ(h264.Decode(nullptr, &in, &out), -1);
}

TEST_F(VideoDecodeStage, HardwareEngineIsRefusedWithoutAHardwareDecoder)
{
    if (VDAHardwareDecoderAvailable()) GTEST_SKIP() << "this machine has a hardware decoder";
    VDASetSoftwareBackend(0);
    EXPECT_EQ(m_stage.SetDecodeEngine(qxplay::DECODE_ENGINE_HW), 0);
    EXPECT_EQ(m_stage.DecodeEngine(), qxplay::DECODE_ENGINE_SW);
}

// The hardware path through the platform layer's software backend: pictures
// come out in the decoder's pixel buffers and in decoding order.
TEST_F(VideoDecodeStage, HardwareEngineDeliversPixelBuffers)
{
    VDASetSoftwareBackend(1);
    ASSERT_EQ(m_stage.SetDecodeEngine(qxplay::DECODE_ENGINE_HW), 1);
    const std::string path = MakeStream("baseline_3slices.h264", kBaseline);
    auto frames = MakeFrames(path, qxplay::VIDEO_ENCODE_H264, 352, 288);
    ASSERT_FALSE(frames.empty());
    const std::vector<uint8_t> firstFrame = frames[0].bytes;
    std::vector<std::string> digests;
    for (auto& f : frames) {
        DEC_INPUT_PARAM in{};
        in.pData = f.info.pContent;
        in.nLen = int(f.info.nFrameBodyLength);
        DEC_OUTPUT_PARAM out{};
        ASSERT_EQ(m_stage.DecodeBegin(&f.info, &in, &out), 1);
        ASSERT_EQ(m_stage.Decode(&f.info, &in, &out), 1);
        ASSERT_EQ(out.nIsUseful, 1);
        EXPECT_NE(out.pSurface, nullptr);
        EXPECT_EQ(out.index, in.pRef->index);
        digests.push_back(PictureMd5(out));
        m_stage.ReleaseBuffer(&out, false);
    }
    EXPECT_EQ(digests, FrameMd5(path));
    EXPECT_EQ(frames[0].bytes, firstFrame);  // the caller's input is not rewritten
    EXPECT_EQ(CountLog("vda create decoder success. 352 288"), 1);  // same parameter sets: one decoder
    EXPECT_GT(CountLog("ignore sei"), 0);
}

TEST_F(VideoDecodeStage, HardwareDecoderErrors)
{
    VDASetSoftwareBackend(1);
    const std::string path = MakeStream("baseline_3slices.h264", kBaseline);
    auto frames = MakeFrames(path, qxplay::VIDEO_ENCODE_H264, 352, 288);
    ASSERT_GT(frames.size(), 1u);
    qxplay::CH264MACHWDecode decoder;
    DEC_OPEN_PARAM open{352, 288, qxplay::VIDEO_ENCODE_H264};
    ASSERT_EQ(decoder.Open(&open), 1);
    // A P frame before any parameter set fails.
    DEC_INPUT_PARAM p{};
    p.pData = frames[1].bytes.data();
    p.nLen = int(frames[1].bytes.size());
    DEC_OUTPUT_PARAM out{};
    EXPECT_EQ(decoder.Decode(nullptr, &p, &out), -1);
    // Parameter sets whose record would pass 1024 bytes are refused.
    std::vector<uint8_t> big = {0, 0, 0, 1, 0x67, 0x42, 0xC0, 0x1E};
    big.resize(1100, 0x55);
    const uint8_t pps[] = {0, 0, 0, 1, 0x68, 0xCE, 0x3C, 0x80};
    big.insert(big.end(), pps, pps + sizeof pps);
    DEC_INPUT_PARAM in{};
    in.pData = big.data();
    in.nLen = int(big.size());
    EXPECT_EQ(decoder.Decode(nullptr, &in, &out), -1);
    EXPECT_EQ(CountLog("vt_extradata_size out of range!"), 1);
    // Pictures still queued are released by Close (checked by the sanitizers).
    DEC_INPUT_PARAM key{};
    key.pData = frames[0].bytes.data();
    key.nLen = int(frames[0].bytes.size());
    DEC_OUTPUT_PARAM first{};
    ASSERT_EQ(decoder.Decode(nullptr, &key, &first), 1);
    ASSERT_EQ(first.nIsUseful, 1);
    decoder.ReleaseBuffer(&first);
    EXPECT_EQ(decoder.Close(), 1);
}

// Damaged streams (bytes flipped, frames cut short) give errors or damaged
// pictures through every engine, never a crash or a stray access.
TEST_F(VideoDecodeStage, DamagedStreamsAreSurvived)
{
    VDASetSoftwareBackend(1);
    const std::string path = MakeStream("main_bframes.h264", kMainBFrames);
    for (int engine : {qxplay::DECODE_ENGINE_SW, qxplay::DECODE_ENGINE_HW}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            auto frames = MakeFrames(path, qxplay::VIDEO_ENCODE_H264, 320, 240);
            std::mt19937 rng(seed);
            for (auto& f : frames) {
                if (seed % 2 == 0 && f.bytes.size() > 8) f.bytes.resize(8 + rng() % (f.bytes.size() - 8));
                for (int k = 0; k < 6; ++k) f.bytes[rng() % f.bytes.size()] ^= uint8_t(1 + rng() % 255);
                f.info.pContent = f.info.pHeader = f.bytes.data();
                f.info.nFrameBodyLength = uint32_t(f.bytes.size());
            }
            qxplay::CVideoDecode stage;
            stage.SetInterface(static_cast<qxplay::IGetRefFrame*>(&m_pool));
            ASSERT_EQ(stage.SetDecodeEngine(engine), 1);
            RunStage(stage, frames, nullptr, false);
            stage.Close();
        }
    }
}
