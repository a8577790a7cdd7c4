#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "AVAlarmRecords.h"
#include "AVBridgeLibraryFixture.h"
#include "avbridge/AVDuzADEMgr.h"
#include "devicesdk/LiveViewSdk.h"
#include "manager/Manager.h"

namespace {

TEST_F(AVBridgeLibrary, LoginRegistersTheDeviceWithItsCounts)
{
    control.channelCount = 200;
    control.extChannelCount = 100;
    NET_DEVICEINFO_Ex info{};
    int error = -1;
    const long handle = login(&info, &error);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(control.loginPort, 37800);
    EXPECT_EQ(info.nChanNum, 255);
    EXPECT_EQ(info.nAlarmInPortNum, 2);
    EXPECT_EQ(info.nDVRType, 56);
    const COnlineDeviceInfo* device = g_AVDuzADEMgr.GetDeviceInfo(handle);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->m_nPort, 37777);
    EXPECT_EQ(device->m_strIP, "10.1.1.1");
    EXPECT_EQ(device->m_strDeviceType, "VTO1201");
    EXPECT_EQ(device->m_nExAlarmInCount, 3);
    EXPECT_EQ(device->m_nAccessControlCount, 2);
    EXPECT_EQ(control.badSizes, 0);

    EXPECT_EQ(g_AVDuzADEMgr.Logout(handle), 1);
    EXPECT_EQ(control.logouts, 1);
    EXPECT_FALSE(g_AVDuzADEMgr.IsDeviceValid(handle));
}

TEST_F(AVBridgeLibrary, ARefusedLoginPassesTheLibrarysCodeOn)
{
    control.loginError = 0x80001234;
    control.loginReplyError = 7;
    NET_DEVICEINFO_Ex info{};
    info.nChanNum = 9;
    int error = 0;
    g_Manager.SetLastError(0);
    EXPECT_EQ(login(&info, &error), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x80001234u);
    EXPECT_EQ(error, 7);
    EXPECT_EQ(info.nChanNum, 0);
    EXPECT_EQ(info.nLockLeftTime, -1);

    NET_DEVICEINFO older{};
    control.loginError = 0;
    control.channelCount = 300;
    ASSERT_NE(g_AVDuzADEMgr.Login("10.1.1.1", 1, 2, "u", "p", &older, &error), 0);
    EXPECT_EQ(older.byChanNum, 255);
}

struct Media {
    std::mutex lock;
    std::vector<uint8_t> bytes;
    int calls = 0;
};
Media g_media;
void onData(long, unsigned int type, unsigned char* data, unsigned int length, long long user)
{
    std::lock_guard<std::mutex> guard(g_media.lock);
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(user, 42);
    g_media.bytes.insert(g_media.bytes.end(), data, data + length);
    g_media.calls++;
}

TEST_F(AVBridgeLibrary, LiveViewAsksTheStreamAndHandsMediaOnByteForByte)
{
    const long handle = login();
    const struct {
        int rType, stream;
    } rows[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}};
    for (const auto& row : rows) {
        const long real = g_AVDuzADEMgr.StartRealPlay(handle, 1, nullptr, row.rType);
        ASSERT_NE(real, 0);
        EXPECT_EQ(control.streamType, row.stream) << row.rType;
        EXPECT_TRUE(g_AVDuzADEMgr.IsServiceValid(real, COnlineDeviceInfo::HT_REALPLAY));
        EXPECT_EQ(g_AVDuzADEMgr.StopRealPlay(real), 1);
        EXPECT_FALSE(g_AVDuzADEMgr.IsServiceValid(real, COnlineDeviceInfo::HT_REALPLAY));
    }

    const uint8_t payload[] = {0, 1, 2, 0xff, 0x80, 7};
    control.media = payload;
    control.mediaLength = sizeof(payload);
    control.mediaRepeats = 3;
    control.mediaGo = false;
    const long real = g_AVDuzADEMgr.StartRealPlay(handle, 1, nullptr, 0);
    ASSERT_TRUE(g_AVDuzADEMgr.SetRealDataCallBack(real, 0, reinterpret_cast<void*>(onData), 42));
    control.mediaGo = true;
    EXPECT_EQ(g_AVDuzADEMgr.StopRealPlay(real), 1); // joins the stand-in's thread
    std::vector<uint8_t> want;
    for (int i = 0; i < 3; ++i) want.insert(want.end(), payload, payload + sizeof(payload));
    EXPECT_EQ(g_media.bytes, want);
    EXPECT_EQ(control.badSizes, 0);
}

std::mutex g_codesLock;
std::vector<int> g_codes;
int onLoginMessage(int code, long, char*, unsigned int, char*, int, long long)
{
    std::lock_guard<std::mutex> guard(g_codesLock);
    g_codes.push_back(code);
    return 1;
}

TEST_F(AVBridgeLibrary, SubscriptionDeliversTheLibrarysEventsOnItsThread)
{
    const long handle = login();
    g_codes.clear();
    g_Manager.SetDVRMessCallBack(onLoginMessage, 0);
    // Every named row and every coded name, each with a detail record of
    // its row's size.
    std::vector<const char*> names;
    for (size_t i = 0; i < avalarm::RowCount(); ++i) names.push_back(avalarm::RowName(i));
    for (const char* coded : {"DefenceArmModeChange", "RadarHighSpeed", "PollingAlarm", "CallNoAnswered",
                              "DoorClosedManually", "DoorNotClosedLongTime", "AlarmCutLine", "Upgrade"})
        names.push_back(coded);
    std::vector<std::vector<uint8_t>> details, events;
    std::vector<FakeAVControl::Event> fired;
    for (const char* name : names) {
        details.emplace_back(std::max<size_t>(avalarm::DetailExtent(name), 8), 0);
        events.emplace_back(avalarm::kEventSize, 0);
        const uint8_t* at = details.back().data();
        memcpy(events.back().data() + 48, &at, sizeof(at));
    }
    for (size_t i = 0; i < names.size(); ++i) fired.push_back({names[i], events[i].data()});
    control.events = fired.data();
    control.eventCount = static_cast<int>(fired.size());

    ASSERT_EQ(g_AVDuzADEMgr.Subscribe(handle), 1);
    EXPECT_NE(g_AVDuzADEMgr.GetSubscribeID(handle), 0);
    EXPECT_EQ(g_AVDuzADEMgr.StopSubscribe(handle), 1); // joins the firing thread
    EXPECT_EQ(g_AVDuzADEMgr.GetSubscribeID(handle), 0);
    g_Manager.SetLastError(0);
    EXPECT_EQ(g_AVDuzADEMgr.StopSubscribe(handle), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0u);
    // 49 named rows less "RecordFailure", and the 8 coded ones.
    EXPECT_EQ(g_codes.size(), 48u + 8u);
    EXPECT_EQ(control.badSizes, 0);
}

std::mutex g_codeIdsLock;
std::vector<tagNET_CODEID_INFO> g_codeIds;
void onCodeId(long, long, tagNET_CODEID_INFO* info, int, long user)
{
    std::lock_guard<std::mutex> guard(g_codeIdsLock);
    EXPECT_EQ(user, 77);
    g_codeIds.push_back(*info);
}

std::mutex g_talkLock;
std::vector<int> g_talkTypes;
void onTalk(long, char*, unsigned int length, unsigned char type, long user)
{
    std::lock_guard<std::mutex> guard(g_talkLock);
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(user, 5);
    g_talkTypes.push_back(type);
}

// The library's audio types 0 to 3 reach the caller as 2, 0, 1 and 3, and
// type 4 is dropped; the talk's record goes after the library's stop.
TEST_F(AVBridgeLibrary, TalkAudioByTypeAndSentAudio)
{
    const long handle = login();
    g_AVDuzADEMgr.GetDeviceInfo(handle)->m_stuTalkMode.nMode = 3;
    g_talkTypes.clear();
    const long talk = g_AVDuzADEMgr.StartTalk(handle, onTalk, 5);
    ASSERT_NE(talk, 0);
    EXPECT_EQ(control.talkParam1, 3);
    char audio[10] = {};
    const CAVDuzADEMgr::TalkData data{sizeof(data), audio, sizeof(audio)};
    EXPECT_EQ(g_AVDuzADEMgr.SendAudioData(talk, &data), 1);
    EXPECT_EQ(control.talkSentBytes, 10);
    EXPECT_EQ(g_AVDuzADEMgr.SendAudioData(talk, nullptr), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x80000007u);
    EXPECT_EQ(g_AVDuzADEMgr.AudioDecEx(talk, audio, sizeof(audio)), 1);
    EXPECT_EQ(g_AVDuzADEMgr.StopTalk(talk), 1); // joins the pushing thread
    EXPECT_EQ(g_talkTypes, (std::vector<int>{2, 0, 1, 3})) << "the audio before the start returned is kept";
    EXPECT_EQ(g_AVDuzADEMgr.StopTalk(talk), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x80000004u);
    EXPECT_EQ(g_AVDuzADEMgr.Logout(handle), 1);
    EXPECT_EQ(control.badSizes, 0);
}

// Mode 2 converts the talk coding; mode 9 keeps the talk values for the next
// talk and answers 1 even when the library refuses both of its records.
TEST_F(AVBridgeLibrary, DeviceModesSetTheTalk)
{
    const long handle = login();
    const int decode[4] = {3, 16, 8000, 40}; // coding, bit depth, sample rate, packet period
    ASSERT_EQ(g_AVDuzADEMgr.SetDeviceMode(handle, CLIENT_DEVMODE_TALK_ENCODE, const_cast<int*>(decode)), 1);
    EXPECT_EQ(control.deviceModes[0], 2);
    int encode[5];
    memcpy(encode, control.deviceModeRecords[0], sizeof(encode));
    EXPECT_EQ(encode[0], 28);
    EXPECT_EQ(encode[1], 7) << "coding 3 is the library's 7";
    EXPECT_EQ(encode[2], 8000);
    EXPECT_EQ(encode[3], 16);

    struct {
        int unused1 = 0;
        int p1 = 6, p2 = 1, p3 = 2000;
        long long p4 = 9;
        int unused2 = 0;
        uint32_t compression = 32;
        int videoParam = 5;
        char target[40] = "9901";
        uint16_t value1 = 7, value2 = 8;
    } talkMode;
    control.deviceModeResult = 0;
    EXPECT_EQ(g_AVDuzADEMgr.SetDeviceMode(handle, CLIENT_DEVMODE_AV_TALK_MODE, &talkMode), 1);
    EXPECT_EQ(control.deviceModes[1], 3);
    EXPECT_EQ(control.deviceModes[2], 4);
    int video[3];
    memcpy(video, control.deviceModeRecords[1], sizeof(video));
    EXPECT_EQ(video[1], 3) << "compression bit 32 is video type 3";
    EXPECT_STREQ(reinterpret_cast<char*>(control.deviceModeRecords[2]) + 4, "9901");
    const long talk = g_AVDuzADEMgr.StartTalk(handle, nullptr, 0);
    ASSERT_NE(talk, 0);
    EXPECT_EQ(control.talkParam1, 6) << "the talk takes the stored mode";
    EXPECT_EQ(g_AVDuzADEMgr.StopTalk(talk), 1);

    EXPECT_EQ(g_AVDuzADEMgr.SetDeviceMode(handle, CLIENT_DEVMODE_RECORD_QUERY, &talkMode), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x8000004fu);
    EXPECT_EQ(g_AVDuzADEMgr.SetDeviceMode(handle, CLIENT_DEVMODE_TALK_ENCODE, nullptr), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x80000007u);
    EXPECT_EQ(g_AVDuzADEMgr.Logout(handle), 1);
}

std::atomic<int> g_upgradeReports{0};
void onUpgradeProgress(long, long, int, int, long long) { ++g_upgradeReports; }

// A logout while the library's threads push media, talk audio, upgrade
// progress and wireless code IDs and fire alarms: with a library whose
// logout ends its services first, and with one whose threads run on after
// the bridge dropped the device's records (they must find nothing and touch
// nothing freed). Meant for the thread sanitizer.
TEST_F(AVBridgeLibrary, LogoutWhileCallbacksRun)
{
    g_Manager.SetDVRMessCallBack(onLoginMessage, 0);
    const uint8_t payload[64] = {};
    control.media = payload;
    control.mediaLength = sizeof(payload);
    control.mediaRepeats = 2000;
    std::vector<uint8_t> detail(256, 0), event(avalarm::kEventSize, 0);
    const uint8_t* at = detail.data();
    memcpy(event.data() + 48, &at, sizeof(at));
    const FakeAVControl::Event fired[] = {{"VideoLoss", event.data()}, {"VideoMotion", event.data()}};
    control.events = fired;
    control.eventCount = 2;
    control.eventRounds = 500;
    AV_DUZADE::tagAV_CodeID_Info id{};
    id.dwSize = sizeof(id);
    control.codeIds = &id;
    control.codeIdCount = 1;
    control.codeIdRounds = 1000;
    control.talkRounds = 500;
    control.upgradeRounds = 300;
    for (bool joins : {true, false}) {
        SCOPED_TRACE(joins);
        control.logoutJoins = joins;
        const long handle = login();
        ASSERT_NE(handle, 0);
        ASSERT_EQ(g_AVDuzADEMgr.Subscribe(handle), 1);
        const long subscription = g_AVDuzADEMgr.GetSubscribeID(handle);
        const long real = g_AVDuzADEMgr.StartRealPlay(handle, 0, nullptr, 0);
        ASSERT_NE(real, 0);
        ASSERT_TRUE(g_AVDuzADEMgr.SetRealDataCallBack(real, 0, reinterpret_cast<void*>(onData), 42));
        tagNET_IN_ATTACH_LOWRATEWPAN wireless{sizeof(wireless), onCodeId, 77};
        tagNET_OUT_ATTACH_LOWRATEWPAN attached{sizeof(attached)};
        const long attach = g_AVDuzADEMgr.AttachLowRateWPAN(handle, &wireless, &attached, 1000);
        ASSERT_NE(attach, 0);
        const long talk = g_AVDuzADEMgr.StartTalk(handle, onTalk, 5);
        ASSERT_NE(talk, 0);
        const long upgrade = g_AVDuzADEMgr.StartUpgrade(handle, "fw.bin", onUpgradeProgress, 0);
        ASSERT_NE(upgrade, 0);
        EXPECT_EQ(g_AVDuzADEMgr.Logout(handle), 1);
        EXPECT_FALSE(g_AVDuzADEMgr.IsDeviceValid(handle));
        EXPECT_FALSE(g_AVDuzADEMgr.IsServiceValid(real, COnlineDeviceInfo::HT_REALPLAY));
        EXPECT_EQ(g_AVDuzADEMgr.GetSubscribeID(handle), 0);
        // Threads still running end here: the services are the library's own.
        g_AVDuzADEMgr.m_AVDuzADEAPI.AV_StopRealPlay(real);
        g_AVDuzADEMgr.m_AVDuzADEAPI.AV_StopSubscribe(subscription);
        g_AVDuzADEMgr.m_AVDuzADEAPI.AV_DetachLowRateWPAN(attach);
        g_AVDuzADEMgr.m_AVDuzADEAPI.AV_StopTalk(talk);
        g_AVDuzADEMgr.m_AVDuzADEAPI.AV_StopUpgrade(upgrade);
    }
    EXPECT_EQ(control.badSizes, 0);
}

// Code IDs pushed by the library's thread reach the caller's callback as
// 144-byte records with their texts terminated; the attachment's record
// stays until the library's detach returned.
TEST_F(AVBridgeLibrary, WirelessCodeIdsReachTheAttachedCallback)
{
    const long handle = login();
    AV_DUZADE::tagAV_CodeID_Info id{};
    id.dwSize = sizeof(id);
    id.nWirelessId = 0x1234;
    memset(id.szUserName, 'u', sizeof(id.szUserName));
    memset(id.szCustomName, 'c', sizeof(id.szCustomName));
    control.codeIds = &id;
    control.codeIdCount = 1;
    g_codeIds.clear();
    tagNET_IN_ATTACH_LOWRATEWPAN in{sizeof(in), onCodeId, 77};
    tagNET_OUT_ATTACH_LOWRATEWPAN out{sizeof(out)};
    const long attach = g_AVDuzADEMgr.AttachLowRateWPAN(handle, &in, &out, 1000);
    ASSERT_NE(attach, 0);
    EXPECT_TRUE(g_AVDuzADEMgr.IsServiceValid(attach, COnlineDeviceInfo::HT_LOWRATEWPAN));
    EXPECT_EQ(g_AVDuzADEMgr.DetachLowRateWPAN(attach), 1); // joins the pushing thread
    EXPECT_FALSE(g_AVDuzADEMgr.IsServiceValid(attach, COnlineDeviceInfo::HT_LOWRATEWPAN));
    ASSERT_EQ(g_codeIds.size(), 1u) << "the push before the attach returned is kept";
    EXPECT_EQ(g_codeIds[0].dwSize, 144u);
    EXPECT_EQ(g_codeIds[0].nWirelessId, 0x1234u);
    EXPECT_EQ(strlen(g_codeIds[0].szUser), 7u);
    EXPECT_EQ(strlen(g_codeIds[0].szName), 63u);

    in.cbAttachLowRateWPANCB = nullptr;
    EXPECT_EQ(g_AVDuzADEMgr.AttachLowRateWPAN(handle, &in, &out, 1000), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x80000007u);
    EXPECT_EQ(g_AVDuzADEMgr.DetachLowRateWPAN(attach), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0x80000004u);
    EXPECT_EQ(g_AVDuzADEMgr.Logout(handle), 1);
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeLibrary, PtzCommandsBecomeTheLibrarysBlocks)
{
    const long handle = login();
    auto floats = [&](size_t at) {
        float v[3];
        memcpy(v, control.ptzBlock + at, sizeof(v));
        return std::vector<float>(v, v + 3);
    };
    ASSERT_TRUE(g_AVDuzADEMgr.PtzControl(handle, 0, 11, 0, 5, 0, 1));
    EXPECT_EQ(control.ptzCommand, 25); // a stop sends no preset block
    ASSERT_TRUE(g_AVDuzADEMgr.PtzControl(handle, 0, 67, 1800, 450, 0, 0));
    EXPECT_EQ(control.ptzCommand, 0);
    EXPECT_EQ(floats(8), (std::vector<float>{0, 0, 0}));
    ASSERT_TRUE(g_AVDuzADEMgr.PtzControl(handle, 0, 0, 0, 16, 0, 0));
    EXPECT_EQ(control.ptzCommand, 3);
    EXPECT_EQ(floats(8), (std::vector<float>{0, 2, 0}));
    ASSERT_TRUE(g_AVDuzADEMgr.PtzControl(handle, 0, 11, 0, 5, 0, 0));
    EXPECT_STREQ(reinterpret_cast<const char*>(control.ptzBlock + 12), "preset5");
    ASSERT_TRUE(g_AVDuzADEMgr.PtzControl(handle, 0, 54, 0, 0, 0, 0));
    EXPECT_EQ(control.ptzCommand, 23);
    EXPECT_EQ(control.ptzBlock[4], 6);

    const struct {
        unsigned command;
        int param3;
        unsigned error;
    } refused[] = {{13, 50, 0x80000001}, {200, 0, 0x80000007}, {41, 0, 0x80000007}};
    for (const auto& row : refused) {
        EXPECT_FALSE(g_AVDuzADEMgr.PtzControl(handle, 0, row.command, 0, 0, row.param3, 0));
        EXPECT_EQ(g_Manager.GetLastError(), row.error) << row.command;
    }
    control.ptzCalls = 0;
    ASSERT_TRUE(g_AVDuzADEMgr.PtzControl(handle, 0, 14, 1, 0, 0, 0));
    EXPECT_EQ(control.ptzCalls, 2); // light and wiper
}

} // namespace
