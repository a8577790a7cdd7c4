// The sub-controller manager's requests: their texts as jq reads them, the
// readers over replies written by python3, and the size-tolerant copies.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>

#include "PeripheralTestSupport.h"
#include "peripheral/AccessControlManagerRequests.h"

using devsdktest::jqRequestIs;
using namespace peripheraltest;

namespace {

tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS addrs(int count)
{
    tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS in{};
    in.dwSize = sizeof in;
    for (int i = 0; i < 64; ++i) in.nDevAddrs[i] = i + 1;
    in.nDevAddrNum = count;
    return in;
}

std::string intList(int from, int count)
{
    std::string out = "[";
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + std::to_string(from + i);
    return out + "]";
}

} // namespace

TEST(AccessControlManagerRequests, TextsFollowTheParamsLists)
{
    tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE add{sizeof add, 5, "Gate A"};
    ReqAccessCTLManagerAddDeivce addRequest;
    addRequest.SetRequestInfo(publicParam(), add);
    ReqAccessCTLManagerModifyDeivce modify;
    modify.SetRequestInfo(publicParam(), add);
    ReqAccessCTLManagerRemoveDeivce remove70, remove0;
    remove70.SetRequestInfo(publicParam(), addrs(70));
    remove0.SetRequestInfo(publicParam(), addrs(0));
    ReqAccessCTLManagerGetInfo info;
    info.SetRequestInfo(publicParam(), addrs(2));
    ReqAccessCTLManagerGetLogState log;
    log.SetRequestInfo(publicParam(), tagNET_IN_GET_LOGSTATUS{8, 9});
    ReqAccessCTLManagerGetABLockRoute getRoute;
    getRoute.SetRequestInfo(publicParam(), tagNET_IN_GET_REPEAT_ENTERROUTE{8, 4294967295u});

    static tagNET_IN_SET_REPEAT_ENTERROUTE repeat{};
    repeat.dwSize = sizeof repeat;
    repeat.nIndex = 3;
    repeat.bFlag = 7;
    repeat.nTimeSections = 2;
    strcpy(repeat.szName, "loop");
    repeat.nPointNum = 3;
    repeat.stuPoints[0].nReaderNum = 2;
    strcpy(repeat.stuPoints[0].szReaderIDs[0], "r1");
    strcpy(repeat.stuPoints[0].szReaderIDs[1], "r2");
    repeat.stuPoints[2].nReaderNum = 1;
    strcpy(repeat.stuPoints[2].szReaderIDs[0], "r9");
    ReqAccessCTLManagerSetRepeatEnterRoute setRepeat;
    setRepeat.SetRequestInfo(publicParam(), repeat);
    static tagNET_IN_SET_REPEAT_ENTERROUTE noPoints{};
    noPoints = repeat;
    noPoints.nPointNum = 0;
    ReqAccessCTLManagerSetRepeatEnterRoute setEmpty;
    setEmpty.SetRequestInfo(publicParam(), noPoints);
    static tagNET_IN_SET_ABLOCK_ROUTE lock{};
    lock.dwSize = sizeof lock;
    lock.nPointNum = 1;
    lock.stuPoints[0].nDoorNum = 200;
    for (int i = 0; i < 128; ++i) lock.stuPoints[0].nDoors[i] = i;
    ReqAccessCTLManagerSetABLockRoute setLock;
    setLock.SetRequestInfo(publicParam(), lock);

    struct Case {
        IPDU* request;
        std::string expected;
    } cases[] = {
        {&addRequest, R"({"method":"accessControlManager.addDevice","params":{"devAddrs":5,"name":"Gate A"}})"},
        {&modify, R"({"method":"accessControlManager.modifyDevice","params":{"devAddr":5,"name":"Gate A"}})"},
        {&remove70, R"({"method":"accessControlManager.removeDevice","params":{"devAddrs":)" + intList(1, 64) + "}}"},
        {&remove0, R"({"method":"accessControlManager.removeDevice","params":null})"},
        {&info, R"({"method":"accessControlManager.getSubControllerInfo","params":{"devAddrs":[1,2]}})"},
        {&log, R"({"method":"accessControlManager.getLogStatus","params":{"devAddrs":9}})"},
        {&getRoute, R"({"method":"accessControlManager.getABLockRoute","params":{"index":4294967295}})"},
        {&setRepeat, R"({"method":"accessControlManager.setRepeatEnterRoute","params":{"index":3,"routeInfo":
            {"TimeSections":2,"Flag":1,"Name":"loop","PointInfo":[{"ReaderID":["r1","r2"]},null,{"ReaderID":["r9"]}]}}})"},
        {&setEmpty, R"({"method":"accessControlManager.setRepeatEnterRoute","params":{"index":3,"routeInfo":
            {"TimeSections":2,"Flag":1,"Name":"loop"}}})"},
        {&setLock, R"({"method":"accessControlManager.setABLockRoute","params":{"index":0,"routeInfo":
            {"TimeSections":0,"Flag":0,"Name":"","PointInfo":[{"Doors":)" + intList(0, 128) + "}]}}}"},
    };
    for (const Case& c : cases) EXPECT_TRUE(jqRequestIs(textOf(*c.request), c.expected)) << textOf(*c.request) << "\n" << c.expected;
}

TEST(AccessControlManagerRequests, ReadersClampWhatTheDeviceSends)
{
    ReqAccessCTLManagerRemoveDeivce remove;
    ASSERT_EQ(0, readPython(remove, "{'result': True, 'params': {'devInfo': " +
                                        listOf("{'DevAddr': 4, 'FaiedCode': 3}", 70) + "}}"));
    EXPECT_EQ(64, remove.m_stuOut.nRetNum);
    EXPECT_EQ(4, remove.m_stuOut.stuResults[63].nDevAddr);
    EXPECT_EQ(3, remove.m_stuOut.stuResults[63].nFailedCode);

    ReqAccessCTLManagerAddDeivce add;
    ASSERT_EQ(0, readPython(add, "{'result': True, 'params': {'FaiedCode': 3}}"));
    EXPECT_EQ(3, add.m_stuOut.nFailedCode);

    ReqAccessCTLManagerGetInfo info;
    ASSERT_TRUE(info.Allocated());
    const std::string door = "{'Door': 2, 'ReaderID': " + listOf("'reader-id-longer-than-thirty-one-characters'", 40) + "}";
    ASSERT_EQ(0, readPython(info, "{'result': True, 'params': {'devInfo': ["
                                  "{'DevAddr': 1, 'Name': 'n', 'AccessProperty': 'bidirect', 'VerSion': 'v2',"
                                  " 'DoorToReadID': [" + door + "]},"
                                  "{'AccessProperty': 'Bidirect'}, {'AccessProperty': 'unidirect'}]}}"));
    const tagNET_OUT_GET_SUB_CONTROLLER_INFO& out = *info.m_pstuOut;
    EXPECT_EQ(3, out.nRetNum);
    EXPECT_EQ(1, out.stuInfos[0].emAccessProperty);
    EXPECT_EQ(0, out.stuInfos[1].emAccessProperty);
    EXPECT_EQ(2, out.stuInfos[2].emAccessProperty);
    EXPECT_STREQ("v2", out.stuInfos[0].szVersion);
    EXPECT_EQ(1, out.stuInfos[0].nDoorNum);
    EXPECT_EQ(32, out.stuInfos[0].stuDoors[0].nReaderNum);
    EXPECT_EQ(31u, strlen(out.stuInfos[0].stuDoors[0].szReaderIDs[31]));

    ReqAccessCTLManagerGetABLockRoute lock;
    ASSERT_EQ(0, readPython(lock, "{'result': True, 'params': {'routeInfo': {'TimeSections': 5, 'Name': 'ab',"
                                  " 'Flag': True, 'PointInfo': [{'Doors': " + listOf("6", 100) + "}]}}}"));
    EXPECT_EQ(1, lock.m_stuOut.nPointNum);
    EXPECT_EQ(32, lock.m_stuOut.stuPoints[0].nDoorNum);
    EXPECT_EQ(1, lock.m_stuOut.bFlag);
    EXPECT_EQ(5, lock.m_stuOut.nTimeSections);

    ReqAccessCTLManagerGetLogState logTrue, logFalse;
    EXPECT_EQ(0, readPython(logTrue, "{'result': True}"));
    EXPECT_EQ(1, logTrue.m_stuOut.bLogStatus);
    EXPECT_NE(0, readPython(logFalse, "{'result': False, 'error': {'code': 268959743}}"));
    EXPECT_EQ(0, logFalse.m_stuOut.bLogStatus);

    ReqAccessCTLManagerSyncTime sync;
    ASSERT_EQ(0, readPython(sync, "{'result': True, 'params': {'errorDevAddrs': [7, 8]}}"));
    EXPECT_EQ(2, sync.m_stuOut.nErrorDevAddrNum);
    EXPECT_EQ(8, sync.m_stuOut.nErrorDevAddrs[1]);
}

// A field is copied only when both sizes reach its real end, so a caller
// whose size stops inside a field gets none of it.
TEST(AccessControlManagerRequests, CopiesStopAtTheFieldBoundaryBothSizesReach)
{
    using T = tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE;
    const uint32_t nameEnd = offsetof(T, szName) + sizeof(T::szName);
    struct Case {
        uint32_t fromSize, toSize;
        bool addr, name;
    } cases[] = {
        {0, sizeof(T), false, false},          {sizeof(T), 0, false, false},
        {7, sizeof(T), false, false},          {8, sizeof(T), true, false},
        {nameEnd - 1, sizeof(T), true, false}, {sizeof(T), nameEnd - 1, true, false},
        {nameEnd, nameEnd, true, true},
    };
    for (const Case& c : cases) {
        T from{c.fromSize, 5, "Gate"};
        T to{};
        to.dwSize = c.toSize;
        InterfaceParamConvert(&from, &to);
        EXPECT_EQ(c.addr ? 5 : 0, to.nDevAddr) << c.fromSize << "/" << c.toSize;
        EXPECT_STREQ(c.name ? "Gate" : "", to.szName) << c.fromSize << "/" << c.toSize;
    }
    T full{sizeof(T), 1, ""};
    memset(full.szName, 'x', sizeof full.szName);
    T to{sizeof(T), 0, ""};
    InterfaceParamConvert(&full, &to);
    EXPECT_EQ(127u, strlen(to.szName));
    EXPECT_FALSE(InterfaceParamConvert(static_cast<const T*>(nullptr), &to));
}
