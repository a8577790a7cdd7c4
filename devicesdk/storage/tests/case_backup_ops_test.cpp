// Case backups against the scripted stand-in device: "CaseBackup.start",
// ".stop" and ".getInfo" carry and return the serializers' forms.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <unistd.h>
#include <vector>
#include <string>

#include "RecordTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "storage/Burn.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using recordtest::lastOf;
using sdktest::kWait;

} // namespace

TEST(CaseBackUpOps, StartStopAndInformation)
{
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device(fake);
    const long login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
    // The reply succeeds and still carries an error name. The call therefore returns 0, and
    // "DeviceBusy" arrives in the output record as 4.
    device.answerJson("CaseBackup.start", "{\"result\": true, \"params\": {\"ErrorCode\": \"DeviceBusy\"}}");
    device.answerJson("CaseBackup.stop", "{\"result\": true}");
    device.answerJson("CaseBackup.getInfo", "{\"result\": true, \"params\": {\"Condition\": {\"Channels\": [4, 9], "
                                            "\"CaseNo\": \"C-7\"}, \"Mode\": {\"Pack\": \"MP4\"}}}");
    device.start();
    CBurn burn(&g_Manager);

    tagNET_IN_START_CASE_BACK_UP start;
    memset(&start, 0, sizeof start);
    // The size must be set after the memset, since a record whose size is 0 is refused, as the
    // stop call below shows.
    start.dwSize = sizeof start;
    // The count says how many entries of nChannels are used; here that is just channel 3.
    start.nChannelNum = 1;
    start.nChannels[0] = 3;
    strcpy(start.szCaseNo, "C-7");
    tagNET_OUT_START_CASE_BACK_UP started{sizeof started, 0};
    EXPECT_EQ(0, burn.StartCaseBackUp(login, &start, &started, kWait));
    EXPECT_EQ(4, started.emErrorCode);
    const DuzADE::Json::Value sent = lastOf(device, "CaseBackup.start");
    // No object is created for case backups, so the requests go out with object 0.
    EXPECT_EQ(0u, sent["object"].asUInt());
    EXPECT_EQ("C-7", sent["params"]["Condition"]["CaseNo"].asString());
    EXPECT_EQ(3, sent["params"]["Condition"]["Channels"][0u].asInt());

    tagNET_IN_STOP_CASE_BACK_UP stop{sizeof stop};
    // The size is left at 0 on purpose. The call has to fail on its own check, which the unchanged
    // number of recorded requests proves.
    tagNET_OUT_STOP_CASE_BACK_UP stopped{0};
    const size_t before = device.jsonRequests().size();
    EXPECT_EQ(static_cast<int>(0x80000007), burn.StopCaseBackUp(login, &stop, &stopped, kWait));
    EXPECT_EQ(before, device.jsonRequests().size()) << "refused before sending";
    // With the size filled in, the same call goes through.
    stopped.dwSize = sizeof stopped;
    EXPECT_EQ(0, burn.StopCaseBackUp(login, &stop, &stopped, kWait));
    EXPECT_TRUE(lastOf(device, "CaseBackup.stop")["params"].isNull());

    tagNET_IN_GET_CASE_BACK_UP_INFO ask{sizeof ask};
    tagNET_OUT_GET_CASE_BACK_UP_INFO info;
    memset(&info, 0, sizeof info);
    info.dwSize = sizeof info;
    EXPECT_EQ(0, burn.GetCaseBackUpInfo(login, &ask, &info, kWait));
    // The number of channels comes from the length of the "Channels" array, [4, 9].
    EXPECT_EQ(2, info.nChannelNum);
    EXPECT_EQ(9, info.nChannels[1]);
    EXPECT_STREQ("C-7", info.szCaseNo);
    EXPECT_EQ(2, info.emPack);
    // A null input record gets the same code as a record without its size.
    EXPECT_EQ(static_cast<int>(0x80000007), burn.GetCaseBackUpInfo(login, nullptr, &info, kWait));

    std::string failed;
    // Runs over every JSON request recorded in this test, and failed holds the text to print if
    // one is not accepted.
    EXPECT_TRUE(devsdktest::jqAccepts(device.jsonRequests(), &failed)) << failed;
    g_Manager.Uninit();
}

namespace {

// The callback writes here while the test polls, so totals and size are both read and written
// under the mutex.
struct StateSeen {
    std::mutex mutex;
    std::vector<uint64_t> totals;
    int size = 0;
};

void onBackUpState(long, long, const tagNET_OUT_CASE_BACK_UP_STATE* state, int size, long user)
{
    // The user value is the address of the test's StateSeen, which must stay alive until the
    // subscription is detached.
    auto* seen = reinterpret_cast<StateSeen*>(user);
    std::lock_guard<std::mutex> lock(seen->mutex);
    seen->totals.push_back(state->nFileTotalLength);
    seen->size = size;
}

} // namespace

TEST(CaseBackUpOps, StateSubscription)
{
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device(fake);
    const long login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
    device.offer({"CaseBackup.attach", "CaseBackup.detach"});
    device.answerJson("CaseBackup.attach", "{\"result\": true}");
    device.answerJson("CaseBackup.detach", "{\"result\": true}");
    device.start();
    CBurn burn(&g_Manager);

    StateSeen seen;
    tagNET_IN_ATTACH_CASE_BACK_UP_STATE in{sizeof in, &onBackUpState, reinterpret_cast<long>(&seen)};
    // The attach returns a handle, so a refused record shows as handle 0, and the reason has to be
    // fetched with GetLastError.
    tagNET_OUT_ATTACH_CASE_BACK_UP_STATE out{0};
    EXPECT_EQ(0, burn.AttachBackUpCaseState(login, &in, &out, kWait));
    EXPECT_EQ(0x80000007u, g_Manager.GetLastError());
    out.dwSize = sizeof out;
    const long handle = burn.AttachBackUpCaseState(login, &in, &out, kWait);
    ASSERT_NE(0, handle);
    const DuzADE::Json::Value attach = lastOf(device, "CaseBackup.attach");
    // Just the low byte of the id is compared, because the part above it is not fixed, in the same
    // layout as (9 << 8) | 43 in the burner requests.
    EXPECT_EQ(62, attach["id"].asInt() & 0xff);
    EXPECT_EQ(0u, attach["object"].asUInt());
    EXPECT_TRUE(attach["params"].isNull());

    ASSERT_TRUE(device.push("CaseBackup.attach", "{\"method\": \"client.notifyCaseBackupState\", \"params\": "
                                                 "{\"BackupFileInfo\": {\"FileTotalLengthH\": 1, \"FileTotalLengthL\": 5}}}"));
    // Polls for up to 20 seconds. The inner block releases the mutex before the sleep, so the
    // callback can get in between two checks.
    for (int i = 0; i < 2000; ++i) {
        {
            std::lock_guard<std::mutex> lock(seen.mutex);
            if (!seen.totals.empty()) break;
        }
        usleep(10000);
    }
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        // The length is sent as two 32-bit halves: high 1 and low 5 make 4294967296 + 5 =
        // 4294967301. The high half must be widened before it is shifted.
        EXPECT_EQ(std::vector<uint64_t>{(uint64_t(1) << 32) + 5}, seen.totals);
        EXPECT_EQ(static_cast<int>(sizeof(tagNET_OUT_CASE_BACK_UP_STATE)), seen.size);
    }

    tagNET_IN_DETACH_CASE_BACK_UP_STATE detachIn{sizeof detachIn};
    tagNET_OUT_DETACH_CASE_BACK_UP_STATE detachOut{sizeof detachOut};
    // Any value from 0 up counts as success here.
    EXPECT_GE(burn.DetachBackUpCaseState(handle, &detachIn, &detachOut, kWait), 0);
    // The first detach used up the handle, so the second finds nothing under it.
    EXPECT_EQ(static_cast<int>(0x80000004), burn.DetachBackUpCaseState(handle, &detachIn, &detachOut, kWait));
    // The handle is gone here too, yet the code is the one for bad parameters: the records are
    // checked before the handle is looked up.
    EXPECT_EQ(static_cast<int>(0x80000007), burn.DetachBackUpCaseState(handle, nullptr, &detachOut, kWait));
    // The detach request may be recorded after the call has returned, so this waits up to 5
    // seconds; lastOf gives null as long as there is none.
    for (int i = 0; i < 500 && lastOf(device, "CaseBackup.detach").isNull(); ++i) usleep(10000);
    EXPECT_FALSE(lastOf(device, "CaseBackup.detach").isNull());
    // Shuts the manager down while seen, device and fake, which the login and its callback use,
    // are still alive.
    g_Manager.Uninit();
}
