// AVI: files read back by ffprobe, from ffmpeg-made H.264 with PCM and from
// large frames past 1 GiB into AVIX segments; chunk and index layouts.

#include "WriterFixture.h"

#include "AviHeaderList.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace PackageTest;

namespace {

uint32_t Le32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

std::string FourCc(const Bytes& b, size_t at)
{
    return std::string(reinterpret_cast<const char*>(b.data() + at), 4);
}

// Chunks written straight into a file at their positions.
struct DiskFile {
    FILE* out;
    static void OnData(SGOutputData* chunk, void* user)
    {
        FILE* out = static_cast<DiskFile*>(user)->out;
        ASSERT_EQ(chunk->nSeekMode, 0u);
        ASSERT_EQ(fseeko(out, chunk->llOffset, SEEK_SET), 0);
        ASSERT_EQ(std::fwrite(chunk->pData, 1, chunk->nDataLen, out), chunk->nDataLen);
    }
};

} // namespace

TEST(AviPacket, VideoAndPcmReadByFfprobe)
{
    const Source& source = H264Pcm();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    const Bytes file = WriteAll(2, source);
    const std::string path = SaveTemp("out_avi.avi", file);
    const std::vector<ProbeStream> streams = ProbeStreams(path);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].codec, "h264");
    EXPECT_EQ(streams[0].frames, 200);
    EXPECT_EQ(streams[1].codec, "pcm_s16le");
    EXPECT_EQ(RunCommand("ffprobe -v error -count_packets -select_streams a -show_entries stream=nb_read_packets "
                         "-of csv=p=0 '" + path + "'"),
              "63\n");
    EXPECT_EQ(VideoFrameMd5(path), VideoFrameMd5(source.path));
    // A file under 1 GiB: plain AVI, "idx1" behind "movi", super indexes left as JUNK, no "odml".
    EXPECT_EQ(FourCc(file, 0), "RIFF");
    EXPECT_EQ(Le32(file, 4), file.size() - 8);
    EXPECT_EQ(FourCc(file, 4116 + 8), "movi");
    EXPECT_EQ(FourCc(file, 4116 + 8 + Le32(file, 4116 + 4)), "idx1");
    const std::string text(file.begin(), file.begin() + 4116);
    EXPECT_EQ(text.find("indx"), std::string::npos);
    EXPECT_EQ(text.find("odml"), std::string::npos);
}

TEST(AviPacket, ChunksAndIndexEntries)
{
    FileWriter w(2, false);
    void* handle = w.handle;
    Bytes odd = Filler(3), pcm = Filler(320);
    SGFrameInfo early = Video(0, odd);
    EXPECT_EQ(SG_InputFrame(handle, &early), 0); // before the header: counted, not written
    ASSERT_EQ(SG_CreateHeader(handle, nullptr), 0);
    SGFrameInfo sound = Audio(16, 8000, 1, 0, pcm);
    EXPECT_EQ(SG_InputFrame(handle, &sound), 0); // before video: dropped, counted
    SGFrameInfo p = Video(1, odd);
    EXPECT_EQ(SG_InputFrame(handle, &p), 0);     // P first: dropped
    SGFrameInfo key = Video(0, odd), b = Video(2, odd);
    EXPECT_EQ(SG_InputFrame(handle, &key), 0);
    EXPECT_EQ(SG_InputFrame(handle, &b), 0);
    EXPECT_EQ(SG_InputFrame(handle, &sound), 0);
    SGFrameInfo none = Frame(0, 0, 0, odd);
    EXPECT_EQ(SG_InputFrame(handle, &none), 0); // no frame type: ignored
    const Bytes& f = w.Finish();
    // A 3-byte frame is a 12-byte chunk; idx1 gives length 3 and marks the
    // key frame alone (B is not a key frame there).
    EXPECT_EQ(FourCc(f, 4128), "00dc");
    EXPECT_EQ(Le32(f, 4132), 3u);
    EXPECT_EQ(FourCc(f, 4140), "00dc");
    EXPECT_EQ(FourCc(f, 4152), "01wb");
    const size_t idx1 = 4152 + 8 + 320;
    ASSERT_EQ(FourCc(f, idx1), "idx1");
    EXPECT_EQ(Le32(f, idx1 + 4), 3 * 16u);
    EXPECT_EQ(Le32(f, idx1 + 8 + 4), 0x10u);
    EXPECT_EQ(Le32(f, idx1 + 8 + 8), 4u);
    EXPECT_EQ(Le32(f, idx1 + 8 + 12), 3u);
    EXPECT_EQ(Le32(f, idx1 + 24 + 4), 0u);
    EXPECT_EQ(Le32(f, idx1 + 40 + 4), 0x10u);
    // Main header: 4 video frames counted (2 dropped), 2 streams; the audio
    // header's length counts both sound frames.
    EXPECT_EQ(FourCc(f, 24), "avih");
    EXPECT_EQ(Le32(f, 32 + 16), 4u);
    EXPECT_EQ(Le32(f, 32 + 24), 2u);
    const size_t audioList = 12 + 12 + 64 + 1156;
    EXPECT_EQ(FourCc(f, audioList + 12 + 8), "auds");
    EXPECT_EQ(Le32(f, audioList + 12 + 8 + 32), 2u);
    EXPECT_EQ(Le32(f, audioList + 12 + 8 + 24), 16000u); // PCM: twice the sample rate over a scale of 2
}

TEST(AviPacket, PastOneGibibyteIntoAvixSegments)
{
    const std::string path = ParserTest::FixtureDir() + "/out_avi_large.avi";
    DiskFile disk = {std::fopen(path.c_str(), "w+b")};
    ASSERT_NE(disk.out, nullptr);
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    param.pUserData = &disk;
    param.pfnDataCallback = &DiskFile::OnData;
    void* handle = SG_CreateHandle(2, &param);
    ASSERT_EQ(SG_CreateHeader(handle, nullptr), 0);
    Bytes big = Filler(1 << 20);
    const int frames = 1300; // about 1.27 GiB
    Bytes pcm = Filler(1600);
    for (int i = 0; i < frames; ++i) {
        SGFrameInfo frame = Video(i % 25 ? 1 : 0, big, 320, 240, 25, 3);
        ASSERT_EQ(SG_InputFrame(handle, &frame), 0);
        SGFrameInfo sound = Audio(16, 8000, 1, 0, pcm);
        ASSERT_EQ(SG_InputFrame(handle, &sound), 0);
    }
    ASSERT_EQ(SG_CreateTailer(handle, nullptr), 0);
    SG_DestroyHandle(handle);
    std::fclose(disk.out);
    EXPECT_EQ(RunCommand("ffprobe -v error -count_packets -show_entries stream=codec_type,nb_read_packets "
                         "-of csv=p=0 '" + path + "' 2>/dev/null"),
              "video," + std::to_string(frames) + "\naudio," + std::to_string(frames) + "\n");
    const std::string head = RunCommand("head -c 4116 '" + path + "' | tr -c 'a-zA-Z0-9' '.'");
    EXPECT_NE(head.find("indx"), std::string::npos);
    EXPECT_NE(head.find("odml"), std::string::npos);
    EXPECT_NE(RunCommand("grep -c AVIX '" + path + "'"), "0\n");
    std::remove(path.c_str());
}

TEST(AviPacket, SuperIndexHoldsSixtyTwoEntries)
{
    // Each AVIX segment lists one standard index per stream; after 62 the
    // header list has no room, so no further segment may begin.
    Velkor::StreamPackage::CAviHdrlList header;
    header.DeclareVideo(2, 320, 240, 25);
    header.DeclareAudio(16, 1, 16, 8000);
    for (uint32_t i = 0; i < 61; ++i) {
        header.AddSuperEntry(true, {4096u + i, 32, 1});
        header.AddSuperEntry(false, {8192u + i, 32, 1});
    }
    EXPECT_TRUE(header.SuperRoom(1));
    EXPECT_FALSE(header.SuperRoom(2));
    header.AddSuperEntry(true, {1, 32, 1});
    header.AddSuperEntry(true, {2, 32, 1}); // the 63rd: no room, not written
    const Bytes list = header.Build();
    ASSERT_EQ(list.size(), 4104u);
    const size_t indx = 12 + 64 + 12 + 64 + 48;
    EXPECT_EQ(FourCc(list, indx), "indx");
    EXPECT_EQ(Le32(list, indx + 12), 62u);
    EXPECT_EQ(FourCc(list, 4104 - 8 - (4020 - 1156 - 1134 - 268)), "JUNK");
}
