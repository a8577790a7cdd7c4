// ASF/WMV files made by ffmpeg, indexed and read back, against ffprobe's
// packets and the digests of ffmpeg's own packet copy.
#include "MediaFixtures.h"
#include "FileReadBack.h"
#include "formats/ASFFile.h"
#include "formats/PacketStreams.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

// Digests of the packets of one stream as ffmpeg copies them out.
std::vector<std::string> PacketMd5(const std::string& path, const char* stream)
{
    // The stream argument is a specifier such as "v" or "a", mapped as 0:v or 0:a. If ffmpeg can't
    // run, the list comes back empty, which the caller's size check turns into a test failure.
    std::vector<std::string> out;
    const std::string cmd = "ffmpeg -nostdin -v error -i '" + path + "' -map 0:" + stream + " -c copy -f framemd5 -";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe)
        return out;
    char line[512];
    while (std::fgets(line, sizeof(line), pipe)) {
        // Lines starting with '#' are framemd5's header, not packets.
        if (line[0] == '#')
            continue;
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
            s.pop_back();
        const size_t comma = s.rfind(',');
        // The digest is the last comma-separated field, usually after a space: "0, 0, 0, 40, 9000,
        // ab12" yields "ab12".
        if (comma != std::string::npos)
            out.push_back(s.substr(comma + 1 + (s[comma + 1] == ' ' ? 1 : 0)));
    }
    ::pclose(pipe);
    return out;
}

std::string Md5(const Bytes& b)
{
    unsigned char d[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(b.data(), b.size(), d, &n, EVP_md5(), nullptr);
    // Holds 32 digits and the terminator. Each snprintf writes two digits and a zero that the next
    // call overwrites. The digits are lower case so that they compare equal to ffmpeg's text.
    char hex[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", d[i]);
    return hex;
}

// One encoding to test: args follow the shared test inputs on ffmpeg's command line, and name is
// also the key under which Fixture reuses the file.
struct AsfCase {
    const char* name;
    const char* args;
    int videoEncode;
    int audioEncode;
};

class AsfFfmpeg : public ::testing::TestWithParam<AsfCase> {};

// Checks one file three ways: the frames from the scan against ffprobe's sizes, times and key
// flags, the picture bytes against ffmpeg's digests, and the frames read back by number against
// the scan.
TEST_P(AsfFfmpeg, IndexAndReadBackMatchFfprobe)
{
    const AsfCase& c = GetParam();
    const std::string path = Fixture(c.name, std::string("-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                                                         "sine=frequency=440:sample_rate=44100 -t 2 ") +
                                                 c.args);
    ASSERT_FALSE(path.empty());
    const std::vector<ProbePacket> probe = Probe(path);
    const std::vector<ProbePacket> pv = OfKind(probe, true);
    const std::vector<ProbePacket> pa = OfKind(probe, false);
    const std::vector<std::string> videoMd5 = PacketMd5(path, "v");
    const std::vector<std::string> audioMd5 = PacketMd5(path, "a");
    // The loop below indexes the digests and the probed packets with the same number as the
    // frames, so the sizes must agree before it starts.
    ASSERT_EQ(videoMd5.size(), pv.size());

    CASFFile reader;
    ScanResult scan = ScanFile(&reader, path);
    ASSERT_EQ(scan.rc, 0);
    ASSERT_TRUE(scan.gotInfo);
    const std::vector<OwnedFrame> video = OfType(scan.frames, SP_FRAME_TYPE_VIDEO);
    const std::vector<OwnedFrame> audio = OfType(scan.frames, SP_FRAME_TYPE_AUDIO);
    // Every picture, the last one included.
    ASSERT_EQ(video.size(), pv.size());
    EXPECT_EQ(scan.fileInfo.videoCount, pv.size());
    EXPECT_EQ(scan.fileInfo.audioCount, audio.size());
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(video[i].info.encodeType, c.videoEncode);
        EXPECT_EQ(static_cast<long>(video[i].body.size()), pv[i].size);
        // Sub type 0 must coincide with ffprobe's key flag, in both directions.
        EXPECT_EQ(video[i].info.frameSubType == 0, pv[i].key);
        EXPECT_EQ(video[i].info.width, 320);
        EXPECT_EQ(video[i].info.height, 240);
        EXPECT_EQ(Md5(video[i].body), videoMd5[i]);
        // Only distances from the first picture are compared, so a constant start offset doesn't
        // matter. ffprobe gives seconds and the reader milliseconds: a distance of 0.04 must come
        // out as 40, and rounding absorbs the floating-point error.
        EXPECT_EQ(video[i].info.timeStamp - video[0].info.timeStamp, std::lround((pv[i].dts - pv[0].dts) * 1000));
    }
    // ffmpeg joins an audio object cut over two packets; the reader keeps
    // every payload as its own entry, so the bytes agree in total.
    long probeAudioBytes = 0, audioBytes = 0;
    for (const ProbePacket& p : pa)
        probeAudioBytes += p.size;
    for (const OwnedFrame& f : audio) {
        audioBytes += static_cast<long>(f.body.size());
        EXPECT_EQ(f.info.encodeType, c.audioEncode);
        EXPECT_EQ(f.info.samplesPerSec, 44100);
    }
    EXPECT_EQ(audioBytes, probeAudioBytes);
    // Split payloads can only raise the number of entries above ffmpeg's packet count, so this is
    // a lower bound rather than an equality.
    EXPECT_GE(audio.size(), audioMd5.size());

    // Uses the reader that did the scan, since the entry numbers refer to its index. ReadBack
    // stops at the first error, which the size check then exposes.
    const std::vector<OwnedFrame> back = ReadBack(&reader, scan.frames.size());
    ASSERT_EQ(back.size(), scan.frames.size());
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].body, scan.frames[i].body) << i;
}

INSTANTIATE_TEST_SUITE_P(Codecs, AsfFfmpeg,
                         ::testing::Values(AsfCase{"msmpeg4_wmav2.wmv", "-c:v msmpeg4v3 -c:a wmav2", 39, 0},
                                           AsfCase{"h264_wmav2.asf",
                                                   "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a wmav2 -f asf", 4,
                                                   0}),
                         [](const ::testing::TestParamInfo<AsfCase>& info) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so the part from the dot on is cut: "h264_wmav2.asf" becomes
                             // "h264_wmav2".
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

// The camera codes: the same H.264 file relabelled. "N264" frames are
// unwrapped into H.264 behind the frame; "HKH4" frames that are neither HIK
// private nor HIK program stream stay plain.
TEST(AsfFile, CameraCodecCodes)
{
    // Shares its file with the H.264 case of the Codecs suite; whichever runs first makes it. The
    // encoding options must stay the same in both places.
    const std::string path = Fixture("h264_wmav2.asf", "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                                                       "sine=frequency=440:sample_rate=44100 -t 2 -c:v libx264 -bf 0 "
                                                       "-g 12 -pix_fmt yuv420p -c:a wmav2 -f asf");
    ASSERT_FALSE(path.empty());
    const Bytes whole = ReadAll(path);
    CASFFile plainReader;
    const std::vector<OwnedFrame> plain = OfType(ScanFile(&plainReader, path).frames, SP_FRAME_TYPE_VIDEO);
    ASSERT_FALSE(plain.empty());
    // The compression code in the picture format of the stream properties.
    const unsigned char h264[4] = {'H', '2', '6', '4'};
    // Takes the first match within the first 4096 bytes. std::search returns the end of that range
    // when there is none, which the assertion below catches.
    const auto code = std::search(whole.begin(), whole.begin() + 4096, h264, h264 + 4);
    ASSERT_NE(code, whole.begin() + 4096);
    for (const char* relabel : {"N264", "HKH4"}) {
        Bytes copy = whole;
        // Four bytes replace four bytes, so the file's size and offsets stay as they were.
        std::copy(relabel, relabel + 4, copy.begin() + (code - whole.begin()));
        CASFFile reader;
        const ScanResult scan =
            ScanAndExpectReadBack(&reader, WriteFixture(std::string("asf_") + relabel + ".asf", copy));
        const std::vector<OwnedFrame> video = OfType(scan.frames, SP_FRAME_TYPE_VIDEO);
        ASSERT_EQ(video.size(), plain.size()) << relabel;
        for (size_t i = 0; i < video.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(video[i].info.streamType, 9);
            // The frame data remains the payload as stored under either label; it is the body that
            // may differ.
            EXPECT_EQ(video[i].data, plain[i].body);
            if (relabel[0] == 'N') {
                CDynamicBuffer unwrapped;
                // The expected body comes from calling the unwrapper directly, so this checks that
                // the reader applies it to the frame, not that the unwrapping itself is right.
                CLiyuanStream::ParseN264(plain[i].body.data(), static_cast<int>(plain[i].body.size()), &unwrapped);
                EXPECT_EQ(video[i].info.encodeType, 4);
                EXPECT_EQ(video[i].body, Bytes(unwrapped.Data(), unwrapped.Data() + unwrapped.Used()));
            } else {
                EXPECT_EQ(video[i].info.encodeType, 130);
                EXPECT_EQ(video[i].body, plain[i].body);
            }
        }
    }
}

// Cut and damaged copies: never a crash, never an entry past the file.
TEST(AsfFile, DamagedCopiesStayInsideTheFile)
{
    const std::string path = Fixture("msmpeg4_wmav2.wmv", "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                                                          "sine=frequency=440:sample_rate=44100 -t 2 -c:v msmpeg4v3 "
                                                          "-c:a wmav2");
    ASSERT_FALSE(path.empty());
    const Bytes whole = ReadAll(path);
    // A fixed seed makes the same sequence of cuts and changes in every run over the same file.
    std::mt19937 random(9);
    for (int round = 0; round < 12; ++round) {
        Bytes broken = whole;
        // Rounds 0, 3, 6 and 9 cut the copy at a random length, which may be 0; the other eight
        // keep its length and alter bytes at 20 random places.
        if (round % 3 == 0)
            broken.resize(random() % whole.size());
        else
            for (int k = 0; k < 20; ++k)
                broken[random() % broken.size()] ^= uint8_t(1 + random() % 255);
        const std::string copy = FixtureDir() + "/asf_broken.wmv";
        {
            // The inner block closes the stream, so the bytes are on disk before the reader opens
            // the file.
            std::ofstream out(copy, std::ios::binary);
            out.write(reinterpret_cast<const char*>(broken.data()), static_cast<long>(broken.size()));
        }
        CASFFile reader;
        ScanResult scan = ScanFile(&reader, copy);
        // The scan's return code is left open, as a damaged file may be refused; what must hold is
        // that any entry delivered ends within the broken copy's length.
        for (const OwnedFrame& f : scan.frames)
            EXPECT_LE(f.index.frameOffset + static_cast<int64_t>(f.info.frameDataLen), static_cast<int64_t>(broken.size()));
        // The frames are thrown away: this runs the fetching code on damaged entries, whatever it
        // returns.
        ReadBack(&reader, scan.frames.size());
    }
    // A file cut after its scan: fetching what is gone is an error, not 0.
    const std::string copy = FixtureDir() + "/asf_cut_later.wmv";
    {
        std::ofstream out(copy, std::ios::binary);
        out.write(reinterpret_cast<const char*>(whole.data()), static_cast<long>(whole.size()));
    }
    CASFFile reader;
    ScanResult scan = ScanFile(&reader, copy);
    ASSERT_GT(scan.frames.size(), 10u);
    // The cut comes after the scan, so the index still lists frames whose bytes are gone.
    ASSERT_EQ(::truncate(copy.c_str(), static_cast<off_t>(whole.size() / 2)), 0);
    SP_INDEX_INFO index{};
    SP_FRAME_INFO frame{};
    SP_FRAME_INFO_EX ext{};
    // (A frame well inside the lost half: the one read last may still sit
    // in the file's read buffer.)
    size_t lost = 0;
    // Finds the first frame starting at or past three quarters of the old size. For a file of
    // 400000 bytes, cut to 200000, that is one at 300000 or later.
    while (lost < scan.frames.size() && scan.frames[lost].index.frameOffset < static_cast<int64_t>(whole.size() * 3 / 4))
        ++lost;
    // Also keeps the number inside the index, so that the failure below is due to the lost bytes
    // and not to a number out of range.
    ASSERT_LT(lost + 5, scan.frames.size());
    EXPECT_NE(reader.GetOneIndex(static_cast<int>(lost), &index, &frame, &ext), 0);
    // The first frame lies in the half that was kept, and a failed fetch must not stop the reader
    // from delivering it.
    EXPECT_EQ(reader.GetOneIndex(0, &index, &frame, &ext), 0);
}

} // namespace
