// Talk audio, upgrade progress and wireless code IDs of a bridge login,
// pushed by the stand-in library's threads while the exports stop them or
// log the device out. Run under the thread sanitizer, these show that the
// bridge's records and the callbacks they feed never race their removal.
#include <atomic>
#include <chrono>
#include <thread>

#include "BridgeLoginFixture.h"

using apitest::hex;

namespace {

std::atomic<int> g_racedAudio{0}, g_racedProgress{0}, g_racedCodeIds{0};
void onRacedAudio(LLONG, char*, unsigned int, unsigned char, LLONG) { g_racedAudio++; }
void onRacedProgress(LLONG, LLONG, int, int, LDWORD) { g_racedProgress++; }
void onRacedCodeId(LLONG, LLONG, tagNET_CODEID_INFO*, int, long) { g_racedCodeIds++; }

class DevSdkApiBridgeRaces : public BridgeLoginTest {
protected:
    void SetUp() override
    {
        BridgeLoginTest::SetUp();
        id.dwSize = sizeof(id);
        control.codeIds = &id;
        control.codeIdCount = 1;
        control.pushUntilStopped = true;
        g_racedAudio = g_racedProgress = g_racedCodeIds = 0;
        talk = CLIENT_StartTalkEx(login, onRacedAudio, 1);
        upgrade = CLIENT_StartUpgrade(login, const_cast<char*>("fw.bin"), onRacedProgress, 2);
        tagNET_IN_ATTACH_LOWRATEWPAN in{sizeof(in), onRacedCodeId, 3};
        tagNET_OUT_ATTACH_LOWRATEWPAN out{sizeof(out)};
        attach = CLIENT_AttachLowRateWPAN(login, &in, &out, 1000);
        ASSERT_NE(talk, 0);
        ASSERT_NE(upgrade, 0);
        ASSERT_NE(attach, 0);
        // Every push has begun before the stops.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while ((!g_racedAudio || !g_racedProgress || !g_racedCodeIds) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_TRUE(g_racedAudio && g_racedProgress && g_racedCodeIds);
    }
    AV_DUZADE::tagAV_CodeID_Info id{};
    LLONG talk = 0, upgrade = 0, attach = 0;
};

TEST_F(DevSdkApiBridgeRaces, StopsWhileTheLibraryPushes)
{
    EXPECT_TRUE(CLIENT_StopTalkEx(talk));
    EXPECT_TRUE(CLIENT_StopUpgrade(upgrade));
    EXPECT_TRUE(CLIENT_DetachLowRateWPAN(attach));
    const int audio = g_racedAudio, progress = g_racedProgress, codeIds = g_racedCodeIds;
    EXPECT_FALSE(CLIENT_StopTalkEx(talk));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
    EXPECT_EQ(audio, g_racedAudio) << "no audio once the stop returned";
    EXPECT_EQ(progress, g_racedProgress);
    EXPECT_EQ(codeIds, g_racedCodeIds);
}

TEST_F(DevSdkApiBridgeRaces, LogoutWhileTheLibraryPushes)
{
    ASSERT_TRUE(CLIENT_Logout(login));
    const int audio = g_racedAudio, progress = g_racedProgress, codeIds = g_racedCodeIds;
    EXPECT_FALSE(g_AVDuzADEMgr.IsServiceValid(talk, COnlineDeviceInfo::HT_TALK));
    EXPECT_FALSE(g_AVDuzADEMgr.IsServiceValid(attach, COnlineDeviceInfo::HT_LOWRATEWPAN));
    EXPECT_FALSE(CLIENT_DetachLowRateWPAN(attach));
    EXPECT_EQ(audio, g_racedAudio);
    EXPECT_EQ(progress, g_racedProgress);
    EXPECT_EQ(codeIds, g_racedCodeIds);
}

} // namespace
