// Transport streams made by ffmpeg, read back through a stream handle and
// compared with what ffprobe reads from the same file.
#include "MediaFixture.h"

#include "Infra/ConsoleLog.h"
#include "Infra/PrintLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <random>

namespace ParserTest {
namespace {

const int kTS = 12;

// Our frames of one kind against ffprobe's packets of that kind: count,
// bytes, key flags and time stamps (ours are whole milliseconds of the
// 90 kHz PTS, truncated).
// ffprobe's H.265 parser hands a zero byte that ends one PES to the next
// packet (as the first byte of a 4-byte start code); our frames are the PES
// payloads as written, so H.265 sizes may differ by that byte.
void ExpectSameFrames(const std::vector<PulledFrame>& ours, const std::vector<ProbePacket>& theirs, bool checkKey,
                      double sizeSlack = 0)
{
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_NEAR(static_cast<double>(ours[i].data.size()), static_cast<double>(theirs[i].size), sizeSlack);
        if (checkKey) {
            EXPECT_EQ(ours[i].info.frameSubType == 0, theirs[i].key);
        }
        if (theirs[i].hasPts) {
            EXPECT_NEAR(ours[i].info.timeStamp, theirs[i].pts * 1000.0, 1.0);
        }
    }
}

struct TsCase {
    const char* name;
    const char* args;
    int videoEncode; // 0: no video
    int audioEncode; // 0: no audio
    int width;
};

class TsFfmpeg : public ::testing::TestWithParam<TsCase> {};

// Video frames are the PES payloads ffmpeg wrote (one picture each); audio
// frames are ffprobe's packets, whether each PES holds one (pes_payload_size
// 0) or several (ffmpeg's default), each with its own stamp. Flushing at the
// end delivers the last frame of every stream, so no stream comes out short.
TEST_P(TsFfmpeg, FramesMatchProbe)
{
    const TsCase& c = GetParam();
    const std::string path = MakeMedia(c.name, c.args);
    ASSERT_FALSE(path.empty()) << "ffmpeg could not make " << c.name;
    const Bytes bytes = ReadAll(path);
    const std::vector<ProbePacket> probe = Probe(path);
    for (size_t chunk : {size_t(1000), size_t(65536)}) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        const std::vector<PulledFrame> frames = StreamPass(kTS, bytes, chunk);
        std::vector<PulledFrame> video = OfFrameType(frames, 1);
        std::vector<PulledFrame> audio = OfFrameType(frames, 2);
        std::vector<ProbePacket> probeVideo = OfType(probe, "video");
        std::vector<ProbePacket> probeAudio = OfType(probe, "audio");
        if (c.videoEncode) {
            ExpectSameFrames(video, probeVideo, true, c.videoEncode == 12 ? 1.0 : 0.0);
            for (const PulledFrame& f : video) {
                EXPECT_EQ(f.info.encodeType, c.videoEncode);
                EXPECT_EQ(f.info.width, c.width);
                EXPECT_EQ(f.info.streamType, kTS);
            }
        }
        if (c.audioEncode) {
            ExpectSameFrames(audio, probeAudio, false);
            for (const PulledFrame& f : audio)
                EXPECT_EQ(f.info.encodeType, c.audioEncode);
        }
    }
}

// MPEG-4 part 2 at 30 pictures a second: the layer header states no fixed
// rate, so the rate comes from the stamps, as ffprobe's does.
TEST(TsStream, Mpeg4RateComesFromTheStamps)
{
    const std::string path = MakeMedia("mpeg4_30fps.ts", "-f lavfi -i testsrc=size=320x240:rate=30 -t 2 "
                                                       "-c:v mpeg4 -r 30 -f mpegts");
    ASSERT_FALSE(path.empty());
    FILE* pipe = ::popen(("ffprobe -v error -select_streams v -show_entries stream=r_frame_rate -of csv=p=0 '" + path +
                          "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof(line), pipe), nullptr);
    ::pclose(pipe);
    ASSERT_EQ(std::string(line).substr(0, 4), "30/1");
    const std::vector<PulledFrame> video = OfFrameType(StreamPass(kTS, ReadAll(path), 4096), 1);
    ASSERT_GE(video.size(), 59u);
    for (const PulledFrame& f : video)
        EXPECT_EQ(f.info.frameRate, 30);
}

const char kVideo[] = "-f lavfi -i testsrc=size=320x240:rate=25 -t 2 ";
const char kBoth[] = "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 -t 2 ";

const std::string H264Aac = std::string(kBoth) + "-c:v libx264 -g 25 -sc_threshold 0 -bf 2 -c:a aac -pes_payload_size 0 -f mpegts";
const std::string H265Mp2 = std::string(kBoth) + "-c:v libx265 -x265-params log-level=none:keyint=25:scenecut=0 -c:a mp2 -pes_payload_size 0 -f mpegts";
const std::string Mpeg2 = std::string(kVideo) + "-c:v mpeg2video -g 12 -bf 2 -f mpegts";
// ffmpeg's defaults put several audio frames in one PES packet.
const std::string H264AacDefault = std::string(kBoth) + "-c:v libx264 -g 25 -c:a aac -f mpegts";
const std::string H264Mp3Default = std::string(kBoth) + "-c:v libx264 -g 25 -c:a libmp3lame -f mpegts";

INSTANTIATE_TEST_SUITE_P(Codecs, TsFfmpeg,
                         ::testing::Values(TsCase{"h264_aac.ts", H264Aac.c_str(), 4, 26, 320},
                                           TsCase{"h265_mp2.ts", H265Mp2.c_str(), 12, 31, 320},
                                           TsCase{"mpeg2.ts", Mpeg2.c_str(), 9, 0, 320},
                                           TsCase{"h264_aac_default.ts", H264AacDefault.c_str(), 4, 26, 320},
                                           TsCase{"h264_mp3_default.ts", H264Mp3Default.c_str(), 4, 31, 320}),
                         [](const ::testing::TestParamInfo<TsCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == '.')
                                     ch = '_';
                             return name;
                         });

// AAC frames keep their 7-byte ADTS header, whose rate and channels the
// frame reports.
TEST(TsStream, AacFramesCarryAdtsFormat)
{
    const std::string path = MakeMedia("h264_aac.ts", H264Aac);
    ASSERT_FALSE(path.empty());
    const std::vector<PulledFrame> audio = OfFrameType(StreamPass(kTS, ReadAll(path), 4096), 2);
    ASSERT_FALSE(audio.empty());
    for (const PulledFrame& f : audio) {
        ASSERT_GE(f.data.size(), 7u);
        EXPECT_EQ(f.data[0], 0xFF);
        EXPECT_EQ(f.data[1] & 0xF0, 0xF0);
        EXPECT_EQ(f.info.samplesPerSec, 48000);
        EXPECT_EQ(f.info.channels, 1);
    }
}

// MPEG audio frames report the rate and channels of their own header.
TEST(TsStream, MpegAudioFramesCarryTheirFormat)
{
    const std::string path = MakeMedia("h265_mp2.ts", H265Mp2);
    ASSERT_FALSE(path.empty());
    const std::vector<PulledFrame> audio = OfFrameType(StreamPass(kTS, ReadAll(path), 4096), 2);
    ASSERT_FALSE(audio.empty());
    for (const PulledFrame& f : audio) {
        EXPECT_EQ(f.info.encodeType, 31);
        EXPECT_EQ(f.info.samplesPerSec, 48000);
        EXPECT_EQ(f.info.channels, 1);
    }
}

// Bytes that are no transport stream in front of one: whatever the push
// size, the stream is recognised as a transport stream and every picture
// comes out (raw H.264/H.265 statistics gathered again at each push used to
// win when the pushes were small).
TEST(TsStream, JunkInFrontDetectedTheSameForEveryPushSize)
{
    std::mt19937 rng(7);
    Bytes junk(3000);
    for (unsigned char& b : junk)
        b = static_cast<unsigned char>(rng() % 0x47); // no sync byte, no start code run
    for (const std::string& args : {H264Aac, H265Mp2}) {
        const std::string name = args == H264Aac ? "h264_aac.ts" : "h265_mp2.ts";
        const std::string path = MakeMedia(name, args);
        ASSERT_FALSE(path.empty());
        Bytes bytes = junk;
        const Bytes ts = ReadAll(path);
        bytes.insert(bytes.end(), ts.begin(), ts.end());
        const size_t pictures = OfType(Probe(path), "video").size();
        for (size_t block : {size_t(1), size_t(188), size_t(1000), size_t(4096), bytes.size()}) {
            SCOPED_TRACE(name + " in blocks of " + std::to_string(block));
            const intptr_t handle = SP_CreateStreamParser(0);
            std::vector<PulledFrame> frames = PushInChunks(handle, bytes, {block});
            SP_FlushBuffer(handle);
            PullAll(handle, frames);
            int type = 0;
            SP_GetStreamType(handle, &type);
            SP_Destroy(handle);
            EXPECT_EQ(type, kTS);
            EXPECT_EQ(OfFrameType(frames, 1).size(), pictures);
        }
    }
}

// One thread pushes a transport stream into a handle while another pulls
// frames and reads their bytes: calls on one handle run one at a time, so no
// frame is read from a window a push is moving or freeing (run under the
// address and thread sanitizers). A pulled frame's bytes live until the
// next push, so the puller reads them before the pusher may push again.
TEST(TsStream, CallsOnOneHandleFromTwoThreads)
{
    const std::string path = MakeMedia("h264_aac.ts", H264Aac);
    ASSERT_FALSE(path.empty());
    const Bytes bytes = ReadAll(path);
    const intptr_t handle = SP_CreateStreamParserEx(kTS, 0);
    ASSERT_NE(handle, 0);
    std::atomic<bool> done{false};
    std::atomic<long> pulled{0};
    std::mutex frameLifetime;
    std::thread puller([&] {
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        unsigned sum = 0;
        while (!done) {
            std::lock_guard<std::mutex> reading(frameLifetime);
            if (SP_GetOneFrameEx(handle, &frame, &ext) != 0)
                continue;
            for (uint32_t i = 0; frame.frameData && i < frame.frameDataLen; ++i)
                sum += frame.frameData[i];
            ++pulled;
        }
        EXPECT_GE(sum, 0u);
    });
    for (int round = 0; round < 3; ++round) {
        for (size_t off = 0; off < bytes.size(); off += 4096) {
            Bytes block(bytes.begin() + static_cast<long>(off),
                        bytes.begin() + static_cast<long>(std::min(bytes.size(), off + 4096)));
            const long before = pulled;
            {
                std::lock_guard<std::mutex> pushing(frameLifetime);
                SP_ParseData(handle, block.data(), static_cast<int>(block.size()));
            }
            // Give the puller a chance at this push's frames while the next
            // push may already come.
            for (int spin = 0; spin < 200 && pulled == before; ++spin)
                std::this_thread::yield();
        }
    }
    // On a loaded machine the puller may not have run at all yet; the last
    // push's frames stay queued for it.
    for (int waited = 0; waited < 10000 && pulled == 0; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    done = true;
    puller.join();
    SP_Destroy(handle);
    EXPECT_GT(pulled.load(), 0);
}

std::mutex g_logLock;
std::string g_log;
bool CollectLog(const char* line)
{
    std::lock_guard<std::mutex> guard(g_logLock);
    g_log += line;
    return true;
}

// Video PES packets of unbounded length (0) are legal in a transport
// stream and are not reported; a stated length the payload misses is.
TEST(TsStream, ZeroVideoPesLengthIsNotAnError)
{
    const std::string path = MakeMedia("h264_aac.ts", H264Aac);
    ASSERT_FALSE(path.empty());
    Bytes bytes = ReadAll(path);
    {
        std::lock_guard<std::mutex> guard(g_logLock);
        g_log.clear();
    }
    Velkor::Infra::attachPrint(Velkor::Infra::PrintHookProc(&CollectLog));
    StreamPass(kTS, bytes, 4096);
    // The audio PES lengths are stated: shorten the first one's payload by
    // making its length one byte larger than written.
    for (size_t i = 0; i + 188 <= bytes.size(); i += 188) {
        const unsigned char* p = &bytes[i];
        const int pid = ((p[1] & 0x1F) << 8) | p[2];
        const size_t payload = i + 4 + ((p[3] & 0x20) ? 1 + p[4] : 0);
        if ((p[1] & 0x40) && pid == 0x101 && payload + 6 <= i + 188 && bytes[payload] == 0 &&
            bytes[payload + 1] == 0 && bytes[payload + 2] == 1) {
            bytes[payload + 5] = static_cast<unsigned char>(bytes[payload + 5] + 1);
            break;
        }
    }
    std::string clean;
    {
        std::lock_guard<std::mutex> guard(g_logLock);
        clean = g_log;
        g_log.clear();
    }
    StreamPass(kTS, bytes, 4096);
    Velkor::Infra::detachPrint(Velkor::Infra::PrintHookProc(&CollectLog));
    EXPECT_EQ(clean.find("TS PES error len"), std::string::npos) << clean.substr(0, 400);
    std::lock_guard<std::mutex> guard(g_logLock);
    EXPECT_NE(g_log.find("TS PES error len"), std::string::npos);
}

// A jump lands inside a packet: a cleared handle given bytes from any offset
// (as a player seeking in a file gives it) writes nothing at the default
// level while it finds the packets again. A packet cut where the stream was
// already in sync is damage, and is still warned of.
TEST(TsStream, ASeeksLandingIsQuietAndDamageIsNot)
{
    if (Velkor::Infra::consoleLogLevel() != 3)
        GTEST_SKIP() << "judged at the console's default level";
    const std::string path = MakeMedia("h264_aac.ts", H264Aac);
    ASSERT_FALSE(path.empty());
    const Bytes bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 50000u);
    const size_t landings[] = {0, 37, 4096 * 3 + 101, bytes.size() / 2 + 77, bytes.size() / 3 + 187,
                               bytes.size() - 9000 + 5};
    testing::internal::CaptureStderr();
    const intptr_t h = SP_CreateStreamParserEx(kTS, 0);
    size_t frames = 0;
    for (size_t at : landings) {
        SP_ClearBuffer(h);
        const Bytes rest(bytes.begin() + static_cast<long>(at), bytes.end());
        frames += PushInChunks(h, Bytes(rest.begin(), rest.begin() + static_cast<long>(std::min<size_t>(
                                                                              rest.size(), 9000))),
                               {4096})
                      .size();
    }
    SP_Destroy(h);
    const std::string landed = testing::internal::GetCapturedStderr();
    EXPECT_GT(frames, 10u);
    EXPECT_EQ(landed, "");

    // A packet halved in the middle of the stream, with no jump announced.
    Bytes damaged = bytes;
    const size_t cut = (bytes.size() / 2 / 188) * 188 + 60;
    damaged.erase(damaged.begin() + static_cast<long>(cut), damaged.begin() + static_cast<long>(cut + 90));
    testing::internal::CaptureStderr();
    StreamPass(kTS, damaged, 4096);
    const std::string warned = testing::internal::GetCapturedStderr();
    EXPECT_NE(warned.find("Ts Packet is not full"), std::string::npos) << warned.substr(0, 400);
}

// Offsets of the packets of one PID that do not begin a PES packet.
std::vector<size_t> ContinuationPackets(const Bytes& ts, int pid)
{
    std::vector<size_t> at;
    for (size_t i = 0; i + 188 <= ts.size(); i += 188) {
        const int p = ((ts[i + 1] & 0x1F) << 8) | ts[i + 2];
        if (ts[i] == 0x47 && p == pid && !(ts[i + 1] & 0x40) && (ts[i + 3] & 0x10))
            at.push_back(i);
    }
    return at;
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// The file through a fresh handle, or through one that read its first
// bytes, was cleared and was then given the file from `landing` on (a seek).
std::vector<PulledFrame> TsPass(const Bytes& bytes, size_t landing)
{
    const intptr_t h = SP_CreateStreamParserEx(kTS, 0);
    std::vector<PulledFrame> frames;
    if (landing > 0) {
        PushInChunks(h, Bytes(bytes.begin(), bytes.begin() + 20000), {4096});
        SP_ClearBuffer(h);
    }
    frames = PushInChunks(h, Bytes(bytes.begin() + static_cast<long>(landing), bytes.end()), {4096});
    SP_FlushBuffer(h);
    PullAll(h, frames);
    SP_Destroy(h);
    return frames;
}

// A video packet taken out of the middle of the stream, sent twice, or
// with its counter changed, as ffprobe tells: the loss marks the frame it
// falls in and is warned of once; the one repeat the standard allows is
// dropped and tells nothing; a changed counter is damage too (the bytes
// are all there, but nothing says they are right). A clean stream tells
// nothing and marks nothing. The same after a seek's landing.
TEST(TsStream, LostRepeatedAndChangedPacketsAreToldAndMarkTheirFrame)
{
    if (Velkor::Infra::consoleLogLevel() != 3)
        GTEST_SKIP() << "judged at the console's default level";
    const std::string path = MakeMedia("h264_aac.ts", H264Aac);
    ASSERT_FALSE(path.empty());
    const Bytes clean = ReadAll(path);
    const std::vector<size_t> video = ContinuationPackets(clean, 0x100);
    ASSERT_GT(video.size(), 30u);
    const size_t at = video[video.size() * 2 / 3];
    enum Kind { kRemoved, kRepeated, kCounterChanged };
    const struct {
        const char* name;
        Kind kind;
    } damages[] = {{"removed", kRemoved}, {"repeated", kRepeated}, {"counter changed", kCounterChanged}};
    for (size_t landing : {size_t(0), clean.size() / 3 + 77}) {
        testing::internal::CaptureStderr();
        const std::vector<PulledFrame> reference = TsPass(clean, landing);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "clean, landing " << landing;
        ASSERT_GT(OfFrameType(reference, 1).size(), 20u);
        for (const PulledFrame& f : reference)
            ASSERT_EQ(f.info.frameStatus, static_cast<uint32_t>(SP_FRAME_STATUS_OK));
        for (const auto& damage : damages) {
            SCOPED_TRACE(std::string(damage.name) + ", landing " + std::to_string(landing));
            Bytes bytes = clean;
            const long from = static_cast<long>(at);
            if (damage.kind == kRemoved)
                bytes.erase(bytes.begin() + from, bytes.begin() + from + 188);
            else if (damage.kind == kRepeated)
                bytes.insert(bytes.begin() + from + 188, clean.begin() + from, clean.begin() + from + 188);
            else
                bytes[at + 3] = static_cast<unsigned char>((bytes[at + 3] & 0xF0) | ((bytes[at + 3] + 5) & 0x0F));
            testing::internal::CaptureStderr();
            const std::vector<PulledFrame> frames = TsPass(bytes, landing);
            const std::string told = testing::internal::GetCapturedStderr();
            ASSERT_EQ(frames.size(), reference.size());
            size_t marked = 0;
            for (size_t i = 0; i < frames.size(); ++i) {
                const bool lost = frames[i].info.frameStatus == static_cast<uint32_t>(SP_FRAME_STATUS_PACKET_LOST);
                EXPECT_TRUE(lost || frames[i].info.frameStatus == static_cast<uint32_t>(SP_FRAME_STATUS_OK));
                if (!lost) {
                    EXPECT_EQ(frames[i].data, reference[i].data) << "frame " << i;
                    continue;
                }
                ++marked;
                EXPECT_EQ(frames[i].info.frameType, 1u);
                if (damage.kind == kRemoved) {
                    EXPECT_EQ(frames[i].data.size() + 184, reference[i].data.size()) << "frame " << i;
                }
            }
            if (damage.kind == kRepeated) {
                EXPECT_EQ(marked, 0u);
                EXPECT_EQ(told, "");
            } else {
                EXPECT_EQ(marked, 1u);
                EXPECT_EQ(Lines(told), 1u) << told;
                EXPECT_NE(told.find("Ts PID 256 lost packets"), std::string::npos) << told;
            }
        }
    }
}

// A file read from its first byte whose first packets are cut: the frames
// before the next program tables are lost, and that is told (a landing
// after a clear starts anywhere and is quiet, as above).
TEST(TsStream, DamageAtTheStartOfAFileIsTold)
{
    if (Velkor::Infra::consoleLogLevel() != 3)
        GTEST_SKIP() << "judged at the console's default level";
    const std::string path = MakeMedia("h264_aac.ts", H264Aac);
    ASSERT_FALSE(path.empty());
    const Bytes clean = ReadAll(path);
    for (size_t cut : {size_t(4 * 188), size_t(4 * 188 - 100)}) {
        SCOPED_TRACE("first " + std::to_string(cut) + " bytes cut");
        const Bytes bytes(clean.begin() + static_cast<long>(cut), clean.end());
        testing::internal::CaptureStderr();
        const std::vector<PulledFrame> frames = StreamPass(kTS, bytes, 4096);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_LT(OfFrameType(frames, 1).size(), OfFrameType(StreamPass(kTS, clean, 4096), 1).size());
        const size_t first = told.find("Ts stream starts damaged");
        EXPECT_NE(first, std::string::npos) << told;
        EXPECT_EQ(told.find("Ts stream starts damaged", first + 1), std::string::npos) << "told once: " << told;
    }
}

} // namespace
} // namespace ParserTest
