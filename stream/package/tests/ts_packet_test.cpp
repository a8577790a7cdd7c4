// TS: the "TS" stream package of ffmpeg-made H.264 and AAC read back by
// ffprobe and ffmpeg; packet layouts of the table, PES and stuffing cases.

#include "WriterFixture.h"

#include "TsPacket.h"
#include "StreamPackage/StreamPackageComponent.h"

#include "Component/ComPtr.h"
#include "Memory/Packet.h"

#include <gtest/gtest.h>

using namespace PackageTest;
using namespace Velkor::StreamPackage;
using Velkor::Component::TComPtr;
using Velkor::Memory::TSharedPtr;

namespace {

TComPtr<IStreamPackage> MakeTs()
{
    initStreamPackageComponentLibrary();
    return Velkor::Component::createComponentObject<IStreamPackage>("TS");
}

PackageProperties PropertiesOf(const SGFrameInfo& f)
{
    PackageProperties p;
    const bool video = f.nFrameType == 1;
    p["frametype"] = video ? 'V' : 'A';
    p["framesubtype"] = f.nFrameSubType == 0 ? 1 : 2;
    p["encodetype"] = video ? 2 : 33; // H.264 and AAC
    if (video)
        p["rate"] = f.nFrameRate;
    return p;
}

} // namespace

TEST(TsPacket, StreamPackagePlaysLikeTheSource)
{
    const Source& source = H264Aac();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    TComPtr<IStreamPackage> ts = MakeTs();
    ASSERT_TRUE(ts);
    Bytes stream;
    for (const SourceFrame& f : source.frames) {
        ASSERT_TRUE(ts->inputFrame(f.data.data(), static_cast<unsigned>(f.data.size()), PropertiesOf(f.info)));
        TSharedPtr<IStreamPackageData> out;
        if (ts->getPacket(out)) {
            const unsigned char* bytes = static_cast<const unsigned char*>(out->getBuffer());
            stream.insert(stream.end(), bytes, bytes + out->getLen());
        }
    }
    ASSERT_EQ(stream.size() % 188, 0u);
    const std::string path = SaveTemp("out_ts_component.ts", stream);
    const std::string pts = RunCommand("ffprobe -v error -select_streams v -show_entries packet=pts -of csv=p=0 '" +
                                       path + "' | cut -d, -f1 | grep . | head -3 | tr '\\n' ' '");
    EXPECT_EQ(pts, "3600 7200 10800 ");
    // Sound takes the current video time stamp, so several AAC frames share
    // one; the video decodes cleanly.
    int status = 0;
    EXPECT_EQ(RunCommand("ffmpeg -nostdin -v error -i '" + path + "' -map 0:v -f null - 2>&1 | head -5", &status), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(VideoFrameMd5(path), VideoFrameMd5(source.path));
    const std::vector<ProbeStream> streams = ProbeStreams(path);
    ASSERT_GE(streams.size(), 2u);
    EXPECT_EQ(streams[0].codec, "h264");
    EXPECT_EQ(streams[0].frames, 500);
    EXPECT_EQ(streams[1].codec, "aac");
}

TEST(TsPacket, PesPacketsAndStuffing)
{
    // A 100-byte H.264 frame: tables, then one packet with PCR, PES length 119 and 0xFF stuffing.
    unsigned char out[4 * 188];
    unsigned char scratch[1024];
    const TsScratch area = {scratch, sizeof(scratch)};
    const Bytes frame = Filler(100);
    uint64_t pts = 0;
    uint32_t lastRate = 0;
    TsPidCounters video;
    ASSERT_EQ(Video2Ts(frame.data(), 100, area, out, sizeof(out), pts, 0, lastRate, video, TS_TYPE_H264), 3 * 188);
    EXPECT_EQ(pts, 3600u); // no rate yet: one 40 ms step
    EXPECT_EQ(Bytes(out, out + 5), (Bytes{0x47, 0x40, 0x00, 0x10, 0x00}));
    EXPECT_EQ(Bytes(out + 188, out + 192), (Bytes{0x47, 0x40, 0x10, 0x10}));
    EXPECT_EQ(out[188 + 17], 0x1B);
    const unsigned char* p = out + 376;
    EXPECT_EQ(Bytes(p, p + 6), (Bytes{0x47, 0x40, 0x12, 0x30, 58, 0x10}));
    EXPECT_EQ(p[4 + 1 + 58 - 1], 0xFF);
    const unsigned char* pes = p + 4 + 1 + 58;
    EXPECT_EQ(Bytes(pes, pes + 6), (Bytes{0, 0, 1, 0xE0, 0, 119}));
    // Tables of both packets carry a valid MPEG-2 CRC: over section and CRC it is 0.
    EXPECT_EQ(CRC_encode(out + 5, 12 + 4), 0u);
    EXPECT_EQ(CRC_encode(out + 188 + 5, 22 + 4), 0u);

    // A PES of exactly 176 bytes fills the first packet; 177 leave 1 byte for a
    // second packet whose adaptation field is 182 bytes long.
    for (uint32_t length : {176u, 177u}) {
        SCOPED_TRACE(length);
        TsPidCounters counters;
        counters.table = 1;
        const Bytes data = Filler(length);
        const int written = Pes2Ts(data.data(), length, out, sizeof(out), 0, TS_TYPE_H264, true, counters);
        ASSERT_EQ(written, length == 176 ? 188 : 376);
        EXPECT_EQ(out[4], 7);
        if (length == 177) {
            EXPECT_EQ(Bytes(out + 188, out + 194), (Bytes{0x47, 0x00, 0x12, 0x31, 182, 0x00}));
            EXPECT_EQ(out[187 + 188], data[176]);
        }
    }
}

TEST(TsPacket, FramesThatProduceNothingOrDoNotFit)
{
    CTsPacket ts(10, nullptr);
    Velkor::Memory::CPacket packet(64 * 1024);
    Bytes audio = Filler(50), b = Filler(50), key = Filler(500);
    SGFrameInfo aac = Audio(26, 48000, 1, 0, audio);
    EXPECT_EQ(ts.InputData(&aac, packet), 0);
    EXPECT_EQ(packet.size(), 0u); // audio before the first key frame
    SGFrameInfo bFrame = Video(2, b);
    EXPECT_EQ(ts.InputData(&bFrame, packet), 0);
    EXPECT_EQ(packet.size(), 0u);
    Velkor::Memory::CPacket small(188);
    SGFrameInfo keyFrame = Video(0, key);
    EXPECT_EQ(ts.InputData(&keyFrame, small), 3); // tables and PES need more than one packet
    EXPECT_EQ(small.size(), 0u);
    packet.resize(packet.capacity());
    EXPECT_EQ(ts.InputData(&keyFrame, packet), 0);
    EXPECT_EQ(packet.size(), 5u * 188); // tables, then 531 PES bytes in three packets
    SGFrameInfo alaw = Audio(14, 8000, 1, 0, audio);
    packet.resize(packet.capacity());
    EXPECT_EQ(ts.InputData(&alaw, packet), 0);
    EXPECT_EQ(packet.size(), 0u);
}
