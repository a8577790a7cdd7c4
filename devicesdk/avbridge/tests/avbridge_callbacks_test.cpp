#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AVAlarmRecords.h"
#include "avbridge/AVCallbacks.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"

namespace {

// A library alarm event with a patterned detail record: byte i of the detail
// is i % 251 + 1, so every field read shows where it was read from.
struct Event {
    explicit Event(size_t detailSize, int index = 2, int action = 1) : detail(detailSize + 8)
    {
        for (size_t i = 0; i < detail.size(); ++i) detail[i] = static_cast<uint8_t>(i % 251 + 1);
        memcpy(bytes + 4, &index, 4);
        memcpy(bytes + 40, &action, 4);
        memcpy(bytes + 8, "LibraryEventText", 17);
        const uint8_t* at = detail.data();
        memcpy(bytes + 48, &at, sizeof(at));
    }
    void noDetail() { memset(bytes + 48, 0, 8); }
    int32_t detailInt(size_t at) const
    {
        int32_t v;
        memcpy(&v, detail.data() + at, 4);
        return v;
    }
    uint8_t bytes[avalarm::kEventSize] = {};
    std::vector<uint8_t> detail;
};

int32_t intAt(const avalarm::Record& record, size_t at)
{
    int32_t v;
    memcpy(&v, record.bytes.data() + at, 4);
    return v;
}

// Every row: code, record length (0: the device's channel count), and
// whether the extended callback takes it too.
const struct {
    const char* name;
    int code;
    size_t length;
    bool both;
} kRows[] = {
    {"AlarmLocal", 0x2175, 1040, true},       {"VideoBlind", 0x1101, 0, true},
    {"VideoLoss", 0x2103, 0, true},           {"VideoMotion", 0x2102, 0, true},
    {"AlarmExtended", 0x3174, 36, true},      {"Emergency", 0x3182, 32, true},
    {"StorageLowSpace", 0x2145, 416, true},   {"StorageNotExist", 0x3167, 160, true},
    {"StorageFailure", 0x2163, 660, true},    {"BatteryLowPower", 0x2134, 40, true},
    {"TemperatureAlarm", 0x2135, 104, true},  {"FanSpeedAlarm", 0x2162, 104, true},
    {"AccessControl", 0x3181, 636, true},     {"NetAbort", 0x3169, 36, true},
    {"IPConflict", 0x3170, 32, true},         {"MacConflict", 0x3171, 32, true},
    {"PowerFault", 0x3172, 40, true},         {"ChassisIntruded", 0x3173, 72, true},
    {"Invite", 0x2171, 1516, true},           {"IgnoreInvite", 0x31AB, 4, true},
    {"Hangup", 0x3189, 28, true},             {"DoorNotClosed", 0x3177, 168, true},
    {"BreakIn", 0x3178, 164, true},           {"RepeatEnter", 0x3179, 196, true},
    {"Duress", 0x3180, 196, true},            {"AlarmInputSourceSignal", 0x3183, 36, true},
    {"DoorStatus", 0x3185, 36, true},         {"ArmModeChange", 0x3175, 44, true},
    {"BypassModeChange", 0x3176, 52, true},   {"AccessSnap", 0x3186, 392, true},
    {"AlarmClear", 0x3187, 36, true},         {"CIDEvent", 0x3188, 60, true},
    {"RCEmergencyCall", 0x318B, 44, true},    {"OpenDoorGroup", 0x318C, 32, true},
    {"Fingerprint", 0x318D, 80, true},        {"BatteryPower", 0x3190, 44, true},
    {"BellStatus", 0x3191, 36, true},         {"DefenceStatusChange", 0x3192, 36, true},
    {"PSTNBreakLine", 0x3196, 36, true},      {"LockStatus", 0x31A8, 36, true},
    {"AccessControlCardOperate", 0x31B0, 48, true}, {"ModuleLost", 0x3195, 1132, true},
    {"ProfileAlarmTransmit", 0x31A5, 176, true}, {"HumanInside", 0x31C1, 1036, false},
    {"HumanTumbleInside", 0x31C2, 1032, false}, {"DisableLockIn", 0x31C3, 1028, false},
    {"DisableLockOut", 0x31C4, 1028, false},  {"VTStateUpdate", 0x31F7, 1080, false},
    {"DefenceArmModeChange", 0x31D2, 556, true}, {"RadarHighSpeed", 0x31DF, 1064, false},
    {"PollingAlarm", 0x31E0, 1060, false},    {"CallNoAnswered", 0x31F8, 1124, false},
    {"DoorClosedManually", 0x3207, 1208, false}, {"DoorNotClosedLongTime", 0x3208, 1208, false},
    {"AlarmCutLine", 0x320B, 1068, true},     {"Upgrade", 0x3232, 1096, true},
};

TEST(AVBridgeAlarms, EveryRowGivesItsCodeLengthAndSize)
{
    EXPECT_EQ(avalarm::RowCount(), 49u); // the named rows, "RecordFailure" included
    for (const auto& row : kRows) {
        Event event(std::max<size_t>(avalarm::DetailExtent(row.name), row.length));
        if (strcmp(row.name, "Fingerprint") == 0) memset(&event.detail[68], 0, 8); // no data
        avalarm::Record record;
        ASSERT_TRUE(avalarm::Convert(row.name, event.bytes, 4, record)) << row.name;
        EXPECT_EQ(record.code, row.code) << row.name;
        EXPECT_EQ(record.bytes.size(), row.length ? row.length : 4u) << row.name;
        EXPECT_EQ(record.callbacks == avalarm::Callbacks::Both, row.both) << row.name;
        const bool sized = row.length >= 4 && row.both && row.code < 0x31D2;
        if (sized) {
            EXPECT_EQ(static_cast<size_t>(intAt(record, 0)), row.length) << row.name;
        }
    }
}

TEST(AVBridgeAlarms, FieldsComeFromTheirOffsets)
{
    Event event(avalarm::DetailExtent("StorageLowSpace"), 2, 0);
    avalarm::Record r;
    ASSERT_TRUE(avalarm::Convert("storagelowspace", event.bytes, 4, r));
    EXPECT_EQ(intAt(r, 4), 1); // action 0 reads as 1
    EXPECT_STREQ(reinterpret_cast<const char*>(&r.bytes[8]), "LibraryEventText");
    EXPECT_EQ(0, memcmp(&r.bytes[392], &event.detail[136], 16));
    EXPECT_EQ(intAt(r, 408), event.detailInt(152));
    EXPECT_EQ(strlen(reinterpret_cast<const char*>(&r.bytes[136])), 63u); // at most 63 of the pattern

    Event local(avalarm::DetailExtent("AlarmLocal"), 7, 2);
    ASSERT_TRUE(avalarm::Convert("AlarmLocal", local.bytes, 4, r));
    EXPECT_EQ(intAt(r, 4), 7);
    EXPECT_EQ(intAt(r, 8), 2);
    EXPECT_EQ(intAt(r, 12), local.detailInt(8));  // the year behind the time's dwSize
    EXPECT_EQ(intAt(r, 32), local.detailInt(28)); // the second
    EXPECT_EQ(intAt(r, 1000), local.detailInt(40));

    Event lost(avalarm::DetailExtent("ModuleLost"));
    const uint32_t many = 1000;
    memcpy(&lost.detail[44], &many, 4);
    ASSERT_TRUE(avalarm::Convert("ModuleLost", lost.bytes, 4, r));
    EXPECT_EQ(intAt(r, 36), 256);
    EXPECT_EQ(0, memcmp(&r.bytes[40], &lost.detail[48], 1024));

    Event talk(avalarm::DetailExtent("VTStateUpdate"));
    const int two = 2;
    memcpy(&talk.detail[36], &two, 4);
    ASSERT_TRUE(avalarm::Convert("VTStateUpdate", talk.bytes, 4, r));
    EXPECT_EQ(intAt(r, 0), 2);
    EXPECT_EQ(intAt(r, 28), 2);
    EXPECT_EQ(strlen(reinterpret_cast<const char*>(&r.bytes[32])), 23u);

    Event door(1208, 5, 0);
    ASSERT_TRUE(avalarm::Convert("DoorClosedManually", door.bytes, 4, r));
    EXPECT_EQ(intAt(r, 0), 2);  // action 0 through map R
    EXPECT_EQ(intAt(r, 52), 5); // the event's index
    EXPECT_EQ(door.detail[0], 1); // the library's record itself is left alone
}

TEST(AVBridgeAlarms, ChannelEventsAndDrops)
{
    Event motion(0, 2, 0x101);
    avalarm::Record r;
    ASSERT_TRUE(avalarm::Convert("VIDEOMOTION", motion.bytes, 4, r));
    EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0, 0, 1, 0}));
    Event outside(0, 4);
    EXPECT_FALSE(avalarm::Convert("VideoMotion", outside.bytes, 4, r));
    Event negative(0, -1);
    EXPECT_FALSE(avalarm::Convert("VideoLoss", negative.bytes, 4, r));

    Event none(64);
    EXPECT_FALSE(avalarm::Convert("RecordFailure", none.bytes, 4, r));
    EXPECT_FALSE(avalarm::Convert("NoSuchEvent", none.bytes, 4, r));
    EXPECT_FALSE(avalarm::Convert("upgrade", none.bytes, 4, r)); // coded names match case and all
    none.noDetail();
    EXPECT_FALSE(avalarm::Convert("Upgrade", none.bytes, 4, r));
    EXPECT_FALSE(avalarm::Convert("Hangup", none.bytes, 4, r));
    EXPECT_TRUE(avalarm::Convert("IgnoreInvite", none.bytes, 4, r));
}

TEST(AVBridgeAlarms, FingerprintDataIsCopiedWithinBounds)
{
    std::vector<uint8_t> data(12, 0x5a);
    const struct {
        int length, count;
        bool accepted, copied;
    } rows[] = {{3, 4, true, true}, {0, 4, true, false}, {-1, 4, false, false}, {0x10000, 0x10000, false, false}};
    for (const auto& row : rows) {
        Event event(avalarm::DetailExtent("Fingerprint"));
        memcpy(&event.detail[68], &row.length, 4);
        memcpy(&event.detail[72], &row.count, 4);
        const uint8_t* at = data.data();
        memcpy(&event.detail[80], &at, sizeof(at));
        avalarm::Record r;
        ASSERT_EQ(avalarm::Convert("Fingerprint", event.bytes, 4, r), row.accepted) << row.length;
        if (!row.accepted) continue;
        const uint8_t* copy;
        memcpy(&copy, &r.bytes[72], sizeof(copy));
        EXPECT_EQ(copy != nullptr, row.copied);
        if (copy) {
            EXPECT_EQ(std::vector<uint8_t>(copy, copy + 12), data);
        }
    }
}

// The user callbacks reached through the manager's and the registry's.
struct Seen {
    std::vector<int> codes;
    std::vector<int> exCodes;
    std::vector<unsigned> lengths;
    std::string ip;
    int port = 0;
};
Seen g_seen;

int onMessage(int code, long, char*, unsigned int length, char* ip, int port, long long)
{
    g_seen.codes.push_back(code);
    g_seen.lengths.push_back(length);
    g_seen.ip = ip;
    g_seen.port = port;
    return 1;
}
int onMessageEx(int code, long, char*, unsigned int, char*, int, int, int, long long)
{
    g_seen.exCodes.push_back(code);
    return 1;
}

class AVBridgeCallbacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_seen = {};
        auto* device = new COnlineDeviceInfo(kLogin);
        device->m_strIP = "10.0.0.5";
        device->m_nPort = 37777;
        device->m_nChannelCount = 4;
        g_AVDuzADEMgr.AddDeviceInfo(kLogin, device);
    }
    void TearDown() override
    {
        g_AVDuzADEMgr.Uninit();
        g_Manager.SetDVRMessCallBack(nullptr, 0);
        g_Manager.SetDVRMessCallBackEx1(nullptr, 0);
        g_AVDuzADEMgr.m_upgradeHook = {};
    }
    static const long kLogin = 0x5000;
};

TEST_F(AVBridgeCallbacks, AlarmsReachTheMessageCallbacksWithTheDevicesAddress)
{
    Event event(1040, 1);
    avcallback::OnReceiveAlarmData(kLogin, "AlarmLocal", event.bytes, &g_Manager);
    EXPECT_TRUE(g_seen.codes.empty()); // no callback set
    g_Manager.SetDVRMessCallBackEx1(onMessageEx, 0);
    avcallback::OnReceiveAlarmData(kLogin, "HumanInside", event.bytes, &g_Manager);
    EXPECT_TRUE(g_seen.exCodes.empty()); // the message callback's alone

    g_Manager.SetDVRMessCallBack(onMessage, 0);
    avcallback::OnReceiveAlarmData(kLogin, "AlarmLocal", event.bytes, &g_Manager);
    avcallback::OnReceiveAlarmData(kLogin, "HumanInside", event.bytes, &g_Manager);
    avcallback::OnReceiveAlarmData(kLogin + 1, "AlarmLocal", event.bytes, &g_Manager);
    avcallback::OnReceiveAlarmData(kLogin, "AlarmLocal", event.bytes, nullptr);
    EXPECT_EQ(g_seen.codes, (std::vector<int>{0x2175, 0x31C1}));
    EXPECT_EQ(g_seen.exCodes, (std::vector<int>{0x2175}));
    EXPECT_EQ(g_seen.lengths, (std::vector<unsigned>{1040, 1036}));
    EXPECT_EQ(g_seen.ip, "10.0.0.5");
    EXPECT_EQ(g_seen.port, 37777);
}

struct Upgrade {
    int total, sent;
};
Upgrade g_upgrade;
void onUpgrade(long, long, int total, int sent, long long)
{
    g_upgrade = {total, sent};
}

TEST_F(AVBridgeCallbacks, UpgradeStatesTellCompletionAndFailure)
{
    g_AVDuzADEMgr.m_upgradeHook = {onUpgrade, 0};
    AV_DUZADE::tagAV_UpgradeProgress progress{};
    progress.lUpgradeHandle = 0x77;
    progress.nTotal = 500;
    progress.nSent = 100;
    const struct {
        int state, total, sent;
    } rows[] = {{1, 500, 100}, {3, 0, -2}, {4, 0, -2}, {5, 0, -1}, {6, 0, -2}};
    for (const auto& row : rows) {
        progress.nState = row.state;
        g_upgrade = {9, 9};
        avcallback::OnUpgradeStatus(kLogin, &progress, &g_Manager);
        EXPECT_EQ(g_upgrade.total, row.total) << row.state;
        EXPECT_EQ(g_upgrade.sent, row.sent) << row.state;
    }
    progress.lUpgradeHandle = 0;
    g_upgrade = {9, 9};
    avcallback::OnUpgradeStatus(kLogin, &progress, &g_Manager);
    EXPECT_EQ(g_upgrade.total, 9);
}

std::vector<int> g_audioTypes;
void onAudio(long, char*, unsigned int, unsigned char type, long)
{
    g_audioTypes.push_back(type);
}

TEST_F(AVBridgeCallbacks, TalkDataTypesAreMappedAndUnknownOnesDropped)
{
    const COnlineDeviceInfo::CTalkInfo talk{0x61, onAudio, 0};
    g_AVDuzADEMgr.AddTalkInfo(kLogin, &talk);
    g_audioTypes.clear();
    char data[4] = {};
    for (int type : {0, 1, 2, 3, 4, -1}) avcallback::OnTalkDataCallBack(0x61, type, data, 4, &g_AVDuzADEMgr);
    EXPECT_EQ(g_audioTypes, (std::vector<int>{2, 0, 1, 3}));
}

struct Position {
    unsigned total, done;
};
Position g_position;
void onPosition(long, unsigned int total, unsigned int done, long long)
{
    g_position = {total, done};
}

TEST_F(AVBridgeCallbacks, PlaybackPositionIsAShareOfTheTotal)
{
    COnlineDeviceInfo::CPlayBackInfo playback{};
    playback.hHandle = 0x62;
    playback.stuStartTime = {32, 2020, 1, 1, 10, 0, 0, 0};
    playback.stuEndTime = {32, 2020, 1, 1, 10, 0, 40, 0};
    playback.dwTotalSize = 4096 * 1024;
    playback.cbPosCallBack = onPosition;
    g_AVDuzADEMgr.AddPlayBackInfo(kLogin, &playback);
    AV_DUZADE::tagAV_PlayBackPosInfo pos{};
    pos.stuCurTime = {32, 2020, 1, 1, 10, 0, 10, 0};
    avcallback::OnReceivePlayBackPos(0x62, &pos, &g_AVDuzADEMgr);
    EXPECT_EQ(g_position.total, 4096u);
    EXPECT_EQ(g_position.done, 1024u);
    pos.nState = 2;
    avcallback::OnReceivePlayBackPos(0x62, &pos, &g_AVDuzADEMgr);
    EXPECT_EQ(g_position.done, 0xFFFFFFFFu);

    playback.hHandle = 0x63;
    playback.stuEndTime = playback.stuStartTime;
    g_AVDuzADEMgr.AddPlayBackInfo(kLogin, &playback);
    pos.nState = 0;
    avcallback::OnReceivePlayBackPos(0x63, &pos, &g_AVDuzADEMgr);
    EXPECT_EQ(g_position.done, 0u);
}

struct LoginOutcome {
    int calls = 0;
    NET_DEVICEINFO_Ex info{};
    int error = 0;
};
LoginOutcome g_login;
void onLogin(long, char*, int, unsigned int, NET_DEVICEINFO_Ex info, int error, long, void*)
{
    g_login.calls++;
    g_login.info = info;
    g_login.error = error;
}

TEST_F(AVBridgeCallbacks, AFailedAsynchronousLoginRemovesTheDeviceAfterItsCallback)
{
    g_AVDuzADEMgr.GetDeviceInfo(kLogin)->m_cbLogin = onLogin;
    AV_DUZADE::tagAV_OUT_Login reply{};
    reply.dwSize = 108;
    reply.nError = 3;
    reply.emSerialType = 13;
    reply.nAlarmInCount = 6;
    reply.nAlarmOutCount = 2;
    strcpy(reply.szDevType, "VTO1");
    avcallback::OnHaveLogin(kLogin, nullptr, 0, 1, &reply, &g_AVDuzADEMgr);
    EXPECT_EQ(g_login.calls, 1);
    EXPECT_EQ(g_login.info.nAlarmInPortNum, 6);
    EXPECT_EQ(g_login.info.nDVRType, 56);
    EXPECT_EQ(g_login.info.nChanNum, 0);
    EXPECT_EQ(g_AVDuzADEMgr.GetDeviceInfo(kLogin)->m_strDeviceType, "VTO1");
    avcallback::OnHaveLogin(kLogin, nullptr, 0, 0, &reply, &g_AVDuzADEMgr);
    EXPECT_EQ(g_login.calls, 2);
    EXPECT_EQ(g_login.error, 3);
    EXPECT_FALSE(g_AVDuzADEMgr.IsDeviceValid(kLogin));
}

} // namespace
