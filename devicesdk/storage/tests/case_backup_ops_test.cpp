// Case backups against the scripted stand-in device: "CaseBackup.start",
// ".stop" and ".getInfo" carry and return the serializers' forms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "storage/Burn.h"

namespace {

const int kWait = 5000;

DuzADE::Json::Value lastOf(const devsdktest::ScriptedDevice& device, const std::string& method)
{
    DuzADE::Json::Value found;
    for (const std::string& text : device.jsonRequests()) {
        DuzADE::Json::Value sent;
        if (DuzADE::Json::ReadText(text.data(), text.size(), sent) && sent["method"].asString() == method) found = sent;
    }
    return found;
}

} // namespace

TEST(CaseBackUpOps, StartStopAndInformation)
{
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device(fake);
    const long login = reinterpret_cast<long>(mgrtest::loginOverFake(g_Manager, fake));
    device.answerJson("CaseBackup.start", "{\"result\": true, \"params\": {\"ErrorCode\": \"DeviceBusy\"}}");
    device.answerJson("CaseBackup.stop", "{\"result\": true}");
    device.answerJson("CaseBackup.getInfo", "{\"result\": true, \"params\": {\"Condition\": {\"Channels\": [4, 9], "
                                            "\"CaseNo\": \"C-7\"}, \"Mode\": {\"Pack\": \"MP4\"}}}");
    device.start();
    CBurn burn(&g_Manager);

    tagNET_IN_START_CASE_BACK_UP start;
    memset(&start, 0, sizeof start);
    start.dwSize = sizeof start;
    start.nChannelNum = 1;
    start.nChannels[0] = 3;
    strcpy(start.szCaseNo, "C-7");
    tagNET_OUT_START_CASE_BACK_UP started{sizeof started, 0};
    EXPECT_EQ(0, burn.StartCaseBackUp(login, &start, &started, kWait));
    EXPECT_EQ(4, started.emErrorCode);
    const DuzADE::Json::Value sent = lastOf(device, "CaseBackup.start");
    EXPECT_EQ(0u, sent["object"].asUInt());
    EXPECT_EQ("C-7", sent["params"]["Condition"]["CaseNo"].asString());
    EXPECT_EQ(3, sent["params"]["Condition"]["Channels"][0u].asInt());

    tagNET_IN_STOP_CASE_BACK_UP stop{sizeof stop};
    tagNET_OUT_STOP_CASE_BACK_UP stopped{0};
    const size_t before = device.jsonRequests().size();
    EXPECT_EQ(static_cast<int>(0x80000007), burn.StopCaseBackUp(login, &stop, &stopped, kWait));
    EXPECT_EQ(before, device.jsonRequests().size()) << "refused before sending";
    stopped.dwSize = sizeof stopped;
    EXPECT_EQ(0, burn.StopCaseBackUp(login, &stop, &stopped, kWait));
    EXPECT_TRUE(lastOf(device, "CaseBackup.stop")["params"].isNull());

    tagNET_IN_GET_CASE_BACK_UP_INFO ask{sizeof ask};
    tagNET_OUT_GET_CASE_BACK_UP_INFO info;
    memset(&info, 0, sizeof info);
    info.dwSize = sizeof info;
    EXPECT_EQ(0, burn.GetCaseBackUpInfo(login, &ask, &info, kWait));
    EXPECT_EQ(2, info.nChannelNum);
    EXPECT_EQ(9, info.nChannels[1]);
    EXPECT_STREQ("C-7", info.szCaseNo);
    EXPECT_EQ(2, info.emPack);
    EXPECT_EQ(static_cast<int>(0x80000007), burn.GetCaseBackUpInfo(login, nullptr, &info, kWait));

    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(device.jsonRequests(), &failed)) << failed;
    g_Manager.Uninit();
}
