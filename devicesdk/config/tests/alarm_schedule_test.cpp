// The alarm schedule over the stand-in device's blocks in both protocols,
// the rights that gate its parts, the alarm kinds' schedules and the audio
// detection, and the action and masked-function helpers.
#include <cstring>
#include <string>
#include <vector>

#include "BlockStoreFixture.h"
#include "config/LegacyAlarmSchedule.h"
#include "config/LegacyConfigBlocks.h"
#include "config/SerialFunctions.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::LegacyBlockStore;
using cfgtest::PauseLog;
using cfgtest::StoreFixture;
using cfgtest::get32;
using cfgtest::put32;

namespace {

using sdktest::kWait;
const unsigned int kSchedule = 7;

// Bytes the module does not interpret carry a pattern, so that a write that
// loses them shows; the interpreted ones hold values that read back as served.
std::string olderInputs()
{
    std::string block(896, '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 13 + 5);
    for (int i = 0; i < 16; ++i) {
        const size_t e = static_cast<size_t>(i) * 56;
        put32(block, e + 8, 0x0005);            // alarm outputs 0 and 2
        put32(block, e + 12, 1u << i);          // records its own channel
        put32(block, e + 16, 7);
        block[e + 20] = static_cast<char>(i & 1);
        block[e + 21] = 3;
        block[e + 22] = 1; // tip
        put32(block, e + 40, 3);
        put32(block, e + 44, 3);
        block[e + 52] = 0; // no tour
        block[e + 53] = 1; // mail
        block[e + 54] = static_cast<char>(i == 4);
    }
    return block;
}

std::string olderVideo()
{
    std::string block(1792, '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 11 + 1);
    for (int i = 0; i < 16; ++i) {
        const size_t e = static_cast<size_t>(i) * 112;
        put32(block, e + 8, 0x0002);
        put32(block, e + 12, 0x0001);
        put32(block, e + 16, 9);
        for (int r = 0; r < 24 - 6; ++r) put32(block, e + 20 + 4 * r, r == 1 ? 0x80000001u : 0);
        put32(block, e + 92, 0x0008);
        put32(block, e + 96, 0x0004);
        block[e + 100] = 4;
        block[e + 103] = 1;
        block[e + 104] = 0;
        block[e + 105] = 1;
        block[e + 106] = 0;
    }
    return block;
}

std::string regionRecord(int valid, int columns, int rows)
{
    std::string record(16, '\0');
    put32(record, 0, static_cast<uint32_t>(valid));
    put32(record, 4, static_cast<uint32_t>(columns));
    put32(record, 8, static_cast<uint32_t>(rows));
    return record;
}

// The attribute block of system information 1 with its alarm-input count.
std::string attributes(int alarmInputs)
{
    std::string block(32, '\0');
    block[4] = static_cast<char>(alarmInputs);
    return block;
}

void setRights(afk_device_s* device, int right, unsigned char value)
{
    unsigned char rights[80];
    device->get_info(device, 20, rights);
    rights[right] = value;
    device->set_info(device, 20, rights);
}

void setAlarmInputs(afk_device_s* device, int inputs)
{
    int counts[5] = {inputs, 2, 0, 0, 0};
    device->set_info(device, 70, counts);
}

} // namespace

TEST(OlderAlarmSchedule, ReadGivesTheFixedMasksAndWritesBackAsServed)
{
    StoreFixture f(4, 2);
    ASSERT_NE(nullptr, f.device);
    setAlarmInputs(f.device, 4);
    f.store.putSystemInfo(1, attributes(4));
    const std::string inputs = olderInputs(), video = olderVideo();
    f.store.put(7, inputs);
    f.store.put(6, video);
    f.store.putSystemInfo(14, regionRecord(1, 40, 24));
    f.store.setAlarmInputs({1, 0, 1, 1});

    std::vector<QXDEV_ALARM_SCHEDULE> read(1);
    QXDEV_ALARM_SCHEDULE& s = read[0];
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, kSchedule, 0, &s, sizeof s, &returned, kWait); }));
    EXPECT_EQ(sizeof s, returned);
    EXPECT_EQ(sizeof s, s.dwSize);
    for (int i = 0; i < 16; ++i) {
        const QX_MSG_HANDLE& input = s.struLocalAlmIn[i].struHandle;
        EXPECT_EQ(251u, input.dwSupportedActions) << i;
        EXPECT_EQ(0x2u | 0x20 | 0x08 | (i == 4 ? 0x01 : 0), input.dwLinkFlags) << i;
        EXPECT_EQ(75u, s.struMotion[i].struHandle.dwSupportedActions) << i;
        EXPECT_EQ(104u, s.struVideoLost[i].struHandle.dwSupportedActions) << i;
        EXPECT_EQ(104u, s.struBlind[i].struHandle.dwSupportedActions) << i;
        EXPECT_EQ(0x40u | 0x08, s.struMotion[i].struHandle.dwLinkFlags) << "alarm output always, mail";
        EXPECT_EQ(0x40u, s.struVideoLost[i].struHandle.dwLinkFlags);
        EXPECT_EQ(0x60u, s.struBlind[i].struHandle.dwLinkFlags) << "alarm output and tip";
    }
    EXPECT_EQ(1, s.struLocalAlmIn[3].struHandle.byRecordChannels[3]);
    EXPECT_EQ(1, s.struLocalAlmIn[0].struHandle.byAlarmOutChannels[2]);
    EXPECT_EQ(7u, s.struLocalAlmIn[0].struHandle.dwAlarmOutLatch);
    EXPECT_EQ(3u, s.struLocalAlmIn[0].struHandle.dwRecordLatch);
    EXPECT_EQ(1, s.struLocalAlmIn[1].byAlarmType);
    EXPECT_EQ(0, s.struLocalAlmIn[1].byAlarmEn) << "the I/O control's state";
    EXPECT_EQ(1, s.struLocalAlmIn[2].byAlarmEn);
    EXPECT_EQ(1, s.struLocalAlmIn[9].byAlarmEn) << "inputs the device did not report keep enable 1";
    EXPECT_EQ(18, s.struMotion[5].wMotionRow) << "24 rows held in 18";
    EXPECT_EQ(32, s.struMotion[5].wMotionCol);
    EXPECT_EQ(1, s.struMotion[5].byDetected[1][0]);
    EXPECT_EQ(1, s.struMotion[5].byDetected[1][31]);
    EXPECT_EQ(4, s.struMotion[5].wSenseLevel);
    EXPECT_EQ(1, s.struBlind[2].struHandle.byAlarmOutChannels[3]);
    EXPECT_EQ(1, s.struVideoLost[2].struHandle.byAlarmOutChannels[2]);
    EXPECT_EQ(0u, s.struNetAlmIn[0].struHandle.dwSupportedActions);
    EXPECT_EQ(0, s.struDiskAlarm.byNoDiskEn + s.struNetBrokenAlarm.byEnable);
    EXPECT_EQ(0, s.struLocalAlmIn[0].stSect[0][0].iEnable);

    PauseLog::taken();
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, kSchedule, 0, &s, sizeof s, kWait); }));
    std::string writtenInputs, writtenVideo;
    for (const auto& w : f.store.writes()) (w.type == 7 ? writtenInputs : writtenVideo) = w.block;
    EXPECT_EQ(inputs, writtenInputs) << "every entry's bytes, 48-51 included, as served";
    EXPECT_EQ(video, writtenVideo);
    EXPECT_EQ((std::vector<int>{30, 10, 30}), PauseLog::taken());

    // Changes land in their bytes; the handling words only gain bits.
    s.struLocalAlmIn[2].struHandle.dwLinkFlags = 0x40;
    s.struMotion[3].wMotionRow = 2;
    s.struMotion[3].wMotionCol = 3;
    s.struMotion[3].byDetected[1][2] = 1;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, kSchedule, 0, &s, sizeof s, kWait); }));
    writtenInputs = f.store.block(7);
    writtenVideo = f.store.block(6);
    EXPECT_EQ(0, writtenInputs[2 * 56 + 22]);
    EXPECT_EQ(0, writtenInputs[2 * 56 + 53]);
    EXPECT_EQ(3u, get32(writtenInputs, 2 * 56 + 40));
    EXPECT_EQ(0x5u, get32(writtenVideo, 3 * 112 + 20 + 4)) << "row 1 rebuilt from its first three cells";
    EXPECT_EQ(0u, get32(writtenVideo, 3 * 112 + 20));
    EXPECT_EQ(get32(video, 3 * 112 + 20 + 8), get32(writtenVideo, 3 * 112 + 20 + 8)) << "rows past 2 as served";
}

TEST(OlderAlarmSchedule, RightsSkipTheirKindsAndTheRegionFallsBack)
{
    struct Case {
        int right;
        bool inputsRead, videoRead;
    } cases[] = {{55, false, true}, {56, true, false}};
    for (const Case& c : cases) {
        StoreFixture f(4, 2);
        ASSERT_NE(nullptr, f.device);
        setAlarmInputs(f.device, 4);
        setRights(f.device, c.right, 0);
        f.store.put(7, olderInputs());
        f.store.put(6, olderVideo());
        f.store.putSystemInfo(14, regionRecord(0, 40, 24));
        f.store.setAlarmInputs({1, 0});
        std::vector<QXDEV_ALARM_SCHEDULE> read(1);
        QXDEV_ALARM_SCHEDULE& s = read[0];
        ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_AlmCfg(f.device, s, kWait); })) << c.right;
        EXPECT_EQ(c.inputsRead ? 251u : 0u, s.struLocalAlmIn[0].struHandle.dwSupportedActions) << c.right;
        EXPECT_EQ(1, s.struLocalAlmIn[0].byAlarmEn) << "enables come from the I/O control whatever the right";
        EXPECT_EQ(0, s.struLocalAlmIn[1].byAlarmEn);
        EXPECT_EQ(c.videoRead ? 75u : 0u, s.struMotion[0].struHandle.dwSupportedActions) << c.right;
        if (c.videoRead) {
            EXPECT_EQ(12, s.struMotion[0].wMotionRow) << "an invalid region record gives 12 x 16";
            EXPECT_EQ(16, s.struMotion[0].wMotionCol);
        }
        bool inputs = false, video = false;
        for (const std::string& r : f.store.readRequests()) {
            inputs |= r[16] == 7;
            video |= r[16] == 6;
        }
        EXPECT_EQ(c.inputsRead, inputs) << c.right;
        EXPECT_EQ(c.videoRead, video) << c.right;
    }

    // Nothing to read back: the older write reports that a step failed.
    StoreFixture f(4, 2);
    ASSERT_NE(nullptr, f.device);
    f.store.setAlarmInputs({});
    std::vector<QXDEV_ALARM_SCHEDULE> s(1);
    EXPECT_EQ(static_cast<int>(0x8000003E), f.serve([&] { return f.config.SetDevConfig_AlmCfg(f.device, s.data(), kWait); }));
    EXPECT_TRUE(f.store.writes().empty());
}

namespace {

// A newer-protocol handler block: records on 1 and 3, outputs on 0,
// preset 5 on PTZ link 2, the record and beep enables, and its values.
std::string handlerBlock()
{
    std::string h(248, '\0');
    put32(h, 0, 0x0A);
    put32(h, 4, 12);
    put32(h, 8, 0x4);
    put32(h, 12, 0x1);
    put32(h, 16, 0x1);
    put32(h, 20, 30);
    put32(h, 24 + 16, 1);
    put32(h, 28 + 16, 5);
    put32(h, 152, 1); // record
    put32(h, 184, 1); // beep
    put32(h, 200, 77);
    put32(h, 204, 1);
    put32(h, 208, 1);
    put32(h, 212, 4);
    put32(h, 216, 1);
    put32(h, 220, 0x8000);
    h[224] = 1;
    h[225] = 9;
    h[226] = 2;
    h[232] = 1;
    h[233] = char(200);
    h[234] = 15;
    return h;
}

std::string entries(int count, size_t size, size_t handlerAt, const std::string& header)
{
    std::string block;
    for (int i = 0; i < count; ++i) {
        std::string entry(size, '\0');
        entry.replace(0, header.size(), header);
        entry.replace(handlerAt, 248, handlerBlock());
        block += entry;
    }
    return block;
}

std::string sheet(int index, int enable)
{
    tagWORKSHEET s{};
    s.iChannel = index;
    s.tsSchedule[1][2].iEnable = enable;
    s.tsSchedule[1][2].iEndHour = 23;
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

std::string header(std::initializer_list<uint32_t> words)
{
    std::string h;
    for (uint32_t w : words) {
        std::string word(4, '\0');
        put32(word, 0, w);
        h += word;
    }
    return h;
}

} // namespace

TEST(NewerAlarmSchedule, KindsReadWithHandlersAndSchedulesAndWrittenFromZero)
{
    StoreFixture f(2, 3);
    ASSERT_NE(nullptr, f.device);
    setAlarmInputs(f.device, 2);
    f.store.putSystemInfo(1, attributes(2));
    f.store.putSystemInfo(14, regionRecord(1, 40, 40));
    const std::string local = entries(2, 256, 8, header({1, 0x101}));
    f.store.putAlarmKind(250, local);
    f.store.putAlarmKind(251, entries(1, 256, 8, header({1, 0})));
    std::string motionHeader = header({1, 0x1234});
    motionHeader += header({0, 0x80000001u});
    f.store.putAlarmKind(253, entries(2, 384, 136, motionHeader));
    f.store.putAlarmKind(255, entries(2, 252, 4, header({1})));
    f.store.putAlarmKind(254, entries(2, 256, 8, header({1, 3})));
    f.store.putAlarmKind(258, entries(1, 256, 8, header({1, 20})));
    f.store.putAlarmKind(256, entries(1, 252, 4, header({1})));
    f.store.putAlarmKind(257, entries(1, 252, 4, header({0})));
    f.store.putAlarmKind(263, header({0, 6}) + std::string(248, 'k'));
    f.store.putAlarmKind(259, entries(1, 252, 4, header({1})));
    for (int kind : {WSHEET_LOCAL_ALARM, WSHEET_NET_ALARM, WSHEET_MOTION, WSHEET_BLIND, WSHEET_LOSS})
        for (int i = 0; i < 2; ++i) f.store.put(125, sheet(i, kind), LegacyBlockStore::sheetExtra(kind, i + 1));

    std::vector<QXDEV_ALARM_SCHEDULE> read(1);
    QXDEV_ALARM_SCHEDULE& s = read[0];
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, kSchedule, 0, &s, sizeof s, &returned, kWait); }));
    const QX_MSG_HANDLE& h = s.struLocalAlmIn[1].struHandle;
    EXPECT_EQ(2047u, h.dwSupportedActions);
    EXPECT_EQ(0x102u, h.dwLinkFlags) << "record and beep";
    EXPECT_EQ(1, h.byRecordChannels[1]);
    EXPECT_EQ(1, h.byRecordChannels[3]);
    EXPECT_EQ(0, h.byRecordChannels[2]);
    EXPECT_EQ(1, h.byTourChannels[2]);
    EXPECT_EQ(1, h.byChannelsEx[15]);
    EXPECT_EQ(1, h.stPtzLink[2].iType);
    EXPECT_EQ(5, h.stPtzLink[2].iValue);
    EXPECT_EQ(30u, h.dwAlarmOutLatch);
    EXPECT_EQ(12u, h.dwRecordLatch);
    EXPECT_EQ(4u, h.dwDejitter);
    EXPECT_EQ(77u, h.dwValueEx);
    EXPECT_EQ(9, h.byFlagEx);
    EXPECT_EQ(2, h.bySnapshotPeriod);
    EXPECT_EQ(200, h.byMailMaxSizeKB);
    EXPECT_EQ(1, s.struLocalAlmIn[1].byAlarmType) << "the low byte of the header word";
    EXPECT_EQ(WSHEET_LOCAL_ALARM, s.struLocalAlmIn[1].stSect[1][2].iEnable);
    EXPECT_EQ(0, s.struLocalAlmIn[2].byAlarmEn) << "entries the device did not send stay zero";
    EXPECT_EQ(1, s.struNetAlmIn[0].byAlarmEn);
    EXPECT_EQ(WSHEET_NET_ALARM, s.struNetAlmIn[0].stSect[1][2].iEnable);
    EXPECT_EQ(32, s.struMotion[1].wMotionRow) << "40 x 40 held in 32 x 32";
    EXPECT_EQ(32, s.struMotion[1].wMotionCol);
    EXPECT_EQ(0x1234, s.struMotion[1].wSenseLevel);
    EXPECT_EQ(1, s.struMotion[1].byDetected[1][31]);
    EXPECT_EQ(WSHEET_MOTION, s.struMotion[1].stSect[1][2].iEnable);
    EXPECT_EQ(WSHEET_LOSS, s.struVideoLost[0].stSect[1][2].iEnable);
    EXPECT_EQ(3, s.struBlind[1].byBlindLevel);
    EXPECT_EQ(20, s.struDiskAlarm.byLowerLimit);
    EXPECT_EQ(1, s.struDiskAlarm.byNoDiskEn);
    EXPECT_EQ(0, s.struDiskAlarm.byDiskErrEn);
    EXPECT_EQ(6, s.struDiskAlarm.bDiskNum);
    EXPECT_EQ(1, s.struNetBrokenAlarm.byEnable);

    PauseLog::taken();
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, kSchedule, 0, &s, sizeof s, kWait); }));
    std::string expected = local;
    expected[4 + 1] = 0; // the header words hold the structure's bytes
    expected[256 + 4 + 1] = 0;
    expected.resize(4096, '\0');
    EXPECT_EQ(expected, f.store.alarmKind(250)) << "sixteen entries from zero with the handlers as read";
    EXPECT_EQ(6144u, f.store.alarmKind(253).size());
    EXPECT_EQ(f.store.block(125, LegacyBlockStore::sheetExtra(WSHEET_LOCAL_ALARM, 2)), sheet(1, WSHEET_LOCAL_ALARM));
    std::string setting = f.store.alarmKind(263);
    EXPECT_EQ(6u, get32(setting, 4));
    EXPECT_EQ(std::string(248, 'k'), setting.substr(8)) << "the setting block's other bytes as read";
    EXPECT_EQ(0u, get32(f.store.alarmKind(259), 4 + 220)) << "no additional channels for the disconnection";
    int sheetWrites = 0;
    for (const auto& w : f.store.writes()) sheetWrites += w.type == 125;
    EXPECT_EQ(2 + 16, sheetWrites) << "two input sheets and motion's sixteen; loss and blinding only with DavinciModule";
}

TEST(NewerAlarmSchedule, KindReadsCheckTheirCountsAndDeviceFamilies)
{
    StoreFixture f(2, 3);
    ASSERT_NE(nullptr, f.device);
    f.store.putSystemInfo(1, attributes(0));
    std::vector<QX_ALARMIN_CFG> inputs(16);
    f.store.putAlarmKind(250, std::string(17 * 256, '\0'));
    EXPECT_EQ(static_cast<int>(0x80000015),
              f.serve([&] { return f.config.GetDevConfig_AlmCfgLocalAlarm(f.device, inputs.data(), kWait); }));
    f.store.putAlarmKind(250, entries(16, 256, 8, header({1, 1})) + std::string(100, 'x'));
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_AlmCfgLocalAlarm(f.device, inputs.data(), kWait); }));
    EXPECT_EQ(1, inputs[15].byAlarmEn) << "a remainder is ignored";
    EXPECT_EQ(-1, f.serve([&] { return f.config.SetDevConfig_AlmCfgLocalAlarm(f.device, inputs.data(), kWait); }))
        << "no alarm inputs in the attributes: the block goes, the schedules cannot";
    EXPECT_EQ(4096u, f.store.alarmKind(250).size());

    // A decoder family has no video-channel alarms: only its inputs are read.
    StoreFixture d(2, 3, 67);
    ASSERT_NE(nullptr, d.device);
    setAlarmInputs(d.device, 2);
    d.store.putSystemInfo(1, attributes(0));
    d.store.putAlarmKind(250, entries(2, 256, 8, header({1, 0})));
    d.store.putAlarmKind(251, entries(2, 256, 8, header({1, 0})));
    std::vector<QXDEV_ALARM_SCHEDULE> s(1);
    EXPECT_EQ(0, d.serve([&] { return d.config.GetDevConfig_AlmCfgNew(d.device, s[0], kWait); }));
    for (const std::string& r : d.store.readRequests())
        EXPECT_EQ(LegacyBlockStore::kAlarmKindType, r[16]) << "only the inputs' kinds and sheets";
}

TEST(AudioDetection, NeedsTheFunctionAndCarriesItsSettings)
{
    StoreFixture f(2, 3);
    ASSERT_NE(nullptr, f.device);
    std::vector<QX_AUDIO_DETECT_CFG> audio(1);
    unsigned int returned = 0;
    EXPECT_EQ(static_cast<int>(0x8000004F),
              f.serve([&] { return f.config.GetDevConfig(f.device, 30, 0, audio.data(), sizeof audio[0], &returned, kWait); }));
    EXPECT_EQ(0, f.store.reads()) << "refused before any block is read";

    f.store.setFunctionList("AudioDetect:1:AudioDetect");
    f.store.putAlarmKind(262, entries(3, 260, 12, header({7, 0xFFFFFFFFu, 300})));
    for (int i = 0; i < 3; ++i) f.store.put(125, sheet(i, 9), LegacyBlockStore::sheetExtra(WSHEET_MOTION, i + 1));
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 30, 0, audio.data(), sizeof audio[0], &returned, kWait); }));
    const QX_AUDIO_DETECT_CFG& a = audio[0];
    EXPECT_EQ(sizeof a, a.dwSize);
    EXPECT_EQ(3, a.nChannelCount);
    EXPECT_EQ(7, a.stAudioInfo[2].nSettings[0]);
    EXPECT_EQ(-1, a.stAudioInfo[2].nSettings[1]);
    EXPECT_EQ(300, a.stAudioInfo[2].nSettings[2]);
    EXPECT_EQ(0x102u, a.stAudioInfo[2].struHandle.dwLinkFlags);
    EXPECT_EQ(9, a.stAudioInfo[1].stSect[1][2].iEnable);

    for (int i = 0; i < 3; ++i) f.store.put(125, sheet(i, 0), LegacyBlockStore::sheetExtra(WSHEET_LOCAL_ALARM, i + 1));
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 30, 0, audio.data(), sizeof audio[0], kWait); }));
    EXPECT_EQ(f.store.alarmKind(262), entries(3, 260, 12, header({7, 0xFFFFFFFFu, 300}))) << "the count the read stored";

    f.store.putAlarmKind(262, std::string(261, '\0'));
    EXPECT_EQ(static_cast<int>(0x80000015),
              f.serve([&] { return f.config.GetDevConfig_AudioDetectCfg(f.device, audio.data(), kWait); }));
}

TEST(AlarmActions, FlagsMasksAndMaskedFunctions)
{
    tagEVENT_HANDLER handler{};
    handler.bRecordEn = 1;
    handler.bBeepEn = 1;
    unsigned int flags = 0x4000;
    CDevConfig::GetAlmActionFlag(handler, &flags);
    EXPECT_EQ(0x4102u, flags) << "adds to the flags already present";
    CDevConfig::SetAlmActionFlag(&handler, 0x401);
    EXPECT_EQ(1u, handler.bSnapEn);
    EXPECT_EQ(1u, handler.bAction0En);
    EXPECT_EQ(0u, handler.bRecordEn);

    struct MaskCase {
        int type;
        unsigned int expected;
    } masks[] = {{250, 2047}, {259, 2047}, {260, 5}, {264, 2047}, {270, 2047}, {271, 5}};
    for (const MaskCase& c : masks) {
        unsigned int mask = 5;
        CDevConfig::GetAlmActionMsk(c.type, &mask);
        EXPECT_EQ(c.expected, mask) << c.type;
    }

    // Index to bit position and bit position to index.
    struct MapCase {
        uint32_t mask;
        uint8_t from, to;
    } toDevice[] = {{0x0B, 2, 3}, {0x0B, 3, 32}, {0x16, 2, 4}, {0x16, 3, 32}},
      fromDevice[] = {{0x0B, 3, 2}, {0x0B, 0, 0}, {0x16, 4, 2}, {0x16, 40, 3}};
    for (const MapCase& c : toDevice) {
        uint8_t position = 0;
        GetMaskedFuncIndex2Dev(&position, c.from, c.mask);
        EXPECT_EQ(c.to, position) << c.mask << "/" << int(c.from);
    }
    for (const MapCase& c : fromDevice) {
        uint8_t index = 0;
        GetMaskedFuncIndex(&index, c.from, c.mask);
        EXPECT_EQ(c.to, index) << c.mask << "/" << int(c.from);
    }

    char names[40] = "first";
    memcpy(names + 20, "second-name-that-is", 20);
    char slots[3][16];
    memset(slots, 'z', sizeof slots);
    uint32_t copied = 0;
    GetMaskedFuncName(names, 40, 0x7, &slots[0][0], 3, &copied);
    EXPECT_EQ(2u, copied) << "entry 2 lies past the names";
    EXPECT_STREQ("first", slots[0]);
    EXPECT_STREQ("second-name-tha", slots[1]) << "15 characters and a terminator";
}
