#include "MediaFixtures.h"
#include "formats/MP4File.h"
#include "formats/MP4SampleTables.h"
#include "formats/MP4StsdBox.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

const std::string kVideoSrc = "-f lavfi -i testsrc=size=320x240:rate=25 ";
const std::string kAudioSrc = "-f lavfi -i sine=frequency=440:sample_rate=44100 ";

struct Mp4Case {
    const char* name;
    const char* args;
    bool hevc;
    int audioEncode; // 26 AAC (with ADTS header added), 33 MP3
};

class Mp4Compare : public ::testing::TestWithParam<Mp4Case> {};

// Frames delivered during the index pass and read back by index agree with
// ffprobe: count, key flags, sizes once parameter sets and ADTS headers are
// added, and times: each picture's presentation time (B frames included) and
// each audio frame's decode time, counted from each track's start.
TEST_P(Mp4Compare, MatchesFfprobeAndReadsBackByIndex)
{
    const Mp4Case& c = GetParam();
    const std::string path = Fixture(c.name, kVideoSrc + kAudioSrc + c.args);
    ASSERT_FALSE(path.empty()) << "ffmpeg could not make " << c.name;
    const std::vector<ProbePacket> probe = Probe(path);

    CMP4File reader;
    ScanResult scan = ScanFile(&reader, path);
    ASSERT_EQ(scan.rc, 0);
    ASSERT_TRUE(scan.gotInfo);
    ASSERT_EQ(scan.frames.size(), probe.size());
    EXPECT_EQ(scan.fileInfo.frameCount, probe.size());

    const std::vector<OwnedFrame> video = OfType(scan.frames, SP_FRAME_TYPE_VIDEO);
    const std::vector<OwnedFrame> audio = OfType(scan.frames, SP_FRAME_TYPE_AUDIO);
    const std::vector<ProbePacket> pv = OfKind(probe, true);
    const std::vector<ProbePacket> pa = OfKind(probe, false);
    ASSERT_EQ(video.size(), pv.size());
    ASSERT_EQ(audio.size(), pa.size());
    ASSERT_FALSE(video.empty());
    ASSERT_FALSE(audio.empty());

    for (size_t i = 0; i < video.size(); ++i) {
        const OwnedFrame& f = video[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(f.info.encodeType, c.hevc ? 12 : 4);
        EXPECT_EQ(f.info.frameSubType == 0, pv[i].key);
        EXPECT_EQ(f.info.width, 320);
        EXPECT_EQ(f.info.height, 240);
        EXPECT_EQ(f.info.frameStatus, 0u);
        EXPECT_LE(std::abs(f.info.timeStamp - std::lround((pv[i].pts - pv[0].pts) * 1000)), 1);
        ASSERT_TRUE(StartsWith(f.data, {0, 0, 0, 1}));
        if (pv[i].key) {
            // The decoder configuration (SPS/PPS, or VPS/SPS/PPS) comes first.
            EXPECT_EQ(FindNal(f.data, c.hevc ? 32 : 7, c.hevc), 1);
            EXPECT_GT(static_cast<long>(f.data.size()), pv[i].size);
            EXPECT_EQ(f.info.frameRate, 25);
        } else {
            EXPECT_EQ(static_cast<long>(f.data.size()), pv[i].size);
        }
    }
    for (size_t i = 0; i < audio.size(); ++i) {
        const OwnedFrame& f = audio[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(f.info.encodeType, c.audioEncode);
        if (c.audioEncode == 26) {
            EXPECT_EQ(static_cast<long>(f.data.size()), pa[i].size + 7);
            ASSERT_TRUE(StartsWith(f.data, {0xFF, 0xF1, 0x50}));
            // frame_length of the ADTS header covers the header itself.
            const unsigned len = ((f.data[3] & 3u) << 11) | (f.data[4] << 3) | (f.data[5] >> 5);
            EXPECT_EQ(len, f.data.size());
        } else {
            EXPECT_EQ(static_cast<long>(f.data.size()), pa[i].size);
            ASSERT_TRUE(StartsWith(f.data, {0xFF}));
        }
        EXPECT_EQ(f.info.samplesPerSec, 44100);
        EXPECT_LE(std::abs(f.info.timeStamp - std::lround((pa[i].dts - pa[0].dts) * 1000)), 1);
    }
    // Equal time stamps: video first. Interleaving keeps decode order (a
    // picture may be shown up to its reorder delay later).
    for (size_t i = 1; i < scan.frames.size(); ++i)
        EXPECT_LE(scan.frames[i - 1].info.timeStamp, scan.frames[i].info.timeStamp + 160);

    const std::vector<OwnedFrame> back = ReadBack(&reader, scan.frames.size());
    ASSERT_EQ(back.size(), scan.frames.size());
    for (size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].data, scan.frames[i].data);
        EXPECT_EQ(back[i].info.frameSubType, scan.frames[i].info.frameSubType);
        EXPECT_EQ(back[i].info.timeStamp, scan.frames[i].info.timeStamp);
        EXPECT_EQ(back[i].index.frameOffset, scan.frames[i].index.frameOffset);
    }

    int count = 0;
    EXPECT_EQ(reader.GetIndexCount(0x01, &count), 0);
    int keys = 0;
    for (const ProbePacket& p : pv)
        keys += p.key;
    EXPECT_EQ(count, keys);
    std::vector<SP_FRAME_INFO> two(2);
    EXPECT_EQ(reader.GetAllIndex(0x08, nullptr, two.data(), 2, &count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(two[0].frameType, SP_FRAME_TYPE_AUDIO);
    SP_INDEX_INFO idx{};
    SP_FRAME_INFO fr{};
    idx.index = static_cast<uint32_t>(scan.frames.size());
    EXPECT_EQ(reader.GetFrameByIndex(&idx, &fr, nullptr), SP_ERR_INDEX_RANGE);
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, Mp4Compare,
    ::testing::Values(
        Mp4Case{"h264_aac.mp4", "-t 2 -c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac -shortest", false, 26},
        // B frames (composition offsets) and MP3 sound in an "mp4a" entry.
        Mp4Case{"h264_bframes_mp3.mp4", "-t 2 -c:v libx264 -bf 2 -g 12 -pix_fmt yuv420p -c:a libmp3lame -shortest",
                false, 33},
        // moov at the front and an H.265 track (hvcC parameter sets before I frames).
        Mp4Case{"h265_aac_faststart.mp4",
                "-t 2 -c:v libx265 -x265-params log-level=none:bframes=0:keyint=12 -pix_fmt yuv420p -c:a aac "
                "-movflags +faststart -tag:v hvc1 -shortest",
                true, 26}),
    [](const ::testing::TestParamInfo<Mp4Case>& info) {
        std::string n = info.param.name;
        return n.substr(0, n.find('.'));
    });

Bytes Box(const char* type, const Bytes& body)
{
    Bytes out(8);
    const uint32_t size = static_cast<uint32_t>(body.size() + 8);
    out[0] = size >> 24;
    out[1] = size >> 16;
    out[2] = size >> 8;
    out[3] = size;
    std::memcpy(out.data() + 4, type, 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes U32(std::initializer_list<uint32_t> values)
{
    Bytes out;
    for (uint32_t v : values) {
        out.push_back(v >> 24);
        out.push_back(v >> 16);
        out.push_back(v >> 8);
        out.push_back(v);
    }
    return out;
}

TEST(Mp4Tables, CursorsWalkTheSampleTables)
{
    // stsc with one entry: one run for every chunk.
    Bytes stsc = Box("stsc", U32({0, 1, 1, 3, 1}));
    CStscBox sc;
    EXPECT_EQ(sc.Parse(stsc.data(), static_cast<int>(stsc.size())), static_cast<int>(stsc.size()));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sc.GetCurItem(), 3);
    // Two runs: chunks 1-2 hold 4 samples, chunk 3 on hold 1.
    Bytes stsc2 = Box("stsc", U32({0, 2, 1, 4, 1, 3, 1, 1}));
    CStscBox sc2;
    sc2.Parse(stsc2.data(), static_cast<int>(stsc2.size()));
    EXPECT_EQ(sc2.GetCurItem(), 4);
    EXPECT_EQ(sc2.GetCurItem(), 4);
    EXPECT_EQ(sc2.GetCurItem(), 1);

    // Constant sample size.
    Bytes stsz = Box("stsz", U32({0, 700, 3}));
    CStszBox sz;
    sz.Parse(stsz.data(), static_cast<int>(stsz.size()));
    EXPECT_EQ(sz.GetMaxSampleSize(), 700u);
    EXPECT_EQ(sz.GetCurItem(), 700);
    EXPECT_EQ(sz.GetCurItem(), 700);
    EXPECT_EQ(sz.GetCurItem(), 700);
    EXPECT_EQ(sz.GetCurItem(), -1);

    // co64 keeps 64-bit offsets; stco widens without sign.
    Bytes co64 = Box("co64", U32({0, 1, 0x1, 0x80000000u}));
    CStcoBox c64;
    c64.Parse(co64.data(), static_cast<int>(co64.size()));
    EXPECT_EQ(c64.GetCurItem(), 0x180000000LL);
    Bytes stco = Box("stco", U32({0, 1, 0xF0000000u}));
    CStcoBox c32;
    c32.Parse(stco.data(), static_cast<int>(stco.size()));
    EXPECT_EQ(c32.GetCurItem(), 0xF0000000LL);
    EXPECT_EQ(c32.GetCurItem(), -1);

    // A declared count larger than the bytes: only what is there is read.
    Bytes stts = Box("stts", U32({0, 1000, 3, 512, 2, 1024}));
    CSttsBox ts;
    ts.Parse(stts.data(), static_cast<int>(stts.size()));
    EXPECT_EQ(ts.GetSampleCount(), 5u);
    EXPECT_EQ(ts.GetDuration(), 3u * 512 + 2 * 1024);
    EXPECT_EQ(ts.GetDurationByIndex(3, 5), 512 + 1024);
    EXPECT_EQ(ts.GetDurationByIndex(5, 5), -1);
    Bytes cut(stts.begin(), stts.end() - 4);
    CSttsBox tsCut;
    tsCut.Parse(cut.data(), static_cast<int>(cut.size()));
    EXPECT_EQ(tsCut.GetSampleCount(), 3u);

    EXPECT_EQ(CBoxSeek::SeekTo(Mp4Tag('s', 't', 't', 's'), stts.data(), static_cast<int>(stts.size())), 0);
    EXPECT_EQ(CBoxSeek::SeekTo(Mp4Tag('s', 't', 't', 's'), stts.data(), 3), -1);
}

TEST(Mp4Tables, SampleDescriptionCodecs)
{
    // avcC with two SPS and one PPS: three start-code-prefixed units.
    Bytes avcc = {0, 0, 0, 0, 'a', 'v', 'c', 'C', 1, 0x64, 0, 0x1F, 0xFF, 0xE2, 0, 2, 0x67, 1, 0, 3, 0x67, 2, 3, 1, 0, 1, 0x68};
    CStsdBox stsd;
    ASSERT_TRUE(stsd.GetAVCCInfo(avcc.data(), static_cast<int>(avcc.size())));
    const Bytes expect = {0, 0, 0, 1, 0x67, 1, 0, 0, 0, 1, 0x67, 2, 3, 0, 0, 0, 1, 0x68};
    EXPECT_EQ(Bytes(stsd.GetCodecData(), stsd.GetCodecData() + stsd.GetCodecLen()), expect);
    // A parameter set longer than the box keeps what came before it.
    Bytes cut(avcc.begin(), avcc.end() - 6);
    CStsdBox stsd2;
    EXPECT_FALSE(stsd2.GetAVCCInfo(cut.data(), static_cast<int>(cut.size())));
    EXPECT_EQ(stsd2.GetCodecLen(), 6);

    EXPECT_EQ(getVideoEncodeType(Mp4Tag('h', 'v', 'c', '1')), 12);
    EXPECT_EQ(getVideoEncodeType(Mp4Tag('x', 'd', 'v', 'e')), 9);
    EXPECT_EQ(getVideoEncodeType(Mp4Tag('z', 'z', 'z', 'z')), 0);
    EXPECT_EQ(getAudioEncodeType(Mp4Tag('a', 'l', 'a', 'w')), 14);
    EXPECT_EQ(getWavCodecEncodeType(0x0055), 33);

    // An audio sample entry "ms" + WAVE tag 0x0055 gives MP3.
    Bytes entry(36, 0);
    entry[4] = 'm';
    entry[5] = 's';
    entry[6] = 0x00;
    entry[7] = 0x55;
    Bytes box = Box("stsd", Concat(U32({0, 1}), entry));
    CStsdBox audio;
    audio.Parse(box.data(), static_cast<int>(box.size()), 1);
    EXPECT_EQ(audio.GetEncodeType(), 33);
}

TEST(Mp4Tables, AdtsHeaderAndNalRewrite)
{
    const unsigned char config[2] = {0x12, 0x10}; // AAC LC, 44.1 kHz, stereo
    unsigned char out[7];
    ASSERT_EQ(CAACHeader::Generate(config, 2, 100, out), 7);
    EXPECT_EQ(out[0], 0xFF);
    EXPECT_EQ(out[1], 0xF1);
    EXPECT_EQ(out[2], 0x50);
    EXPECT_EQ(((out[3] & 3u) << 11) | (out[4] << 3) | (out[5] >> 5), 107u);
    EXPECT_EQ(CAACHeader::Generate(config, 1, 100, out), -1);

    // A length past the end stops the rewrite and leaves it untouched.
    Bytes nal = {0, 0, 0, 2, 0x65, 1, 0, 0, 0, 9, 0x41};
    CMp4ExProcesss::RecoveryH264Nal(nal.data(), nal.data() + nal.size());
    EXPECT_EQ(nal, (Bytes{0, 0, 0, 1, 0x65, 1, 0, 0, 0, 9, 0x41}));
}

// A top-level box of size 0 before moov, a moov cut by the end of the file,
// and an stbl child of size 0 end with an error result instead of looping.
TEST(Mp4File, DamagedBoxesEndTheScan)
{
    const std::string dir = FixtureDir();
    struct Damage {
        const char* name;
        Bytes bytes;
        int rc;
    };
    const Bytes zeroStts = Box("moov", Concat(Box("mvhd", Bytes(100, 0)),
                                              Box("trak", Box("mdia", Concat(Box("hdlr", Concat(U32({0, 0}), Concat(Bytes{'v', 'i', 'd', 'e'}, Bytes(12, 0)))),
                                                                             Box("minf", Box("stbl", Bytes(16, 0))))))));
    const Bytes moov = Box("moov", Bytes(200, 0));
    const Damage cases[] = {
        {"zero_box.mp4", Concat(Box("ftyp", Bytes(8, 0)), Concat(U32({0}), Bytes{'f', 'r', 'e', 'e'})), 9},
        {"cut_moov.mp4", Concat(Box("ftyp", Bytes(8, 0)), Bytes(moov.begin(), moov.begin() + 100)), 9},
        // No samples in the movie box (as in fragmented files): an error.
        {"zero_stbl.mp4", Concat(Box("ftyp", Bytes(8, 0)), zeroStts), 9},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        const std::string path = dir + "/" + d.name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(d.bytes.data()),
                                                   static_cast<std::streamsize>(d.bytes.size()));
        CMP4File reader;
        ScanResult r = ScanFile(&reader, path);
        EXPECT_EQ(r.rc, d.rc);
        EXPECT_TRUE(r.frames.empty());
    }
}

// A sample size claimed far beyond the file (constant stsz size near 4 GiB)
// is read only as far as the file goes instead of sizing buffers by it.
TEST(Mp4File, SampleSizesAreBoundedByTheFile)
{
    Bytes mvhd(100, 0);
    mvhd[99] = 2; // next track id
    Bytes mdhd(24, 0);
    mdhd[15] = 100; // time scale at box offset 20
    Bytes hdlr = Concat(U32({0, 0}), Concat(Bytes{'v', 'i', 'd', 'e'}, Bytes(13, 0)));
    Bytes entry(86, 0);
    entry[3] = 86;
    std::memcpy(entry.data() + 4, "avc1", 4);
    entry[32] = 0x01;
    entry[33] = 0x40;
    entry[35] = 0xF0;
    const Bytes ftyp = Box("ftyp", Bytes(8, 0));
    const Bytes mdat = Box("mdat", Bytes(10, 7));
    const uint32_t sampleAt = static_cast<uint32_t>(ftyp.size() + 8);
    const Bytes stbl = Concat(Concat(Box("stsd", Concat(U32({0, 1}), entry)), Box("stts", U32({0, 1, 1, 4}))),
                              Concat(Concat(Box("stsc", U32({0, 1, 1, 1, 1})), Box("stsz", U32({0, 0xFFFFFFF0u, 1}))),
                                     Concat(Box("stco", U32({0, 1, sampleAt})), Box("stss", U32({0, 1, 1})))));
    const Bytes mdia = Concat(Box("mdhd", mdhd), Concat(Box("hdlr", hdlr), Box("minf", Box("stbl", stbl))));
    const Bytes file = Concat(Concat(ftyp, mdat), Box("moov", Concat(Box("mvhd", mvhd), Box("trak", Box("mdia", mdia)))));
    const std::string path = FixtureDir() + "/huge_sample.mp4";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                               static_cast<std::streamsize>(file.size()));
    CMP4File reader;
    ScanResult r = ScanFile(&reader, path);
    EXPECT_EQ(r.rc, 0);
    ASSERT_EQ(r.frames.size(), 1u);
    EXPECT_EQ(r.frames[0].data.size(), file.size() - sampleAt);
    EXPECT_EQ(r.frames[0].info.width, 320);
    EXPECT_EQ(r.frames[0].info.frameSubType, 0);
}

// A frame handed to the index callback stays as it was while the callback
// fetches another (a player may read back while the scan runs): the pass and
// the fetches read through windows of their own.
class FetchDuringThePass : public IIndexCallBack {
public:
    explicit FetchDuringThePass(CMP4File& reader) : m_reader(reader) {}
    int OnIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override
    {
        if (!index || !frame || !frame->frameData)
            return 0;
        const Bytes before(frame->frameData, frame->frameData + frame->frameDataLen);
        if (!passed.empty()) {
            SP_INDEX_INFO earlier{};
            SP_FRAME_INFO fetched{};
            earlier.index = index->index - 1;
            if (m_reader.GetFrameByIndex(&earlier, &fetched, nullptr) != 0 || !fetched.frameData ||
                Bytes(fetched.frameData, fetched.frameData + fetched.frameDataLen) != passed.back())
                ++badFetches;
        }
        if (Bytes(frame->frameData, frame->frameData + frame->frameDataLen) != before)
            ++changedByAFetch;
        passed.push_back(before);
        return 0;
    }
    int OnFileInfo(SP_FILE_INFO*) override { return 0; }

    std::vector<Bytes> passed;
    int badFetches = 0;
    int changedByAFetch = 0;

private:
    CMP4File& m_reader;
};

TEST(Mp4File, FramesOfThePassStayAsTheyWereWhileTheCallbackFetches)
{
    const std::string path = Fixture("h264_aac.mp4", kVideoSrc + kAudioSrc +
                                                         "-t 2 -c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac -shortest");
    ASSERT_FALSE(path.empty());
    CMP4File reader;
    FetchDuringThePass callback(reader);
    CSPSmartPtr<IFileManipulate> file = CFileFactory::createFileManipObj(path.c_str(), OPEN_READ);
    ASSERT_EQ(reader.ParseFile(file, &callback), 0);
    EXPECT_GT(callback.passed.size(), 100u);
    EXPECT_EQ(callback.changedByAFetch, 0);
    EXPECT_EQ(callback.badFetches, 0);
    const std::vector<OwnedFrame> back = ReadBack(&reader, callback.passed.size());
    ASSERT_EQ(back.size(), callback.passed.size());
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].data, callback.passed[i]) << i;
}

} // namespace
