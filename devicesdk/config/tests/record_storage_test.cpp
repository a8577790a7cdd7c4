#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "BlockStoreFixture.h"
#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"
#include "Utils/LegacyConfigStrings.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::StoreFixture;
using cfgtest::LegacyBlockStore;
using cfgtest::PauseLog;

namespace {

using sdktest::kNotOffered;
using sdktest::kWait;
using sdktest::kBadParam;
using sdktest::kBadReply;

tagWORKSHEET sheetFilled(int number, int seed)
{
    tagWORKSHEET sheet{};
    sheet.iChannel = number;
    for (int day = 0; day < QX_WEEK_DAYS; ++day)
        for (int s = 0; s < QX_DAY_SECTIONS; ++s) sheet.tsSchedule[day][s] = {seed, day, s, seed % 60, 23, 59, day + s};
    return sheet;
}

std::string bytesOf(const tagWORKSHEET& sheet) { return std::string(reinterpret_cast<const char*>(&sheet), sizeof sheet); }

// An older record block whose every byte differs from its neighbours'.
std::string patternedOldBlock()
{
    std::string block(5568, 0);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    return block;
}

} // namespace

TEST(WorkSheets, ReadsByKindAndIndexAndChecksTheLength)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    tagWORKSHEET sheets[4] = {};
    EXPECT_EQ(0, f.config.GetDevConfig_WorkSheet(f.device, WSHEET_RECORD, sheets, kWait, 0, 0));
    for (int kind : {0, 12, 16, 17, 19})
        EXPECT_EQ(kBadParam, f.config.GetDevConfig_WorkSheet(f.device, kind, sheets, kWait, 1, 0)) << kind;
    EXPECT_EQ(0, f.store.reads()) << "nothing was asked of the device";

    for (int i = 1; i <= 3; ++i) f.store.put(125, bytesOf(sheetFilled(i - 1, i)), LegacyBlockStore::sheetExtra(4, i));
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_WorkSheet(f.device, WSHEET_MOTION, sheets, kWait, 3, 0); }));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bytesOf(sheetFilled(i, i + 1)), bytesOf(sheets[i])) << i;

    // The decoder-alarm kind reads the caller's index + 1; single kinds sheet 0.
    f.store.put(125, bytesOf(sheetFilled(0, 11)), LegacyBlockStore::sheetExtra(11, 3));
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_WorkSheet(f.device, 11, sheets, kWait, 1, 2); }));
    EXPECT_EQ(11, sheets[0].tsSchedule[0][0].iEnable);
    f.store.put(125, bytesOf(sheetFilled(0, 8)).substr(0, 1179), LegacyBlockStore::sheetExtra(8, 0));
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_WorkSheet(f.device, 8, sheets, kWait, 1, 0); }));
}

TEST(WorkSheets, WritesPauseAfterEachSheetAndCapTheLaterKinds)
{
    StoreFixture f(20);
    ASSERT_NE(nullptr, f.device);
    std::vector<tagWORKSHEET> sheets;
    for (int i = 0; i < 20; ++i) sheets.push_back(sheetFilled(i, i));
    struct Case {
        int kind, count, index;
        std::vector<int> extras;
    } cases[] = {
        {WSHEET_LOSS, 2, 0, {LegacyBlockStore::sheetExtra(6, 1), LegacyBlockStore::sheetExtra(6, 2)}},
        {9, 5, 0, {LegacyBlockStore::sheetExtra(9, 0)}},
        {WSHEET_DECODER_ALARM, 1, 4, {LegacyBlockStore::sheetExtra(11, 5)}},
    };
    for (const Case& c : cases) {
        const size_t before = f.store.writes().size();
        EXPECT_EQ(0, f.serve([&] {
            return f.config.SetDevConfig_WorkSheet(f.device, c.kind, sheets.data(), 0, c.count, c.index);
        })) << c.kind;
        ASSERT_EQ(before + c.extras.size(), f.store.writes().size()) << c.kind;
        for (size_t i = 0; i < c.extras.size(); ++i) {
            EXPECT_EQ(125, f.store.writes()[before + i].type);
            EXPECT_EQ(c.extras[i], f.store.writes()[before + i].extra) << c.kind;
            EXPECT_EQ(bytesOf(sheets[i]), f.store.writes()[before + i].block);
        }
        EXPECT_EQ(std::vector<int>(c.extras.size(), 20), PauseLog::taken()) << c.kind;
    }
    const size_t before = f.store.writes().size();
    EXPECT_EQ(0, f.serve([&] { return f.config.SetDevConfig_WorkSheet(f.device, WSHEET_LOST_FOCUS, sheets.data(), 0, 20, 0); }));
    EXPECT_EQ(before + 16, f.store.writes().size()) << "infrared, panorama and focus sheets stop at 16";
    PauseLog::taken();
    EXPECT_EQ(-1, f.config.SetDevConfig_WorkSheet(f.device, WSHEET_RECORD, sheets.data(), 0, 0, 0));
    EXPECT_EQ(-1, f.config.SetDevConfig_WorkSheet(f.device, 12, sheets.data(), 0, 1, 0));
}

TEST(RecordConfig, OlderBlockCarriesTheMaskAsFlagBitsAndKeepsWhatItDoesNotModel)
{
    StoreFixture f(4, 2);
    ASSERT_NE(nullptr, f.device);
    const std::string original = patternedOldBlock();
    f.store.put(3, original);

    QXDEV_RECORD_CFG records[4] = {};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 5, -1, records, sizeof records, &returned, kWait); }));
    EXPECT_EQ(sizeof records, returned);
    // Channel 1's first entry of day 0 sits at 348 + 8.
    const unsigned char* entry = reinterpret_cast<const unsigned char*>(original.data()) + 348 + 8;
    EXPECT_EQ(entry[0], records[1].stSect[0][0].iBeginHour);
    EXPECT_EQ(entry[5], records[1].stSect[0][0].iEndSec);
    EXPECT_EQ(static_cast<unsigned char>(original[348 + 344]), records[1].byPreRecord);
    EXPECT_EQ(1184u, records[3].dwSize);

    struct Case {
        int mask;
        int flagBits;
    } table[] = {{5, 6}, {1, 4}, {2, 8}, {4, 2}, {7, 14}, {0, 0}};
    for (const Case& c : table) {
        QXDEV_RECORD_CFG changed = records[2];
        changed.stSect[3][1].iEnable = c.mask;
        ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 5, 2, &changed, sizeof changed, kWait); }));
        const std::string written = f.store.writes().back().block;
        ASSERT_EQ(5568u, written.size());
        const size_t flagAt = 2 * 348 + 8 + (3 * 6 + 1) * 8 + 6;
        EXPECT_EQ(c.flagBits, written[flagAt] & 0x0E) << c.mask;
        EXPECT_EQ(original[flagAt] & ~0x0E, written[flagAt] & ~0x0E) << "flag bits not modelled stay";
        QXDEV_RECORD_CFG back{};
        EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 5, 2, &back, sizeof back, &returned, kWait); }));
        EXPECT_EQ(c.mask, back.stSect[3][1].iEnable);
        f.store.put(3, original);
    }
    // Written back unchanged, the block is the device's, byte for byte.
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 5, -1, records, sizeof records, kWait); }));
    EXPECT_EQ(original, f.store.writes().back().block);
    f.store.put(3, original.substr(0, 5567));
    EXPECT_EQ(static_cast<int>(0x80000027),
              f.serve([&] { return f.config.GetDevConfig_RecCfg(f.device, records[0], 0, kWait); }));
}

TEST(RecordConfig, NewerSetterWritesTheOptionsAndTheSheetsUpToItsChannel)
{
    StoreFixture f(4, 3);
    ASSERT_NE(nullptr, f.device);
    std::string options(4 * 16, 0);
    for (size_t i = 0; i < options.size(); ++i) options[i] = static_cast<char>(0x40 + i);
    f.store.put(123, options);
    for (int i = 1; i <= 4; ++i) f.store.put(125, bytesOf(sheetFilled(i - 1, 10 + i)), LegacyBlockStore::sheetExtra(1, i));

    QXDEV_RECORD_CFG config{};
    config.dwSize = sizeof config;
    config.byPreRecord = 9;
    config.reserved0 = 1;
    config.byStreamType = 2;
    for (int day = 0; day < QX_WEEK_DAYS; ++day) config.stSect[day][0] = {5, 1, 2, 3, 4, 5, 6};
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 5, 3, &config, sizeof config, kWait); }));

    const auto& writes = f.store.writes();
    ASSERT_EQ(5u, writes.size());
    EXPECT_EQ(123, writes[0].type);
    ASSERT_EQ(options.size(), writes[0].block.size()) << "the options go back as long as they came";
    EXPECT_EQ(options.substr(0, 48), writes[0].block.substr(0, 48));
    EXPECT_EQ(std::string("\x09\0\0\0\x01\0\0\0", 8), writes[0].block.substr(48, 8));
    EXPECT_EQ(2, writes[0].block[48 + 13]);
    EXPECT_EQ(options.substr(56, 5), writes[0].block.substr(56, 5));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(LegacyBlockStore::sheetExtra(1, i), writes[i].extra);
        EXPECT_EQ(bytesOf(sheetFilled(i - 1, 10 + i)), writes[i].block) << "sheet " << i << " as read";
    }
    tagWORKSHEET fourth{};
    memcpy(&fourth, writes[4].block.data(), sizeof fourth);
    EXPECT_EQ(3, fourth.iChannel);
    EXPECT_EQ(0, memcmp(fourth.tsSchedule, config.stSect, sizeof config.stSect));
    EXPECT_EQ((std::vector<int>{10, 20, 20, 20, 20}), PauseLog::taken());

    // Read back: the options and the schedule are what was written.
    QXDEV_RECORD_CFG back{};
    unsigned int returned = 0;
    f.store.put(123, f.store.block(123) + std::string(12 * 16, 0));
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 5, 3, &back, sizeof back, &returned, kWait); }));
    EXPECT_EQ(0, memcmp(&back, &config, sizeof config));

    // An options block that does not reach the channel fails the call; the sheets still go.
    f.store.put(123, options.substr(0, 32));
    EXPECT_EQ(static_cast<int>(0x8000003B),
              f.serve([&] { return f.config.SetDevConfig(f.device, 5, 3, &config, sizeof config, kWait); }));
}

TEST(RecordConfig, DispatcherRowsCheckChannelAndSize)
{
    StoreFixture f(4, 3);
    ASSERT_NE(nullptr, f.device);
    std::vector<char> buffer(4 * sizeof(QXDEV_RECORD_CFG) + 1);
    unsigned int returned = 0;
    struct Case {
        int channel;
        unsigned int length;
    } refused[] = {{4, sizeof(QXDEV_RECORD_CFG)}, {0, sizeof(QXDEV_RECORD_CFG) - 1},
                   {-1, 4 * sizeof(QXDEV_RECORD_CFG) - 1}};
    for (const Case& c : refused)
        EXPECT_EQ(kBadParam, f.config.GetDevConfig(f.device, 5, c.channel, buffer.data(), c.length, &returned, kWait))
            << c.channel;
    EXPECT_EQ(kBadParam, f.config.SetDevConfig(f.device, 5, -2, buffer.data(), 8000, kWait));
    EXPECT_EQ(kBadParam, f.config.SetDevConfig(f.device, 5, -1, buffer.data(), 4 * sizeof(QXDEV_RECORD_CFG) - 1, kWait));
    EXPECT_EQ(0, f.store.reads());
}

TEST(StrategyConfig, TextsBothWays)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    struct Case {
        std::string text;
        int enable, strategy;
    } cases[] = {{"1::fluency-first", 1, 1}, {"0::Quickest", 0, 0}, {"7::AUTO::more", 1, 2}, {"1::ImgQlty-First", 1, 0}};
    unsigned int returned = 0;
    for (const Case& c : cases) {
        f.store.put(133, c.text);
        QXDEV_TRANSFER_STRATEGY_CFG config{};
        EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 18, 0, &config, sizeof config, &returned, kWait); }))
            << c.text;
        EXPECT_EQ(12u, returned);
        EXPECT_EQ(12u, config.dwSize);
        EXPECT_EQ(c.enable, config.bEnable) << c.text;
        EXPECT_EQ(c.strategy, config.iStrategy) << c.text;
    }
    f.store.put(133, "");
    QXDEV_TRANSFER_STRATEGY_CFG config{12, 1, 2};
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig(f.device, 18, 0, &config, sizeof config, &returned, kWait); }));

    config = {12, 1, 2};
    EXPECT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 18, 0, &config, sizeof config, kWait); }));
    EXPECT_EQ("1::Auto", f.store.writes().back().block) << "no terminator on the wire";
    QXDEV_DOWNLOAD_STRATEGY_CFG download{8, 1};
    EXPECT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 19, 0, &download, sizeof download, kWait); }));
    EXPECT_EQ(42, f.store.writes().back().type);
    EXPECT_EQ("1", f.store.writes().back().block);
    f.store.put(42, "0::whatever");
    download = {0, 1};
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 19, 0, &download, sizeof download, &returned, kWait); }));
    EXPECT_EQ(0, download.bEnable);
    EXPECT_EQ(8u, returned);
    EXPECT_EQ(kBadParam, f.config.SetDevConfig(f.device, 19, 0, &download, sizeof download - 1, kWait));
}

TEST(StorageStation, RecordsByChannelKeepStateAndTail)
{
    StoreFixture f(4);
    ASSERT_NE(nullptr, f.device);
    std::string block(1376, 0);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 13 + 1);
    f.store.put(41, block);
    QX_STORAGE_STATION_CFG stations[4] = {};
    unsigned int returned = 0;
    EXPECT_EQ(kNotOffered, f.serve([&] {
        return f.config.GetDevConfig(f.device, 31, -1, stations, sizeof stations, &returned, kWait);
    })) << "a device without storage positions";
    f.store.setFunctionList("STORE POSITION:1:FTP,NFS");
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 31, -1, stations, sizeof stations, &returned, kWait); }));
    EXPECT_EQ(4 * 396u, returned);
    EXPECT_EQ(396u, stations[2].dwSize);
    EXPECT_EQ(0, memcmp(stations[2].byAddress, &block[2 * 344], 16));
    EXPECT_EQ(0, memcmp(stations[2].byStationData, &block[2 * 344 + 24], 240));
    EXPECT_EQ(0, memcmp(&stations[2].nState, &block[2 * 344 + 264], 4));
    EXPECT_EQ(block[2 * 344 + 272], static_cast<char>(stations[2].byFlag));

    QX_STORAGE_STATION_CFG changed = stations[2];
    changed.nValue1 = 77;
    changed.nState = -5;
    changed.byFlag = 1;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 31, 2, &changed, sizeof changed, kWait); }));
    std::string expected = block;
    const int32_t value = 77;
    memcpy(&expected[2 * 344 + 16], &value, 4);
    expected[2 * 344 + 272] = 1;
    EXPECT_EQ(expected, f.store.writes().back().block) << "state and uncarried bytes as read";

    EXPECT_EQ(kBadParam, f.config.SetDevConfig(f.device, 31, 4, &changed, sizeof changed, kWait));
    EXPECT_EQ(kBadParam, f.config.GetDevConfig(f.device, 31, 4, stations, sizeof stations, &returned, kWait));
    f.store.put(41, block.substr(0, 1375));
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig(f.device, 31, 1, stations, sizeof stations, &returned, kWait); }));
}

TEST(BackupFormat, SevenBytesCarriedOverTheFunctionCheck)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    QXDEV_BACKUP_VIDEO_FORMAT format{};
    EXPECT_EQ(kNotOffered, f.serve([&] { return f.config.GetDevConfig_BackupVideoFormat(f.device, &format, kWait); }));
    f.store.setFunctionList("BackupVideoExtFormat:1:KAV,ASF");
    std::string block(512, '\x5A');
    f.store.put(136, block);
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_BackupVideoFormat(f.device, &format, kWait); }));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&format);
    EXPECT_EQ(std::string(7, '\x5A'), std::string(reinterpret_cast<const char*>(bytes), 7));
    EXPECT_EQ(std::string(505, '\0'), std::string(reinterpret_cast<const char*>(bytes) + 7, 505));
    format.byFormat = 2;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig_BackupVideoFormat(f.device, &format, kWait); }));
    EXPECT_EQ(std::string("\x02") + std::string(6, '\x5A') + std::string(505, '\0'), f.store.writes().back().block);
}
