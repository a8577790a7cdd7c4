// The capture, snapshot-switch and OSD title workers over a stand-in that
// keeps its binary records: written records compared with the records' byte
// offsets, byte for byte.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FakeLegacyConfig.h"
#include "TableDevice.h"
#include "newconfig/CaptureRecords.h"
#include "newconfig/DevNewConfig.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kBadParam;
const size_t kCapture = 180;

struct RecordDevice {
    explicit RecordDevice(int channels = 4, unsigned char classCode = 5)
        : device(cfgtest::loginWithChannels(manager, fake, channels, classCode)), login(reinterpret_cast<long>(device))
    {
    }
    ~RecordDevice() { manager.Uninit(); }

    template <class T>
    int run(int (CDevNewConfig::*worker)(long, const int&, const tagNET_EM_CFG_OPERATE_TYPE&, void*, const unsigned int&,
                                         const unsigned int&, const int&),
            int channel, int type, T* elements, unsigned int count, bool set)
    {
        const auto operate = static_cast<tagNET_EM_CFG_OPERATE_TYPE>(type);
        const unsigned int direction = set ? 1 : 0;
        const int wait = 3000;
        return store.serve(fake, [&] { return (module.*worker)(login, channel, operate, elements, count, direction, wait); });
    }

    devsdktest::FakeDevice fake;
    devsdktest::CoreManager manager;
    afk_device_s* device;
    long login;
    CDevNewConfig module{&manager};
    cfgtest::LegacyBlockStore store;
};

// Records whose every byte differs: a changed byte shows where it lies.
std::string patternRecords(size_t count, size_t size)
{
    std::string block(count * size, '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7 + 3);
    return block;
}

std::vector<size_t> changedBytes(const std::string& before, const std::string& after)
{
    std::vector<size_t> at;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i]) at.push_back(i);
    return at;
}

using ncfgtest::sized;

const std::string& lastWrite(const RecordDevice& d)
{
    static const std::string none;
    return d.store.writes().empty() ? none : d.store.writes().back().block;
}

} // namespace

TEST(DevNewConfigCaptureRecords, MainStreamOfOneChannelChangesOnlyItsBytes)
{
    RecordDevice d;
    ASSERT_NE(nullptr, d.device);
    const std::string records = patternRecords(4, kCapture);
    d.store.put(127, records);

    auto video = sized<tagNET_ENCODE_VIDEO_INFO>(1);
    video.bVideoEnable = 1;
    video.emCompression = 8;
    video.nWidth = 704;
    video.nHeight = 576; // code 0 on PAL (the standard query fails here)
    video.emBitRateControl = 1;
    video.nBitRate = 4096;
    video.fFrameRate = 25.9f;
    video.nIFrameInterval = 50;
    video.emImageQuality = 3;
    ASSERT_GE(d.run(&CDevNewConfig::ConfigCaptureCfg, 2, 1100, &video, 1, true), 0);
    ASSERT_EQ(1u, d.store.writes().size());
    const std::string& written = lastWrite(d);
    ASSERT_EQ(4 * kCapture, written.size()) << "all four records go back";
    const size_t base = 2 * kCapture;
    for (size_t at : changedBytes(records, written))
        EXPECT_TRUE((at >= base + 8 && at < base + 16) || at == base + 56) << "byte " << at;
    const auto* record = reinterpret_cast<const unsigned char*>(written.data()) + base;
    const uint8_t quality = static_cast<uint8_t>(records[base + 10]);
    EXPECT_EQ(0, record[8]);                                           // image size code 0
    EXPECT_EQ(1, record[9]);                                           // variable bit rate
    EXPECT_EQ(quality & 0x80 ? 0xB2 : 3, record[10]);                  // quality in its byte's form
    EXPECT_EQ(25, record[11]);                                         // whole frames
    EXPECT_EQ((static_cast<uint8_t>(records[base + 12]) | 1), record[12]); // video on, audio bit kept
    EXPECT_EQ(50, record[13]);
    EXPECT_EQ(4096, record[14] | record[15] << 8);
    EXPECT_EQ(8, record[56]);

    // Read back: the same values.
    auto back = sized<tagNET_ENCODE_VIDEO_INFO>(1);
    ASSERT_GE(d.run(&CDevNewConfig::ConfigCaptureCfg, 2, 1100, &back, 1, false), 0);
    EXPECT_EQ(704, back.nWidth);
    EXPECT_EQ(576, back.nHeight);
    EXPECT_EQ(4096, back.nBitRate);
    EXPECT_EQ(3, back.emImageQuality);
    EXPECT_FLOAT_EQ(25.0f, back.fFrameRate);
}

TEST(DevNewConfigCaptureRecords, QualityRatesAndAudioInTheirBytes)
{
    NEW_CONFIG_CAPTURE record{};
    // A quality byte of steps holding none (0x85) takes the step of quality 3.
    record.stStream[0].byQuality = 0x85;
    auto video = sized<tagNET_ENCODE_VIDEO_INFO>(1);
    video.emImageQuality = 3;
    ASSERT_TRUE(StructToCapture(1100, &video, 0, record));
    EXPECT_EQ(0xB2, record.stStream[0].byQuality);
    video.emImageQuality = 9; // outside 1-6: a byte of steps is kept
    ASSERT_TRUE(StructToCapture(1100, &video, 0, record));
    EXPECT_EQ(0xB2, record.stStream[0].byQuality);
    auto read = sized<tagNET_ENCODE_VIDEO_INFO>(1);
    ASSERT_TRUE(CaptureToStruct(1100, record, 0, &read));
    EXPECT_EQ(3, read.emImageQuality);
    record.stStream[0].byQuality = 0x85; // no step: the quality stays
    read.emImageQuality = 5;
    ASSERT_TRUE(CaptureToStruct(1100, record, 0, &read));
    EXPECT_EQ(5, read.emImageQuality);

    // On NTSC 704x480 is code 0 as well, and reads back as such.
    video.nWidth = 704;
    video.nHeight = 480;
    record.stStream[0].byImageSize = 9;
    ASSERT_TRUE(StructToCapture(1100, &video, 1, record));
    EXPECT_EQ(0, record.stStream[0].byImageSize);
    ASSERT_TRUE(CaptureToStruct(1100, record, 1, &read));
    EXPECT_EQ(480, read.nHeight);

    // Snapshot rates: below 1 as one frame every n seconds, clamped to the byte.
    struct Rate {
        float fps;
        int stored;
    } rates[] = {{0.5f, -2}, {0.3f, -3}, {1e-30f, -128}, {0.0f, 0}, {-3.0f, 0}, {12.9f, 12}, {1000.0f, 127}};
    for (const Rate& r : rates) {
        auto snap = sized<tagNET_ENCODE_SNAP_INFO>(2);
        snap.fFPS = r.fps;
        ASSERT_TRUE(StructToCapture(1106, &snap, 0, record));
        EXPECT_EQ(r.stored, record.stSnap[1].chFrameRate) << r.fps;
    }
    record.stSnap[0].chFrameRate = -4;
    record.stSnap[0].byQuality = 0x80 | 60;
    auto snap = sized<tagNET_ENCODE_SNAP_INFO>(1);
    ASSERT_TRUE(CaptureToStruct(1106, record, 0, &snap));
    EXPECT_FLOAT_EQ(0.25f, snap.fFPS);
    EXPECT_EQ(4, snap.nQuality);

    // Audio: AAC is code 4; an unknown compression keeps the byte; audio off
    // keeps only the video bit.
    record.stStream[0].byAVEnable = 0xFF;
    auto audio = sized<tagNET_ENCODE_AUDIO_COMPRESSION_INFO>();
    audio.emFormatType = 1;
    audio.emCompression = 5;
    audio.bAudioEnable = 0;
    ASSERT_TRUE(StructToCapture(1104, &audio, 0, record));
    EXPECT_EQ(4, record.byAudioCompression);
    EXPECT_EQ(0x01, record.stStream[0].byAVEnable);
    audio.emCompression = 7;
    ASSERT_TRUE(StructToCapture(1104, &audio, 0, record));
    EXPECT_EQ(4, record.byAudioCompression);
}

TEST(DevNewConfigCaptureRecords, TitlesTimingAndProfile)
{
    NEW_CONFIG_CAPTURE record;
    memset(&record, 0xEE, sizeof record);
    const NEW_CONFIG_CAPTURE before = record;
    auto time = sized<tagNET_OSD_TIME_TITLE>(1);
    time.bEncodeBlend = 1;
    time.stuFrontColor = {0x101, 2, 3, 4}; // each component's low byte
    time.stuRect = {0x12345, 2, 3, 4};     // each value's low 16 bits
    time.bShowWeek = 0;
    ASSERT_TRUE(StructToCapture(1001, &time, 0, record));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    const unsigned char expected[] = {1, 2, 3, 4, 0, 0, 0, 0, 0x45, 0x23, 2, 0, 3, 0, 4, 0, 1, 0xEE & ~1};
    EXPECT_EQ(0, memcmp(bytes + 76, expected, 4));
    EXPECT_EQ(0, memcmp(bytes + 84, expected + 8, 8));
    EXPECT_EQ(1, bytes[92]);
    EXPECT_EQ(0xEE & ~1, bytes[93]);
    for (size_t at : changedBytes(std::string(reinterpret_cast<const char*>(&before), sizeof before),
                                  std::string(reinterpret_cast<const char*>(&record), sizeof record)))
        EXPECT_TRUE(at >= 76 && at <= 93) << "byte " << at;
    auto readTime = sized<tagNET_OSD_TIME_TITLE>(6);
    ASSERT_TRUE(CaptureToStruct(1001, record, 0, &readTime));
    EXPECT_EQ(6, readTime.emOsdBlendType);
    EXPECT_EQ(0x2345, readTime.stuRect.nLeft);
    EXPECT_EQ(0, readTime.bShowWeek);

    tagNET_ENCODE_SNAP_TIME_INFO timing{sizeof(tagNET_ENCODE_SNAP_TIME_INFO), 0x1234, 0x56, 0x789abcde};
    ASSERT_TRUE(StructToCapture(1107, &timing, 0, record));
    EXPECT_EQ(0x1234, bytes[132] | bytes[133] << 8);
    EXPECT_EQ(0x56, bytes[143]);
    EXPECT_EQ(0xde, bytes[144]);

    auto profile = sized<tagNET_ENCODE_VIDEO_PROFILE_INFO>(1);
    profile.emProfile = 7;
    ASSERT_TRUE(StructToCapture(1103, &profile, 0, record));
    EXPECT_EQ(0, bytes[139]);
    profile.emFormatType = 0; // no format type: not converted
    profile.emProfile = 2;
    ASSERT_TRUE(StructToCapture(1103, &profile, 0, record));
    EXPECT_EQ(0, bytes[139]);
}

TEST(DevNewConfigCaptureRecords, RefusalsTouchNothing)
{
    RecordDevice d;
    ASSERT_NE(nullptr, d.device);
    const std::string records = patternRecords(4, kCapture);
    d.store.put(127, records);
    // Snapshot types above 2 have no block in the record.
    for (int type : {0, 3, -1}) {
        auto snaps = std::vector<tagNET_ENCODE_SNAP_INFO>(4, sized<tagNET_ENCODE_SNAP_INFO>(1));
        snaps[2].emSnapType = type;
        snaps[2].nWidth = 77;
        EXPECT_EQ(kBadParam, d.run(&CDevNewConfig::ConfigCaptureCfg, -1, 1106, snaps.data(), 4, true)) << type;
        EXPECT_EQ(kBadParam, d.run(&CDevNewConfig::ConfigCaptureCfg, -1, 1106, snaps.data(), 4, false)) << type;
        EXPECT_EQ(77, snaps[2].nWidth);
        EXPECT_EQ(0, snaps[0].nWidth) << "no element converted";
    }
    EXPECT_TRUE(d.store.writes().empty());

    auto one = sized<tagNET_ENCODE_VIDEO_INFO>(1);
    tagNET_ENCODE_VIDEO_INFO three[3] = {one, one, one};
    EXPECT_EQ(kBadParam, d.run(&CDevNewConfig::ConfigCaptureCfg, -1, 1100, three, 3, false)) << "4 records, 3 elements";
    EXPECT_EQ(kBadParam, d.run(&CDevNewConfig::ConfigCaptureCfg, 4, 1100, three, 1, false)) << "channel past the records";
    EXPECT_EQ(kBadParam, d.run(&CDevNewConfig::ConfigCaptureCfg, 0, 1101, three, 1, false)) << "pack is not in the record";
    EXPECT_TRUE(d.store.writes().empty());
    EXPECT_EQ(static_cast<int>(0x80000004), d.module.ConfigCaptureCfg(0, 0, static_cast<tagNET_EM_CFG_OPERATE_TYPE>(1100),
                                                                        three, 1, 0, 100));
}

TEST(DevNewConfigCaptureRecords, NoCaptureRecordsOnType26)
{
    RecordDevice d(4, 67);
    ASSERT_NE(nullptr, d.device);
    int received = -1;
    const int four = 4;
    EXPECT_EQ(static_cast<int>(0x8000004f), d.module.GetCaptureCfg(d.login, nullptr, four, received, 100));
    EXPECT_EQ(0, d.store.reads());
}

TEST(DevNewConfigSnapSwitch, WholeBufferOfSixteenGoesBack)
{
    RecordDevice d;
    ASSERT_NE(nullptr, d.device);
    const std::string records = patternRecords(4, 16);
    d.store.put(123, records);
    auto snaps = std::vector<tagNET_ENCODE_SNAP_INFO>(4, sized<tagNET_ENCODE_SNAP_INFO>(1));
    snaps[1].bSnapEnable = 5;
    ASSERT_GE(d.run(&CDevNewConfig::ConfigSnapEnableCfg, -1, 1106, snaps.data(), 4, true), 0);
    const std::string& written = lastWrite(d);
    ASSERT_EQ(16u * 16u, written.size());
    std::string expected = records + std::string(12 * 16, '\0');
    for (int c = 0; c < 4; ++c) {
        const uint32_t value = c == 1 ? 1 : 0;
        memcpy(&expected[c * 16 + 8], &value, 4);
    }
    EXPECT_EQ(expected, written);

    // A read fills the switch and clears the rest for the capture read to fill.
    auto snap = sized<tagNET_ENCODE_SNAP_INFO>(2);
    snap.nWidth = 9;
    ASSERT_GE(d.run(&CDevNewConfig::ConfigSnapEnableCfg, 1, 1106, &snap, 1, false), 0);
    EXPECT_EQ(1, snap.bSnapEnable);
    EXPECT_EQ(2, snap.emSnapType);
    EXPECT_EQ(0, snap.nWidth);
}

TEST(DevNewConfigVideoOsd, CustomTitlesInTheirBlocks)
{
    RecordDevice d;
    ASSERT_NE(nullptr, d.device);
    std::string records = patternRecords(4, 960);
    // Title 0 of channel 1: a text filling its 64-byte field, unterminated.
    memset(&records[960 + 192 + 32], 'T', 64);
    d.store.put(44, records);
    auto titles = std::make_unique<tagNET_OSD_CUSTOM_TITLE>();
    *titles = {};
    titles->dwSize = sizeof(tagNET_OSD_CUSTOM_TITLE);
    titles->emOsdBlendType = 1;
    ASSERT_GE(d.run(&CDevNewConfig::ConfigVideoOSDCfg, 1, 1002, titles.get(), 1, false), 0);
    EXPECT_EQ(8, titles->nCustomTitleNum);
    int32_t flag = 0;
    memcpy(&flag, &records[960 + 192 + 96 * 3 + 28], 4);
    EXPECT_EQ(flag, titles->stuCustomTitle[3].bEncodeBlend) << "encode blend at offset 28";
    EXPECT_EQ(std::string(64, 'T'), titles->stuCustomTitle[0].szText) << "read within the field";

    titles->emOsdBlendType = 6;
    titles->stuCustomTitle[2].bEncodeBlend = 1;
    titles->stuCustomTitle[2].stuFrontColor = {255, 0, 0, 128};
    memset(titles->stuCustomTitle[2].szText, 'x', 200);
    ASSERT_GE(d.run(&CDevNewConfig::ConfigVideoOSDCfg, 1, 1002, titles.get(), 1, true), 0);
    const std::string& written = lastWrite(d);
    ASSERT_EQ(4u * 960u, written.size());
    const char* block = written.data() + 960 + 192 + 96 * 2;
    EXPECT_EQ(std::string("\xff\x00\x00\x80", 4), std::string(block, 4));
    memcpy(&flag, block + 24, 4);
    EXPECT_EQ(1, flag) << "preview blend at offset 24";
    EXPECT_EQ(0, memcmp(block + 28, &records[960 + 192 + 96 * 2 + 28], 4)) << "encode blend kept";
    EXPECT_EQ(63u, strnlen(block + 32, 64)) << "the text stays inside its field, terminated";
    EXPECT_EQ(records.substr(0, 960), written.substr(0, 960)) << "other channels as read";
    EXPECT_EQ(records.substr(960, 192), written.substr(960, 192)) << "the record's head as read";
}

TEST(DevNewConfigVideoOsd, AnyWholeNumberOfRecords)
{
    RecordDevice d;
    ASSERT_NE(nullptr, d.device);
    std::vector<char> records(4 * 960);
    const int four = 4, three = 3, zero = 0;
    struct Case {
        size_t bytes;
        int result, count;
    } cases[] = {{2 * 960, 0, 2}, {4 * 960, 0, 4}, {961, static_cast<int>(0x80000015), 0}};
    for (const Case& c : cases) {
        d.store.put(44, std::string(c.bytes, 'o'));
        int count = -1;
        EXPECT_EQ(c.result, d.store.serve(d.fake, [&] {
            return d.module.GetVideoOSDCfg(d.login, records.data(), four, count, 3000);
        })) << c.bytes;
        EXPECT_EQ(c.count, count) << c.bytes;
    }
    int count = -1;
    EXPECT_EQ(kBadParam, d.module.GetVideoOSDCfg(d.login, records.data(), three, count, 300)) << "fewer than the channels";
    EXPECT_EQ(0, d.module.GetVideoOSDCfg(d.login, records.data(), zero, count, 300));
    EXPECT_EQ(kBadParam, d.module.GetCaptureCfg(d.login, records.data(), zero, count, 300));
}
