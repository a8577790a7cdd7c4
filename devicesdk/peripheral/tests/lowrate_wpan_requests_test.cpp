// The low-rate wireless pairing table: the edits' texts as jq reads them,
// the record reader and notice over replies written by python3, and the
// copies that stop at a member's real end.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "PeripheralTestSupport.h"
#include "events/LowRateWPANControlRequests.h"
#include "events/LowRateWPANRequests.h"

using devsdktest::jqRequestIs;
using namespace peripheraltest;

TEST(LowRateWPANRequests, EditsWriteTheirOwnMembers)
{
    tagNET_CTRL_LOWRATEWPAN_ADD record{};
    record.dwSize = sizeof record;
    tagNET_CODEID_INFO& info = record.stuCodeIDInfo;
    info.dwSize = sizeof info;
    info.nWirelessId = 4294967298ull;
    info.emType = 7;
    strcpy(info.szUser, "usr");
    info.bEnable = 2;
    strcpy(info.szName, "hall");
    info.nChannelID = 3;
    info.emMode = 2;
    info.emSenseMethod = 1;
    strcpy(info.szSN, "SN1");
    CReqLowRateWPANAdd add;
    add.SetRequestInfo(publicParam(4), record);
    CReqLowRateWPANModify modify;
    modify.SetRequestInfo(publicParam(4), record);
    record.stuCodeIDInfo.emType = 8;
    CReqLowRateWPANAdd unknownType;
    unknownType.SetRequestInfo(publicParam(4), record);
    CReqLowRateWPANRemove remove;
    remove.SetRequestInfo(publicParam(4), tagNET_CTRL_LOWRATEWPAN_REMOVE{24, 0x500000006ull, "SN2"});
    CReqSetLowRateWPANPower power;
    power.SetRequestInfo(publicParam(), tagNET_IN_SET_LOWRATEWPAN_POWER{40, 5, "SN3"});
    CReqLowRateWPANSetWorkMode mode;
    mode.SetRequestInfo(publicParam(4), tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE{8, 1});
    CReqLowRateWPANRemoveAll all;
    all.SetRequestInfo(publicParam(4), tagNET_CTRL_LOWRATEWPAN_REMOVEALL{4});

    struct Case {
        IPDU* request;
        const char* expected;
    } cases[] = {
        {&add, R"({"method":"LowRateWPAN.add","object":4,"params":{"info":{"ID":2,"IDH":1,"Name":"hall","Channel":3,
            "SN":"SN1","Type":"SmartLock","SenseMethod":"DoorMagnetism"}}})"},
        {&modify, R"({"method":"LowRateWPAN.modify","object":4,"params":{"info":{"ID":2,"IDH":1,"User":"usr",
            "Enable":false,"Name":"hall","Mode":"Polling","SN":"SN1","SenseMethod":"DoorMagnetism"}}})"},
        {&unknownType, R"({"method":"LowRateWPAN.add","object":4,"params":{"info":{"ID":2,"IDH":1,"Name":"hall",
            "Channel":3,"SN":"SN1","Type":"","SenseMethod":"DoorMagnetism"}}})"},
        {&remove, R"({"method":"LowRateWPAN.remove","object":4,"params":{"ID":6,"IDH":5,"SN":"SN2"}})"},
        {&power, R"({"method":"LowRateWPAN.setPower","params":{"power":5,"SN":"SN3"}})"},
        {&mode, R"({"method":"LowRateWPAN.setWorkMode","object":4,"params":{"mode":1}})"},
        {&all, R"({"method":"LowRateWPAN.removeAll","object":4,"params":null})"},
    };
    for (const Case& c : cases) EXPECT_TRUE(jqRequestIs(textOf(*c.request), c.expected)) << textOf(*c.request);

    CReqLowRateWPANAdd failed;
    EXPECT_EQ(kUnusable, readPython(failed, "{'params': {}}"));
    CReqSetLowRateWPANPower noResult;
    EXPECT_EQ(0, readPython(noResult, "{'params': {}}"));
}

TEST(LowRateWPANRequests, RecordsAndNoticesFollowTheTables)
{
    struct Case {
        const char* element;
        uint64_t id;
        int type;
    } cases[] = {{"{'IDH': 1, 'ID': 2, 'Type': 'SmartLock'}", 4294967298ull, 7},
                 {"{'ID': 2, 'Type': 'keyboard'}", 0, 0},
                 {"{'IDH': 0, 'ID': 4294967295, 'Type': 'KeyBoard'}", 4294967295ull, 1}};
    for (const Case& c : cases) {
        DuzADE::Json::Value element;
        const std::string json = devsdktest::pythonJson(c.element);
        ASSERT_TRUE(DuzADE::Json::ReadText(json.data(), json.size(), element));
        tagNET_CODEID_INFO info{};
        ParseCodeIDInfo(element, info);
        EXPECT_EQ(c.id, info.nWirelessId) << c.element;
        EXPECT_EQ(c.type, info.emType) << c.element;
    }
    tagNET_CODEID_INFO info{};
    int code = -1;
    CReqLowRateWPANNotify existed(&info, &code);
    EXPECT_EQ(0, readPython(existed, "{'method': 'client.notifyLowRateWPAN', 'params': {'error': 'Existed'}}"));
    EXPECT_EQ(1, code);
    CReqLowRateWPANNotify found(&info, &code);
    EXPECT_EQ(0, readPython(found, "{'method': 'client.notifyLowRateWPAN', 'params': {'info': [{'SN': 'x', "
                                   "'Mode': 'Normal'}]}}"));
    EXPECT_EQ(0, code);
    EXPECT_EQ(1, info.emMode);

    std::vector<tagNET_CODEID_INFO> records;
    CReqLowRateWPANCodeIDList list(0, 5, &records);
    EXPECT_EQ(0, readPython(list, "{'result': True, 'params': {'info': " + listOf("{'Channel': 2}", 8) + "}}"));
    EXPECT_EQ(5u, records.size());
    EXPECT_EQ(8, list.GetTotal());
}

TEST(LowRateWPANRequests, CopiesStopAtTheMembersRealEnd)
{
    using T = tagNET_CTRL_LOWRATEWPAN_REMOVE;
    // The id lies after an alignment gap: a size of 12 reaches the packed
    // sum of the widths but not the id's end.
    struct Case {
        uint32_t size;
        bool id, sn;
    } cases[] = {{12, false, false}, {offsetof(T, szSN), true, false}, {sizeof(T), true, true}};
    for (const Case& c : cases) {
        T from{c.size, 77, "SN"};
        T to{};
        to.dwSize = sizeof to;
        InterfaceParamConvert(&from, &to);
        EXPECT_EQ(c.id ? 77u : 0u, to.nWirelessId) << c.size;
        EXPECT_STREQ(c.sn ? "SN" : "", to.szSN) << c.size;
    }
    tagNET_CODEID_INFO from{12, 99, 1, "", 0, "", 0, 0, 0, ""};
    tagNET_CODEID_INFO to{};
    to.dwSize = sizeof to;
    InterfaceParamConvert(&from, &to);
    EXPECT_EQ(0u, to.nWirelessId);
}
