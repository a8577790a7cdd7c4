// MP4 family: files written from ffmpeg-made streams, checked by ffprobe,
// ffmpeg's framemd5 and AtomicParsley; index and reserve cases on small inputs.

#include "WriterFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace PackageTest;

namespace {

// No B-frames means coding order equals display order. A minimum payload of 0 keeps the muxer from
// gathering several audio frames in one PES packet. At 30 pictures a second, 20 seconds give the
// 600 frames expected later.
const char kMpeg4Mp2At30[] =
    "-f lavfi -i testsrc2=size=640x360:rate=30 -f lavfi -i sine=r=48000 -t 20 -c:v mpeg4 -g 60 -bf 0 "
    "-c:a mp2 -pes_payload_size 0 -f mpegts";

const Source& Mpeg4Mp2()
{
    // The static local is filled on the first call and shared afterwards, so tests must treat the
    // source as read-only and copy the frames they want to change.
    static const Source source = LoadSource("package_mpeg4_mp2_30.ts", kMpeg4Mp2At30, 30);
    return source;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // The search goes on one character behind each match, so overlapping matches would count too.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Audio never starts a file: only audio behind the first video frame is written.
long AudioFrames(const Source& source)
{
    bool video = false;
    long count = 0;
    for (const SourceFrame& f : source.frames) {
        // The flag stays set once a video frame has been seen. In nFrameType 1 is video and 2 is
        // audio, so audio ahead of the first picture adds nothing to the count.
        video = video || f.info.nFrameType == 1;
        count += video && f.info.nFrameType == 2;
    }
    return count;
}

uint32_t Be32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

// One row per container type. The name becomes part of the test's name and of the output file, so
// it must stay unique and use only letters, digits and underscores. The last two fields say
// whether 64-bit offsets and one mdat per sample are expected.
struct VariantCase {
    unsigned type;
    const char* name;
    const char* brand;
    bool co64;
    bool mdatPerSample;
};

class Mp4Variants : public ::testing::TestWithParam<VariantCase> {};

} // namespace

TEST_P(Mp4Variants, H264AacPlaysLikeTheSource)
{
    const VariantCase& c = GetParam();
    const Source& source = H264Aac();
    // Without a fixture the test ends here, since the comparisons below would have nothing to
    // compare with.
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    const WriteResult written = WriteMp4(c.type, source, 0);
    const std::string path = SaveTemp(std::string("out_") + c.name + ".mp4", written.file.bytes);

    const std::vector<ProbeStream> streams = ProbeStreams(path);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].codec, "h264");
    // 500 pictures are 20 seconds at 25 a second.
    EXPECT_EQ(streams[0].frames, 500);
    EXPECT_NEAR(streams[0].duration, 20.0, 0.0005);
    EXPECT_EQ(streams[1].codec, "aac");
    EXPECT_EQ(streams[1].frames, AudioFrames(source));

    int status = 0;
    // Decoding to the null output reads the whole file. At this log level any text is an error,
    // and 2>&1 brings it into the result, so an empty string means a clean decode.
    EXPECT_EQ(RunCommand("ffmpeg -nostdin -v error -i '" + path + "' -f null - 2>&1", &status), "");
    EXPECT_EQ(status, 0);
    const std::vector<std::string> ours = VideoFrameMd5(path);
    // The count is checked on its own because two empty lists would also compare equal.
    EXPECT_EQ(ours.size(), 500u);
    EXPECT_EQ(ours, VideoFrameMd5(source.path));

    // The major brand follows the box size and the name ftyp, which take the first 8 bytes.
    EXPECT_EQ(std::string(written.file.bytes.begin() + 8, written.file.bytes.begin() + 12), c.brand);
    const std::string tree = RunCommand("AtomicParsley '" + path + "' -T 2>&1", &status);
    if (std::string(c.brand) == "qt  ") {
        // AtomicParsley knows the QuickTime brand and declines such files;
        // the offset table is then looked up in the moov's bytes.
        EXPECT_NE(tree.find("Quicktime movie files are not supported"), std::string::npos) << tree;
        const std::string bytes(written.file.bytes.begin(), written.file.bytes.end());
        // Picture data may contain these letters by chance. The moov is written behind the samples
        // when nothing is reserved, so the last match is taken and the table names are looked up
        // from there.
        const size_t moov = bytes.rfind("moov");
        ASSERT_NE(moov, std::string::npos);
        EXPECT_EQ(bytes.find("co64", moov) != std::string::npos, c.co64);
        EXPECT_EQ(bytes.find("stco", moov) != std::string::npos, !c.co64);
        return;
    }
    ASSERT_EQ(status, 0) << tree;
    EXPECT_NE(tree.find("Atom ftyp"), std::string::npos);
    EXPECT_EQ(Count(tree, "Atom co64") > 0, c.co64) << tree.substr(0, 2000);
    EXPECT_EQ(Count(tree, "Atom stco") > 0, !c.co64);
    // A file with one mdat per sample must show as many of them as video and audio samples
    // together. The other types keep everything in a single mdat.
    const size_t samples = 500 + static_cast<size_t>(AudioFrames(source));
    EXPECT_EQ(Count(tree, "Atom mdat"), c.mdatPerSample ? samples : 1u);
}

INSTANTIATE_TEST_SUITE_P(Types, Mp4Variants,
                         ::testing::Values(VariantCase{0, "mp4", "isom", false, false},
                                           VariantCase{6, "mov", "qt  ", false, false},
                                           VariantCase{12, "mp4noseek", "isom", false, true},
                                           VariantCase{14, "mp464", "isom", true, false},
                                           VariantCase{15, "mov64", "qt  ", true, false}),
                         [](const ::testing::TestParamInfo<VariantCase>& info) { return info.param.name; });

namespace {

// Motion JPEG pictures (sub-type 8 from the parser) go in a "jpeg" sample entry.
const Source& MotionJpegMp2()
{
    static const Source source = LoadSource("package_mjpeg_mp2_25.avi",
                                            "-f lavfi -i testsrc2=size=640x360:rate=25 -f lavfi -i sine=r=48000 -t 20 "
                                            "-c:v mjpeg -q:v 8 -c:a mp2 -f avi",
                                            25, 14);
    return source;
}

// The source is held as a function pointer, so ffmpeg runs when the test body calls it and not
// while the test cases are being registered.
struct SourceCase {
    const char* name;
    const Source& (*source)();
    const char* videoCodec;
    long videoFrames;
};

class Mp4Sources : public ::testing::TestWithParam<SourceCase> {};

} // namespace

TEST_P(Mp4Sources, WithMp2PlaysLikeTheSource)
{
    const SourceCase& c = GetParam();
    const Source& source = c.source();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    const WriteResult written = WriteMp4(0, source, 0);
    const std::string path = SaveTemp(std::string("out_") + c.name + ".mp4", written.file.bytes);
    const std::vector<ProbeStream> streams = ProbeStreams(path);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].codec, c.videoCodec);
    EXPECT_EQ(streams[0].frames, c.videoFrames);
    EXPECT_NEAR(streams[0].duration, 20.0, 0.0005);
    EXPECT_EQ(streams[1].codec, "mp3"); // object type 0x69: ffmpeg's MPEG audio decoder takes every layer
    EXPECT_EQ(streams[1].frames, AudioFrames(source));
    int status = 0;
    EXPECT_EQ(RunCommand("ffmpeg -nostdin -v error -i '" + path + "' -f null - 2>&1", &status), "");
    // Matching checksums of the decoded pictures show that content and order survived, which the
    // stream counts alone would not.
    EXPECT_EQ(VideoFrameMd5(path), VideoFrameMd5(source.path));
}

INSTANTIATE_TEST_SUITE_P(Codecs, Mp4Sources,
                         ::testing::Values(SourceCase{"mpeg4_mp2_30", &Mpeg4Mp2, "mpeg4", 600},
                                           SourceCase{"mjpeg_mp2_25", &MotionJpegMp2, "mjpeg", 500}),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return info.param.name; });

TEST(Mp4Packet, CutNoSeekFileCompletedWithBackup)
{
    const Source& source = H264Aac();
    ASSERT_FALSE(source.frames.empty());
    // The first 100 samples: video from the first key frame on, audio after it.
    std::vector<SourceFrame> kept;
    Source cut;
    cut.path = source.path;
    for (const SourceFrame& f : source.frames) {
        if (cut.frames.size() == 100)
            break;
        // Only frames of type 1 pass, so the cut holds 100 video samples and the finished file has
        // a single stream.
        if (f.info.nFrameType == 1)
            cut.frames.push_back(f);
    }
    // Copying a frame copies its raw pointer, which still refers to the source's data. Each copy
    // is pointed at its own bytes before it is written.
    for (SourceFrame& f : cut.frames)
        f.info.pData = f.data.data();
    // The false at the end stops the write before the file is completed, like a broken-off
    // recording, so the index exists only in the backup.
    WriteResult written = WriteMp4(12, cut, 0, SIZE_MAX, false);
    ASSERT_EQ(written.backup.nSeekMode, 0u);
    // The backup's offset equals the file length, so appending its bytes puts the index where it
    // belongs.
    ASSERT_EQ(written.backup.nOffset, written.file.bytes.size());
    Bytes repaired = written.file.bytes;
    repaired.insert(repaired.end(), written.backupBytes.begin(), written.backupBytes.end());
    const std::string path = SaveTemp("out_cut_noseek.mp4", repaired);
    const std::vector<ProbeStream> streams = ProbeStreams(path);
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].frames, 100);
}

TEST(Mp4Packet, EmptyFileAndReserveCases)
{
    Source none;
    // No frames: ftyp, free, mdat of 8 bytes, moov of 116 bytes.
    const WriteResult empty = WriteMp4(0, none, 0);
    // The empty moov is its own 8-byte header and an mvhd of 108 bytes, which makes 116. The mdat
    // size is then at 32 + 8 = 40 and the moov size at 48.
    ASSERT_EQ(empty.file.bytes.size(), 32u + 8 + 8 + 116);
    EXPECT_EQ(Be32(empty.file.bytes, 40), 8u);
    EXPECT_EQ(Be32(empty.file.bytes, 48), 116u);
    const WriteResult empty64 = WriteMp4(14, none, 0);
    ASSERT_EQ(empty64.file.bytes.size(), 32u + 8 + 16 + 116);
    // A size of 1 announces a 64-bit size behind the box name. It fills bytes 48 to 55, so its low
    // half is at 52 and gives the 16 bytes of the longer header.
    EXPECT_EQ(Be32(empty64.file.bytes, 40), 1u);
    EXPECT_EQ(Be32(empty64.file.bytes, 52), 16u);

    // A moov of 116 bytes in a 4096-byte reserve: free of 4104 - 116 bytes, then moov.
    const WriteResult reserved = WriteMp4(0, none, 4096);
    // The reserve adds 4096 bytes to the 8-byte free box, giving 4104. The moov is cut from the
    // end of that space, so the free box shrinks to 3988 and the file does not grow by the moov.
    ASSERT_EQ(reserved.file.bytes.size(), 32u + 4104 + 8);
    EXPECT_EQ(Be32(reserved.file.bytes, 32), 4104u - 116);
    EXPECT_EQ(std::string(reserved.file.bytes.begin() + 32 + 4104 - 116 + 4,
                          reserved.file.bytes.begin() + 32 + 4104 - 116 + 8), "moov");
}

TEST(Mp4Packet, MoovFillsTheReserveExactlyOrGoesToTheEnd)
{
    const Source& source = H264Aac();
    ASSERT_FALSE(source.frames.empty());
    // Find how many frames make a moov of exactly 4096 and 4097 bytes is
    // impractical; instead take the moov size of a short write and set the
    // reserve around it.
    const WriteResult probe = WriteMp4(0, source, 0, 40, false);
    const uint32_t moov = probe.backup.nDataLen;
    ASSERT_GT(moov, 116u);
    struct Case {
        uint32_t reserve;
        // The area is the reserve plus 8 bytes, and what the moov leaves must be at least 8 for a
        // valid free box. An equal reserve leaves exactly 8. One byte less would leave 7, so the
        // moov goes to the end and the free box keeps its full size.
        bool inReserve;
        uint32_t freeSize;
    } cases[] = {{moov, true, 8}, {moov - 1, false, 8 + moov - 1}, {moov + 1000, true, 1008}};
    for (const Case& c : cases) {
        const WriteResult w = WriteMp4(0, source, c.reserve, 40);
        const Bytes& b = w.file.bytes;
        EXPECT_EQ(Be32(b, 32), c.freeSize) << c.reserve;
        // Inside the reserve the moov starts directly behind the shrunken free box. Otherwise it
        // is the last box, so its start is counted back from the end.
        if (c.inReserve)
            EXPECT_EQ(std::string(b.begin() + 32 + c.freeSize + 4, b.begin() + 32 + c.freeSize + 8), "moov");
        else
            EXPECT_EQ(std::string(b.end() - moov + 4, b.end() - moov + 8), "moov");
        const std::string path = SaveTemp("out_reserve.mp4", b);
        const std::vector<ProbeStream> streams = ProbeStreams(path);
        ASSERT_FALSE(streams.empty());
        // The expected number covers only the video among the first 40 source frames, as audio
        // takes its share of that limit.
        EXPECT_EQ(streams[0].frames, std::count_if(source.frames.begin(), source.frames.begin() + 40,
                                                   [](const SourceFrame& f) { return f.info.nFrameType == 1; }));
    }
}

TEST(Mp4Packet, DroppedAndRefusedFrames)
{
    PositionedFile file;
    SGCreateParam param;
    // The structure is cleared first, so callbacks that are not set below are null.
    std::memset(&param, 0, sizeof(param));
    param.pUserData = &file;
    param.pfnDataCallback = &PositionedFile::OnData;
    void* handle = SG_CreateHandle(0, &param);
    ASSERT_EQ(SG_CreateHeader(handle, nullptr), 0);
    // The size after the header is the mark: neither dropped nor refused frames may add a byte to
    // it.
    const size_t head = file.bytes.size();
    Bytes p = {0, 0, 0, 1, 0x41, 0x9A, 0x02};
    Bytes noStartCode = {0x65, 1, 2, 3, 4, 5};
    Bytes aac(64, 0x21);
    Bytes hevc = {0, 0, 0, 1, 0x26, 0x01};
    SGFrameInfo predicted = Video(1, p, 320, 240, 25, 4);
    SGFrameInfo audio = Audio(26, 48000, 2, 0, aac);
    SGFrameInfo h265 = Video(0, hevc, 320, 240, 25, 12);
    // Two outcomes are kept apart here: 0 means the frame was skipped and writing goes on, 3 means
    // it was refused.
    EXPECT_EQ(SG_InputFrame(handle, &predicted), 0); // dropped: no key frame yet
    EXPECT_EQ(SG_InputFrame(handle, &audio), 0);     // dropped: audio never starts a file
    EXPECT_EQ(SG_InputFrame(handle, &h265), 3);      // refused: not a coding MP4 carries here
    // The frame type says key frame, but without a start code the conversion finds no unit, so
    // there is nothing to store.
    SGFrameInfo key = Video(0, noStartCode, 320, 240, 25, 4);
    EXPECT_EQ(SG_InputFrame(handle, &key), 0); // dropped: no start code
    EXPECT_EQ(file.bytes.size(), head);
    SGFrameInfo unknown = Frame(5, 0, 0, p);
    EXPECT_EQ(SG_InputFrame(handle, &unknown), 3);

    SG_DestroyHandle(handle);

    // A frame the 3 MiB work buffer cannot hold is refused, not cut.
    PositionedFile jpegFile;
    param.pUserData = &jpegFile;
    handle = SG_CreateHandle(12, &param);
    ASSERT_EQ(SG_CreateHeader(handle, nullptr), 0);
    // One byte too many: together with the 8-byte header of its own mdat the picture would come to
    // 0x300000 + 1 bytes.
    Bytes huge(0x300000 - 7, 0);
    SGFrameInfo jpeg = Video(0, huge, 320, 240, 25, 3);
    EXPECT_EQ(SG_InputFrame(handle, &jpeg), 3);
    // 32 bytes of ftyp and 8 of free. This type opens an mdat for each sample, so the refused
    // picture leaves none behind.
    EXPECT_EQ(jpegFile.bytes.size(), 40u);
    SG_DestroyHandle(handle);
}

namespace {
// An allocator that fails on each call, to reach the path without a work buffer.
void* NoMemory(int)
{
    return nullptr;
}
} // namespace

// The reserve is written from the 3 MiB work buffer: one that cannot fit there is refused.
TEST(Mp4Packet, ReserveBeyondTheWorkBufferIsRefused)
{
    SGHeaderInfo header;
    std::memset(&header, 0, sizeof(header));
    header.dwSize = sizeof(header);
    // The free box needs 8 bytes of header besides the reserve. The first value fills the buffer
    // exactly, the second passes it by one byte.
    for (uint32_t reserve : {0x300000u - 8, 0x300000u - 7}) {
        PositionedFile file;
        SGCreateParam param;
        std::memset(&param, 0, sizeof(param));
        param.pUserData = &file;
        param.pfnDataCallback = &PositionedFile::OnData;
        void* handle = SG_CreateHandle(0, &param);
        header.nReserveSize = reserve;
        const bool fits = reserve == 0x300000u - 8;
        EXPECT_EQ(SG_CreateHeader(handle, &header), fits ? 0 : 3);
        // On success the file holds ftyp, the free box and an 8-byte mdat header. On refusal it
        // stays empty, so the check must come before the ftyp is written.
        EXPECT_EQ(file.bytes.size(), fits ? 32u + 8 + reserve + 8 : 0u);
        SG_DestroyHandle(handle);
    }
}

TEST(Mp4Packet, WithoutWorkBufferEverythingIsRefused)
{
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    param.pfnMalloc = &NoMemory;
    void* handle = SG_CreateHandle(0, &param);
    // Creation still returns a handle when the allocation fails. The failure shows up in each
    // later call, and the handle must be destroyed as usual.
    ASSERT_NE(handle, nullptr);
    Bytes p = {0, 0, 0, 1, 0x65, 1};
    SGFrameInfo key = Video(0, p, 320, 240, 25, 4);
    EXPECT_EQ(SG_CreateHeader(handle, nullptr), 3);
    EXPECT_EQ(SG_InputFrame(handle, &key), 3);
    EXPECT_EQ(SG_CreateTailer(handle, nullptr), 3);
    SG_DestroyHandle(handle);
}

// 32-bit offsets end at 4 GiB: the sample that would pass it is refused
// (the 64-bit form takes it), so no offset in stco ever wraps.
TEST(Mp4Packet, ThirtyTwoBitOffsetsStopAtFourGiB)
{
    // The largest picture that still fits the work buffer with 8 bytes to spare, so that few calls
    // reach the limit.
    Bytes picture(0x300000 - 8, 0xD8);
    // ftyp, the empty free box and the mdat header come before the first sample.
    const uint64_t head = 32 + 8 + 8;
    // (4294967295 - 48) / 3145720 gives 1365 whole pictures, and the next one would pass the
    // 32-bit range.
    const uint64_t fitting = (0xFFFFFFFFull - head) / picture.size();
    for (unsigned type : {0u, 14u}) {
        // No parameters means no data callback, so the test passes through 4 GiB without keeping
        // any of it.
        void* handle = SG_CreateHandle(type, nullptr);
        ASSERT_EQ(SG_CreateHeader(handle, nullptr), 0);
        SGFrameInfo frame = Video(0, picture, 320, 240, 25, 3);
        for (uint64_t i = 0; i < fitting; ++i)
            ASSERT_EQ(SG_InputFrame(handle, &frame), 0) << i;
        EXPECT_EQ(SG_InputFrame(handle, &frame), type == 0 ? 3 : 0) << type;
        // A refused sample must leave the index usable, so the file can still be completed after
        // it.
        EXPECT_EQ(SG_CreateTailer(handle, nullptr), 0);
        SG_DestroyHandle(handle);
    }
}

// Track durations pass through signed 32-bit header fields (about 6.6 hours
// of 90 kHz units): samples that would carry them past it are refused.
TEST(Mp4Packet, DurationsStopBeforeTheyWrap)
{
    void* handle = SG_CreateHandle(0, nullptr);
    ASSERT_EQ(SG_CreateHeader(handle, nullptr), 0);
    Bytes picture(4, 0xD8);
    SGFrameInfo frame = Video(0, picture, 320, 240, 25, 3);
    // A picture at 25 a second lasts 3600 units, so 2^31 units are reached after 596523 pictures.
    const uint64_t wrapAt = 0x80000000ull / 3600;
    uint64_t accepted = 0;
    // The first condition ends the loop even if no frame is ever refused, and the check below then
    // fails instead of the test hanging.
    while (accepted <= wrapAt && SG_InputFrame(handle, &frame) == 0)
        ++accepted;
    EXPECT_LT(accepted, wrapAt);
    // 200 pictures are 8 seconds, the widest margin the writer may keep below the limit.
    EXPECT_GT(accepted, wrapAt - 200); // a few seconds short of the limit
    SG_DestroyHandle(handle);
}
