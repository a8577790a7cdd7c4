// Recording through a port's exported functions, with streams made by ffmpeg
// and the files checked by ffprobe and ffmpeg.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

#include "../audio/AlsaFileDevice.h"
#include "../video/VideoTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "RecordTestSupport.h"
#include "StreamParser/StreamParserApi.h"
#include "play/PlayRecordApi.h"
#include "record/Mpeg4Encoder.h"
#include "record/SegmentRecorder.h"

using namespace playtest;
using recordtest::Bytes;
using recordtest::ReadAll;
using recordtest::TestDir;

namespace {

// H.264 access units made by ffmpeg at one size, a key picture every `gop`.
std::vector<Bytes> Units(int width, int height, int gop, double seconds, std::string* path = nullptr)
{
    std::ostringstream name, args;
    name << "record_" << width << "x" << height << "_g" << gop << "_" << seconds << ".264";
    args << "-f lavfi -i testsrc=size=" << width << "x" << height << ":rate=25 -t " << seconds
         << " -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g " << gop << " -bf 0 -f h264";
    const std::string made = videotest::MakeStream(name.str(), args.str());
    if (path) *path = made;
    return videotest::SplitAccessUnits(videotest::ReadFile(made), AV_CODEC_ID_H264);
}

// 40 ms blocks of G.711 A-law from ffmpeg's sine.
std::vector<Bytes> AlawBlocks()
{
    const std::string path = videotest::MakeStream(
        "record_sine.alaw", "-f lavfi -i sine=frequency=440:sample_rate=8000 -t 4 -ac 1 -c:a pcm_alaw -f alaw");
    const Bytes all = videotest::ReadFile(path);
    std::vector<Bytes> blocks;
    for (size_t at = 0; at + 320 <= all.size(); at += 320) blocks.emplace_back(all.begin() + at, all.begin() + at + 320);
    return blocks;
}

struct QxavStream {
    Bytes bytes;
    std::vector<Bytes> frames;  // each frame's bytes, in stream order
    std::vector<bool> key;      // video key frame
};

// Video (with one A-law block after each picture when `audio`), sequence
// numbers going on from `firstSeq`.
void AppendQxav(QxavStream& s, const std::vector<Bytes>& units, int gop, int width, int height, bool audio,
                uint32_t firstSeq)
{
    static const std::vector<Bytes> alaw = AlawBlocks();
    for (size_t i = 0; i < units.size(); ++i) {
        ParserTest::QxavFrame f;
        const bool key = i % static_cast<size_t>(gop) == 0;
        f.type = key ? 0xFD : 0xFC;
        f.seq = firstSeq + static_cast<uint32_t>(i);
        f.timeStamp = static_cast<uint16_t>(f.seq * 40);
        f.packedTime = ParserTest::PackTime(2024, 3, 1, 12, 0, static_cast<int>(f.seq / 25 % 60));
        if (key)
            f.heads = ParserTest::Concat({ParserTest::HeadSize(2, static_cast<uint16_t>(width),
                                                               static_cast<uint16_t>(height)),
                                          ParserTest::HeadVideo(2, 25)});
        f.body = units[i];
        s.frames.push_back(ParserTest::BuildFrame(f));
        s.key.push_back(key);
        if (audio && f.seq - 1 < alaw.size()) {
            ParserTest::QxavFrame a;
            a.type = 0xF0;
            a.seq = f.seq;
            a.packedTime = f.packedTime;
            a.heads = ParserTest::HeadAudio(1, 14, 2);
            a.body = alaw[f.seq - 1];
            s.frames.push_back(ParserTest::BuildFrame(a));
            s.key.push_back(false);
        }
    }
    s.bytes.clear();
    for (const Bytes& f : s.frames) s.bytes.insert(s.bytes.end(), f.begin(), f.end());
}

std::atomic<int> g_demuxFrames{0};
void CountDemux(int, char*, int, DEMUX_INFO*, DEMUX_FRAME_DATA*, void*) { ++g_demuxFrames; }

// A port fed at full speed without a window; every frame it deals is counted.
struct RecordPort {
    int port = -1;
    Received received;
    RecordPort()
    {
        unsigned int p = 0;
        EXPECT_EQ(PLAY_GetFreePort(&p), 1);
        port = static_cast<int>(p);
        EXPECT_EQ(PLAY_SetStreamOpenMode(port, 1), 1);
        EXPECT_EQ(PLAY_OpenStream(port, nullptr, 0, 8 * 1024 * 1024), 1);
        EXPECT_EQ(PLAY_SetFileEndCallBack(port, &OnFileEnd, &received), 1);
        EXPECT_EQ(PLAY_SetDemuxCallBack(port, &CountDemux, nullptr), 1);
        EXPECT_EQ(PLAY_Play(port, nullptr), 1);
    }
    // Pushes everything and waits until the port has dealt with it.
    void PushAndFinish(const Bytes& bytes, size_t block = 4096)
    {
        ASSERT_TRUE(PushAll(port, bytes, block));
        ASSERT_EQ(PLAY_Flush(port), 1);
        ASSERT_TRUE(received.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));
    }
    ~RecordPort()
    {
        PLAY_Stop(port);
        PLAY_CloseStream(port);
    }
};

std::string Probe(const std::string& path, const std::string& what)
{
    return videotest::RunCommand("ffprobe -v error " + what + " -of csv=p=0 '" + path + "'");
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

struct DataReports {
    std::mutex lock;
    std::vector<long long> positions;
    std::vector<int> lengths;
    int stopPort = -1;  // stops its own record on the first report
};

void OnRecordData(int port, unsigned char*, int length, long long position, void* user)
{
    auto* r = static_cast<DataReports*>(user);
    {
        std::lock_guard<std::mutex> guard(r->lock);
        r->positions.push_back(position);
        r->lengths.push_back(length);
    }
    if (r->stopPort == port) {
        EXPECT_EQ(PLAY_StopDataRecord(port), 1);
    }
}

}  // namespace

// Type 0 keeps the frames from the first key frame on as they came, and
// reports each write at the byte count before it.
TEST(RecordPort, RawRecordKeepsTheFramesFromTheFirstKeyFrame)
{
    const std::string dir = TestDir("port_raw");
    QxavStream s;
    AppendQxav(s, Units(352, 288, 10, 1), 10, 352, 288, true, 1);
    // Two predicted pictures ahead of the first key frame are left out.
    std::vector<Bytes> early(2, Bytes(50, 0x11));
    ParserTest::QxavFrame p;
    Bytes head;
    for (int i = 0; i < 2; ++i) {
        p.type = 0xFC;
        p.seq = 1000 + static_cast<uint32_t>(i);
        p.body = early[static_cast<size_t>(i)];
        const Bytes f = ParserTest::BuildFrame(p);
        head.insert(head.end(), f.begin(), f.end());
    }
    Bytes all = head;
    all.insert(all.end(), s.bytes.begin(), s.bytes.end());

    RecordPort port;
    DataReports reports;
    std::string path = dir + "/sub/raw.kav";
    ASSERT_EQ(PLAY_StartDataRecordEx(port.port, &path[0], 0, reinterpret_cast<void*>(&OnRecordData), &reports), 1);
    port.PushAndFinish(all, 1000);
    EXPECT_EQ(PLAY_StopDataRecord(port.port), 1);
    EXPECT_EQ(ReadAll(path), s.bytes);
    {
        // Not held across the calls below: the record callback takes it
        // under the port's and the recorder's locks.
        std::lock_guard<std::mutex> guard(reports.lock);
        ASSERT_EQ(reports.lengths.size(), s.frames.size());
        long long at = 0;
        for (size_t i = 0; i < s.frames.size(); ++i) {
            EXPECT_EQ(reports.positions[i], at);
            EXPECT_EQ(reports.lengths[i], static_cast<int>(s.frames[i].size()));
            at += reports.lengths[i];
        }
    }
    std::string bad = dir + "/bad.kav";
    EXPECT_EQ(PLAY_StartDataRecord(port.port, &bad[0], 5), 0);
    EXPECT_EQ(PLAY_WriteData(port.port, reinterpret_cast<char*>(all.data()), 10), 0);  // not type 3
}

// A transport stream is recorded as the blocks pushed, from the block in
// which the stream source first finds a frame of it on.
TEST(RecordPort, RawRecordOfATransportStreamIsThePushedBlocks)
{
    const std::string dir = TestDir("port_raw_ts");
    const std::string ts = videotest::MakeStream(
        "record_h264_alaw.ts", "-f lavfi -i testsrc=size=352x288:rate=25 -f lavfi -i sine=sample_rate=8000 -t 2 "
                               "-pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 25 -bf 0 -c:a pcm_alaw -ac 1 "
                               "-f mpegts");
    const Bytes bytes = videotest::ReadFile(ts);
    ASSERT_FALSE(bytes.empty());
    RecordPort port;
    std::string path = dir + "/raw.ts";
    ASSERT_EQ(PLAY_StartDataRecord(port.port, &path[0], 0), 1);
    port.PushAndFinish(bytes, 4096);
    EXPECT_EQ(PLAY_StopDataRecord(port.port), 1);
    const Bytes file = ReadAll(path);
    ASSERT_GT(file.size(), bytes.size() / 2);
    const size_t skipped = bytes.size() - file.size();
    EXPECT_EQ(skipped % 4096, 0u);
    EXPECT_LE(skipped, 4u * 4096);
    EXPECT_EQ(file, Bytes(bytes.begin() + static_cast<long>(skipped), bytes.end()));
}

// A record-data report that stops its own record ends it cleanly: one
// write reaches the file.
TEST(RecordPort, RawRecordStoppedByItsOwnReport)
{
    const std::string dir = TestDir("port_raw_stop");
    QxavStream s;
    AppendQxav(s, Units(352, 288, 10, 1), 10, 352, 288, true, 1);
    RecordPort port;
    DataReports reports;
    reports.stopPort = port.port;
    std::string path = dir + "/stopped.kav";
    ASSERT_EQ(PLAY_StartDataRecordEx(port.port, &path[0], 0, reinterpret_cast<void*>(&OnRecordData), &reports), 1);
    port.PushAndFinish(s.bytes, 1000);
    std::lock_guard<std::mutex> guard(reports.lock);
    EXPECT_EQ(reports.lengths.size(), 1u);
    EXPECT_EQ(ReadAll(path), s.frames[0]);
}

// Type 2: H.264 and A-law as PCM in an ASF file that ffmpeg reads without a
// complaint, with the source's pictures and the times of a 25 Hz stream.
TEST(RecordPort, AsfRecordReadsBackWithTheSourcePictures)
{
    const std::string dir = TestDir("port_asf");
    std::string source;
    QxavStream s;
    AppendQxav(s, Units(352, 288, 25, 2, &source), 25, 352, 288, true, 1);
    RecordPort port;
    std::string path = dir + "/out.asf";
    ASSERT_EQ(PLAY_StartDataRecord(port.port, &path[0], 2), 1);
    port.PushAndFinish(s.bytes);
    EXPECT_EQ(PLAY_StopDataRecord(port.port), 1);

    EXPECT_EQ(Probe(path, "-show_entries stream=codec_name,width,height,sample_rate"),
              "h264,352,288\npcm_s16le,8000\n");
    const std::vector<std::string> video = Lines(Probe(path, "-select_streams v -show_entries packet=dts_time"));
    ASSERT_EQ(video.size(), 50u);
    EXPECT_EQ(std::stod(video[1]) - std::stod(video[0]), 0.04);
    EXPECT_EQ(videotest::RunCommand("ffmpeg -nostdin -v error -i '" + path + "' -f null - 2>&1"), "");
    EXPECT_EQ(videotest::FrameMd5(path), videotest::FrameMd5(source));
    const std::vector<std::string> audio = Lines(Probe(path, "-select_streams a -show_entries packet=size"));
    EXPECT_EQ(audio.size(), 50u);
}

std::atomic<int> g_convertCalls{0};
std::string g_reopenPath;
void OnConvert(int, int kind, void*, int* reopen, char* name)
{
    ++g_convertCalls;
    EXPECT_EQ(kind, 2);
    *reopen = 1;
    std::strncpy(name, g_reopenPath.c_str(), 511);
}

// Type 1: the AVI conversion goes on in a new file named by the callback when
// the picture size changes; ffprobe reads both.
TEST(RecordPort, AviConversionContinuesInANewFileAtASizeChange)
{
    const std::string dir = TestDir("port_avi");
    QxavStream s;
    AppendQxav(s, Units(352, 288, 25, 1), 25, 352, 288, true, 1);
    AppendQxav(s, Units(176, 144, 25, 1), 25, 176, 144, true, 26);
    RecordPort port;
    std::string first = dir + "/first.avi";
    g_reopenPath = dir + "/second.avi";
    ASSERT_EQ(PLAY_StartAVIConvert(port.port, &first[0], reinterpret_cast<void*>(&OnConvert), nullptr), 1);
    port.PushAndFinish(s.bytes);
    EXPECT_EQ(PLAY_StopAVIConvert(port.port), 1);
    EXPECT_EQ(g_convertCalls.load(), 1);
    EXPECT_EQ(Probe(first, "-show_entries stream=codec_name,width,height,sample_rate"),
              "h264,352,288\npcm_s16le,8000\n");
    EXPECT_EQ(Probe(g_reopenPath, "-select_streams v -show_entries stream=codec_name,width,height"),
              "h264,176,144\n");
    EXPECT_EQ(Lines(Probe(first, "-select_streams v -show_entries packet=size")).size(), 25u);
    EXPECT_EQ(Lines(Probe(g_reopenPath, "-select_streams v -show_entries packet=size")).size(), 25u);
}

// Open type 4: every decoded picture re-encoded as MPEG-4 at the target size
// by the stand-in library; without the library the file is header and tail.
TEST(RecordPort, ResizedAviConversionReencodesAtTheTargetSize)
{
    const std::string dir = TestDir("port_avi_resize");
    QxavStream s;
    AppendQxav(s, Units(352, 288, 10, 1), 10, 352, 288, false, 1);
    {
        RecordPort port;
        std::string path = dir + "/resized.avi";
        ASSERT_EQ(PLAY_StartAVIResizeConvert(port.port, &path[0], 320, 240), 1);
        port.PushAndFinish(s.bytes);
        EXPECT_EQ(PLAY_StopAVIResizeConvert(port.port), 1);
        EXPECT_EQ(Probe(path, "-show_entries stream=codec_name,width,height"), "mpeg4,320,240\n");
        EXPECT_EQ(Lines(Probe(path, "-show_entries packet=size")).size(), 25u);
        EXPECT_EQ(videotest::RunCommand("ffmpeg -nostdin -v error -i '" + path + "' -f null - 2>&1"), "");
    }
}

TEST(RecordPort, ResizedAviConversionWithoutTheEncoderHoldsHeaderAndTail)
{
    const std::string dir = TestDir("port_avi_resize_absent");
    QxavStream s;
    AppendQxav(s, Units(352, 288, 10, 1), 10, 352, 288, false, 1);
    qxplay::CMpeg4Encoder::SetLibraryNameForTest("libqxmpeg4enc_absent.so");
    RecordPort port;
    std::string path = dir + "/empty.avi";
    ASSERT_EQ(PLAY_StartAVIResizeConvert(port.port, &path[0], 320, 240), 1);
    port.PushAndFinish(s.bytes);
    EXPECT_EQ(PLAY_StopAVIResizeConvert(port.port), 1);
    EXPECT_TRUE(Lines(Probe(path, "-show_entries packet=size")).empty());
    const Bytes file = ReadAll(path);
    ASSERT_GT(file.size(), 12u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
}

// Type 3 with the limit lowered: numbered continuation files, each starting
// at a key frame, together holding every frame.
TEST(RecordPort, SegmentRecordContinuesInNumberedFiles)
{
    const std::string dir = TestDir("port_segments");
    QxavStream s;
    AppendQxav(s, Units(352, 288, 10, 2), 10, 352, 288, false, 1);
    qxplay::CSegmentRecorder::SetRotateSizeForTest(8000);
    unsigned int p = 0;
    ASSERT_EQ(PLAY_GetFreePort(&p), 1);
    const int port = static_cast<int>(p);
    ASSERT_EQ(PLAY_OpenStream(port, nullptr, 0, 1024 * 1024), 1);
    std::string path = dir + "/rec/cam.kav";
    ASSERT_EQ(PLAY_StartDataRecord(port, &path[0], 3), 1);
    for (size_t at = 0; at < s.bytes.size(); at += 3000) {
        const int n = static_cast<int>(std::min<size_t>(3000, s.bytes.size() - at));
        ASSERT_EQ(PLAY_WriteData(port, reinterpret_cast<char*>(s.bytes.data() + at), n), 1);
    }
    EXPECT_EQ(PLAY_StopDataRecord(port), 1);
    EXPECT_EQ(PLAY_CloseStream(port), 1);

    Bytes joined;
    std::vector<std::string> names = {path};
    for (int n = 1; recordtest::FileExists(dir + "/rec/cam.part_" + std::to_string(n) + ".kav"); ++n)
        names.push_back(dir + "/rec/cam.part_" + std::to_string(n) + ".kav");
    EXPECT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        const Bytes part = ReadAll(name);
        intptr_t parser = SP_CreateStreamParser(1024);
        SP_ParseData(parser, const_cast<unsigned char*>(part.data()), static_cast<int>(part.size()));
        SP_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof frame);
        ASSERT_EQ(SP_GetOneFrame(parser, &frame), 0) << name;
        EXPECT_EQ(frame.frameType, 1) << name;
        EXPECT_EQ(frame.frameSubType, 0) << name;  // a key frame
        SP_Destroy(parser);
        joined.insert(joined.end(), part.begin(), part.end());
    }
    // The parser holds the last frame back until more data shows where it ends.
    EXPECT_EQ(Bytes(s.bytes.begin(), s.bytes.begin() + static_cast<long>(joined.size())), joined);
    EXPECT_GE(joined.size(), s.bytes.size() - s.frames.back().size());
}

// Ten seconds of pre-record are five slot files; a record started later
// begins with the buffered groups and goes on from the next key frame.
TEST(RecordPort, PrepareRecordBeginsWithTheBufferedGroups)
{
    const std::string dir = TestDir("port_prepare");
    QxavStream s;
    AppendQxav(s, Units(352, 288, 10, 4), 10, 352, 288, false, 1);
    ASSERT_EQ(s.frames.size(), 100u);
    RecordPort port;
    EXPECT_EQ(PLAY_StopPrepareRecord(port.port), 0);
    ASSERT_EQ(PLAY_SetupPrepareTime(port.port, 10, (dir + "/ring/").c_str()), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(recordtest::FileExists(dir + "/ring/" + std::to_string(port.port) + "_" + std::to_string(i) + ".kav"));
    EXPECT_FALSE(recordtest::FileExists(dir + "/ring/" + std::to_string(port.port) + "_5.kav"));

    g_demuxFrames = 0;
    Bytes first;
    for (size_t i = 0; i < 85; ++i) first.insert(first.end(), s.frames[i].begin(), s.frames[i].end());
    ASSERT_TRUE(PushAll(port.port, first, 4096));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (g_demuxFrames.load() < 85 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(g_demuxFrames.load(), 85);
    std::string path = dir + "/prepared.kav";
    ASSERT_EQ(PLAY_StartPrepareRecord(port.port, path.c_str()), 1);
    Bytes rest;
    for (size_t i = 85; i < 100; ++i) rest.insert(rest.end(), s.frames[i].begin(), s.frames[i].end());
    port.PushAndFinish(rest);
    EXPECT_EQ(PLAY_StopPrepareRecord(port.port), 1);

    // Groups 40..84 from the ring (the last one as far as it came), then
    // from the next key frame: 85..89 are predicted pictures the direct
    // writes refuse.
    Bytes expected;
    for (size_t i = 40; i < 85; ++i) expected.insert(expected.end(), s.frames[i].begin(), s.frames[i].end());
    for (size_t i = 90; i < 100; ++i) expected.insert(expected.end(), s.frames[i].begin(), s.frames[i].end());
    EXPECT_EQ(ReadAll(path), expected);
}

struct CaptureBlocks {
    std::mutex lock;
    std::vector<Bytes> blocks;
};
void OnCapture(unsigned char* data, unsigned int length, void* user)
{
    auto* c = static_cast<CaptureBlocks*>(user);
    std::lock_guard<std::mutex> guard(c->lock);
    c->blocks.emplace_back(data, data + length);
}

// The microphone (ALSA's file device here) arrives in 1,280-byte blocks,
// scaled by the capture factor and clipped.
TEST(RecordPort, MicrophoneCaptureDeliversScaledBlocks)
{
    std::vector<int16_t> samples(16000, 20000);
    const std::string in = audiotest::scratchPath("record_capture_in.raw");
    audiotest::WriteFile(in, samples.data(), samples.size() * 2);
    audiotest::useAlsaFileDevice("record_capture", audiotest::scratchPath("record_capture_out.raw"), in);
    EXPECT_EQ(PLAY_SetAudioRecScaling(2.0f), 1);
    float factor = 0;
    EXPECT_EQ(PLAY_GetAudioRecScaling(&factor), 1);
    EXPECT_EQ(factor, 2.0f);
    CaptureBlocks capture;
    ASSERT_EQ(PLAY_OpenAudioRecord(&OnCapture, 16, 8000, 0, 0, &capture), 1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(capture.lock);
            if (capture.blocks.size() >= 2 || std::chrono::steady_clock::now() > until) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(PLAY_CloseAudioRecord(), 1);
    std::lock_guard<std::mutex> guard(capture.lock);
    ASSERT_GE(capture.blocks.size(), 2u);
    ASSERT_EQ(capture.blocks[0].size(), 1280u);
    int16_t first;
    std::memcpy(&first, capture.blocks[0].data(), 2);
    EXPECT_EQ(first, 32767);
}
