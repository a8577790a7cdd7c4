// The network-interface and event-data states against the stand-in device:
// the texts they send through the typed configuration module, the records
// they fill, the caller's records they leave alone, and the checks that
// send nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "JqRequest.h"
#include "ScriptedLogin.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "rpc/ReqNetInterfaces.h"
#include "devicesdk/DeviceStateSdk.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kWait;
using sdktest::kBadParam;

using States = cfgtest::ScriptedLogin;

using EventRecord = QXDEV_EVENT_DATA;

} // namespace

TEST(EventDataState, TheWorkStateOfOneItem)
{
    States s;
    ASSERT_NE(nullptr, s.device);
    s.scripted.answerJson("eventManager.getEventData", R"({"result":true,"params":{"data":{"State":5}}})");
    s.scripted.start();

    EventRecord record{sizeof record, 3, -1};
    int returned = 0;
    EXPECT_EQ(0, s.config->QueryDevState(s.device, 59, reinterpret_cast<char*>(&record), sizeof record, &returned,
                                         kWait));
    EXPECT_EQ(5, record.nState);
    EXPECT_EQ(12, returned);
    const auto sent = s.requestsOf("eventManager.getEventData");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sent[0], R"({"method":"eventManager.getEventData","params":{"code":"TrafficWorkState","index":3,"name":""}})"))
        << sent[0];

    // A reply whose data has no state stores 0; a refusal is an unreadable reply.
    s.scripted.answerJson("eventManager.getEventData", R"({"result":true,"params":{"data":{}}})");
    EXPECT_EQ(0, s.config->GetEventData(s.device, 59, reinterpret_cast<char*>(&record), sizeof record, kWait));
    EXPECT_EQ(0, record.nState);
    s.scripted.answerJson("eventManager.getEventData", R"({"result":false,"params":{"data":{"State":9}}})");
    record.nState = 77;
    EXPECT_EQ(static_cast<int>(0x80000015),
              s.config->GetEventData(s.device, 59, reinterpret_cast<char*>(&record), sizeof record, kWait));
    EXPECT_EQ(77, record.nState);
}

TEST(EventDataState, ChecksSendNothing)
{
    States s;
    ASSERT_NE(nullptr, s.device);
    s.scripted.start();
    EventRecord record{sizeof record, 1, 0};
    int returned = 0;
    EXPECT_EQ(kBadParam, s.config->GetEventData(s.device, 58, reinterpret_cast<char*>(&record), sizeof record, kWait));
    EXPECT_EQ(kBadParam, s.config->GetEventData(s.device, 59, reinterpret_cast<char*>(&record), 11, kWait));
    EXPECT_EQ(kBadParam, s.config->GetEventData(s.device, 59, nullptr, sizeof record, kWait));
    record.dwSize = 11;
    EXPECT_EQ(kBadParam, s.config->QueryDevState(s.device, 59, reinterpret_cast<char*>(&record), sizeof record,
                                                 &returned, kWait));
    EXPECT_TRUE(s.requestsOf("eventManager.getEventData").empty());
}

TEST(NetInterfaceState, InterfacesFillTheCallersRecords)
{
    States s;
    ASSERT_NE(nullptr, s.device);
    std::string modes;
    for (int i = 0; i < 70; ++i) modes += (i ? "," : "") + std::string("\"m") + std::to_string(i) + "\"";
    s.scripted.answerJson("netApp.factory.instance", R"({"result":41})");
    s.scripted.answerJson("netApp.getNetInterfaces",
                          R"({"result":true,"params":{"netInterface":[)"
                          R"({"Name":"eth0","Valid":true,"Speed":1000,"DHCP":"Working","PhysicalAddress":"aa:bb"},)"
                          R"({"Name":"wlan0","Type":"Wireless","ApSSID":"net","DHCP":"Unknown","SupportedModes":[)" +
                              modes + R"(]},)"
                          R"({"Name":"eth1","Virtual":true,"DHCP":"Success"}]}})");
    s.scripted.start();

    std::vector<tagQXDEV_NETINTERFACE_INFO> records(kMaxNetInterfaces);
    for (auto& r : records) {
        memset(&r, 0, sizeof r);
        r.dwSize = sizeof r;
        strcpy(r.szName, "untouched");
    }
    int returned = 0;
    // A wait of 0 waits the device's time rather than returning at once.
    EXPECT_EQ(0, s.config->QueryDevState(s.device, 69, reinterpret_cast<char*>(records.data()),
                                         static_cast<int>(records.size() * sizeof records[0]), &returned, 0));
    EXPECT_EQ(static_cast<int>(3 * sizeof(tagQXDEV_NETINTERFACE_INFO)), returned);
    EXPECT_STREQ("eth0", records[0].szName);
    EXPECT_EQ(1, records[0].nDHCPState);
    EXPECT_EQ(1000, records[0].nSpeed);
    EXPECT_EQ(-1, records[1].nDHCPState);
    EXPECT_EQ(64, records[1].nSupportedModeNum);
    EXPECT_STREQ("m63", records[1].szSupportedModes[63]);
    EXPECT_EQ(2, records[2].nDHCPState);
    EXPECT_EQ(1, records[2].bVirtual);
    EXPECT_STREQ("untouched", records[3].szName);
    EXPECT_STREQ("untouched", records[63].szName);
    const auto sent = s.requestsOf("netApp.getNetInterfaces");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(sent[0], R"({"method":"netApp.getNetInterfaces","object":41,"params":null})"))
        << sent[0];
    // Its id is the sequence times 256 plus 20, not the ordinary 43.
    DuzADE::Json::Value request;
    ASSERT_TRUE(DuzADE::Json::ReadText(sent[0].data(), sent[0].size(), request));
    EXPECT_EQ(20u, request["id"].asUInt() % 256);
}

TEST(NetInterfaceState, RecordChecksAndShorterRecords)
{
    States s;
    ASSERT_NE(nullptr, s.device);
    s.scripted.answerJson("netApp.factory.instance", R"({"result":41})");
    s.scripted.answerJson("netApp.getNetInterfaces",
                          R"({"result":true,"params":{"netInterface":[{"Name":"a-rather-long-interface-name","Speed":7}]}})");
    s.scripted.start();

    // Records of an older, shorter layout: only the bytes each one holds are written.
    const uint32_t older = 32;
    std::vector<char> buffer(older * kMaxNetInterfaces + 16, '\x5A');
    for (int i = 0; i < kMaxNetInterfaces; ++i) memcpy(&buffer[i * older], &older, 4);
    int returned = 0;
    EXPECT_EQ(kBadParam, s.config->QueryDevState(s.device, 69, buffer.data(), older * kMaxNetInterfaces - 1, &returned,
                                                 kWait));
    const uint32_t zero = 0;
    memcpy(&buffer[5 * older], &zero, 4);
    EXPECT_EQ(kBadParam, s.config->QueryDevState(s.device, 69, buffer.data(), static_cast<int>(buffer.size()),
                                                 &returned, kWait));
    EXPECT_TRUE(s.requestsOf("netApp.getNetInterfaces").empty());
    memcpy(&buffer[5 * older], &older, 4);
    // A later record claiming more than its step is still written within its step.
    const uint32_t claims = 4976;
    memcpy(&buffer[63 * older], &claims, 4);
    EXPECT_EQ(0, s.config->QueryDevState(s.device, 69, buffer.data(), static_cast<int>(buffer.size()), &returned,
                                         kWait));
    EXPECT_EQ(static_cast<int>(older), returned);
    int32_t speed = 0;
    memcpy(&speed, &buffer[12], 4);
    EXPECT_EQ(7, speed);
    EXPECT_EQ(std::string(16, '\x5A'), std::string(buffer.end() - 16, buffer.end()));
}
