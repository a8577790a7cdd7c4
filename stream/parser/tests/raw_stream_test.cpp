// Bare elementary streams made by ffmpeg: the frames of a stream pass
// against ffprobe's packets, and the same files indexed and read back by
// index against the stream pass.
#include "IndexScan.h"
#include "MediaFixture.h"

#include <gtest/gtest.h>

namespace ParserTest {
namespace {

struct RawCase {
    const char* name;
    std::string args;
    int streamType;
    int encodeType;
    // Raw MPEG-4 takes its rate from the 7th byte of user data (the maker's
    // encoders write it there); ffmpeg writes its name there instead.
    bool checkRate;
};

class RawFfmpeg : public ::testing::TestWithParam<RawCase> {};

const std::string kVideo = "-f lavfi -i testsrc=size=352x288:rate=25 -t 2 -pix_fmt yuv420p ";

TEST_P(RawFfmpeg, FramesMatchProbe)
{
    const RawCase& c = GetParam();
    const std::string path = MakeMedia(c.name, c.args);
    ASSERT_FALSE(path.empty());
    const std::vector<ProbePacket> probe = OfType(Probe(path), "video");
    for (int detect : {0, 1}) {
        SCOPED_TRACE(detect ? "type recognised" : "type given");
        const std::vector<PulledFrame> frames = StreamPass(detect ? 0 : c.streamType, ReadAll(path), 3001);
        ASSERT_EQ(frames.size(), probe.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            // ffprobe's H.265 parser hands the zero byte in front of a
            // 4-byte start code to the packet before it.
            EXPECT_NEAR(static_cast<double>(frames[i].data.size()), static_cast<double>(probe[i].size),
                        c.encodeType == 12 ? 1.0 : 0.0);
            EXPECT_EQ(frames[i].info.frameSubType == 0, probe[i].key);
            EXPECT_EQ(frames[i].info.encodeType, c.encodeType);
            EXPECT_EQ(frames[i].info.streamType, c.streamType);
            EXPECT_EQ(frames[i].info.width, 352);
            EXPECT_EQ(frames[i].info.height, 288);
            if (c.checkRate) {
                EXPECT_EQ(frames[i].info.frameRate, 25);
            }
            EXPECT_EQ(frames[i].info.frameSeq, static_cast<int>(i + 1));
        }
    }
}

TEST_P(RawFfmpeg, IndexedFramesReadBackAsStreamed)
{
    const RawCase& c = GetParam();
    const std::string path = MakeMedia(c.name, c.args);
    ASSERT_FALSE(path.empty());
    const std::vector<PulledFrame> streamed = StreamPass(c.streamType, ReadAll(path), 1 << 20);
    ASSERT_EQ(streamed.size(), OfType(Probe(path), "video").size());
    for (int type : {c.streamType, 0}) {
        SCOPED_TRACE(type ? "type given" : "type recognised");
        ScanDone done;
        const intptr_t h = SP_CreateFileParserEx(type, path.c_str(), ScanDone::OnIndex, &done);
        ASSERT_NE(h, 0);
        ASSERT_TRUE(done.Wait());
        int count = 0;
        ASSERT_EQ(SP_GetIndexCount(h, -1, &count), 0);
        ASSERT_EQ(static_cast<size_t>(count), streamed.size());
        for (int i = 0; i < count; ++i) {
            SP_INDEX_INFO index;
            SP_FRAME_INFO frame;
            std::memset(&index, 0, sizeof(index));
            index.index = static_cast<uint32_t>(i);
            ASSERT_EQ(SP_GetFrameByIndex(h, &index, &frame), 0);
            const Bytes bytes(frame.frameData, frame.frameData + frame.frameDataLen);
            EXPECT_EQ(bytes, streamed[static_cast<size_t>(i)].data) << "frame " << i;
            EXPECT_EQ(frame.encodeType, c.encodeType);
            EXPECT_EQ(frame.frameSubType, streamed[static_cast<size_t>(i)].info.frameSubType);
            EXPECT_EQ(frame.width, streamed[static_cast<size_t>(i)].info.width);
        }
        SP_Destroy(h);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, RawFfmpeg,
    ::testing::Values(RawCase{"raw.h264", kVideo + "-c:v libx264 -g 25 -bf 2 -f h264", 22, 4, true},
                      // Copied out of a container, the encoder's SEI comes
                      // before the parameter sets put in front of the first
                      // picture: it belongs to that picture.
                      RawCase{"copied.h264",
                              kVideo + "-c:v libx264 -g 25 -bf 2 -f matroska - | "
                                       "ffmpeg -nostdin -loglevel error -i - -c copy -f h264",
                              22, 4, true},
                      RawCase{"raw.h265", kVideo + "-c:v libx265 -x265-params log-level=none:keyint=25 -f hevc", 23, 12, true},
                      RawCase{"raw.m2v", kVideo + "-c:v mpeg2video -g 12 -bf 2 -f mpeg2video", 25, 9, true},
                      RawCase{"raw.m4v", kVideo + "-c:v mpeg4 -g 12 -bf 0 -f m4v", 21, 1, false}),
    [](const ::testing::TestParamInfo<RawCase>& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.')) + "_" + name.substr(name.find('.') + 1);
    });

// Bytes without a further start code after the first one: raw H.265 and
// SVAC keep a pending picture of at most 8 MiB (they used to keep every
// byte, and scan them all again at each push), and a real stream pushed
// after them still comes out whole.
TEST(RawStream, PendingPictureIsBounded)
{
    const std::string h265 = MakeMedia("raw.h265", kVideo + "-c:v libx265 -x265-params log-level=none:keyint=25 -f hevc");
    ASSERT_FALSE(h265.empty());
    const Bytes stream = ReadAll(h265);
    const size_t pictures = OfType(Probe(h265), "video").size();
    struct Case {
        int type;
        Bytes first;
    };
    for (const Case& c : {Case{23, {0, 0, 0, 1, 0x40, 0x01}}, Case{26, {0, 0, 0, 1, 0x1C, 0x00}}}) {
        SCOPED_TRACE(c.type);
        const intptr_t handle = SP_CreateStreamParserEx(c.type, 0);
        ASSERT_NE(handle, 0);
        Bytes first = c.first;
        SP_ParseData(handle, first.data(), static_cast<int>(first.size()));
        Bytes filler(1 << 20, 0x55);
        for (int i = 0; i < 20; ++i)
            SP_ParseData(handle, filler.data(), static_cast<int>(filler.size()));
        unsigned char* remain = nullptr;
        int length = 0;
        SP_GetRemainData(handle, &remain, &length);
        EXPECT_LE(length, (8 << 20) + (1 << 20));
        if (c.type == 23) {
            std::vector<PulledFrame> frames = PushInChunks(handle, stream, {1000});
            SP_FlushBuffer(handle);
            PullAll(handle, frames);
            EXPECT_GE(frames.size(), pictures);
        }
        SP_Destroy(handle);
    }
}

// At 1080 lines a picture has 68 slices, whose start codes 1C to 23 look
// like SVAC units and a parameter-set pair: raw MPEG-2 video was taken for
// SVAC within its first picture.
TEST(RawStream, HdMpeg2IsNotTakenForSvac)
{
    const std::string path = MakeMedia("raw_1080.m2v", "-f lavfi -i testsrc=size=1920x1080:rate=25 -t 1 "
                                                       "-c:v mpeg2video -g 12 -f mpeg2video");
    ASSERT_FALSE(path.empty());
    const std::vector<ProbePacket> probe = OfType(Probe(path), "video");
    const std::vector<PulledFrame> frames = StreamPass(0, ReadAll(path), 65536);
    ASSERT_EQ(frames.size(), probe.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].info.encodeType, 9) << i;
        EXPECT_EQ(frames[i].data.size(), probe[i].size) << i;
    }
    ScanDone done;
    const intptr_t h = SP_CreateFileParser(path.c_str(), ScanDone::OnIndex, &done);
    ASSERT_NE(h, 0);
    ASSERT_TRUE(done.Wait());
    int count = 0;
    ASSERT_EQ(SP_GetIndexCount(h, -1, &count), 0);
    ASSERT_EQ(static_cast<size_t>(count), frames.size());
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        std::memset(&index, 0, sizeof(index));
        index.index = static_cast<uint32_t>(i);
        ASSERT_EQ(SP_GetFrameByIndex(h, &index, &frame), 0);
        EXPECT_EQ(frame.encodeType, 9);
        EXPECT_EQ(Bytes(frame.frameData, frame.frameData + frame.frameDataLen), frames[static_cast<size_t>(i)].data)
            << i;
    }
    SP_Destroy(h);
}

// Raw H.264 that holds a few start codes of program-stream kinds (whose
// next unit never follows) stays undecided until its end: it must be
// recognised, and give the same frames, however it is cut into pushes.
TEST(RawStream, StrayProgramStreamCodesGiveOneAnswerForEveryCut)
{
    const std::string path =
        MakeMedia("raw_short.h264", "-f lavfi -i testsrc=size=176x144:rate=25 -t 1 -pix_fmt yuv420p "
                                    "-c:v libx264 -threads 1 -g 25 -bf 2 -f h264");
    ASSERT_FALSE(path.empty());
    const Bytes raw = ReadAll(path);
    const Bytes stray = {0, 0, 1, 0xBC, 0, 2, 0x11, 0x11};
    Bytes stream;
    int codes = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        const bool startCode = i + 3 < raw.size() && raw[i] == 0 && raw[i + 1] == 0 && raw[i + 2] == 1 && i > 0;
        if (startCode && ++codes % 9 == 3)
            stream.insert(stream.end(), stray.begin(), stray.end());
        stream.push_back(raw[i]);
    }
    ASSERT_GT(stream.size(), raw.size() + 2 * stray.size());

    auto pass = [&](size_t block, int& type) {
        const intptr_t handle = SP_CreateStreamParser(0);
        std::vector<PulledFrame> frames = PushInChunks(handle, stream, {block});
        SP_FlushBuffer(handle);
        PullAll(handle, frames);
        type = -1;
        SP_GetStreamType(handle, &type);
        SP_Destroy(handle);
        return frames;
    };
    int wholeType = 0;
    const std::vector<PulledFrame> whole = pass(stream.size(), wholeType);
    EXPECT_EQ(wholeType, 22);
    ASSERT_GE(whole.size(), OfType(Probe(path), "video").size());
    for (size_t block : {1, 7, 64, 8192}) {
        SCOPED_TRACE("pieces of " + std::to_string(block));
        int type = 0;
        const std::vector<PulledFrame> frames = pass(block, type);
        EXPECT_EQ(type, wholeType);
        ASSERT_EQ(frames.size(), whole.size());
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_TRUE(SameFrame(frames[i], whole[i])) << "frame " << i;
    }
}

} // namespace
} // namespace ParserTest
