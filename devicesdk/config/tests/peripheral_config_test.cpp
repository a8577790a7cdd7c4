// The wireless alarm inputs, daylight saving, device time, maintenance and
// video matrix over the stand-in device's texts and blocks.
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "BlockStoreFixture.h"
#include "TimeMatrixTexts.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyPeripheralStructures.h"
#include "config/LegacySystemStructures.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::LegacyBlockStore;
using cfgtest::PauseLog;
using cfgtest::StoreFixture;
using cfgtest::put32;

namespace {

using sdktest::kWait;
const int kIncomplete = static_cast<int>(0x80000131);

// An input entry over a pattern (its kept bytes), with text B of exactly
// 63 characters, its values and a handler that records on channel 2.
std::string inputEntry(int index)
{
    std::string entry(532, '\0');
    for (size_t i = 0; i < entry.size(); ++i) entry[i] = static_cast<char>(i * 3 + index);
    entry.replace(0, 64, std::string(63, 'B') + '\0');
    put32(entry, 64, 100 + index);
    put32(entry, 196, 200);
    put32(entry, 200, 300);
    entry.replace(204, 64, "sensor" + std::string(58, '\0'));
    put32(entry, 268, 7);
    for (int i = 0; i < 3; ++i) put32(entry, 272 + 4 * i, 10 + i);
    std::string handler(248, '\0');
    put32(handler, 0, 0x4);
    put32(handler, 152, 1);
    entry.replace(284, 248, handler);
    return entry;
}

std::string pairEntries(int count, char mark)
{
    std::string block;
    for (int i = 0; i < count; ++i) {
        std::string entry(160, '\0');
        entry[0] = mark;
        entry[1] = static_cast<char>('0' + i);
        entry[64] = 's';
        block += entry;
    }
    return block;
}

std::string sheetBlock(int index)
{
    tagWORKSHEET sheet{};
    sheet.iChannel = index;
    sheet.tsSchedule[6][5].iEnable = 1;
    sheet.tsSchedule[6][5].iBeginHour = 20 + index;
    return std::string(reinterpret_cast<const char*>(&sheet), sizeof sheet);
}

} // namespace

TEST(InfraredConfig, InputsListsAndSchedulesBothWays)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    f.store.putSystemInfo(27, "1::2::3::0");
    f.store.put(134, pairEntries(3, 'F'), LegacyBlockStore::headerExtra(1));
    const std::string inputs = inputEntry(0) + inputEntry(1);
    f.store.putAlarmKind(261, inputs);
    for (int i = 0; i < 2; ++i)
        f.store.put(125, sheetBlock(i), LegacyBlockStore::sheetExtra(WSHEET_INFRARED, i + 1));

    std::vector<QX_INFRARED_CFG> read(1);
    QX_INFRARED_CFG& c = read[0];
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 25, 0, &c, sizeof c, &returned, kWait); }));
    EXPECT_EQ(sizeof c, c.dwSize);
    EXPECT_EQ(2, c.byAlarmInNum);
    EXPECT_EQ(3, c.byFirstListNum);
    EXPECT_STREQ("F2", c.struFirstList[2].szFirst);
    EXPECT_STREQ("s", c.struFirstList[2].szSecond);
    EXPECT_EQ(0, c.bySecondListNum);
    const QX_INFRARED_ALARM_CFG& in = c.struAlarmIn[1];
    EXPECT_EQ(std::string(63, 'B'), in.szTextB) << "63 characters travel intact";
    EXPECT_STREQ("sensor", in.szTextA);
    EXPECT_EQ(7, in.nValueA);
    EXPECT_EQ(101, in.nValueB);
    EXPECT_EQ(200, in.nValueC);
    EXPECT_EQ(300, in.nValueD);
    EXPECT_EQ(12, in.nValueG);
    EXPECT_EQ(2047u, in.struHandle.dwSupportedActions);
    EXPECT_EQ(0x2u, in.struHandle.dwLinkFlags);
    EXPECT_EQ(1, in.struHandle.byRecordChannels[2]);
    EXPECT_EQ(21, in.stSect[6][5].iBeginHour);

    PauseLog::taken();
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 25, 0, &c, sizeof c, kWait); }));
    EXPECT_EQ(inputs, f.store.alarmKind(261)) << "kept bytes and unset handler bytes as the device served them";
    EXPECT_EQ(pairEntries(3, 'F'), f.store.block(134, LegacyBlockStore::headerExtra(1)));
    int sheets = 0;
    for (const auto& w : f.store.writes()) sheets += w.type == 125;
    EXPECT_EQ(16, sheets) << "every sheet goes out, those past the inputs zero-filled";
    EXPECT_EQ(sheetBlock(1), f.store.block(125, LegacyBlockStore::sheetExtra(WSHEET_INFRARED, 2)));

    // The device's list length decides: three entries of five said.
    c.byFirstListNum = 5;
    strcpy(c.struFirstList[0].szFirst, "renamed");
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig_InfraredCfg(f.device, &c, kWait); }));
    const std::string list = f.store.block(134, LegacyBlockStore::headerExtra(1));
    EXPECT_EQ(480u, list.size());
    EXPECT_EQ("renamed", std::string(list.c_str()));
}

TEST(InfraredConfig, RefusalsAndShortBlocks)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    std::vector<QX_INFRARED_CFG> c(1);
    f.store.putSystemInfo(27, "0::2::0::0");
    EXPECT_EQ(static_cast<int>(0x8000004F), f.serve([&] { return f.config.GetDevConfig_InfraredCfg(f.device, c.data(), kWait); }));
    EXPECT_EQ(static_cast<int>(0x8000004F), f.serve([&] { return f.config.SetDevConfig_InfraredCfg(f.device, c.data(), kWait); }));
    EXPECT_EQ(0, f.store.reads());

    f.store.putSystemInfo(27, "1::2::1::0");
    f.store.put(134, pairEntries(1, 'F'), LegacyBlockStore::headerExtra(1));
    f.store.putAlarmKind(261, std::string(1000, '\0'));
    EXPECT_EQ(kIncomplete, f.serve([&] { return f.config.GetDevConfig_InfraredCfg(f.device, c.data(), kWait); }));
    EXPECT_STREQ("F0", c[0].struFirstList[0].szFirst) << "the lists are filled before the input block";

    // More inputs than the record holds: sixteen are kept and scheduled.
    f.store.putSystemInfo(27, "1::40::0::0");
    std::string inputs;
    for (int i = 0; i < 16; ++i) inputs += inputEntry(i);
    f.store.putAlarmKind(261, inputs);
    for (int i = 0; i < 16; ++i) f.store.put(125, sheetBlock(i), LegacyBlockStore::sheetExtra(WSHEET_INFRARED, i + 1));
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_InfraredCfg(f.device, c.data(), kWait); }));
    EXPECT_EQ(16, c[0].byAlarmInNum);
    EXPECT_EQ(35, c[0].struAlarmIn[15].stSect[6][5].iBeginHour);
}

TEST(DaylightSaving, TextReadAndWrittenBackByteForByte)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    const std::string text = "1&&0,3,2,0,2,0::0,10,-1,0,3,0";
    const int extra = LegacyBlockStore::headerExtra(1);
    f.store.put(0, text, extra);
    QXDEV_DST_CFG dst{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 33, 0, &dst, sizeof dst, &returned, kWait); }));
    EXPECT_EQ(184u, returned);
    EXPECT_EQ(184u, dst.dwSize);
    EXPECT_EQ(1, dst.nDSTType);
    EXPECT_EQ(3, dst.stDSTStart.nMonth);
    EXPECT_EQ(2, dst.stDSTStart.nWeek);
    EXPECT_EQ(2, dst.stDSTStart.nHour);
    EXPECT_EQ(10, dst.stDSTEnd.nMonth);
    EXPECT_EQ(-1, dst.stDSTEnd.nWeek);
    EXPECT_EQ(3, dst.stDSTEnd.nHour);
    EXPECT_EQ(1, dst.nReserved[0]);
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 33, 0, &dst, sizeof dst, kWait); }));
    ASSERT_FALSE(f.store.writes().empty());
    EXPECT_EQ(text, f.store.writes().back().block) << "no terminating zero";
    EXPECT_EQ(extra, f.store.writes().back().extra);

    struct Case {
        const char* text;
        int result;
        int startDay, startHour;
    } cases[] = {{"1&&0,3,2::0,10,-1,0,3,0", 0, 0, 0}, {"1::0,3,2,0,2,0", static_cast<int>(0x80000015), 0, 0},
                 {"1&&0,3,2,0,2,0", static_cast<int>(0x80000015), 0, 0}, {"7&&2020,4,0,5,1,30::", 0, 5, 1}};
    for (const Case& c : cases) {
        QXDEV_DST_CFG parsed{};
        EXPECT_EQ(c.result, cfgtimetext::ReadDstText(c.text, static_cast<int>(strlen(c.text)), parsed)) << c.text;
        EXPECT_EQ(c.startDay, parsed.stDSTStart.nDay) << c.text;
        EXPECT_EQ(c.startHour, parsed.stDSTStart.nHour) << c.text;
    }
    f.store.put(0, "", extra);
    EXPECT_EQ(static_cast<int>(0x80000015), f.serve([&] { return f.config.GetDevConfig_DSTCfg(f.device, &dst, kWait); }));
}

TEST(VideoMatrix, TextBothWaysAndItsLimits)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    f.store.put(30, "0::5::1::2&&1::6::0::3", 1);
    QXDEV_VIDEO_MATRIX_CFG matrix{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 11, 0, &matrix, sizeof matrix, &returned, kWait); }));
    EXPECT_EQ(2, matrix.nMatrixNum);
    EXPECT_EQ(5u, matrix.struMatrix[0].dwFirstValue);
    EXPECT_EQ(1u, matrix.struMatrix[0].bTourEnable);
    EXPECT_EQ(2u, matrix.struMatrix[0].dwSecondValue);
    EXPECT_EQ(0u, matrix.struMatrix[1].bTourEnable);
    EXPECT_EQ(3u, matrix.struMatrix[1].dwSecondValue);

    matrix.struMatrix[1].bTourEnable = 7;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 11, 0, &matrix, sizeof matrix, kWait); }));
    EXPECT_EQ("0::5::1::2&&1::6::1::3", f.store.block(30, 1)) << "enable reduced to 1, no separator after the last";

    std::string seventeen;
    for (int i = 0; i < 17; ++i) seventeen += (i ? "&&" : "") + std::to_string(i) + "::1::1::1";
    f.store.put(30, seventeen, 1);
    QXDEV_VIDEO_MATRIX_CFG refused{};
    EXPECT_EQ(-1, f.serve([&] { return f.config.GetDevConfig_VdMtrxCfg(f.device, &refused, kWait); }));
    EXPECT_EQ(0, refused.nMatrixNum) << "the count is left unset";
    f.store.put(30, "0::5::1::2&&broken", 1);
    EXPECT_EQ(-1, f.serve([&] { return f.config.GetDevConfig_VdMtrxCfg(f.device, &refused, kWait); }));
    EXPECT_EQ(5u, refused.struMatrix[0].dwFirstValue) << "records before the broken entry stay";

    const size_t writes = f.store.writes().size();
    for (int count : {0, 17}) {
        matrix.nMatrixNum = count;
        EXPECT_EQ(-1, f.config.SetDevConfig_VdMtrxCfg(f.device, &matrix, kWait)) << count;
    }
    EXPECT_EQ(writes, f.store.writes().size());
}

TEST(Maintenance, TheBlocksThreeBytesAndTheDeviceTime)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    std::string block(24, 'm');
    block[8] = 3;
    block[9] = 4;
    block[10] = 9;
    f.store.put(18, block);
    QXDEV_AUTOMT_CFG maintenance{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 10, 0, &maintenance, sizeof maintenance, &returned, kWait); }));
    EXPECT_EQ(20u, returned);
    EXPECT_EQ(20u, maintenance.dwSize);
    EXPECT_EQ(3, maintenance.byAutoRebootDay);
    EXPECT_EQ(4, maintenance.byAutoRebootTime);
    EXPECT_EQ(9, maintenance.byFileHoldTime);
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 10, 0, &maintenance, sizeof maintenance, kWait); }));
    std::string expected(24, '\0');
    expected[8] = 3;
    expected[9] = 4;
    expected[10] = 9;
    EXPECT_EQ(expected, f.store.block(18)) << "the other bytes go out as zero";

    f.store.put(18, std::string(20, '\0'));
    EXPECT_EQ(static_cast<int>(0x80000015), f.serve([&] { return f.config.GetDevConfig_AutoMtCfg(f.device, maintenance, kWait); }));

    // Command 8 writes the clock; the device's refusal comes back.
    NET_TIME time{2026, 12, 19, 10, 30, 5};
    auto write = std::async(std::launch::async, [&] { return f.config.SetDevConfig(f.device, 8, 0, &time, sizeof time, kWait); });
    const std::string request = f.nextRequest(0x24);
    ASSERT_FALSE(request.empty());
    EXPECT_EQ(1, request[8]);
    EXPECT_EQ(26, request[16]);
    EXPECT_EQ(30, request[20]);
    f.fake.sendBytes(cfgtest::clockWriteAnswer(true));
    EXPECT_EQ(static_cast<int>(0x80000015), write.get());
    EXPECT_EQ(static_cast<int>(0x80000004), f.config.SetDevConfig_Devtime(f.device, nullptr, kWait));
}
