#include "MediaFixtures.h"
#include "FileHeadReader.h"
#include "formats/FLVFile.h"
#include "formats/FlvStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

const std::string kSources =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=44100 -t 2 ";

struct FlvCase {
    const char* name;
    const char* args;
    int videoEncode;
    int audioEncode;
    int adts;        // bytes our AAC frames carry in front of ffprobe's packet
};

class FlvCompare : public ::testing::TestWithParam<FlvCase> {};

// The scan, a stream pass in small blocks and the read-back by index all
// deliver the frames ffprobe sees, each picture stamped with its own
// presentation time. AVC sequence headers and the end-of-sequence tag
// ffmpeg writes last carry no picture and are not delivered; key frames
// carry the stored SPS/PPS in front.
TEST_P(FlvCompare, MatchesFfprobeStreamPassAndReadBack)
{
    const FlvCase& c = GetParam();
    const std::string path = Fixture(c.name, kSources + c.args);
    ASSERT_FALSE(path.empty());
    const std::vector<ProbePacket> probe = Probe(path);

    CFLVFile reader;
    ScanResult scan = ScanFile(&reader, path);
    ASSERT_EQ(scan.rc, 0);
    // The scan measures and types frames without building them; read back,
    // they carry bytes of the sizes the scan indexed.
    const std::vector<OwnedFrame> back = ReadBack(&reader, scan.frames.size());
    ASSERT_EQ(back.size(), scan.frames.size());
    for (size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(i);
        const int encode = scan.frames[i].info.encodeType;
        if (encode == 4 || encode == 26) {
            EXPECT_TRUE(scan.frames[i].data.empty());
        }
        EXPECT_FALSE(back[i].data.empty());
        EXPECT_EQ(back[i].data.size(), scan.frames[i].info.frameDataLen);
        EXPECT_EQ(back[i].info.timeStamp, scan.frames[i].info.timeStamp);
        EXPECT_EQ(back[i].info.frameSubType, scan.frames[i].info.frameSubType);
    }
    const std::vector<OwnedFrame>& withData = back;
    ASSERT_EQ(withData.size(), probe.size());
    for (size_t i = 0; i < probe.size(); ++i) {
        const OwnedFrame& f = withData[i];
        const ProbePacket& p = probe[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(f.info.frameType, p.video ? SP_FRAME_TYPE_VIDEO : SP_FRAME_TYPE_AUDIO);
        EXPECT_EQ(f.info.timeStamp, std::lround(p.pts * 1000));
        if (p.video) {
            EXPECT_EQ(f.info.encodeType, c.videoEncode);
            EXPECT_EQ(f.info.frameSubType == 0, p.key);
            if (c.videoEncode == 4) {
                ASSERT_TRUE(StartsWith(f.data, {0, 0, 0, 1}));
                if (p.key) {
                    EXPECT_EQ(FindNal(f.data, 7, false), 1);
                    EXPECT_GT(static_cast<long>(f.data.size()), p.size);
                } else {
                    EXPECT_EQ(static_cast<long>(f.data.size()), p.size);
                }
                EXPECT_EQ(f.info.width, 320);
            } else {
                EXPECT_EQ(static_cast<long>(f.data.size()), p.size);
            }
        } else {
            EXPECT_EQ(f.info.encodeType, c.audioEncode);
            EXPECT_EQ(static_cast<long>(f.data.size()), p.size + c.adts);
            if (c.audioEncode == 33) {
                EXPECT_EQ(f.info.samplesPerSec, 44100);
                EXPECT_EQ(f.info.channels, 1);
            }
            if (c.adts) {
                EXPECT_TRUE(StartsWith(f.data, {0xFF, 0xF1, 0x50}));
            }
        }
    }

    // A stream pass builds every frame as it goes: the same frames, typed
    // the same.
    const std::vector<OwnedFrame> streamed = StreamPass(18, ReadAll(path), 4093);
    ASSERT_EQ(streamed.size(), scan.frames.size());
    for (size_t i = 0; i < streamed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(streamed[i].data, back[i].data);
        EXPECT_EQ(streamed[i].info.frameSeq, scan.frames[i].info.frameSeq);
        EXPECT_EQ(streamed[i].info.frameSubType, scan.frames[i].info.frameSubType);
        EXPECT_EQ(streamed[i].info.width, scan.frames[i].info.width);
        EXPECT_EQ(streamed[i].info.frameDataLen, scan.frames[i].info.frameDataLen);
    }
    // Detection picks FLV by itself.
    EXPECT_EQ(StreamPass(0, ReadAll(path), 65536).size(), scan.frames.size());
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, FlvCompare,
    ::testing::Values(FlvCase{"h264_aac.flv", "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac", 4, 26, 7},
                      FlvCase{"h264_bframes_mp3.flv", "-c:v libx264 -bf 2 -g 12 -pix_fmt yuv420p -c:a libmp3lame", 4,
                              33, 0},
                      FlvCase{"flv1_alaw.flv", "-c:v flv1 -g 12 -c:a pcm_alaw -ar 8000", 46, 14, 0},
                      FlvCase{"flv1_mulaw.flv", "-c:v flv1 -g 12 -c:a pcm_mulaw -ar 8000", 46, 22, 0}),
    [](const ::testing::TestParamInfo<FlvCase>& info) {
        std::string n = info.param.name;
        return n.substr(0, n.find('.'));
    });

// A recording still being written: what was added after the file was opened
// (and measured) is indexed too, as a pass over every byte reads on to the end.
TEST(FlvFile, AFileGrownAfterItWasOpenedIsIndexedToItsNewEnd)
{
    const std::string path = Fixture("h264_aac.flv", kSources + "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac");
    ASSERT_FALSE(path.empty());
    CFLVFile whole;
    const ScanResult expected = ScanFile(&whole, path);
    const Bytes bytes = ReadAll(path);
    const std::string grown = path + ".grown";
    std::ofstream(grown, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size() / 2);
    CSPSmartPtr<IFileManipulate> file = CFileFactory::createFileManipObj(grown.c_str(), OPEN_READ);
    ASSERT_EQ(file->GetSize(), static_cast<long long>(bytes.size() / 2));
    std::ofstream(grown, std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(bytes.data() + bytes.size() / 2), bytes.size() - bytes.size() / 2);
    CFLVFile reader;
    ScanResult scan;
    Collector collector(scan);
    reader.ParseFile(file, &collector);
    EXPECT_EQ(scan.frames.size(), expected.frames.size());
    std::remove(grown.c_str());
}

Bytes Tag(uint8_t type, const Bytes& data, uint32_t ts, uint32_t streamId = 0, int prevDelta = 0)
{
    const uint32_t n = static_cast<uint32_t>(data.size());
    Bytes t = {type, uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n), uint8_t(ts >> 16), uint8_t(ts >> 8), uint8_t(ts),
               uint8_t(ts >> 24), uint8_t(streamId >> 16), uint8_t(streamId >> 8), uint8_t(streamId)};
    t.insert(t.end(), data.begin(), data.end());
    const uint32_t prev = n + 11 + static_cast<uint32_t>(prevDelta);
    t.insert(t.end(), {uint8_t(prev >> 24), uint8_t(prev >> 16), uint8_t(prev >> 8), uint8_t(prev)});
    return t;
}

// Hand-made tags: stream id, PreviousTagSize, NAL lengths past the tag, the
// AAC sequence header and SoundRate 3.
TEST(FlvStream, TagRules)
{
    Bytes s = {'F', 'L', 'V', 1, 5, 0, 0, 0, 9, 0, 0, 0, 0};
    const Bytes aacConfig = {0xAF, 0, 0x12, 0x10};
    s = Concat(s, Tag(8, aacConfig, 0));                                  // no frame
    s = Concat(s, Tag(8, {0xAF, 1, 0x21, 0x22, 0x23}, 10));              // ADTS + 3 bytes
    s = Concat(s, Tag(8, {0x3E, 1, 2, 3, 4}, 20, 5));                    // stream id 5: not a tag
    s = Concat(s, Tag(8, {0x3E, 1, 2, 3, 4}, 30, 0, 1));                 // PreviousTagSize wrong
    s = Concat(s, Tag(9, {0x27, 1, 0, 0, 0, 0, 0, 0, 0x40, 0x41}, 40)); // NAL length past the tag
    const std::vector<OwnedFrame> frames = StreamPass(18, s, 7);
    ASSERT_EQ(frames.size(), 3u); // the tag with stream id 5 is not taken
    EXPECT_EQ(frames[0].data, (Bytes{0xFF, 0xF1, 0x50, 0x80, 0x01, 0x5F, 0xFC, 0x21, 0x22, 0x23}));
    EXPECT_EQ(frames[0].info.samplesPerSec, 44100);
    EXPECT_EQ(frames[0].info.channels, 2);
    EXPECT_EQ(frames[0].info.frameSeq, 1);
    EXPECT_EQ(frames[1].info.timeStamp, 30);
    EXPECT_EQ(frames[1].info.frameStatus, 2u);
    EXPECT_EQ(frames[1].info.samplesPerSec, 44000);
    EXPECT_EQ(frames[1].info.encodeType, 16);
    EXPECT_EQ(frames[2].info.frameType, SP_FRAME_TYPE_VIDEO);
    EXPECT_TRUE(frames[2].data.empty());
}

} // namespace

namespace {

// A-law tags of their own bytes (each tag's number in every byte after the
// sound header), stepped by the scan after a large script tag: the scan
// jumps over the script's body and reads on from its PreviousTagSize, and
// the fifth sound tag after it ends 0 to 3 bytes before the end of that
// read.
Bytes SoundTagsAtTheEndsOfReads(std::vector<Bytes>& bodies)
{
    Bytes s = {'F', 'L', 'V', 1, 4, 0, 0, 0, 9, 0, 0, 0, 0};
    const uint32_t read = static_cast<uint32_t>(CFileHeadReader::kMinRead);
    for (uint32_t group = 0; group < 40; ++group) {
        s = Concat(s, Tag(18, Bytes(100000, 0x55), group * 1000));
        for (uint32_t k = 0; k < 5; ++k) {
            // Four tags of 800 bytes, then one whose body ends `group % 4`
            // bytes before the read's end.
            const uint32_t size = k < 4 ? 800 : read - group % 4 - 4 - 4 * 815 - 11;
            Bytes body(size, static_cast<unsigned char>(bodies.size()));
            body[0] = 0x72; // A-law, 16 bits, mono
            bodies.push_back(Bytes(body.begin() + 1, body.end()));
            s = Concat(s, Tag(8, body, group * 1000 + k * 100));
        }
    }
    return s;
}

} // namespace

// The frames the scan hands to the index callback with their data (sound
// other than AAC, FLV1 pictures) are their own bytes, wherever their tags
// lie against the scan's reads.
TEST(FlvFile, FramesHandedOnWithDataAreTheirOwnBytes)
{
    std::vector<Bytes> bodies;
    const Bytes crafted = SoundTagsAtTheEndsOfReads(bodies);
    const std::string path = FixtureDir() + "/sound_at_read_ends.flv";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(crafted.data()), crafted.size());
    CFLVFile reader;
    const ScanResult scan = ScanFile(&reader, path);
    const std::vector<OwnedFrame> sound = OfType(scan.frames, SP_FRAME_TYPE_AUDIO);
    ASSERT_EQ(sound.size(), bodies.size());
    size_t notTheirs = 0;
    for (size_t i = 0; i < sound.size(); ++i)
        notTheirs += sound[i].data != bodies[i];
    EXPECT_EQ(notTheirs, 0u);
    std::remove(path.c_str());

    // A camera's FLV1 pictures and A-law sound from ffmpeg: as the stream
    // pass delivers them.
    const std::string made = Fixture("flv1_alaw_long.flv", "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                                                           "sine=frequency=440:sample_rate=8000 -t 60 -c:v flv1 -g 12 "
                                                           "-c:a pcm_alaw -ar 8000");
    ASSERT_FALSE(made.empty());
    CFLVFile camera;
    const ScanResult frames = ScanFile(&camera, made);
    const std::vector<OwnedFrame> streamed = StreamPass(18, ReadAll(made), 1 << 20);
    ASSERT_EQ(frames.frames.size(), streamed.size());
    notTheirs = 0;
    for (size_t i = 0; i < streamed.size(); ++i)
        notTheirs += frames.frames[i].data != streamed[i].data;
    EXPECT_EQ(notTheirs, 0u);
}
