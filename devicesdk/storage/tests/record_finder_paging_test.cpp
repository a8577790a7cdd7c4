// Counting and paging a record-set search: the stand-in device serves the
// finder's replies, the pages are parsed by record type and moved into the
// caller's array, and whatever does not fit is dropped.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "storage/BurnSessionRequests.h"
#include "storage/ReqFindNextDBRecord.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kWait;
const unsigned int kFinder = 77;

std::string caseRecords(int count)
{
    std::string records;
    for (int i = 0; i < count; ++i)
        records += (i ? "," : "") + std::string("{\"Channel\":") + std::to_string(i) +
                   ",\"StartTime\":\"2024-03-05 10:20:30\",\"TitleInfo\":{\"name\":\"case " + std::to_string(i) +
                   "\"}}";
    return records;
}

std::string page(const std::string& found, const std::string& records)
{
    return "{\"result\":true,\"params\":{\"found\":" + found + ",\"records\":" + records + "}}";
}

int parseInto(CReqFindNextDBRecord& request, const std::string& reply)
{
    return request.Deserialize(reply.c_str(), static_cast<int>(reply.size()));
}

// The page moved into `capacity` full-size entries.
std::vector<tagNET_BURN_CASE_INFO> moved(CReqFindNextDBRecord& request, int capacity, int* returned)
{
    std::vector<tagNET_BURN_CASE_INFO> entries(capacity > 0 ? capacity : 1);
    for (auto& entry : entries) {
        memset(&entry, 0, sizeof entry);
        entry.dwSize = sizeof entry;
    }
    _NET_OUT_FIND_NEXT_RECORD_PARAM out{sizeof out, entries.data(), capacity, -1};
    request.GetRecordList(out);
    *returned = out.nRetRecordNum;
    return entries;
}

struct Finder : ::testing::Test {
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device{fake};
    afk_device_s* login = nullptr;

    void SetUp() override
    {
        login = mgrtest::loginOverFake(g_Manager, fake);
        device.offer({"RecordFinder.getQuerySize", "RecordFinder.doFind"});
    }
    void TearDown() override { g_Manager.Uninit(); }

    tagReqPublicParam publicParam() { return GetReqPublicParam(reinterpret_cast<long>(login), kFinder, 43); }
};

} // namespace

TEST_F(Finder, TenFoundIntoRoomForFour)
{
    device.answerJson("RecordFinder.getQuerySize", "{\"result\":true,\"params\":{\"count\":10}}");
    device.answerJson("RecordFinder.doFind", page("10", "[" + caseRecords(10) + "]"));
    device.start();

    CReqFindDBRecordCounts count;
    count.SetRequestInfo(publicParam());
    ASSERT_EQ(0, g_Manager.JsonRpcCall(login, &count, kWait, nullptr, 0, nullptr, 0));
    EXPECT_EQ(10, count.GetRecordCount());

    CReqFindNextDBRecord next;
    next.SetRequestInfo(publicParam(), 10, EM_RECORD_BURN_CASE);
    ASSERT_EQ(0, g_Manager.JsonRpcCall(login, &next, kWait, nullptr, 0, nullptr, 0));
    EXPECT_EQ(10u, next.RecordCount());
    int returned = 0;
    const auto entries = moved(next, 4, &returned);
    EXPECT_EQ(4, returned);
    EXPECT_EQ(0u, next.RecordCount()); // the six beyond the array are gone
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(i, entries[i].nChannel);
        EXPECT_EQ("case " + std::to_string(i), entries[i].szName);
        EXPECT_EQ(2024u, entries[i].stuStartTime.dwYear);
    }

    const auto sent = device.sentOf("RecordFinder.doFind");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(sent[0].first),
                                        R"({"method":"RecordFinder.doFind","object":77,"params":{"count":10}})"));
    const auto counted = device.sentOf("RecordFinder.getQuerySize");
    ASSERT_EQ(1u, counted.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(counted[0].first),
                                        R"({"method":"RecordFinder.getQuerySize","object":77,"params":null})"));
}

TEST_F(Finder, GpsAndQrCodePagesAreSkipped)
{
    device.answerJson("RecordFinder.doFind", page("2", "[{\"RecNo\":1},{\"RecNo\":2}]"));
    device.start();
    for (_EM_NET_RECORD_TYPE type : {EM_RECORD_GPS_LOCATION, EM_RECORD_ACCESS_QR_CODE}) {
        CReqFindNextDBRecord next;
        next.SetRequestInfo(publicParam(), 2, type);
        ASSERT_EQ(0, g_Manager.JsonRpcCall(login, &next, kWait, nullptr, 0, nullptr, 0)) << type;
        int returned = -1;
        moved(next, 4, &returned);
        EXPECT_EQ(0, returned) << type;
    }
}

TEST_F(Finder, TheEndOfTheSearchAndAFailedCount)
{
    device.answerJson("RecordFinder.getQuerySize", "{\"result\":false,\"error\":{\"code\":268959743}}");
    device.answerJson("RecordFinder.doFind", page("0", "[]"));
    device.start();
    CReqFindDBRecordCounts count;
    count.SetRequestInfo(publicParam());
    EXPECT_GT(0, g_Manager.JsonRpcCall(login, &count, kWait, nullptr, 0, nullptr, 0));
    EXPECT_EQ(0, count.GetRecordCount());
    CReqFindNextDBRecord next;
    next.SetRequestInfo(publicParam(), 4, EM_RECORD_BURN_CASE);
    EXPECT_EQ(static_cast<int>(0x80000015), g_Manager.JsonRpcCall(login, &next, kWait, nullptr, 0, nullptr, 0));
}

TEST(FinderPage, FoundStaysInsideTheRecords)
{
    const struct {
        const char* name;
        std::string reply;
        int result;
        size_t kept;
    } cases[] = {
        {"found 3, two records", page("3", "[" + caseRecords(2) + "]"), 0, 2},
        {"found 2, three records", page("2", "[" + caseRecords(3) + "]"), 0, 2},
        {"negative found", page("-1", "[" + caseRecords(3) + "]"), 0, 3},
        {"oversized found", page("2000000000", "[" + caseRecords(1) + "]"), 0, 1},
        {"records not an array", page("5", "{\"a\":1}"), 0, 0},
        {"a null record is not kept", page("3", "[null," + caseRecords(1) + ",null]"), 0, 1},
        {"found 0", page("0", "[" + caseRecords(1) + "]"), static_cast<int>(0x80000015), 0},
        {"no records", "{\"result\":true,\"params\":{\"found\":2}}", static_cast<int>(0x80000015), 0},
        {"result missing", "{\"params\":{\"found\":2,\"records\":[{}]}}", static_cast<int>(0x80000015), 0},
    };
    for (const auto& c : cases) {
        CReqFindNextDBRecord next;
        next.SetRequestInfo({1, 2, 3}, 5, EM_RECORD_BURN_CASE);
        EXPECT_EQ(c.result, parseInto(next, c.reply)) << c.name;
        EXPECT_EQ(c.kept, next.RecordCount()) << c.name;
    }
}

TEST(FinderPage, OlderEntriesStepByTheFirstEntrysSize)
{
    CReqFindNextDBRecord next;
    next.SetRequestInfo({1, 2, 3}, 3, EM_RECORD_BURN_CASE);
    ASSERT_EQ(0, parseInto(next, page("3", "[" + caseRecords(3) + "]")));
    // An older record that ends inside the place, at an odd step.
    const uint32_t older = offsetof(tagNET_BURN_CASE_INFO, szPlace) + 5;
    std::vector<unsigned char> array(3 * older + 16, 0xEE);
    for (int i = 0; i < 3; ++i) memcpy(&array[i * older], &older, sizeof older);
    _NET_OUT_FIND_NEXT_RECORD_PARAM out{sizeof out, array.data(), 3, 0};
    next.GetRecordList(out);
    EXPECT_EQ(3, out.nRetRecordNum);
    for (int i = 0; i < 3; ++i) {
        tagNET_BURN_CASE_INFO entry;
        memset(&entry, 0, sizeof entry);
        memcpy(&entry, &array[i * older], older);
        EXPECT_EQ(i, entry.nChannel);
        EXPECT_EQ("case " + std::to_string(i), entry.szName);
        EXPECT_EQ(0xEE, static_cast<unsigned char>(entry.szPlace[0])); // a member it does not hold whole
    }
    EXPECT_EQ(0xEE, array[3 * older]); // nothing written past the last entry
}

TEST(FinderPage, NoArrayOrNoRoom)
{
    for (int capacity : {0, -2}) {
        CReqFindNextDBRecord next;
        next.SetRequestInfo({1, 2, 3}, 2, EM_RECORD_BURN_CASE);
        ASSERT_EQ(0, parseInto(next, page("2", "[" + caseRecords(2) + "]")));
        int returned = -1;
        moved(next, capacity, &returned);
        EXPECT_EQ(0, returned);
        EXPECT_EQ(2u, next.RecordCount());
    }
    CReqFindNextDBRecord next;
    next.SetRequestInfo({1, 2, 3}, 2, EM_RECORD_BURN_CASE);
    ASSERT_EQ(0, parseInto(next, page("2", "[" + caseRecords(2) + "]")));
    _NET_OUT_FIND_NEXT_RECORD_PARAM out{sizeof out, nullptr, 4, 9};
    next.GetRecordList(out);
    EXPECT_EQ(0, out.nRetRecordNum);
    EXPECT_EQ(2u, next.RecordCount()); // kept until the request goes
}
