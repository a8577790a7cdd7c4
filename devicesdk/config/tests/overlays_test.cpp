/*
 * Covers what is laid over or taken from the picture: privacy covers, watermarks, titles, text
 * lines and snapshot options. The block tests follow one path: a raw block goes into the store, a
 * call turns it into a structure, one or two fields are changed, and the block written back is
 * compared with the original. Bytes that no field carries hold filler, so a write built from the
 * structure alone would show. Watermarks travel as text items instead, and the text lines as one
 * packet each.
 */
#include <cstring>
#include <string>
#include <vector>

#include "BlockStoreFixture.h"
#include "WatermarkText.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyOverlayStructures.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::PauseLog;
using cfgtest::StoreFixture;

namespace {

using sdktest::kWait;
using sdktest::kBadParam;

// The announced and the present number are separate so that a block can claim more covers than it
// holds. The layout is a head of 32 bytes, with the count in byte 1, followed by entries of 52
// bytes.
std::string coverBlock(int announced, int present)
{
    std::string block(32 + 52 * present, 0);
    block[0] = 1;
    block[1] = static_cast<char>(announced);
    // Filler for the rest of the head: byte 2 holds 0x42, which the read returns as the first byte
    // of reserved1.
    for (int i = 2; i < 32; ++i) block[i] = static_cast<char>(0x40 + i);
    for (int c = 0; c < present; ++c) {
        char* entry = &block[32 + 52 * c];
        // Each entry begins with its own number, 10, 11 and so on, so that a swapped or repeated
        // entry is recognised.
        entry[0] = static_cast<char>(10 + c);
        entry[4] = static_cast<char>(0xFF), entry[5] = static_cast<char>(0xFF), entry[6] = static_cast<char>(0xFF),
        entry[7] = static_cast<char>(0xFF); // top -1
        entry[20] = 2;
        entry[30] = 0x7E; // past the carried fields
    }
    return block;
}

} // namespace

TEST(CoverConfig, AnnouncedAndPresentCovers)
{
    StoreFixture f(4);
    ASSERT_NE(nullptr, f.device);
    f.store.put(10, std::string(512, 0));
    // The last argument is the number the block is stored under. Reading channel 0 finds it under
    // 1, while the later write goes out with 0.
    f.store.put(34, coverBlock(3, 2), 1);
    __QXDEV_VIDEOCOVER_CFG covers{};
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_ChnCoverCfg(f.device, covers, 0, kWait); }));
    EXPECT_EQ(3, covers.bCoverCount) << "three announced, two sent";
    EXPECT_EQ(0, covers.CoverBlock[0].rcBlock[0]) << "no entry filled";
    EXPECT_EQ(16, covers.bTotalBlocks);
    unsigned int returned = 0;
    // The same block gives two results: the single-channel call returned 0 with the announced
    // count and no entries, but this one returns an error.
    EXPECT_EQ(static_cast<int>(0x80000015), f.serve([&] {
        __QXDEV_VIDEOCOVER_CFG all[4] = {};
        return f.config.GetDevConfig(f.device, 17, -1, all, sizeof all, &returned, kWait);
    })) << "the all-channel read reports the mismatch";

    f.store.put(34, coverBlock(2, 2), 1);
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 17, 0, &covers, sizeof covers, &returned, kWait); }));
    EXPECT_EQ(1224u, returned);
    EXPECT_EQ(11, covers.CoverBlock[1].rcBlock[0]);
    EXPECT_EQ(-1, covers.CoverBlock[1].rcBlock[1]);
    EXPECT_EQ(2, covers.CoverBlock[1].bBlockType);
    EXPECT_EQ(0x42, covers.reserved1[0]) << "the tail";

    // 300 is 0x012C, so the bytes 2C 01 00 00 are expected at offset 8 of the entry, the third of
    // its four-byte numbers.
    covers.CoverBlock[0].rcBlock[2] = 300;
    // Lowering the count drops the second cover: the block written is 32 + 52 = 84 bytes long.
    covers.bCoverCount = 1;
    PauseLog::taken();
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 17, 0, &covers, sizeof covers, kWait); }));
    const auto& write = f.store.writes().back();
    EXPECT_EQ(0, write.extra) << "written with the channel itself";
    ASSERT_EQ(32u + 52, write.block.size());
    EXPECT_EQ(1, write.block[0]);
    EXPECT_EQ(1, write.block[1]);
    EXPECT_EQ(std::string("\x2C\x01\0\0", 4), write.block.substr(32 + 8, 4));
    EXPECT_EQ(0x7E, write.block[32 + 30]) << "entry bytes no field carries";
    EXPECT_EQ(std::vector<int>{10}, PauseLog::taken());
    // One more than the 16 blocks reported by bTotalBlocks. The call is made outside serve, so the
    // refusal has to come without an answer from the device.
    covers.bCoverCount = 17;
    EXPECT_EQ(kBadParam, f.config.SetDevConfig_ChnCoverCfg(f.device, &covers, 0, kWait));
}

TEST(WatermarkConfig, ItemsByChannel)
{
    std::vector<__QXDEV_WATERMAKE_CFG> marks(2);
    // An item is channel counted from 1, stream, enable, key and payload. Key 1 puts the payload
    // into szStr, key 2 into the area returned by Data.
    const char text[] = "2::0::1::1::ABC";
    // The arguments after the length are the first channel, counted from 0, and the number of
    // records. Records are filled relative to that first channel, so channel 1 lands in marks[0].
    ASSERT_TRUE(cfgwatermark::Read(text, sizeof text - 1, 1, 1, marks.data()));
    EXPECT_EQ(1, marks[0].nEnable);
    EXPECT_EQ(1, marks[0].nKey);
    EXPECT_STREQ("ABC", marks[0].szStr);
    memset(marks.data(), 0, sizeof(__QXDEV_WATERMAKE_CFG));
    ASSERT_TRUE(cfgwatermark::Read(text, sizeof text - 1, 0, 1, marks.data()));
    EXPECT_EQ(0, marks[0].nEnable) << "another channel's item leaves the record cleared";
    // The payload may itself contain "::". The item without fields doesn't fail the read, and the
    // later item for channel 1 doesn't replace the first: the stream stays 3, not 9.
    const char data[] = "1::3::1::2::x::y&&2::0::0::1::n&&junk&&1::9::9::9::late";
    ASSERT_TRUE(cfgwatermark::Read(data, sizeof data - 1, 0, 2, marks.data()));
    EXPECT_STREQ("x::y", cfgwatermark::Data(marks[0])) << "the payload is the rest of the item";
    EXPECT_EQ(3, marks[0].nStream);
    EXPECT_STREQ("n", marks[1].szStr);
    // Unlike a text that lacks the channel, an empty one is reported as a failure.
    EXPECT_FALSE(cfgwatermark::Read("", 0, 0, 2, marks.data()));
}

TEST(WatermarkConfig, WritesOneItemOrAllJoined)
{
    StoreFixture f(2);
    ASSERT_NE(nullptr, f.device);
    std::vector<__QXDEV_WATERMAKE_CFG> marks(2);
    marks[0].nEnable = 1, marks[0].nStream = 0, marks[0].nKey = 1;
    strcpy(marks[0].szStr, "ABC");
    // Key 2 takes its payload from the other area, so the text is put there and not into szStr.
    marks[1].nEnable = 0, marks[1].nStream = 2, marks[1].nKey = 2;
    strcpy(cfgwatermark::Data(marks[1]), "0102");
    // A single channel sends only its own item, numbered from 1: channel 1 is written as 2.
    // Channel -1 sends all records joined by "&&".
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 20, 1, &marks[1], sizeof marks[1], kWait); }));
    EXPECT_EQ("2::2::0::2::0102", f.store.writes().back().block);
    ASSERT_EQ(0, f.serve([&] {
        return f.config.SetDevConfig(f.device, 20, -1, marks.data(), 2 * sizeof(__QXDEV_WATERMAKE_CFG), kWait);
    }));
    EXPECT_EQ("1::0::1::1::ABC&&2::2::0::2::0102", f.store.writes().back().block);
    marks[0].nKey = 3;
    EXPECT_EQ(kBadParam, f.config.SetDevConfig(f.device, 20, 0, &marks[0], sizeof marks[0], kWait));

    // Read back through a device that reports watermarks.
    f.store.putSystemInfo(17, std::string("\x01\0\0\0", 4));
    // No block is put for this read: the store answers with the joined text written last, from
    // which channel 0 takes ABC.
    __QXDEV_WATERMAKE_CFG back{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 20, 0, &back, sizeof back, &returned, kWait); }));
    EXPECT_STREQ("ABC", back.szStr);
    EXPECT_EQ(4752u, back.dwSize);
    // The same four-byte answer set to 0 means the device has no watermarks, and the read is
    // refused although the text is still stored.
    f.store.putSystemInfo(17, std::string(4, '\0'));
    EXPECT_EQ(static_cast<int>(0x8000004F),
              f.serve([&] { return f.config.GetDevConfig(f.device, 20, 0, &back, sizeof back, &returned, kWait); }));
}

TEST(VideoOsd, TitlesOfOneChannelInTheWholeBlock)
{
    StoreFixture f(2);
    ASSERT_NE(nullptr, f.device);
    // One record of 960 bytes for each channel; a write of one channel sends both.
    std::string block(2 * 960, 0);
    // The filler is never 0 and repeats every 251 bytes, which doesn't divide 960, so the same
    // offset holds different values in the two records.
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i % 251 + 1);
    // Titles are terminated texts; the other bytes of the records are the device's own.
    for (int record = 0; record < 2; ++record)
        for (int k = 0; k < 8; ++k) block.replace(record * 960 + 192 + 96 * k + 32, 64, std::string(64, '\0'));
    // Record 1 starts at 960, its titles 192 further on, each 96 bytes long: title 3 begins at
    // 1440, with its rectangle at 8 and its text at 32.
    const size_t title3 = 960 + 192 + 96 * 3;
    block.replace(title3 + 32, 4, "gate");
    f.store.put(44, block);
    QX_DVR_VIDEOOSD_CFG osd{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 35, 1, &osd, sizeof osd, &returned, kWait); }));
    EXPECT_EQ(820u, returned);
    EXPECT_STREQ("gate", osd.StOSDTitleOpt[3].szOsdData);
    EXPECT_EQ(0, memcmp(osd.StOSDTitleOpt[3].rcRect, &block[title3 + 8], 16));
    strcpy(osd.StOSDTitleOpt[3].szOsdData, "door");
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 35, 1, &osd, sizeof osd, kWait); }));
    // Four bytes are allowed to differ. The other channel and the uncarried bytes must come back
    // as they were read.
    std::string expected = block;
    expected.replace(title3 + 32, 4, "door");
    EXPECT_EQ(expected, f.store.writes().back().block);
    // With the first record alone, channel 1 lies past the end of the block.
    f.store.put(44, block.substr(0, 960));
    EXPECT_EQ(static_cast<int>(0x80000015), f.serve([&] { return f.config.GetDevConfig_VideoOSDCfg(f.device, osd, 1, kWait); }));
}

TEST(OsdString, OnePacketALine)
{
    StoreFixture f(4);
    ASSERT_NE(nullptr, f.device);
    _QX_CHANNEL_OSDSTRING lines{};
    lines.bEnable = 1;
    // A different position for each line shows that each packet takes the value of its own line.
    for (int i = 0; i < 6; ++i) lines.dwPosition[i] = 10 + i;
    strcpy(lines.szStrings[0], "first");
    // Twenty bytes fill the line completely and leave no terminator, so its length is limited by
    // the field.
    memcpy(lines.szStrings[2], "twenty-characters-xy", 20);
    EXPECT_EQ(kBadParam, f.config.SetupChannelOsdString(f.device, 32, &lines, sizeof lines));
    EXPECT_EQ(kBadParam, f.config.SetupChannelOsdString(f.device, 1, &lines, sizeof lines - 1));
    ASSERT_EQ(0, f.serve([&] { return f.config.SetupChannelOsdString(f.device, 3, &lines, sizeof lines); }));
    // Only packets that begin with 0x61 are kept, since the fixture's other traffic is collected
    // in the same list.
    std::vector<std::string> sent;
    for (const auto& packet : f.store.others())
        if (static_cast<unsigned char>(packet[0]) == 0x61) sent.push_back(packet);
    ASSERT_EQ(6u, sent.size());
    // Byte 12 carries the line number and byte 16 the channel. Byte 20 is the enable flag, 24 the
    // position, and the text starts at 32, filled up with zeros to 20 bytes.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(i, sent[i][12]);
        EXPECT_EQ(3, sent[i][16]);
    }
    EXPECT_EQ(10, sent[0][24]);
    EXPECT_EQ(12, sent[2][24]);
    EXPECT_EQ(std::string("first") + std::string(15, '\0'), sent[0].substr(32));
    EXPECT_EQ(1, sent[0][20]);
    EXPECT_EQ("twenty-characters-xy", sent[2].substr(32)) << "a full line keeps its 20 bytes";
    EXPECT_EQ(32u, sent[1].size()) << "an empty line goes without text";
    EXPECT_EQ(0, sent[1][20]) << "and with enable 0";
}

TEST(SnapshotConfig, ShortFormsOverBothBlocks)
{
    StoreFixture f(8, 5, 69);
    ASSERT_NE(nullptr, f.device);
    ASSERT_EQ(28, f.device->type(f.device));
    // Sixteen entries of 16 bytes, with the enable switch in byte 8 of each; channel 2 is on.
    std::string options(16 * 16, 0);
    options[16 * 2 + 8] = 1;
    f.store.put(123, options);
    // Sixteen records of 180 bytes. The filler repeats every 241, so neighbouring records differ
    // at the same offset.
    std::string encode(2880, 0);
    for (size_t i = 0; i < encode.size(); ++i) encode[i] = static_cast<char>(i % 241);
    f.store.put(127, encode);
    std::vector<QXDEV_SNAP_CFG> snaps(4);
    unsigned int returned = 0;
    // The size must cover all four channels; one byte less is refused before the device is asked.
    EXPECT_EQ(kBadParam, f.config.GetDevConfig(f.device, 13, 0, snaps.data(), 4 * sizeof(QXDEV_SNAP_CFG) - 1, &returned, kWait));
    ASSERT_EQ(0, f.serve([&] {
        return f.config.GetDevConfig(f.device, 13, 0, snaps.data(), 4 * sizeof(QXDEV_SNAP_CFG), &returned, kWait);
    }));
    EXPECT_EQ(4 * sizeof(QXDEV_SNAP_CFG), returned) << "eight channels less four on a device of type 28";
    EXPECT_EQ(sizeof(QXDEV_SNAP_CFG), snaps[2].dwSize);
    EXPECT_EQ(1, snaps[2].bySnapEnable);
    const unsigned char* record = reinterpret_cast<const unsigned char*>(encode.data()) + 2 * 180;
    EXPECT_EQ(record[116], snaps[2].stSnapOpt[0].byImageSize);
    EXPECT_EQ(record[143], snaps[2].bySnapByteA);
    // Two bytes, low one first. At offset 492 the filler is 10 and then 11, which makes 10 + 11 *
    // 256 = 2826.
    EXPECT_EQ(record[132] | record[133] << 8, snaps[2].wSnapValue);

    // The two changes go to different blocks: the switch to the options, the image size to the
    // encode records.
    snaps[1].bySnapEnable = 1;
    snaps[1].stSnapOpt[1].byImageSize = 0x99;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 13, 0, snaps.data(), 4 * sizeof(QXDEV_SNAP_CFG), kWait); }));
    const auto& writes = f.store.writes();
    // The last two writes are looked at from the end: the options come first, the encode block
    // after them.
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(123, writes[writes.size() - 2].type);
    EXPECT_EQ(1, writes[writes.size() - 2].block[16 + 8]);
    std::string expected = encode;
    // Channel 1's record starts at 180, and its second snapshot entry is at 124, eight bytes after
    // the first at 116.
    expected[180 + 124] = static_cast<char>(0x99);
    EXPECT_EQ(expected, writes.back().block) << "the encode record changes in its snapshot entry only";
}
