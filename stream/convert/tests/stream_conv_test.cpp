// Per-format stream converters fed with frames our parser took from
// ffmpeg-made streams; the files they write are read back by ffprobe.

#include "StreamConvertor/KAVStreamConv.h"
#include "StreamConvertor/MP4StreamConv.h"
#include "StreamConvertor/PSStreamConv.h"

#include "MediaFixture.h"
#include "MediaTools.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace Velkor::StreamConvertor;

namespace {

// The frames pulled from one media file, with their bodies kept here so that a test can feed them
// to several converters.
struct Frames {
    std::string path;
    std::vector<ParserTest::PulledFrame> pulled;
    // Records pointing at the kept bodies.
    std::vector<SP_FRAME_INFO> Records()
    {
        std::vector<SP_FRAME_INFO> records;
        for (ParserTest::PulledFrame& p : pulled) {
            SP_FRAME_INFO info = p.info;
            // The body pointer is set again to the copy held in pulled, as the one from the parser
            // need not outlive the parse. The records stay usable only while pulled is alive and
            // unchanged.
            info.frameBody = p.body.data();
            info.frameBodyLen = static_cast<uint32_t>(p.body.size());
            records.push_back(info);
        }
        return records;
    }
};

// If the media could not be made, path and pulled both stay empty. The tests look at pulled first
// and stop with a message instead of passing on no frames.
Frames Load(const std::string& name, const std::string& args, int parserType)
{
    Frames frames;
    frames.path = ParserTest::MakeMedia(name, args);
    if (!frames.path.empty())
        frames.pulled = ParserTest::StreamPass(parserType, ParserTest::ReadAll(frames.path), 65536);
    return frames;
}

// H.264 with 8 kHz sound of the given ffmpeg codec, in AVI.
Frames& H264With(const std::string& audioCodec)
{
    // Encoding and parsing are slow, so each codec's frames are made once per process. References
    // into a std::map stay valid when other entries are added, so a test may keep the one it gets.
    static std::map<std::string, Frames> made;
    auto it = made.find(audioCodec);
    if (it == made.end())
        it = made.emplace(audioCodec, Load("convert_h264_" + audioCodec + ".avi",
                                           "-f lavfi -i testsrc2=size=640x360:rate=25 -f lavfi -i sine=r=8000 -t 10 "
                                           "-c:v libx264 -g 50 -bf 0 -c:a " + audioCodec + " -f avi",
                                           14))
                 .first;
    return it->second;
}

Frames& H264Alaw()
{
    return H264With("pcm_alaw");
}

std::string Out(const std::string& name)
{
    return MediaTools::FixtureDir("convert") + "/" + name;
}

// The zeros also stand for values that ffprobe could not give.
struct Probe {
    std::string codec;
    double duration = 0;
    long frames = 0;
};

// ffprobe prints one line per stream, which becomes one entry in the same order. Its error output
// is not merged in, since a message would otherwise be counted as a stream.
std::vector<Probe> ProbeFile(const std::string& path)
{
    std::vector<Probe> streams;
    std::istringstream lines(MediaTools::RunOutput("ffprobe -v error -count_frames -show_entries "
                                                   "stream=codec_name,duration,nb_read_frames -of csv=p=0 " +
                                                   MediaTools::Quote(path)));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        Probe p;
        std::string duration, frames;
        std::getline(fields, p.codec, ',');
        std::getline(fields, duration, ',');
        std::getline(fields, frames, ',');
        // atof and atol give 0 for text that is no number, such as "N/A", so an unknown duration
        // or count fails a comparison instead of stopping the test.
        p.duration = std::atof(duration.c_str());
        p.frames = std::atol(frames.c_str());
        streams.push_back(p);
    }
    return streams;
}

// Keeps the codes passed to the exception callback in the order they came. On is static so that it
// can be given as a plain function, and user leads back to the log, which must outlive the
// converter.
struct ExceptionLog {
    std::vector<int> codes;
    static void On(int code, void* user) { static_cast<ExceptionLog*>(user)->codes.push_back(code); }
};

} // namespace

namespace {

// One sound fed to the MP4 converter. The second member reuses a 16-bit source for 8-bit input, so
// no extra fixture is needed.
struct SoundCase {
    const char* codec;  // ffmpeg's
    bool eightBit;      // 16-bit samples turned into unsigned 8-bit ones
};

class Mp4Sound : public ::testing::TestWithParam<SoundCase> {};

} // namespace

TEST_P(Mp4Sound, BecomesAacAndPicturesStayTheSource)
{
    const SoundCase& c = GetParam();
    Frames& source = H264With(c.codec);
    ASSERT_FALSE(source.pulled.empty()) << "ffmpeg or the parser gave no fixture";
    const std::string path = Out(std::string("conv_h264_") + c.codec + (c.eightBit ? "_u8" : "") + ".mp4");
    CMP4StreamConv conv(3);
    // For a converter that writes a file this argument is the path, where the stream converters
    // take an SCStreamRoute. It is not declared const, hence the cast.
    ASSERT_EQ(conv.CreateContxt(const_cast<char*>(path.c_str()), 0), 0);
    // Holds the 8-bit bodies until the test ends. When the outer vector grows it moves the inner
    // ones, whose bytes stay where they are, so pointers in earlier frames remain good.
    std::vector<std::vector<unsigned char>> narrowed;
    // Records makes new records on each call, so changing them here does not alter the shared
    // source that later cases read.
    for (SP_FRAME_INFO& frame : source.Records()) {
        if (c.eightBit && frame.frameType == 2) {
            std::vector<unsigned char> u8(frame.frameBodyLen / 2);
            // The samples are little-endian, so the byte at 2 * i + 1 is the upper half. Flipping
            // its top bit turns signed into unsigned: silence 0x00 becomes 0x80, the lowest value
            // 0x80 becomes 0x00 and the highest 0x7F becomes 0xFF.
            for (size_t i = 0; i < u8.size(); ++i)
                u8[i] = static_cast<unsigned char>((frame.frameBody[2 * i + 1] ^ 0x80));
            narrowed.push_back(std::move(u8));
            // The pointer is taken from the stored vector, because u8 has been emptied by the
            // move. Type and sample size are then changed to match the new bytes.
            frame.frameBody = narrowed.back().data();
            frame.frameBodyLen = static_cast<uint32_t>(narrowed.back().size());
            frame.encodeType = 7;
            frame.bitsPerSample = 8;
        }
        // A large length goes in and 0 must come back, since the output is in the file and none is
        // handed to the caller.
        int length = 1048576;
        ASSERT_EQ(conv.StreamConv(nullptr, length, &frame), 0);
        EXPECT_EQ(length, 0);
    }
    // The file is probed only after EndInput, which gives the converter its chance to write what
    // it still holds.
    EXPECT_EQ(conv.EndInput(), 0);
    EXPECT_EQ(conv.GetFileCount(), 1);

    const std::vector<Probe> streams = ProbeFile(path);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].codec, "h264");
    // Ten seconds at 25 pictures a second are 250 pictures, and not one may be lost at the start
    // or the end.
    EXPECT_EQ(streams[0].frames, 250);
    EXPECT_NEAR(streams[0].duration, 10.0, 0.001);
    EXPECT_EQ(streams[1].codec, "aac");
    // Every sample is kept: the encoder gives up its held-back frames at the
    // end. The track is longer by the encoder's priming frame and the
    // padding of the last frame, each at most 1,024 samples (128 ms at 8 kHz).
    EXPECT_GE(streams[1].duration, 10.0);
    EXPECT_LE(streams[1].duration, 10.0 + 2 * 0.128);
    EXPECT_EQ(MediaTools::RunOutput("ffmpeg -nostdin -v error -i " + MediaTools::Quote(path) + " -f null - 2>&1"), "");
    // Equal sums of the decoded pictures show that the video was repackaged and not encoded again,
    // which would change them.
    EXPECT_EQ(MediaTools::FrameMd5("-i " + MediaTools::Quote(path), "0:v:0"),
              MediaTools::FrameMd5("-i " + MediaTools::Quote(source.path), "0:v:0"));
}

INSTANTIATE_TEST_SUITE_P(Codecs, Mp4Sound,
                         ::testing::Values(SoundCase{"pcm_alaw", false}, SoundCase{"pcm_mulaw", false},
                                           SoundCase{"pcm_s16le", false}, SoundCase{"pcm_s16le", true}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             // Two cases share the codec pcm_s16le, and test names within a suite
                             // must differ, so the 8-bit one gets a suffix.
                             return std::string(info.param.codec) + (info.param.eightBit ? "_u8" : "");
                         });

TEST(MP4StreamConv, PictureFormatChangeStartsTheNextFile)
{
    static Frames small = Load("convert_720.ts",
                               "-f lavfi -i testsrc2=size=1280x720:rate=25 -t 4 -c:v libx264 -g 25 -bf 0 -f mpegts", 12);
    static Frames large = Load("convert_1080.ts",
                               "-f lavfi -i testsrc2=size=1920x1080:rate=25 -t 4 -c:v libx264 -g 25 -bf 0 -f mpegts", 12);
    ASSERT_FALSE(small.pulled.empty() || large.pulled.empty()) << "ffmpeg or the parser gave no fixture";
    // Mode 1 starts a new file when the picture size changes, while mode 0 keeps writing to the
    // first. Both get the same 100 small and 100 large pictures.
    for (long long mode : {1LL, 0LL}) {
        // The mode is part of the name, so the files of one round are not mistaken for those of
        // the other.
        const std::string path = Out("rec" + std::to_string(mode) + ".mp4");
        CMP4StreamConv conv(3);
        conv.SetConvertMode(mode);
        ASSERT_EQ(conv.CreateContxt(const_cast<char*>(path.c_str()), 4096), 0);
        for (Frames* part : {&small, &large}) {
            for (SP_FRAME_INFO& frame : part->Records()) {
                int length = 0;
                ASSERT_EQ(conv.StreamConv(nullptr, length, &frame), 0);
            }
        }
        conv.EndInput();
        if (mode == 1) {
            EXPECT_EQ(conv.GetFileCount(), 2);
            // The next file takes the first one's name with a number before the extension:
            // rec1.mp4 is followed by rec1_1.mp4.
            const std::vector<Probe> first = ProbeFile(path), second = ProbeFile(Out("rec1_1.mp4"));
            ASSERT_EQ(first.size(), 1u);
            ASSERT_EQ(second.size(), 1u);
            EXPECT_EQ(first[0].frames, 100);
            EXPECT_EQ(second[0].frames, 100);
            // The counts alone would be the same if the parts were swapped. The width shows that
            // the second file holds the large pictures.
            EXPECT_EQ(MediaTools::RunOutput("ffprobe -v error -show_entries stream=width -of csv=p=0 " +
                                            MediaTools::Quote(Out("rec1_1.mp4"))),
                      "1920\n");
        } else {
            EXPECT_EQ(conv.GetFileCount(), 1);
            // All 200 pictures sit in one file and can be decoded across the change of size.
            EXPECT_EQ(ProbeFile(path).at(0).frames, 200);
        }
    }
}

TEST(MP4StreamConv, RefusedCodecsCallTheExceptionCallback)
{
    ExceptionLog log;
    CMP4StreamConv conv(3);
    conv.SetExceptionCallBack(&ExceptionLog::On, &log);
    std::vector<unsigned char> body(100, 1);
    SP_FRAME_INFO frame = {};
    frame.frameType = 1;
    frame.frameSubType = 0;
    frame.encodeType = 9; // MPEG-2
    frame.frameBody = body.data();
    frame.frameBodyLen = 100;
    // A null path is accepted at this point, so the refusals below come from the codecs and not
    // from a failed setup.
    ASSERT_EQ(conv.CreateContxt(nullptr, 0), 0);
    int length = 0;
    EXPECT_EQ(conv.StreamConv(nullptr, length, &frame), 2);
    frame.frameSubType = 1;
    frame.frameType = 2;
    frame.encodeType = 8; // G.729
    EXPECT_EQ(conv.StreamConv(nullptr, length, &frame), 2);
    // Each refused frame calls back once, with the same code 2 that StreamConv returns, whether it
    // is a picture or a sound.
    EXPECT_EQ(log.codes, std::vector<int>({2, 2}));
    // A null frame is answered with -1, which a caller can tell apart from a refused codec.
    EXPECT_EQ(conv.StreamConv(nullptr, length, nullptr), -1);
}

// Bytes that reach no route are reported, not lost in silence.
TEST(StreamConv, OutputWithoutARouteIsAWriteFailure)
{
    std::vector<unsigned char> body(100, 1);
    SP_FRAME_INFO frame = {};
    frame.frameType = 1;
    frame.encodeType = 2;
    frame.frameBody = body.data();
    frame.frameBodyLen = 100;
    frame.frameRate = 25;
    CKAVStreamConv kav(11);
    // Creating the context without a route succeeds. The loss is reported by the first call that
    // has bytes to deliver.
    ASSERT_EQ(kav.CreateContxt(nullptr, 0), 0);
    int length = 0;
    EXPECT_EQ(kav.StreamConv(nullptr, length, &frame), 7);
    frame.frameType = 5; // not a video or audio frame: skipped
    // A skipped frame produces no bytes and answers 0 even after the earlier failure, so a 0 here
    // does not mean that the output has recovered.
    EXPECT_EQ(kav.StreamConv(nullptr, length, &frame), 0);
    frame.frameType = 2;
    frame.encodeType = 14;
    EXPECT_EQ(kav.StreamConv(nullptr, length, &frame), 7); // the failure stays

    const std::string path = Out("conv_frames.kav");
    // The same kind of converter with a real path accepts a picture like the one above, so the 7
    // came from the lack of a route and not from the frame.
    CKAVStreamConv file(11);
    ASSERT_EQ(file.CreateContxt(const_cast<char*>(path.c_str()), 0), 0);
    frame.frameType = 1;
    EXPECT_EQ(file.StreamConv(nullptr, length, &frame), 0);
    EXPECT_EQ(file.EndInput(), 0);
    // The sizes add up to 148 bytes for a single picture of 100, so the file holds nothing beyond
    // the frame and its fixed parts.
    EXPECT_EQ(MediaTools::ReadFile(path).size(), 24u + 8 + 8 + 100 + 8); // header, image and checksum headers, tail
}

TEST(StreamConv, FrameDatesBefore2000GiveNoWallClock)
{
    // The first date is well formed but an hour before 2000 begins. The second has the year 2000
    // with month and day 0, so the year alone does not make a date valid.
    const SP_TIME dates[] = {{1999, 12, 31, 23, 0, 0, 0}, {2000, 0, 0, 0, 5, 0, 0}};
    for (const SP_TIME& t : dates)
        EXPECT_EQ(FrameUtcTime(t), 0u);
    const SP_TIME valid = {2016, 3, 5, 10, 20, 30, 0};
    // struct tm counts years from 1900 and months from 0, so 116 and 2 mean March 2016. With
    // tm_isdst at -1, mktime works out summer time itself, and the test holds in any time zone
    // because both sides read the date as local time.
    struct tm local = {};
    local.tm_year = 116, local.tm_mon = 2, local.tm_mday = 5, local.tm_hour = 10, local.tm_min = 20,
    local.tm_sec = 30, local.tm_isdst = -1;
    EXPECT_EQ(FrameUtcTime(valid), static_cast<uint32_t>(std::mktime(&local)));
}

TEST(PSStreamConv, StreamRouteCarriesVideoAndConvertedAudio)
{
    Frames& source = H264Alaw();
    ASSERT_FALSE(source.pulled.empty()) << "ffmpeg or the parser gave no fixture";
    std::vector<unsigned char> stream;
    // A lambda without captures converts to the plain function pointer the route needs, so the
    // target vector has to travel in user.
    SCStreamRoute route = {[](unsigned char* data, int length, void* user) {
                               auto* out = static_cast<std::vector<unsigned char>*>(user);
                               out->insert(out->end(), data, data + length);
                           },
                           &stream};
    CPSStreamConv conv(21); // the maker's form carries AAC
    ASSERT_EQ(conv.CreateContxt(&route, 0), 0);
    for (SP_FRAME_INFO& frame : source.Records()) {
        int length = 0;
        // EndInput is not called in this test. The stream is compared as it stands after the last
        // frame, so every picture must already have reached the route.
        ASSERT_EQ(conv.StreamConv(nullptr, length, &frame), 0);
    }
    const std::string path = Out("conv_h264_aac.mpg");
    MediaTools::WriteFile(path, stream.data(), stream.size());
    // The order in which ffprobe lists the two streams does not matter here, so the names are
    // sorted. -f mpeg sets the format instead of leaving it to be guessed.
    EXPECT_EQ(MediaTools::RunOutput("ffprobe -v error -f mpeg -show_entries stream=codec_name -of csv=p=0 " +
                                    MediaTools::Quote(path) + " | sort | tr '\\n' ' '"),
              "aac h264 ");
    EXPECT_EQ(MediaTools::FrameMd5("-f mpeg -i " + MediaTools::Quote(path), "0:v:0"),
              MediaTools::FrameMd5("-i " + MediaTools::Quote(source.path), "0:v:0"));

    CPSStreamConv none(4);
    // The route is good, so the refusal comes from the form alone and arrives at setup, before any
    // frame is handed over.
    EXPECT_EQ(none.CreateContxt(&route, 0), -1); // no writer for this form
}
