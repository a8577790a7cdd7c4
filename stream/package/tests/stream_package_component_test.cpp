// The "StreamPackage" component: the same bytes as the writer interface for
// ffmpeg-made frames, frame properties, RTP parameters and its error codes.

#include "WriterFixture.h"

#include "StreamPackage/StreamPackageComponent.h"

#include "Component/ComPtr.h"
#include "Infra/Error.h"
#include "Memory/Packet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>

using namespace PackageTest;
using Velkor::Component::TComPtr;
using Velkor::Memory::TSharedPtr;
using Velkor::StreamPackage::IStreamPackage;
using Velkor::StreamPackage::IStreamPackageData;
using Velkor::StreamPackage::PackageProperties;

namespace {

// Drives packers through the component interface, where a format name picks the packer, frames
// come with a map of properties, and results are collected with getPacket. The parameterised test
// feeds the same frames to a component object and to a writer handle and expects identical bytes;
// the others check names, refusals, properties and RTP settings. Make registers the component
// library before it creates an object. Failures show as false plus a last-error code, so that code
// is read right after the call it belongs to.
TComPtr<IStreamPackage> Make(const char* format)
{
    initStreamPackageComponentLibrary();
    return Velkor::Component::createComponentObject<IStreamPackage>(format);
}

// Local 2016-03-05 10:20:30 as the properties give it and as seconds.
const long long kYear = 2016, kMonth = 3, kDay = 5, kHour = 10, kMinute = 20, kSecond = 30;
// Uses mktime because the date properties are local time without a zone. The tm fields count years
// from 1900 and months from 0, so 2016-03 is stored as 116 and 2.
uint32_t LocalTime()
{
    struct tm t = {};
    t.tm_year = kYear - 1900;
    t.tm_mon = kMonth - 1;
    t.tm_mday = kDay;
    t.tm_hour = kHour;
    t.tm_min = kMinute;
    t.tm_sec = kSecond;
    return static_cast<uint32_t>(std::mktime(&t));
}

// The properties a parser would give for a frame record (codes of the
// component's translation tables), with the frame's wall-clock time.
PackageProperties PropertiesOf(const SGFrameInfo& f)
{
    PackageProperties p;
    const bool video = f.nFrameType == 1;
    p["frametype"] = video ? 'V' : 'A';
    // The record marks a key frame with 0; the component uses 1 for a key frame and 2 for a
    // predicted one.
    p["framesubtype"] = f.nFrameSubType == 0 ? 1 : 2;
    // The component numbers codings differently from the frame record: layer II audio is 38 here
    // and 31 in the record, while H.264 is 2 in both.
    p["encodetype"] = video ? 2 : 38; // H.264 and MPEG audio layer II
    p["timestamp"] = f.nTimeStamp;
    // These are the constants behind LocalTime and not the time in f, so a record to be compared
    // must have nUtcTime set to LocalTime().
    p["year"] = kYear, p["month"] = kMonth, p["day"] = kDay;
    p["hour"] = kHour, p["minute"] = kMinute, p["second"] = kSecond;
    if (video) {
        p["width"] = f.nWidth, p["height"] = f.nHeight, p["rate"] = f.nFrameRate;
    } else {
        p["samplespersec"] = f.nSampleRate, p["bitspersample"] = f.nBitsPerSample, p["channels"] = f.nChannels;
    }
    return p;
}

Bytes Take(IStreamPackage& object)
{
    // Empty bytes mean there was nothing to collect. Otherwise the result is a copy that outlives
    // the packet object.
    TSharedPtr<IStreamPackageData> data;
    if (!object.getPacket(data))
        return Bytes();
    const unsigned char* bytes = static_cast<const unsigned char*>(data->getBuffer());
    return Bytes(bytes, bytes + data->getLen());
}

struct FormatCase {
    const char* name;
    unsigned type;
};

class SameBytes : public ::testing::TestWithParam<FormatCase> {};

} // namespace

TEST_P(SameBytes, AsTheWriterInterface)
{
    const FormatCase& c = GetParam();
    const Source& source = H264Mp2();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    TComPtr<IStreamPackage> object = Make(c.name);
    ASSERT_TRUE(object);
    Collector sink;
    SGCreateParam param = sink.Param();
    void* handle = SG_CreateHandle(c.type, &param);
    if (c.type == 9) {
        // Whole frames from the component need the output-all flag; both sides share the stream identity.
        ASSERT_TRUE(object->setParam("rtp_packet_output_all_flag", 1));
        ASSERT_TRUE(object->setParam("rtp_ssrc", 0x5EED));
        ASSERT_TRUE(object->setParam("rtp_audio_sample", 48000));
        SGRtpPackageParam rtp = {};
        // The record sets the next sequence number too. Left at 0 it would start this side's
        // stream at 0, whereas a fresh packer starts at 1, and the bytes would differ.
        rtp.nOutputAllFlag = 1, rtp.nSsrc = 0x5EED, rtp.nAudioSample = 48000, rtp.wSequenceNumber = 1;
        ASSERT_EQ(SG_SetParam(handle, 0, &rtp, sizeof(rtp)), 0);
    }
    Bytes fromObject;
    for (size_t i = 0; i < 300 && i < source.frames.size(); ++i) {
        SGFrameInfo frame = source.frames[i].info;
        // Both sides must describe the same coding and time: 2 and 31 here pair with the 2 and 38
        // that PropertiesOf gives.
        frame.nEncodeType = frame.nFrameType == 1 ? 2 : 31;
        frame.nUtcTime = LocalTime();
        ASSERT_EQ(SG_InputFrame(handle, &frame), 0) << i;
        ASSERT_TRUE(object->inputFrame(frame.pData, frame.nDataLen, PropertiesOf(frame))) << i;
        // The output is collected after each frame because getPacket hands over the latest result
        // once and does not build up a stream.
        const Bytes out = Take(*object.get());
        fromObject.insert(fromObject.end(), out.begin(), out.end());
    }
    SG_DestroyHandle(handle);
    // Guards the comparison below, which two empty streams would also pass.
    EXPECT_GT(fromObject.size(), 100000u);
    EXPECT_TRUE(fromObject == sink.Stream());
}

INSTANTIATE_TEST_SUITE_P(Formats, SameBytes,
                         ::testing::Values(FormatCase{"PS", 11}, FormatCase{"qxps", 17}, FormatCase{"GAYSPS", 18},
                                           FormatCase{"rtp", 9}, FormatCase{"KAV", 3}));

TEST(StreamPackageComponent, UnknownFormatNamesHaveNoPacker)
{
    // A name has to match exactly: "PS" and "ps" are used as formats elsewhere in these tests, but
    // mixed case or a trailing space finds no packer. The object is still created, and its calls
    // return false.
    for (const char* name : {"Ps", "ps ", "Ts", "flv ", "Asf"}) {
        TComPtr<IStreamPackage> object = Make(name);
        ASSERT_TRUE(object) << name;
        Bytes payload(10, 1);
        PackageProperties p;
        p["frametype"] = 'V';
        // An arbitrary marker value: inputFrame without a packer must leave the last error alone,
        // whereas getPacket sets it to 10.
        Velkor::Infra::setLastError(77);
        EXPECT_FALSE(object->inputFrame(payload.data(), 10, p));
        EXPECT_EQ(Velkor::Infra::getLastError(), 77); // untouched
        TSharedPtr<IStreamPackageData> data;
        EXPECT_FALSE(object->getPacket(data));
        EXPECT_EQ(Velkor::Infra::getLastError(), 10);
        long long v = 0;
        EXPECT_FALSE(object->setParam("rtp_ssrc", 1));
        EXPECT_FALSE(object->getParam("rtp_ssrc", v));
        EXPECT_FALSE(object->setExtInfo("rtp_custom_data", payload.data(), 2));
        EXPECT_FALSE(object->getExtInfo("rtp_extension_data", data));
    }
}

TEST(StreamPackageComponent, RefusedFramesAndPacketsTakenOnce)
{
    TComPtr<IStreamPackage> object = Make("KAV");
    Bytes payload(100, 7);
    PackageProperties p;
    p["framesubtype"] = 1;
    EXPECT_FALSE(object->inputFrame(payload.data(), 100, p)); // no "frametype": type 0
    EXPECT_EQ(Velkor::Infra::getLastError(), 4);
    p["frametype"] = 'V';
    p["framesubtype"] = 2;
    EXPECT_FALSE(object->inputFrame(payload.data(), 100, p)); // predicted frame before a key frame
    EXPECT_EQ(Velkor::Infra::getLastError(), 4);
    p["framesubtype"] = 1;
    EXPECT_TRUE(object->inputFrame(payload.data(), 100, p));
    EXPECT_FALSE(Take(*object.get()).empty());
    TSharedPtr<IStreamPackageData> data;
    // The packet was handed over by the Take above, so a second request finds nothing and reports
    // 10.
    EXPECT_FALSE(object->getPacket(data));
    EXPECT_EQ(Velkor::Infra::getLastError(), 10);
    EXPECT_FALSE(object->rev_func1());
    EXPECT_EQ(Velkor::Infra::getLastError(), 0x10030010);
    EXPECT_FALSE(object->rev_func24());
    EXPECT_STREQ(object->getVersion().name, "Application");

    // The PS packer answers a frame it leaves out with success and no packet.
    TComPtr<IStreamPackage> ps = Make("ps");
    // The same properties made the KAV object refuse the frame with error 4 before its first key
    // frame.
    p["framesubtype"] = 2;
    EXPECT_TRUE(ps->inputFrame(payload.data(), 100, p));
    EXPECT_FALSE(ps->getPacket(data));
}

TEST(StreamPackageComponent, FramePropertiesReachTheRecord)
{
    // The QXAV header shows the date-time word, the extension headers the slices.
    struct Case {
        long long year, rows, cols;
        bool dated, sliced;
    } cases[] = {{2016, 1, 2, true, true}, {0, 2, 0, false, false}};
    for (const Case& c : cases) {
        TComPtr<IStreamPackage> object = Make("kav");
        Bytes payload(64, 3);
        PackageProperties p;
        // The minute and second are not given, and the expected word counts them as zero.
        p["frametype"] = 'V', p["framesubtype"] = 1, p["encodetype"] = 2, p["width"] = 704, p["height"] = 576;
        p["rate"] = 25, p["year"] = c.year, p["month"] = 3, p["day"] = 5, p["hour"] = 10;
        p["n_slice"] = c.rows, p["m_slice"] = c.cols;
        p["blockpos_top_2"] = 288, p["blockdata_offset_2"] = 32;
        ASSERT_TRUE(object->inputFrame(payload.data(), 64, p));
        const Bytes out = Take(*object.get());
        ASSERT_GT(out.size(), 24u);
        // The word is stored low byte first. It holds the year since 2000 from bit 26, the month
        // from bit 22, the day from bit 17 and the hour from bit 12: 16, 3, 5 and 10 give
        // 0x40CAA000.
        const uint32_t word = uint32_t(out[16]) | out[17] << 8 | out[18] << 16 | uint32_t(out[19]) << 24;
        if (c.dated)
            EXPECT_EQ(word, 0x40CAA000u); // 2016-03-05 10:00:00
        else
            EXPECT_NE(word, 0x40CAA000u);
        // The image, codec and checksum headers of this payload hold no 0x99 byte.
        const size_t at = std::find(out.begin() + 24, out.end(), 0x99) - out.begin();
        // The extension headers follow the 24-byte main header and byte 22 holds their total
        // length, so a 0x99 counts only inside that range. If none is found, the position is the
        // end of the output and the frame counts as not sliced.
        const bool sliced = at < 24u + out[22];
        EXPECT_EQ(sliced, c.sliced);
        if (sliced) {
            EXPECT_EQ(out[at + 1], 1);
            EXPECT_EQ(out[at + 2], 2);
            // The slice header has 8 bytes of its own and then 16 for each block, so this is the
            // second block. The property suffix _2 therefore counts from 1. The top, 288, does not
            // fit in one byte and is read from two, low byte first.
            const unsigned char* block2 = &out[at + 8 + 16];
            EXPECT_EQ(block2[2] | block2[3] << 8, 288); // top
            EXPECT_EQ(block2[8], 32);                   // data offset
        }
    }
}

TEST(StreamPackageComponent, RtpParametersAndLastPacketOnly)
{
    TComPtr<IStreamPackage> object = Make("RTP");
    long long v = 0;
    EXPECT_TRUE(object->getParam("max_rtp_packet_length", v));
    EXPECT_EQ(v, 1000);
    // Setting gives the next number and reading the last one used, so a next number of 0 reads
    // back as 65535 in 16 bits.
    EXPECT_TRUE(object->setParam("rtp_sequence_number", 0));
    EXPECT_TRUE(object->getParam("rtp_sequence_number", v));
    EXPECT_EQ(v, 65535);
    // A value the call should not touch: reading rtp_encode_type succeeds but leaves the variable
    // as it was.
    v = -5;
    EXPECT_TRUE(object->setParam("rtp_encode_type", 2));
    EXPECT_TRUE(object->getParam("rtp_encode_type", v));
    EXPECT_EQ(v, -5);

    unsigned char prefix[] = {0x24, 0x00};
    EXPECT_FALSE(object->setExtInfo("rtp_custom_data", nullptr, 2));
    EXPECT_TRUE(object->setExtInfo("rtp_custom_data", prefix, 2));
    unsigned char extension[] = {9, 8, 7, 6};
    EXPECT_TRUE(object->setExtInfo("rtp_extension_data", extension, 4));
    TSharedPtr<IStreamPackageData> ext;
    EXPECT_TRUE(object->getExtInfo("rtp_extension_data", ext));
    ASSERT_EQ(ext->getLen(), 4u);
    EXPECT_EQ(std::memcmp(ext->getBuffer(), extension, 4), 0);

    // With a 2-byte prefix, 2 length bytes and a header of 12 + 4 + 4, a packet of 1000 has room
    // for 976 bytes of sound. 2500 bytes thus take three packets (976, 976 and 548), and without
    // the output-all flag only the third can be collected.
    Bytes sound(2500, 0x11);
    PackageProperties p;
    p["frametype"] = 'A', p["encodetype"] = 38;
    ASSERT_TRUE(object->inputFrame(sound.data(), 2500, p));
    Bytes last = Take(*object.get());
    ASSERT_GT(last.size(), 6u);
    // Bytes 0 and 1 are the prefix and 2 and 3 the length. The RTP header starts at 4, which puts
    // the marker in byte 5 and the sequence number in bytes 6 and 7.
    EXPECT_EQ(last[0], 0x24);
    EXPECT_EQ(last[5] & 0x80, 0x80); // the marker: the frame's last packet only
    EXPECT_EQ(uint16_t(last[6] << 8 | last[7]), 2); // numbers 0, 1, 2
    EXPECT_TRUE(object->setParam("rtp_packet_output_all_flag", 1));
    ASSERT_TRUE(object->inputFrame(sound.data(), 2500, p));
    EXPECT_GT(Take(*object.get()).size(), 2500u);
}

TEST(StreamPackageComponent, PacketFormFillsTheCallersPacket)
{
    TComPtr<IStreamPackage> object = Make("PS");
    TComPtr<IStreamPackage> reference = Make("PS");
    Bytes payload(3000, 5);
    PackageProperties p;
    p["frametype"] = 'V', p["framesubtype"] = 1, p["encodetype"] = 2, p["rate"] = 25;
    Velkor::Memory::CPacket invalid;
    // A packet constructed without a size has no room to fill and is refused. The later comparison
    // with a fresh packer also shows that this attempt left no trace in the output.
    EXPECT_FALSE(object->inputFrameEx(payload.data(), 3000, p, invalid));
    Velkor::Memory::CPacket packet(8192);
    ASSERT_TRUE(object->inputFrameEx(payload.data(), 3000, p, packet));
    ASSERT_TRUE(reference->inputFrame(payload.data(), 3000, p));
    TSharedPtr<IStreamPackageData> data;
    ASSERT_TRUE(object->getPacket(data));
    // The collected packet refers to the caller's own memory and not to a copy, and getLen tells
    // how much of it was filled.
    EXPECT_EQ(data->getBuffer(), packet.getBuffer());
    EXPECT_EQ(Bytes(packet.getBuffer(), packet.getBuffer() + data->getLen()), Take(*reference.get()));
}

// The live outputs are handed every frame of a source: a frame whose coding
// the packer does not carry is left out (true, nothing to collect), where the
// writer interface refuses it.
TEST(StreamPackageComponent, CodingsThePackerDoesNotCarryAreLeftOut)
{
    for (const char* name : {"PS", "asf", "flv"}) {
        SCOPED_TRACE(name);
        TComPtr<IStreamPackage> object = Make(name);
        const unsigned char aac[] = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x7F, 0xFC, 0x21, 0x10, 0x04};
        PackageProperties p;
        p["frametype"] = 'A';
        p["encodetype"] = 33; // AAC in the component's numbering
        p["samplespersec"] = 48000, p["bitspersample"] = 16, p["channels"] = 1;
        EXPECT_TRUE(object->inputFrame(aac, sizeof(aac), p));
        // Success from inputFrame alone does not mean that output exists; a caller has to see
        // whether there is a packet to collect.
        EXPECT_TRUE(Take(*object.get()).empty());
    }
}
