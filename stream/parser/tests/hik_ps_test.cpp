// HIK program streams: ffmpeg's program stream behind HIK's media header,
// and one-frame chunks with HIK's descriptors and PES flags built here.
#include "HikPsBuilder.h"
#include "MediaFixtures.h"
#include "formats/HikPsStream.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

Bytes MediaHeader()
{
    Bytes h = {'I', 'M', 'K', 'H'};
    h.resize(40, 0);
    h[14] = 1;
    h[15] = 16;
    h[16] = 0x40; // 8000
    h[17] = 0x1F;
    return h;
}

// ffmpeg's H.264 and MP2 program stream behind HIK's media header: the
// embedded program-stream parser delivers every packet ffprobe sees.
TEST(HikPs, LiveStreamBehindTheMediaHeader)
{
    const std::string path = Fixture("hik_ps_src.vob", "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                                                       "sine=frequency=440:sample_rate=48000 -t 2 -c:v libx264 "
                                                       "-pix_fmt yuv420p -g 25 -bf 0 -c:a mp2 -f vob");
    ASSERT_FALSE(path.empty());
    const std::vector<ProbePacket> probe = Probe(path);
    const Bytes s = Concat(MediaHeader(), ReadAll(path));
    // The generic parser's sound frames are its PES packets.
    const std::vector<OwnedFrame> plain = StreamPass(7, ReadAll(path), s.size());
    for (size_t block : {size_t(4096), s.size()}) {
        const std::vector<OwnedFrame> all = StreamPass(145, s, block);
        const std::vector<OwnedFrame> video = OfType(all, SP_FRAME_TYPE_VIDEO);
        const std::vector<ProbePacket> probeVideo = OfKind(probe, true);
        ASSERT_EQ(video.size(), probeVideo.size()) << block;
        for (size_t i = 0; i < video.size(); ++i)
            EXPECT_EQ(static_cast<long>(video[i].body.size()), probeVideo[i].size) << i;
        EXPECT_EQ(OfType(all, SP_FRAME_TYPE_AUDIO).size(), OfType(plain, SP_FRAME_TYPE_AUDIO).size()) << block;
        EXPECT_FALSE(OfType(all, SP_FRAME_TYPE_AUDIO).empty());
    }
    // Input with neither a pack header nor a media header is dropped.
    const intptr_t h = SP_CreateStreamParserEx(145, 1 << 20);
    ASSERT_TRUE(h);
    Bytes junk(1000, 0x11);
    SP_ParseData(h, junk.data(), static_cast<int>(junk.size()));
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    EXPECT_NE(SP_GetOneFrameEx(h, &frame, &ext), 0);
    SP_Destroy(h);
}

struct Collected : IFrameCallBack {
    std::vector<OwnedFrame> frames;
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override
    {
        frames.push_back(Own(*frame, nullptr));
        return 0;
    }
};

void Feed(CHikPsStream& hik, const Bytes& chunk, Collected& out)
{
    Bytes copy = chunk;
    SP_FRAME_INFO f{};
    f.frameData = copy.data();
    f.frameDataLen = static_cast<uint32_t>(copy.size());
    EXPECT_EQ(hik.ParseData(&f, &out), 0);
}

TEST(HikPs, ChunksAreTypedByTheirStructure)
{
    CHikPsStream hik;
    Collected out;
    const Bytes iPicture = {0, 0, 0, 1, 0x65, 1, 2, 3};
    const Bytes descriptors = Concat(StreamDescriptor(2001, 2, 28, 23, 59, 59, 600), VideoDescriptor(704, 576, 2, 3600));
    // I frame: pack header, map, video.
    Feed(hik, Concat(Concat(PackHeader(), Map(descriptors)), Pes(0xE0, iPicture, 90000, true)), out);
    // A B frame right after an I frame has no place: dropped.
    Feed(hik, Concat(PackHeader(), Pes(0xE0, {7}, 93600, false)), out);
    // P frame one second after the I frame, in two packets with a private one.
    Feed(hik, Concat(Concat(Concat(PackHeader(), Pes(0xE0, {1, 1}, 180000, true, 1)), Pes(0xBD, {2, 2}, 180000, true, 3)),
                     Pes(0xE0, {3}, 180000, true, 2)),
         out);
    // Two B frames after it, a third dropped (two per P frame).
    for (int i = 0; i < 3; ++i)
        Feed(hik, Concat(PackHeader(), Pes(0xE0, {uint8_t(10 + i)}, 183600 + 3600 * i, false)), out);
    // Sound.
    Feed(hik, Concat(PackHeader(), Pes(0xC0, Bytes(40, 5), 190000, true)), out);

    ASSERT_EQ(out.frames.size(), 5u);
    const OwnedFrame& i = out.frames[0];
    EXPECT_EQ(i.info.frameSubType, 0);
    EXPECT_EQ(i.info.encodeType, 4);
    EXPECT_EQ(i.info.width, 704);
    EXPECT_EQ(i.info.frameRate, 25);
    EXPECT_EQ(i.info.streamType, 145);
    EXPECT_EQ(i.body, iPicture);
    EXPECT_EQ(i.info.frameTime.day, 28);
    EXPECT_EQ(i.info.frameTime.millisecond, 600);
    const OwnedFrame& p = out.frames[1];
    EXPECT_EQ(p.info.frameSubType, 1);
    EXPECT_EQ(p.body, (Bytes{1, 1, 2, 2, 3}));
    EXPECT_EQ(p.info.frameTime.year, 2001);
    EXPECT_EQ(p.info.frameTime.month, 3);
    EXPECT_EQ(p.info.frameTime.day, 1);
    EXPECT_EQ(p.info.frameTime.hour, 0);
    EXPECT_EQ(p.info.frameTime.second, 0);
    EXPECT_EQ(p.info.frameTime.millisecond, 600);
    EXPECT_EQ(out.frames[2].info.frameSubType, 2);
    EXPECT_EQ(out.frames[2].body, Bytes{10});
    EXPECT_EQ(out.frames[3].body, Bytes{11});
    EXPECT_EQ(out.frames[4].info.frameType, SP_FRAME_TYPE_AUDIO);
    EXPECT_EQ(out.frames[4].info.encodeType, 26);
    EXPECT_EQ(out.frames[4].info.frameSeq, 1);
    EXPECT_EQ(out.frames[3].info.frameSeq, 4);
}

TEST(HikPs, DemuxRejectsDamage)
{
    CMPEG2PSDemux demux;
    demux.InitDemux();
    // A map whose length passes 1,024, an elementary entry past its end, a
    // descriptor list that ends inside a descriptor.
    Bytes big = {0, 0, 1, 0xBC, 0x04, 0x01};
    big.resize(0x401 + 6, 0);
    EXPECT_EQ(demux.ParsePSM(big.data(), static_cast<int>(big.size())), -2);
    Bytes map = Map(VideoDescriptor(16, 16, 0, 0));
    Bytes cut = map;
    cut[9 + 16 + 2 + 3] = 0xFF; // first entry's info length
    EXPECT_EQ(demux.ParsePSM(cut.data(), static_cast<int>(cut.size())), -2);
    Bytes shortDescriptor = map;
    shortDescriptor[11] = 20; // the video descriptor claims more than the list holds
    EXPECT_EQ(demux.ParsePSM(shortDescriptor.data(), static_cast<int>(shortDescriptor.size())), -2);
    EXPECT_EQ(demux.ParsePSM(map.data(), static_cast<int>(map.size())), static_cast<int>(map.size()));
    EXPECT_EQ(demux.ParsePSM(map.data(), 10), -1);
    // Descriptors that fill the map leave no room for its map length: refused
    // without a read past the map, which here ends at a page nobody may read.
    const Bytes noMapLength = {0, 0, 1, 0xBC, 0, 6, 0x80, 0x01, 0, 2, 0x05, 0};
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(mprotect(static_cast<unsigned char*>(pages) + page, page, PROT_NONE), 0);
    unsigned char* atTheEnd = static_cast<unsigned char*>(pages) + page - noMapLength.size();
    std::memcpy(atTheEnd, noMapLength.data(), noMapLength.size());
    EXPECT_EQ(demux.ParsePSM(atTheEnd, static_cast<int>(noMapLength.size())), -2);
    munmap(pages, 2 * page);
    // An MPEG-1 pack header is damaged; a 20-byte one carries a pack number.
    Bytes mpeg1 = PackHeader();
    mpeg1[4] = 0x21;
    EXPECT_EQ(demux.ParsePSH(mpeg1.data(), static_cast<int>(mpeg1.size())), -2);
    Bytes numbered = PackHeader();
    numbered[13] = 0xFE;
    for (uint8_t b : {0xFF, 0xFF, 0x00, 0x00, 0x12, 0x34})
        numbered.push_back(b);
    EXPECT_EQ(demux.ParsePSH(numbered.data(), static_cast<int>(numbered.size())), 20);
    EXPECT_EQ(demux.Current().packNumber, 0x1234u);
    // Garbage between chunks is stepped over.
    CHikPsStream hik;
    Collected out;
    Feed(hik, Concat(Bytes(100, 0x42), Concat(Concat(PackHeader(), Map(VideoDescriptor(64, 64, 0, 3600))),
                                              Pes(0xE0, {0, 0, 0, 1, 0x65}, 0, true))),
         out);
    ASSERT_EQ(out.frames.size(), 1u);
    EXPECT_EQ(out.frames[0].info.width, 64);
}

} // namespace
