// QXAV frames: the format's examples byte for byte, and our stream parser
// reading every written frame back.

#include "PackageTestUtil.h"

#include "Memory/Packet.h"
#include "StreamPackage/Package.h"
#include "StreamPackage/StreamTools.h"
#include "StreamParser/StreamParserApi.h"
#include "ParserTestUtil.h"

#include <gtest/gtest.h>

using namespace PackageTest;
using Velkor::StreamPackage::GetSum32;
using Velkor::StreamPackage::GetSum8;

namespace {

// Runs one QXAV writer (format 3) with every output chunk kept in `sink`. The handle is destroyed
// in the destructor body, which runs before the members go, so the sink outlives the writer that
// reports to it.
struct KavWriter {
    Collector sink;
    void* handle;

    KavWriter()
    {
        SGCreateParam param = sink.Param();
        handle = SG_CreateHandle(3, &param);
        // This puts nothing in the sink: the layout test finds exactly one chunk after its first
        // frame, so chunk i is the i-th accepted frame.
        SG_CreateHeader(handle, nullptr);
    }
    ~KavWriter() { SG_DestroyHandle(handle); }

    // Takes the frame by value, so a test can pass the result of Video() or Audio() directly, and
    // SG_InputFrame gets the address of a copy.
    int Put(SGFrameInfo frame) { return SG_InputFrame(handle, &frame); }
    // Needs at least one accepted frame. After a refused Put it still gives the frame before, so
    // check the result of Put first.
    const Bytes& Last() const { return sink.chunks.back().data; }
};

uint32_t Le32(const Bytes& b, size_t at)
{
    // The top byte is widened before the shift; as a plain int, a value of 0x80 or more would be
    // shifted into the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

Bytes Extensions(const Bytes& frame)
{
    // Extension headers start behind the fixed 24-byte header, and byte 22 holds their total
    // length, which therefore cannot exceed 255.
    return Bytes(frame.begin() + 24, frame.begin() + 24 + frame[22]);
}

// The 8-byte extension that carries the payload's sum: 0x88, the sum with its low byte first, then
// three zero bytes. A sum of 0x01020304 gives 88 04 03 02 01 00 00 00.
Bytes DataCheck(const Bytes& payload)
{
    Bytes ex(8, 0);
    ex[0] = 0x88;
    const uint32_t sum = GetSum32(payload.data(), static_cast<int>(payload.size()));
    for (int i = 0; i < 4; ++i)
        ex[1 + i] = static_cast<unsigned char>(sum >> (8 * i));
    return ex;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

TEST(KavPacket, KeyFrameLayoutByteForByte)
{
    KavWriter w;
    Bytes payload = {0, 0, 0, 1, 0x65, 0x88, 0x84, 0x21, 0xA0};
    SGFrameInfo frame = Video(0, payload, 1920, 1080, 25, 2);
    frame.nTimeStamp = 1234;
    frame.nUtcTime = 1457173230; // any fixed second
    ASSERT_EQ(w.Put(frame), 0);
    ASSERT_EQ(w.sink.chunks.size(), 1u);
    EXPECT_EQ(w.sink.chunks[0].seekMode, 1u);
    EXPECT_EQ(w.sink.chunks[0].offset, 0);

    // The short size header counts in units of 8 pixels: 1920 / 8 = 240 and 1080 / 8 = 135. The
    // next one ends in the frame rate, 25. With the data check this makes 4 + 4 + 8 = 16 bytes.
    const Bytes ext = Cat({{0x80, 2, 240, 135}, {0x81, 0, 2, 25}, DataCheck(payload)});
    // 32 is the 24-byte header plus the 8-byte tail, so the frame is 9 + 16 + 32 = 57 bytes long.
    const uint32_t total = static_cast<uint32_t>(payload.size() + ext.size() + 32);
    const uint32_t date = Velkor::StreamPackage::get_current_kav_time(frame.nUtcTime);
    Bytes header = {'Q', 'X', 'A', 'V', 0xFD, 0, 1, 0, 1, 0, 0, 0};
    for (uint32_t v : {total, date})
        for (int i = 0; i < 4; ++i)
            header.push_back(static_cast<unsigned char>(v >> (8 * i)));
    header.push_back(1234 & 0xFF);
    header.push_back(1234 >> 8);
    header.push_back(static_cast<unsigned char>(ext.size()));
    // The header sum covers the 23 bytes before it, so it has to be appended after every other
    // field is in place.
    header.push_back(GetSum8(header.data(), 23));
    // The tail repeats the total length behind a lower-case tag, so the length can also be read
    // from the end of a frame.
    Bytes tail = {'q', 'x', 'a', 'v'};
    for (int i = 0; i < 4; ++i)
        tail.push_back(static_cast<unsigned char>(total >> (8 * i)));
    EXPECT_EQ(w.Last(), Cat({header, ext, payload, tail}));
}

TEST(KavPacket, ImageSizeHeaders)
{
    // The short form needs both sides to be multiples of 8 with quotients that fit a byte. 2560 /
    // 8 = 320 is too large and 1366 is no multiple of 8, so both take the 0x82 form with plain
    // pixels, low byte first: 00 0A is 2560, 56 05 is 1366.
    struct Case {
        uint32_t width, height;
        Bytes expected;
    } cases[] = {
        {1920, 1080, {0x80, 2, 240, 135}},
        {2560, 1440, {0x82, 2, 0, 0, 0x00, 0x0A, 0xA0, 0x05}},
        {1366, 768, {0x82, 2, 0, 0, 0x56, 0x05, 0x00, 0x03}},
    };
    for (const Case& c : cases) {
        KavWriter w;
        Bytes payload(32, 3);
        ASSERT_EQ(w.Put(Video(0, payload, c.width, c.height)), 0);
        const Bytes ext = Extensions(w.Last());
        // Only the front is compared, because the rate header and the data check follow the size
        // header.
        EXPECT_EQ(Bytes(ext.begin(), ext.begin() + static_cast<long>(c.expected.size())), c.expected) << c.width;
    }
}

TEST(KavPacket, PredictedFrameNeedsKeyFrameFirst)
{
    KavWriter w;
    Bytes payload(50, 9);
    EXPECT_EQ(w.Put(Video(1, payload)), 3);
    EXPECT_TRUE(w.sink.chunks.empty());
    ASSERT_EQ(w.Put(Video(0, payload, 704, 576)), 0);
    ASSERT_EQ(w.Put(Video(1, payload)), 0);
    EXPECT_EQ(w.Last()[4], 0xFC);
    EXPECT_EQ(Extensions(w.Last()), DataCheck(payload)); // no image-size or play-back header
    EXPECT_EQ(Le32(w.Last(), 8), 2u); // the refused frame took no sequence number
}

TEST(KavPacket, TypeBytesOfVideoSubTypes)
{
    // Bytes 4 and 5 depend on the subtype and the encode type together: subtype 1 gives 0xFC with
    // encode type 2 but 0xFB with 3.
    struct Case {
        uint32_t subType, encodeType;
        uint8_t type, sub;
    } cases[] = {{0, 2, 0xFD, 0}, {1, 2, 0xFC, 0}, {2, 2, 0xFE, 0}, {18, 12, 0xFD, 1},
                 {19, 12, 0xFC, 1}, {20, 12, 0xFD, 2}, {8, 2, 0x00, 0}, {1, 3, 0xFB, 0}};
    KavWriter w;
    Bytes payload(8, 1);
    // A key frame goes in first because the writer refuses predicted frames until it has seen one.
    ASSERT_EQ(w.Put(Video(0, payload)), 0);
    for (const Case& c : cases) {
        ASSERT_EQ(w.Put(Video(c.subType, payload, 704, 576, 25, c.encodeType)), 0);
        EXPECT_EQ(w.Last()[4], c.type) << c.subType;
        EXPECT_EQ(w.Last()[5], c.sub) << c.subType;
    }
}

TEST(KavPacket, AudioFormatHeaders)
{
    KavWriter w;
    Bytes payload(160, 0xD5);
    // Sound needs no key frame before it: this is the first frame of a fresh writer.
    ASSERT_EQ(w.Put(Audio(14, 8000, 1, 0, payload)), 0);
    EXPECT_EQ(w.Last()[4], 0xF0);
    EXPECT_EQ(Extensions(w.Last()), Cat({{0x83, 0x01, 0x0E, 0x02}, DataCheck(payload)}));
    ASSERT_EQ(w.Put(Audio(26, 16000, 1, 32000, payload)), 0);
    // With a higher sample rate and a bit rate the longer 0x8C header is expected in place of
    // 0x83. Both carry the encode type: 0x0E is 14, 0x1A is 26.
    EXPECT_EQ(Extensions(w.Last()), Cat({{0x8C, 0x08, 0x01, 0x1A, 0x04, 0x02, 0x00, 0x00}, DataCheck(payload)}));
}

TEST(KavPacket, GeneratedTimeStampsAndSequences)
{
    KavWriter w;
    Bytes payload(20, 1);
    ASSERT_EQ(w.Put(Video(0, payload)), 0);
    ASSERT_EQ(w.Put(Audio(14, 8000, 1, 0, payload)), 0);
    ASSERT_EQ(w.Put(Video(1, payload)), 0);
    // Bytes 20 and 21 hold the millisecond part of the time, low byte first. No time stamp is set
    // on these frames, so the writer makes its own.
    const auto stamp = [&](size_t i) { return w.sink.chunks[i].data[20] | w.sink.chunks[i].data[21] << 8; };
    // The first picture is already at 40, one frame time at 25 a second. Sound takes the time of
    // the picture before it, and the next picture moves on to 80.
    EXPECT_EQ(stamp(0), 40);
    EXPECT_EQ(stamp(1), 40);
    EXPECT_EQ(stamp(2), 80);
    EXPECT_EQ(Le32(w.sink.chunks[0].data, 8), 1u);
    // Sound and video are numbered separately, so the first sound frame is 1 again.
    EXPECT_EQ(Le32(w.sink.chunks[1].data, 8), 1u);
    EXPECT_EQ(Le32(w.sink.chunks[2].data, 8), 2u);
    for (const Chunk& c : w.sink.chunks) {
        EXPECT_EQ(c.data[23], GetSum8(c.data.data(), 23));
        EXPECT_EQ(Le32(c.data, c.data.size() - 4), c.data.size());
        EXPECT_EQ(Le32(c.data, 12), c.data.size());
    }
}

TEST(KavPacket, OptionalHeadersAndExtensionFrames)
{
    KavWriter w;
    Bytes payload(16, 2);
    SGFrameInfo key = Video(0, payload, 64, 32);
    key.nRotation = 3;
    key.wCompanyType = 0x1234;
    key.wStreamHeaderLen = 40;
    // Two 32 x 32 blocks side by side fill the 64 x 32 picture, matching the one row and two
    // columns set below.
    SGSliceBlock blocks[2] = {{0, 0, 32, 32, 0, 0}, {32, 0, 64, 32, 8, 0}};
    key.nSliceFlag = 1;
    key.nSliceRows = 1;
    key.nSliceCols = 2;
    key.pSliceBlocks = blocks;
    ASSERT_EQ(w.Put(key), 0);
    // Rows, columns, then width and height as 16-bit values with the low byte first. The blocks
    // follow exactly as they lie in memory, so a change to SGSliceBlock changes the written
    // format.
    Bytes split = {0x99, 1, 2, 64, 0, 32, 0, 0};
    split.resize(8 + sizeof(blocks));
    std::memcpy(&split[8], blocks, sizeof(blocks));
    // Optional headers come behind the data check in a fixed order: split, rotation, then company
    // type and stream header length. 0x1234 is stored as 34 12.
    EXPECT_EQ(Extensions(w.Last()), Cat({{0x80, 2, 8, 4}, {0x81, 0, 2, 25}, DataCheck(payload), split,
                                         {0x8B, 3, 0, 0}, {0x92, 0, 0x34, 0x12, 40, 0, 0, 0}}));

    SGFrameInfo data = Frame(3, 0x107, 0, payload);
    ASSERT_EQ(w.Put(data), 0);
    EXPECT_EQ(w.Last()[4], 0xF1);
    // Only the low byte of the subtype 0x107 is stored.
    EXPECT_EQ(w.Last()[5], 0x07);
}

TEST(KavPacket, RefusedInputWritesNothing)
{
    KavWriter w;
    Bytes payload(16, 2);
    Bytes empty;
    EXPECT_EQ(w.Put(Video(0, empty)), 3);
    EXPECT_EQ(w.Put(Audio(14, 8000, 1, 0, empty)), 3);
    EXPECT_EQ(w.Put(Frame(4, 0, 0, payload)), 3);
    // 16 slice blocks make a 264-byte split header: the one-byte extension length cannot hold it.
    std::vector<SGSliceBlock> blocks(16);
    SGFrameInfo sliced = Video(0, payload);
    sliced.nSliceFlag = 1;
    sliced.nSliceRows = 4;
    sliced.nSliceCols = 4;
    sliced.pSliceBlocks = blocks.data();
    EXPECT_EQ(w.Put(sliced), 3);
    EXPECT_TRUE(w.sink.chunks.empty());
    // After four refusals the next good frame is still number 1, so a refused frame must not
    // advance the counter.
    ASSERT_EQ(w.Put(Video(0, payload)), 0);
    EXPECT_EQ(Le32(w.Last(), 8), 1u);
}

TEST(KavPacket, PacketFormWritesIntoCallersPacketOnly)
{
    Bytes payload(100, 5);
    SGFrameInfo frame = Video(0, payload);
    // Time stamp and clock are fixed so that two separate writers can give identical bytes.
    frame.nTimeStamp = 40;
    frame.nUtcTime = 1457173230;

    KavWriter plain;
    ASSERT_EQ(plain.Put(frame), 0);

    Collector sink;
    SGCreateParam param = sink.Param();
    void* handle = SG_CreateHandle(3, &param);
    auto* packer = static_cast<Velkor::StreamPackage::CPackage*>(handle);
    // Too small in any case: the 100-byte payload with header and tail alone takes 132 bytes.
    Velkor::Memory::CPacket small(64);
    EXPECT_EQ(packer->InputData(&frame, small), 3); // never written past the packet
    EXPECT_TRUE(sink.chunks.empty());
    Velkor::Memory::CPacket packet(4096);
    ASSERT_EQ(packer->InputData(&frame, packet), 0);
    ASSERT_EQ(packet.size(), plain.Last().size());
    // Equality also shows that the refused call used up no sequence number, since the other writer
    // had no such call.
    EXPECT_EQ(Bytes(packet.getBuffer(), packet.getBuffer() + packet.size()), plain.Last());
    // The sink receives the frame as well as the caller's packet.
    ASSERT_EQ(sink.chunks.size(), 1u);
    EXPECT_EQ(sink.chunks[0].data, plain.Last());
    SG_DestroyHandle(handle);
}

TEST(KavPacket, StreamParserReadsEveryFrameBack)
{
    KavWriter w;
    std::vector<Bytes> payloads;
    std::vector<SGFrameInfo> frames;
    for (int i = 0; i < 60; ++i) {
        // Sizes run from 100 to 2283 bytes and each payload is filled with its own index, so a
        // lost, cut or swapped frame shows up in the comparison.
        Bytes payload(100 + 37 * i, static_cast<unsigned char>(i));
        payload[0] = 0;
        payload[1] = 0;
        payload[2] = 1;
        payload[3] = i % 25 == 0 ? 0x65 : 0x41;
        payloads.push_back(payload);
    }
    std::vector<uint32_t> types;
    for (int i = 0; i < 60; ++i) {
        // Every third frame is sound. Index 50 falls in this branch too, so only frames 0 and 25
        // are written as key frames.
        if (i % 3 == 2) {
            ASSERT_EQ(w.Put(Audio(14, 8000, 1, 0, payloads[i])), 0);
            types.push_back(2);
        } else {
            SGFrameInfo v = Video(i % 25 == 0 ? 0 : 1, payloads[i], 704, 576);
            v.nUtcTime = 1457173230 + i / 25;
            ASSERT_EQ(w.Put(v), 0);
            types.push_back(1);
        }
    }
    intptr_t parser = SP_CreateStreamParser(0x100000);
    ASSERT_NE(parser, 0);
    const std::vector<ParserTest::PulledFrame> parsed =
        ParserTest::PushInChunks(parser, w.sink.Stream(), ParserTest::RandomSizes(40, 64, 5000));
    // The flush releases what the parser still holds at the end of the input. The frames must then
    // be pulled before the parser is destroyed.
    SP_FlushBuffer(parser);
    std::vector<ParserTest::PulledFrame> rest;
    ParserTest::PullAll(parser, rest);
    SP_Destroy(parser);
    std::vector<ParserTest::PulledFrame> all = parsed;
    all.insert(all.end(), rest.begin(), rest.end());
    ASSERT_EQ(all.size(), 60u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].info.frameStatus, 0u) << i;
        EXPECT_EQ(static_cast<uint32_t>(all[i].info.frameType), types[i]) << i;
        EXPECT_EQ(all[i].body, payloads[i]) << i;
    }
}
