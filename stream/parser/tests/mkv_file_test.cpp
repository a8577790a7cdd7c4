#include "FileReadWindow.h"
#include "IndexScan.h"
#include "MediaFixtures.h"
#include "MediaTools.h"
#include "Utils/Md5.h"
#include "formats/MKVFile.h"
#include "formats/MKVObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

const std::string kSources =
    "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine=frequency=440:sample_rate=44100 -t 2 ";

struct MkvCase {
    const char* name;
    const char* args;
    const char* remux; // mkvmerge options when the file is re-laced by mkvmerge
    int videoEncode;
    int audioEncode;
    int adts;
};

class MkvCompare : public ::testing::TestWithParam<MkvCase> {};

// Every block frame (laced ones too) is one entry, in file order, with the
// sizes ffprobe reports plus the parameter sets before key frames and the
// ADTS header before AAC. The rule where we differ: this reader sets no time
// stamps, and audio entries carry their data only when read back.
TEST_P(MkvCompare, MatchesFfprobeAndReadsBackByIndex)
{
    const MkvCase& c = GetParam();
    std::string path = Fixture(std::string("src_") + c.name, kSources + c.args);
    ASSERT_FALSE(path.empty());
    if (c.remux) {
        path = Fixture(c.name, std::string(c.remux) + " '" + path + "'", "mkvmerge");
        ASSERT_FALSE(path.empty());
    }
    const std::vector<ProbePacket> probe = Probe(path);

    CMKVFile reader;
    ScanResult scan = ScanFile(&reader, path);
    EXPECT_EQ(scan.rc, 0);
    ASSERT_EQ(scan.frames.size(), probe.size());
    const std::vector<OwnedFrame> back = ReadBack(&reader, scan.frames.size());
    ASSERT_EQ(back.size(), probe.size());
    for (size_t i = 0; i < probe.size(); ++i) {
        SCOPED_TRACE(i);
        const OwnedFrame& f = scan.frames[i];
        const ProbePacket& p = probe[i];
        EXPECT_EQ(f.info.timeStamp, 0);
        EXPECT_EQ(back[i].index.frameOffset, f.index.frameOffset);
        if (p.video) {
            ASSERT_EQ(f.info.frameType, SP_FRAME_TYPE_VIDEO);
            EXPECT_EQ(f.info.encodeType, c.videoEncode);
            EXPECT_EQ(f.info.frameSubType == 0, p.key);
            EXPECT_EQ(f.info.width, 320);
            // The scan types and measures pictures without their bytes;
            // read back they carry those sizes.
            const Bytes& data = back[i].data;
            EXPECT_TRUE(f.data.empty());
            EXPECT_EQ(data.size(), f.info.frameDataLen);
            EXPECT_EQ(back[i].info.frameSubType, f.info.frameSubType);
            if (!p.key) {
                EXPECT_EQ(static_cast<long>(data.size()), p.size);
            } else {
                EXPECT_GT(static_cast<long>(data.size()), p.size);
            }
            if (c.videoEncode == 4) {
                EXPECT_TRUE(StartsWith(data, {0, 0, 0, 1}));
                if (p.key) {
                    EXPECT_EQ(FindNal(data, 7, false), 1);
                }
            }
        } else {
            ASSERT_EQ(f.info.frameType, SP_FRAME_TYPE_AUDIO);
            EXPECT_EQ(f.info.encodeType, c.audioEncode);
            EXPECT_TRUE(f.data.empty());
            EXPECT_EQ(static_cast<long>(f.info.frameDataLen), p.size + c.adts);
            EXPECT_EQ(static_cast<long>(back[i].data.size()), p.size + c.adts);
            EXPECT_EQ(f.info.samplesPerSec, 44100);
            if (c.adts) {
                EXPECT_TRUE(StartsWith(back[i].data, {0xFF, 0xF1}));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, MkvCompare,
    ::testing::Values(
        MkvCase{"h264_aac.mkv", "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac", nullptr, 4, 26, 7},
        MkvCase{"mpeg4_alaw.mkv", "-c:v mpeg4 -bf 0 -g 12 -c:a pcm_alaw", nullptr, 1, 14, 0},
        // mkvmerge laces the audio (its own choice, then Xiph and EBML lacing forced).
        MkvCase{"h264_aac_laced.mkv", "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac", "", 4, 26, 7},
        MkvCase{"h264_aac_xiph.mkv", "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac", "--engage lacing_xiph ", 4, 26, 7},
        MkvCase{"h264_aac_ebml.mkv", "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac", "--engage lacing_ebml ", 4, 26,
                7}),
    [](const ::testing::TestParamInfo<MkvCase>& info) {
        std::string n = info.param.name;
        return n.substr(0, n.find('.'));
    });

std::string Md5Of(const unsigned char* data, size_t size)
{
    Velkor::Utils::CMd5 md5;
    md5.update(data, static_cast<unsigned long>(size));
    char text[32];
    md5.hex(text);
    return std::string(text, sizeof(text));
}

// A read-back H.264 frame as the file stores it: the codec header in front
// (`extra` bytes) taken off and each start code turned back into its NAL's
// 4-byte length (no NAL holds 00 00 00 01).
Bytes AsStored(const Bytes& frame, size_t extra)
{
    Bytes out(frame.begin() + static_cast<long>(extra), frame.end());
    const unsigned char code[4] = {0, 0, 0, 1};
    size_t at = 0;
    while (at + 4 <= out.size()) {
        const auto next = std::search(out.begin() + static_cast<long>(at + 4), out.end(), code, code + 4);
        const size_t end = static_cast<size_t>(next - out.begin());
        const uint32_t n = static_cast<uint32_t>(end - at - 4);
        const unsigned char length[4] = {static_cast<unsigned char>(n >> 24), static_cast<unsigned char>(n >> 16),
                                         static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n)};
        std::copy(length, length + 4, out.begin() + static_cast<long>(at));
        at = end;
    }
    return out;
}

// Clusters of several read windows, with pictures larger than one (noisy
// lossless 1280x1024): every block is indexed and reads back as ffmpeg's
// packets, in count, sizes and bytes; cut inside such a cluster, the file
// gives the packets ffprobe still finds there.
TEST(MkvFile, ClustersLargerThanTheReadWindowAreIndexedWhole)
{
    const std::string path =
        Fixture("big_clusters.mkv",
                "-f lavfi -i testsrc2=size=1280x1024:rate=25 -f lavfi -i sine=frequency=440:sample_rate=44100 -t 1 "
                "-vf \"noise=alls=60:allf=t:enable='lt(t,0.1)'\" -c:v libx264 -preset ultrafast -qp 0 -g 250 -bf 0 "
                "-pix_fmt yuv420p -c:a aac -cluster_size_limit 8000000");
    ASSERT_FALSE(path.empty());
    const std::vector<ProbePacket> probe = Probe(path);
    ASSERT_GT(probe.size(), 50u);
    const auto largest = std::max_element(probe.begin(), probe.end(),
                                          [](const ProbePacket& a, const ProbePacket& b) { return a.size < b.size; });
    ASSERT_GT(static_cast<long>(largest->size), 2L * 1024 * 1024);
    const std::string copy = "-i " + MediaTools::Quote(path) + " -c copy";
    const std::vector<std::string> videoMd5 = MediaTools::FrameMd5(copy, "0:v");
    const std::vector<std::string> audioMd5 = MediaTools::FrameMd5(copy, "0:a");
    ASSERT_EQ(videoMd5.size() + audioMd5.size(), probe.size());

    CMKVFile reader;
    const ScanResult scan = ScanFile(&reader, path);
    EXPECT_EQ(scan.rc, 0);
    ASSERT_EQ(scan.frames.size(), probe.size());
    const std::vector<OwnedFrame> back = ReadBack(&reader, scan.frames.size());
    ASSERT_EQ(back.size(), probe.size());
    size_t video = 0;
    size_t audio = 0;
    for (size_t i = 0; i < probe.size(); ++i) {
        SCOPED_TRACE(i);
        const ProbePacket& p = probe[i];
        const Bytes& data = back[i].data;
        ASSERT_EQ(scan.frames[i].info.frameType, p.video ? SP_FRAME_TYPE_VIDEO : SP_FRAME_TYPE_AUDIO);
        ASSERT_GE(data.size(), static_cast<size_t>(p.size));
        const size_t extra = data.size() - static_cast<size_t>(p.size);
        if (p.video) {
            EXPECT_EQ(extra > 0, p.key);
            const Bytes stored = AsStored(data, extra);
            EXPECT_EQ(Md5Of(stored.data(), stored.size()), videoMd5[video++]);
        } else {
            ASSERT_EQ(extra, 7u);
            EXPECT_EQ(Md5Of(data.data() + extra, static_cast<size_t>(p.size)), audioMd5[audio++]);
        }
    }

    const Bytes bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 6000000u);
    const std::string cut = FixtureDir() + "/big_clusters_cut.mkv";
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 6000000);
    CMKVFile cutReader;
    const ScanResult cutScan = ScanFile(&cutReader, cut);
    EXPECT_EQ(cutScan.rc, 9);
    EXPECT_EQ(cutScan.frames.size(), Probe(cut).size());
}

// A file of tens of MiB, read through the handle (whose scan
// closes its file when it ends): every frame fetched after the scan reads
// back, through the fetches' own window.
TEST(MkvFile, FileOfTensOfMiBReadsBackAfterTheScan)
{
    const std::string src =
        Fixture("big_clusters.mkv",
                "-f lavfi -i testsrc2=size=1280x1024:rate=25 -f lavfi -i sine=frequency=440:sample_rate=44100 -t 1 "
                "-vf \"noise=alls=60:allf=t:enable='lt(t,0.1)'\" -c:v libx264 -preset ultrafast -qp 0 -g 250 -bf 0 "
                "-pix_fmt yuv420p -c:a aac -cluster_size_limit 8000000");
    ASSERT_FALSE(src.empty());
    const std::string path =
        Fixture("over_whole_limit.mkv", "-stream_loop 8 -i " + MediaTools::Quote(src) + " -c copy -f matroska");
    ASSERT_FALSE(path.empty());
    ASSERT_GT(static_cast<long long>(std::ifstream(path, std::ios::binary | std::ios::ate).tellg()),
              64LL << 20);

    ParserTest::ScanDone done;
    const intptr_t h = SP_CreateFileParserEx(19, path.c_str(), ParserTest::ScanDone::OnIndex, &done);
    ASSERT_NE(h, 0);
    ASSERT_TRUE(done.Wait());
    int count = 0;
    ASSERT_EQ(SP_GetIndexCount(h, -1, &count), 0);
    ASSERT_GT(count, 500);
    size_t read = 0;
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        std::memset(&index, 0, sizeof(index));
        std::memset(&frame, 0, sizeof(frame));
        index.index = static_cast<uint32_t>(i);
        if (SP_GetFrameByIndex(h, &index, &frame) == 0 && frame.frameData && frame.frameDataLen > 0)
            ++read;
    }
    SP_Destroy(h);
    EXPECT_EQ(read, static_cast<size_t>(count));
    // Made again in a second: not left behind at this size.
    std::remove(path.c_str());
}

TEST(MkvFile, CutFileAndBrokenElementsGiveFormatError)
{
    const std::string src = Fixture("src_h264_aac.mkv", kSources + "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac");
    ASSERT_FALSE(src.empty());
    Bytes bytes = ReadAll(src);
    const std::string cut = FixtureDir() + "/cut.mkv";
    std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size() - 1));
    CMKVFile reader;
    ScanResult r = ScanFile(&reader, cut);
    EXPECT_EQ(r.rc, 9);
    EXPECT_FALSE(r.frames.empty());

    // An element ID of 0 right after the Segment header ends the walk.
    Bytes bad = {0x1A, 0x45, 0xDF, 0xA3, 0x80, 0x18, 0x53, 0x80, 0x67, 0x85, 0, 0, 0, 0, 0};
    const std::string badPath = FixtureDir() + "/zero_id.mkv";
    std::ofstream(badPath, std::ios::binary).write(reinterpret_cast<const char*>(bad.data()),
                                                  static_cast<std::streamsize>(bad.size()));
    CMKVFile reader2;
    EXPECT_EQ(ScanFile(&reader2, badPath).rc, 9);
    CMKVFile reader3;
    const std::string none = FixtureDir() + "/no_ebml.mkv";
    std::ofstream(none, std::ios::binary) << "not a matroska file";
    EXPECT_EQ(ScanFile(&reader3, none).rc, 8);
}

// A window that ends inside a cluster: a cut block (or a cut header) is
// left for the next window, with the length it needs; any other cut element
// is stepped over unread. The last window keeps what there is, as before.
TEST(MkvObjects, WindowEndingInsideTheCluster)
{
    const Bytes block = {0xA3, 0x85, 0x81, 0, 0, 0x80, 0x55};
    struct Case {
        const char* name;
        Bytes tail;
        bool more;
        size_t frames;
        long long walked;
        uint64_t cut;
    };
    const Case cases[] = {
        {"cut block", {0xA3, 0x90, 0x81, 0}, true, 1, 7, 18},
        {"cut header", {0x1F}, true, 1, 7, 12},
        {"cut void", {0xEC, 0x8A, 0}, true, 1, 19, 0},
        {"last window", {0xA3, 0x90, 0x81, 0, 0, 0x80, 1}, false, 2, 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes data = block;
        data.insert(data.end(), c.tail.begin(), c.tail.end());
        CMKVClustersObject cluster;
        EXPECT_EQ(cluster.Parse(data.data(), static_cast<int>(data.size()), c.more), c.walked);
        EXPECT_EQ(cluster.Frames().size(), c.frames);
        EXPECT_EQ(cluster.Cut(), c.cut);
    }
}

TEST(MkvObjects, EbmlNumbersAndLacing)
{
    const unsigned char lace[] = {0x81, 0, 0, 0x06 /* EBML lacing */, 2, 0x83, 0xBF, 1, 1, 1, 2, 2, 3, 3, 3, 3};
    // Sizes 3, 3 + (0xBF - 0x80 - 63) = 3, last = what is left (3).
    CMKVClustersObject cluster;
    Bytes block = {0xA3, 0x80 | static_cast<unsigned char>(sizeof(lace))};
    block.insert(block.end(), lace, lace + sizeof(lace));
    cluster.Parse(block.data(), static_cast<int>(block.size()));
    ASSERT_EQ(cluster.Frames().size(), 3u);
    EXPECT_EQ(cluster.Frames()[0].frameSize, 3u);
    EXPECT_EQ(cluster.Frames()[1].frameSize, 3u);
    EXPECT_EQ(cluster.Frames()[2].frameSize, 3u);
    EXPECT_EQ(cluster.Frames()[1].offset, cluster.Frames()[0].offset + 3);

    uint64_t v = 0;
    const unsigned char zero[] = {0x00, 0x01};
    EXPECT_EQ(CEBMLAnaly::Getvint(zero, 2, &v), 0);
    int64_t s = 0;
    const unsigned char minus[] = {0x5F, 0xFE}; // 2-byte signed: 0x1FFE - 8191 = -1
    EXPECT_EQ(CEBMLAnaly::Getsvint(minus, 2, &s), 2);
    EXPECT_EQ(s, -1);
}

} // namespace

namespace {

// The file with every Cluster's size set to the unknown value, of the same
// width or of 8 bytes, as a live writer that never seeks back leaves it.
std::string WithClusterSizesUnknown(const std::string& path, bool eightBytes)
{
    Bytes bytes = ReadAll(path);
    const auto element = [&](size_t at, uint32_t& id, uint64_t& size, int& idLen, int& sizeLen) {
        const int available = static_cast<int>(std::min<size_t>(bytes.size() - at, 16));
        idLen = CEBMLAnaly::GetID(bytes.data() + at, available, &id);
        sizeLen = idLen ? CEBMLAnaly::Getvint(bytes.data() + at + idLen, available - idLen, &size) : 0;
        return sizeLen > 0;
    };
    uint32_t id = 0;
    uint64_t size = 0;
    int idLen = 0, sizeLen = 0;
    size_t at = 0;
    // Past the EBML header, into the Segment.
    if (!element(at, id, size, idLen, sizeLen) || id != MKV_ID_EBML)
        return std::string();
    at += idLen + sizeLen + size;
    if (!element(at, id, size, idLen, sizeLen) || id != MKV_ID_SEGMENT)
        return std::string();
    at += idLen + sizeLen;
    while (at < bytes.size() && element(at, id, size, idLen, sizeLen)) {
        if (id == MKV_ID_CLUSTER) {
            const auto field = bytes.begin() + static_cast<long>(at + idLen);
            if (eightBytes) {
                bytes.insert(bytes.erase(field, field + sizeLen), {1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
                sizeLen = 8;
            } else {
                *field = static_cast<unsigned char>(0xFF >> (sizeLen - 1));
                std::fill_n(field + 1, sizeLen - 1, 0xFF);
            }
        }
        at += idLen + sizeLen + size;
    }
    const std::string out = path.substr(0, path.rfind('.')) + (eightBytes ? "_unknown8" : "_unknown") + ".mkv";
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
    return out;
}

} // namespace

// Clusters of unknown size that begin with a CRC-32 element (ffmpeg writes
// one in each) end where the next top-level element begins: every frame
// ffprobe counts is indexed, with and without frame data, as in the file
// with the sizes written.
TEST(MkvFile, ClustersOfUnknownSizeEndAtTheNextTopLevelElement)
{
    const std::string known = Fixture("crc_clusters.mkv", "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                                                          "sine=frequency=440:sample_rate=44100 -t 12 -c:v libx264 "
                                                          "-bf 0 -g 25 -pix_fmt yuv420p -c:a aac -write_crc32 1");
    ASSERT_FALSE(known.empty());
    CMKVFile whole;
    const ScanResult expected = ScanFile(&whole, known);
    struct Variant {
        bool eightBytes; // the unknown size in 8 bytes, not in the field's own width
        int answer;      // to every index entry: -1 asks for no frame data
    };
    for (const Variant& v : {Variant{false, 0}, Variant{false, -1}, Variant{true, 0}, Variant{true, -1}}) {
        const bool eightBytes = v.eightBytes;
        const int answer = v.answer;
        SCOPED_TRACE(::testing::Message() << "8-byte sizes " << eightBytes << ", answer " << answer);
        const std::string live = WithClusterSizesUnknown(known, eightBytes);
        ASSERT_FALSE(live.empty());
        const size_t probed = Probe(live).size();
        ASSERT_GT(probed, 500u);
        ASSERT_EQ(expected.frames.size(), probed);
        CMKVFile reader;
        ScanResult r;
        CSPSmartPtr<IFileManipulate> file = CFileFactory::createFileManipObj(live.c_str(), OPEN_READ);
        struct Answering : Collector {
            Answering(ScanResult& result, int a) : Collector(result), answer(a) {}
            int OnIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override
            {
                Collector::OnIndex(index, frame, ext);
                return answer;
            }
            int answer;
        } collector(r, answer);
        reader.ParseFile(file, &collector);
        ASSERT_EQ(r.frames.size(), probed);
        for (size_t i = 0; i < probed; ++i) {
            if (!eightBytes) {
                EXPECT_EQ(r.frames[i].index.frameOffset, expected.frames[i].index.frameOffset) << i;
            }
            EXPECT_EQ(r.frames[i].info.frameDataLen, expected.frames[i].info.frameDataLen) << i;
        }
        std::remove(live.c_str());
    }
}
