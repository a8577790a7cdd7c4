// "StreamToFile" from "UNKNOWN" to "MP4": streams made by ffmpeg (and a
// QXAV stream made by our writer from them) become MP4 files that ffprobe
// and ffmpeg read like the source; the stream-key check.

#include "StreamConvertor/StreamConvertorComponent.h"
#include "StreamConvertor/StreamConvManager.h"

#include "Component/ComPtr.h"
#include "Infra/Error.h"
#include "Infra/Thread.h"

#include "MediaTools.h"
#include "QxavStreams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

using namespace Velkor::StreamConvertor;
using Velkor::Component::TComPtr;

namespace {

const char kSource[] = "-f lavfi -i testsrc2=size=640x360:rate=25 -f lavfi -i sine=r=48000 -t 10 -c:v libx264 -g 50 "
                       "-bf 0 ";

TComPtr<IStreamToFile> Make(const char* source, const char* target)
{
    initStreamConvertorComponentLibrary();
    return Velkor::Component::createComponentObject<IStreamToFile>(source, target, Velkor::Component::ClassID::local,
                                                                   Velkor::Component::ServerInfo::none);
}

// Feeds the bytes in pieces of odd sizes.
bool PutAll(IStreamToFile& object, const MediaTools::Bytes& bytes)
{
    const size_t sizes[] = {7777, 13, 65536, 1001};
    size_t at = 0;
    for (size_t i = 0; at < bytes.size(); ++i) {
        const size_t n = std::min(sizes[i % 4], bytes.size() - at);
        if (!object.put(bytes.data() + at, static_cast<unsigned>(n)))
            return false;
        at += n;
    }
    return true;
}

// Our QXAV writer's stream of an ffmpeg-made TS, split by our parser.
std::string QxavOf(const std::string& tsPath)
{
    const std::string path = MediaTools::FixtureDir("convert") + "/convert_source.qxav";
    MediaTools::MakeOnceWith(path, [&](const std::string& temp) {
        const QxavStreams::Bytes out = QxavStreams::Rewrite(tsPath);
        MediaTools::WriteFile(temp, out.data(), out.size());
        return !out.empty();
    });
    return path;
}

struct SourceCase {
    const char* name;
    std::string (*make)();
    // The file whose pictures the source holds, for ffmpeg to decode: each
    // container is encoded on its own, and two encodings of one picture
    // differ with the encoder's threads, so each is compared with its own.
    std::string (*pictures)();
};

std::string TsSource()
{
    return MediaTools::MakeOnce(MediaTools::FixtureDir("convert") + "/convert_source.ts",
                                MediaTools::Ffmpeg(std::string(kSource) + "-c:a aac -f mpegts {out}"));
}

std::string PsSource()
{
    return MediaTools::MakeOnce(MediaTools::FixtureDir("convert") + "/convert_source.vob",
                                MediaTools::Ffmpeg(std::string(kSource) + "-c:a mp2 -f vob {out}"));
}

std::string QxavSource()
{
    const std::string ts = TsSource();
    return ts.empty() ? ts : QxavOf(ts);
}

class StreamToFileSources : public ::testing::TestWithParam<SourceCase> {};

} // namespace

TEST_P(StreamToFileSources, BecomeMp4sLikeTheSource)
{
    const std::string source = GetParam().make();
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    const std::string out = MediaTools::FixtureDir("convert") + "/stf_" + GetParam().name + ".mp4";
    TComPtr<IStreamToFile> object = Make("UNKNOWN", "MP4");
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->open(out.c_str()));
    const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_TRUE(object->setExtInfo("encryptkey_aes", key, sizeof(key))); // frames without a key check pass
    ASSERT_TRUE(PutAll(*object.get(), MediaTools::ReadFile(source)));
    EXPECT_TRUE(object->close());
    long long files = 0;
    EXPECT_TRUE(object->getParam("filecount", files));
    EXPECT_EQ(files, 1);

    std::istringstream probe(MediaTools::RunOutput(
        "ffprobe -v error -count_frames -select_streams v -show_entries stream=codec_name,nb_read_frames,duration "
        "-of csv=p=0 " + MediaTools::Quote(out)));
    std::string line;
    std::getline(probe, line);
    EXPECT_EQ(line, "h264,10.000000,250");
    EXPECT_EQ(MediaTools::RunOutput(MediaTools::Ffmpeg("-i " + MediaTools::Quote(out) + " -f null - 2>&1")), "");
    EXPECT_EQ(MediaTools::FrameMd5("-i " + MediaTools::Quote(out), "0:v:0"),
              MediaTools::FrameMd5("-i " + MediaTools::Quote(GetParam().pictures()), "0:v:0"));
}

// A minute of ffmpeg's default transport stream, which packs several AAC
// frames into each PES packet, becomes an MP4 whose AAC track holds every
// packet ffprobe reads from the source and lasts as long.
TEST(StreamToFile, TransportStreamKeepsEveryAacFrame)
{
    const std::string source = MediaTools::MakeOnce(
        MediaTools::FixtureDir("convert") + "/convert_minute.ts",
        MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=160x120:rate=25 -f lavfi -i sine=r=44100 -t 60 "
                           "-c:v libx264 -preset ultrafast -g 50 -c:a aac -f mpegts {out}"));
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    const std::string out = MediaTools::FixtureDir("convert") + "/stf_minute.mp4";
    TComPtr<IStreamToFile> object = Make("UNKNOWN", "MP4");
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->open(out.c_str()));
    ASSERT_TRUE(PutAll(*object.get(), MediaTools::ReadFile(source)));
    EXPECT_TRUE(object->close());

    // Packets and the time from the first packet's start to the last one's
    // end (a transport stream's stated duration is only an estimate).
    auto audio = [](const std::string& path) {
        std::istringstream probe(MediaTools::RunOutput("ffprobe -v error -select_streams a -show_entries "
                                                       "packet=pts_time,duration_time -of csv=p=0 " +
                                                       MediaTools::Quote(path)));
        long packets = 0;
        double first = 1e9, end = 0, pts = 0, duration = 0;
        std::string line;
        while (std::getline(probe, line)) {
            if (std::sscanf(line.c_str(), "%lf,%lf", &pts, &duration) != 2)
                continue;
            ++packets;
            first = std::min(first, pts);
            end = std::max(end, pts + duration);
        }
        return std::make_pair(packets, end - first);
    };
    const std::pair<long, double> theirs = audio(source);
    const std::pair<long, double> ours = audio(out);
    ASSERT_GT(theirs.first, 2500);
    EXPECT_EQ(ours.first, theirs.first);
    EXPECT_NEAR(ours.second, theirs.second, 1024.0 / 44100);
}

// A transport stream that lost one video packet on the way keeps every
// picture in the MP4: the frame the loss cut is written as it came (the
// parser marks it), not dropped.
TEST(StreamToFile, APictureALostPacketCutIsKept)
{
    const std::string source = TsSource();
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    MediaTools::Bytes bytes = MediaTools::ReadFile(source);
    size_t lost = 0;
    for (size_t i = bytes.size() / 2 / 188 * 188, video = 0x100; i + 188 <= bytes.size(); i += 188) {
        const size_t pid = static_cast<size_t>(((bytes[i + 1] & 0x1F) << 8) | bytes[i + 2]);
        if (bytes[i] == 0x47 && pid == video && !(bytes[i + 1] & 0x40) && (bytes[i + 3] & 0x10)) {
            lost = i;
            break;
        }
    }
    ASSERT_GT(lost, 0u);
    bytes.erase(bytes.begin() + static_cast<long>(lost), bytes.begin() + static_cast<long>(lost) + 188);
    const std::string out = MediaTools::FixtureDir("convert") + "/stf_lost_packet.mp4";
    TComPtr<IStreamToFile> object = Make("UNKNOWN", "MP4");
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->open(out.c_str()));
    ASSERT_TRUE(PutAll(*object.get(), bytes));
    EXPECT_TRUE(object->close());
    EXPECT_EQ(MediaTools::RunOutput("ffprobe -v error -select_streams v -show_entries stream=nb_frames -of csv=p=0 " +
                                    MediaTools::Quote(out)),
              "250\n");
}

// A-law made AAC keeps its last samples: the encoder's held-back frames and
// the last part frame are written at the end, so ffmpeg decodes at least as
// much sound as the source holds (and no more than the encoder's one frame
// of priming and the padding of the last frame).
TEST(StreamToFile, AlawBecomesAacToItsEnd)
{
    const std::string source = MediaTools::MakeOnce(
        MediaTools::FixtureDir("convert") + "/convert_h264_alaw_mp4.avi",
        MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=160x120:rate=25 -f lavfi -i sine=r=8000:f=500 -t 4 "
                           "-c:v libx264 -preset ultrafast -g 25 -c:a pcm_alaw -f avi {out}"));
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    const std::string out = MediaTools::FixtureDir("convert") + "/stf_alaw.mp4";
    TComPtr<IStreamToFile> object = Make("UNKNOWN", "MP4");
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->open(out.c_str()));
    ASSERT_TRUE(PutAll(*object.get(), MediaTools::ReadFile(source)));
    EXPECT_TRUE(object->close());
    auto decodedBytes = [](const std::string& path) {
        return std::stol(MediaTools::RunOutput("ffmpeg -nostdin -v error -i " + MediaTools::Quote(path) +
                                               " -map 0:a -f s16le - | wc -c"));
    };
    const long theirs = decodedBytes(source);
    const long ours = decodedBytes(out);
    ASSERT_EQ(theirs, 4 * 8000 * 2);
    EXPECT_GE(ours, theirs);
    EXPECT_LT(ours, theirs + 2 * 1024 * 2);
}

INSTANTIATE_TEST_SUITE_P(Sources, StreamToFileSources,
                         ::testing::Values(SourceCase{"ts", &TsSource, &TsSource},
                                           SourceCase{"ps", &PsSource, &PsSource},
                                           SourceCase{"qxav", &QxavSource, &TsSource}),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return info.param.name; });

namespace {

const MediaTools::Bytes kStreamKey = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE,
                                      0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
const uint8_t kSalt[2] = {0x5A, 0xA5};

// The key-check value as the producers of protected streams compute it.
uint32_t KeyCheckByPython(const MediaTools::Bytes& key)
{
    std::string hex;
    for (uint8_t b : key) {
        char two[3];
        std::snprintf(two, sizeof(two), "%02x", b);
        hex += two;
    }
    const std::string script = "import hashlib, zlib; k = bytes.fromhex('" + hex +
                               "'); print(zlib.crc32(hashlib.md5(k).hexdigest().upper().encode() + b'QXAV' + "
                               "bytes([0x5A, 0xA5])))";
    return static_cast<uint32_t>(std::stoul(MediaTools::RunOutput("/usr/bin/python3 -c \"" + script + "\"")));
}

// The TS source's pictures as QXAV frames whose bodies are enciphered with
// AES-128 (ECB, by the openssl tool) after their first 64 bytes, each with
// a key-check head for kStreamKey.
std::string ProtectedQxav()
{
    const std::string path = MediaTools::FixtureDir("convert") + "/convert_protected.qxav";
    MediaTools::MakeOnceWith(path, [](const std::string& temp) {
        const std::string ts = TsSource();
        if (ts.empty())
            return false;
        const MediaTools::Bytes stream =
            QxavStreams::Protect(ts, kStreamKey, KeyCheckByPython(kStreamKey), kSalt[0], kSalt[1]);
        MediaTools::WriteFile(temp, stream.data(), stream.size());
        return !stream.empty();
    });
    return path;
}

struct Codes {
    std::vector<int> seen;
    bool On(int code)
    {
        seen.push_back(code);
        return true;
    }
};

} // namespace

TEST(StreamToFile, ProtectedStreamNeedsItsKey)
{
    const std::string source = ProtectedQxav();
    ASSERT_FALSE(source.empty()) << "the protected fixture could not be made";
    const MediaTools::Bytes stream = MediaTools::ReadFile(source);
    const MediaTools::Bytes wrong(16, 0x42);
    // No key at all fails like a wrong one: the protected frames would
    // otherwise be written undeciphered.
    for (const MediaTools::Bytes* key : {&kStreamKey, &wrong, static_cast<const MediaTools::Bytes*>(nullptr)}) {
        const bool good = key == &kStreamKey;
        const std::string out = MediaTools::FixtureDir("convert") + "/stf_key_" +
                                (good ? "right" : key ? "wrong" : "none") + ".mp4";
        TComPtr<IStreamToFile> object = Make("KAV", "MP4");
        ASSERT_TRUE(object->open(out.c_str()));
        Codes codes;
        ASSERT_TRUE(object->setExceptionProc(ConvertorExceptionProc(&Codes::On, &codes)));
        if (key) {
            ASSERT_TRUE(object->setExtInfo("encryptkey_aes", key->data(), 16));
        }
        EXPECT_EQ(PutAll(*object.get(), stream), good);
        if (good) {
            EXPECT_TRUE(codes.seen.empty());
        } else {
            EXPECT_EQ(Velkor::Infra::getLastError(), 14);
            EXPECT_EQ(codes.seen, std::vector<int>({14}));
        }
        object->close();
        if (good) {
            EXPECT_EQ(MediaTools::FrameMd5("-i " + MediaTools::Quote(out), "0:v:0"),
                      MediaTools::FrameMd5("-i " + MediaTools::Quote(TsSource()), "0:v:0"));
        } else {
            EXPECT_EQ(MediaTools::RunOutput("ffprobe -v error -select_streams v -show_entries stream=nb_frames "
                                            "-of csv=p=0 " + MediaTools::Quote(out)),
                      "")
                << "nothing of a refused frame is written";
        }
    }
}

TEST(StreamToFile, OpenFailuresAndParameters)
{
    TComPtr<IStreamToFile> unknownTarget = Make("UNKNOWN", "MP5");
    const std::string out = MediaTools::FixtureDir("convert") + "/stf_never.mp4";
    EXPECT_FALSE(unknownTarget->open(out.c_str()));
    TComPtr<IStreamToFile> object = Make("UNKNOWN", "MP4");
    EXPECT_FALSE(object->open("/nonexistent-folder/out.mp4"));
    EXPECT_FALSE(object->open(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(object->setParam("convertmode", 2));
    EXPECT_TRUE(object->setParam("preheaderlen", 4096));
    EXPECT_FALSE(object->setParam("other", 1));
    EXPECT_TRUE(object->close()); // nothing open
    EXPECT_FALSE(object->put("x", 1));
    EXPECT_FALSE(object->rev_func1());
    EXPECT_EQ(Velkor::Infra::getLastError(), 0x10030010);
    EXPECT_EQ(Velkor::Infra::getErrMsg(1), std::string("Can\xA1\xAFt Create Handle, seriously"));
}

TEST(StreamConvManager, HandleTableAndCodes)
{
    CStreamConvManager& manager = CStreamConvManager::instance();
    CStreamConvManager::Handle handle = nullptr;
    auto sink = [](unsigned char*, int, void*) {};
    EXPECT_EQ(manager.Open(23, sink, nullptr, &handle), 4u);
    EXPECT_EQ(manager.OpenProc(23, [](unsigned char*, int, long long, long long, void*) {}, nullptr, &handle, 0), 2u);
    EXPECT_EQ(manager.OpenFile(23, "/tmp/x", &handle, 0), 4u);
    EXPECT_EQ(manager.Open(4, sink, nullptr, &handle), 4u); // no GD program-stream writer: refused, not swallowed
    const CStreamConvManager::Handle outside = reinterpret_cast<CStreamConvManager::Handle>(uintptr_t(4096));
    EXPECT_EQ(manager.InputData(nullptr, reinterpret_cast<const unsigned char*>("x"), 1), 4u);
    EXPECT_EQ(manager.InputData(outside, reinterpret_cast<const unsigned char*>("x"), 1), 1u);
    EXPECT_EQ(manager.EndPut(outside), 1u);
    EXPECT_EQ(manager.Close(outside), 0u);
    EXPECT_EQ(manager.Close(nullptr), 1u);
    EXPECT_EQ(manager.SetEncryptKey(outside, 1, reinterpret_cast<const unsigned char*>("k"), 1), 9u);

    std::vector<CStreamConvManager::Handle> handles;
    for (;;) {
        CStreamConvManager::Handle h = nullptr;
        const unsigned result = manager.Open(2, sink, nullptr, &h);
        if (result != 0) {
            EXPECT_EQ(result, 1u);
            break;
        }
        handles.push_back(h);
    }
    EXPECT_EQ(handles.size(), 4095u);
    manager.Close(handles[100]);
    EXPECT_EQ(manager.Open(2, sink, nullptr, &handle), 0u);
    EXPECT_EQ(handle, handles[100]); // the freed number comes back
    handles[100] = handle;
    for (CStreamConvManager::Handle h : handles)
        manager.Close(h);
}

namespace {

TComPtr<IFileToFile> MakeFileToFile(const char* source, const char* target)
{
    initStreamConvertorComponentLibrary();
    return Velkor::Component::createComponentObject<IFileToFile>(source, target, Velkor::Component::ClassID::local,
                                                                 Velkor::Component::ServerInfo::none);
}

// Polls the progress until 100, with a generous bound for a loaded machine.
unsigned WaitForEnd(IFileToFile& object)
{
    unsigned percent = 0;
    for (int i = 0; i < 6000 && percent != 100; ++i) {
        object.getProcess(percent);
        if (percent != 100)
            Velkor::Infra::CThread::sleep(10);
    }
    return percent;
}

} // namespace

TEST(FileToFile, ConvertsOnItsThread)
{
    const std::string source = TsSource();
    ASSERT_FALSE(source.empty()) << "ffmpeg gave no fixture";
    const std::string out = MediaTools::FixtureDir("convert") + "/ftf.mp4";
    TComPtr<IFileToFile> object = MakeFileToFile("ts", "mp4");
    EXPECT_FALSE(object->close()); // nothing open
    ASSERT_TRUE(object->open(source.c_str(), out.c_str()));
    ASSERT_TRUE(object->startTransform(ConvertorExceptionProc()));
    EXPECT_EQ(WaitForEnd(*object.get()), 100u);
    EXPECT_TRUE(object->close());
    long long files = 0;
    object->getParam("filecount", files);
    EXPECT_EQ(files, 1);
    EXPECT_EQ(MediaTools::FrameMd5("-i " + MediaTools::Quote(out), "0:v:0"),
              MediaTools::FrameMd5("-i " + MediaTools::Quote(source), "0:v:0"));

    const std::string empty = MediaTools::FixtureDir("convert") + "/empty.ts";
    MediaTools::WriteFile(empty, "", 0);
    TComPtr<IFileToFile> nothing = MakeFileToFile("ts", "mp4");
    ASSERT_TRUE(nothing->open(empty.c_str(), (out + ".empty.mp4").c_str()));
    ASSERT_TRUE(nothing->startTransform(ConvertorExceptionProc()));
    EXPECT_EQ(WaitForEnd(*nothing.get()), 100u);
    EXPECT_TRUE(nothing->close());
    EXPECT_FALSE(MakeFileToFile("ts", "mp4")->open("/nonexistent/source.ts", out.c_str()));
}
