// Record marks against the stand-in device: what each call sends and what
// the mark information reply fills in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FakeDeviceRecords.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "media/record/FileOPerate.h"
#include "media/record/RecordMarks.h"

namespace {

using devsdktest::jqTrue;

// The exported functions reach the protocol manager through the process's
// manager, so these tests log that one in.
struct Marks {
    // Takes the methods the device is to offer, so a test can leave one out. The method list and
    // the canned replies are in place before start(), and all three methods have a reply whether
    // or not they are offered.
    explicit Marks(const std::vector<std::string>& offered)
    {
        device = mgrtest::loginOverFake(g_Manager, fake);
        script.offer(offered);
        script.answerJson("storage.markFile", R"({"result":true,"params":null})");
        script.answerJson("StorageFunc.markFile", R"({"result":true,"params":null})");
        script.answerJson("StorageFunc.getMarkInfo", R"({"result":true,"params":{"Info":{"TotalSpace":4000,"MarkSpace":250}}})");
        script.start();
    }
    // Uninit runs in the destructor's body, before any member is destroyed, so the manager is shut
    // down while the fake device it logged in to still exists. It also leaves the process-wide
    // manager free for the next test's login.
    ~Marks() { g_Manager.Uninit(); }
    // The calls take the login as a long, so the device pointer is passed through a cast. This
    // needs a long at least as wide as a pointer.
    long login() const { return reinterpret_cast<long>(device); }
    // The JSON requests that are not method-list questions.
    std::vector<std::string> sent() const
    {
        // Returns a copy in the order sent, so back() is the latest call. A request is dropped if
        // listMethod occurs anywhere in its text.
        std::vector<std::string> calls;
        for (const std::string& json : script.jsonRequests())
            if (json.find("listMethod") == std::string::npos) calls.push_back(json);
        return calls;
    }

    // The order of the members matters: script binds a reference to fake, so fake must be built
    // before it and destroyed after it.
    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    devsdktest::ScriptedDevice script{fake};
    CFileOPerate files{&g_Manager};
};

const std::vector<std::string> kAllMarkMethods = {"storage.markFile", "StorageFunc.markFile", "StorageFunc.getMarkInfo"};

tagNET_IN_SET_MARK_FILE markIn()
{
    // The braces zero every field, so a test sets only what it needs. With bByName left at 0 the
    // request marks by time.
    tagNET_IN_SET_MARK_FILE in{};
    in.dwSize = sizeof in;
    return in;
}

// Runs the three kinds of call over one login. After each one the latest request is checked, so a
// call that sent nothing would be caught by the previous call's method or parameters.
TEST(RecordMarks, ByNameByTimeAndInformationReachTheDevice)
{
    Marks m(kAllMarkMethods);
    ASSERT_NE(nullptr, m.device);
    tagNET_OUT_SET_MARK_FILE out{sizeof out};

    // The first row has no name and gets one built from disk and cluster. 0x2B is 0010 1011 in
    // binary: the upper five bits give 5, the lower three give 3, and with cluster 7 the name is
    // QXFS5-3-7. The second row's name goes out as it stands. Flag 1 is sent as true and flag 2 as
    // false.
    struct ByName {
        int nameType;
        const char* name;
        int disk, cluster;
        uint8_t flag;
        const char* filter;
    } names[] = {
        {1, "", 0x2B, 7, 1, R"(.params == {"fileName":"QXFS5-3-7","flag":true})"},
        {0, "/mnt/sd/2026-12-17/001/08.00.00-08.01.00.dav", 0, 0, 2,
         R"(.params == {"fileName":"/mnt/sd/2026-12-17/001/08.00.00-08.01.00.dav","flag":false})"},
    };
    for (const ByName& c : names) {
        tagNET_IN_SET_MARK_FILE in = markIn();
        in.bByName = 1;
        in.nNameType = c.nameType;
        strcpy(in.szFileName, c.name);
        in.nDiskNo = c.disk;
        in.nClusterNo = c.cluster;
        in.byFlag = c.flag;
        EXPECT_EQ(0, m.files.SetMarkFile(m.login(), &in, &out, 3000));
        const auto calls = m.sent();
        ASSERT_FALSE(calls.empty());
        EXPECT_TRUE(jqTrue(calls.back(), R"(.method == "storage.markFile")")) << calls.back();
        EXPECT_TRUE(jqTrue(calls.back(), c.filter)) << calls.back();
    }

    // A fresh input with bByName still 0, so channel and times select the recordings and the
    // request goes to StorageFunc.markFile instead. The single channel is sent as a list, [3].
    tagNET_IN_SET_MARK_FILE in = markIn();
    in.nChannel = 3;
    in.stuStartTime = NET_TIME{2026, 12, 17, 8, 0, 0};
    in.stuEndTime = NET_TIME{2026, 12, 17, 9, 30, 5};
    in.byFlag = 1;
    EXPECT_EQ(0, m.files.SetMarkFile(m.login(), &in, &out, 3000));
    EXPECT_TRUE(jqTrue(m.sent().back(), R"(.method == "StorageFunc.markFile" and .params.condition ==
        {"StartTime":"2026-12-17 08:00:00","EndTime":"2026-12-17 09:30:05","Flag":true,"Channel":[3]})"))
        << m.sent().back();

    // Here the 1 after the size is the channel and the closing 0 the flag, which arrive as Channel
    // [1] and Flag false.
    tagNET_IN_SET_MARK_FILE_BY_TIME byTime{sizeof byTime, 1, {2026, 12, 1, 0, 0, 0, 0, 0, 0},
                                          {2026, 12, 2, 0, 0, 0, 0, 0, 0}, 0};
    tagNET_OUT_SET_MARK_FILE_BY_TIME byTimeOut{sizeof byTimeOut};
    EXPECT_EQ(0, m.files.SetMarkFileByTime(m.login(), &byTime, &byTimeOut, 3000));
    EXPECT_TRUE(jqTrue(m.sent().back(), R"(.params.condition.Flag == false and .params.condition.Channel == [1])"))
        << m.sent().back();

    tagNET_IN_GET_MARK_INFO infoIn{sizeof infoIn};
    // Both totals start at 0, so the 4000 and 250 checked below can only come from the scripted
    // reply.
    tagNET_OUT_GET_MARK_INFO info{sizeof info, 0, 0};
    EXPECT_EQ(0, m.files.GetMarkInfo(m.login(), &infoIn, &info, 3000));
    EXPECT_EQ(4000, info.nTotalSpace);
    EXPECT_EQ(250, info.nMarkSpace);
    EXPECT_TRUE(jqTrue(m.sent().back(), R"(.method == "StorageFunc.getMarkInfo" and .params == null)"));
}

// Each bad argument must be refused before a request goes out. The last call has good arguments
// but asks for a method the device does not offer, and gets 0x8000004F instead of 0x80000007.
TEST(RecordMarks, RefusalsSendNothing)
{
    Marks m({"storage.markFile"});
    ASSERT_NE(nullptr, m.device);
    tagNET_OUT_SET_MARK_FILE out{sizeof out};
    // nNameType stays 0 here, so no name is built from disk and cluster and the empty name is an
    // error.
    tagNET_IN_SET_MARK_FILE emptyName = markIn();
    emptyName.bByName = 1;
    tagNET_IN_SET_MARK_FILE unsized = markIn();
    unsized.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), m.files.SetMarkFile(m.login(), &emptyName, &out, 3000));
    EXPECT_EQ(static_cast<int>(0x80000007), m.files.SetMarkFile(m.login(), &unsized, &out, 3000));
    EXPECT_EQ(static_cast<int>(0x80000007), m.files.SetMarkFile(m.login(), nullptr, &out, 3000));
    EXPECT_EQ(static_cast<int>(0x80000007), m.files.SetMarkFileByName(m.login(), &emptyName, nullptr, 3000));
    EXPECT_EQ(static_cast<int>(0x80000007), m.files.GetMarkInfo(m.login(), nullptr, nullptr, 3000));
    EXPECT_TRUE(m.sent().empty());
    tagNET_IN_GET_MARK_INFO infoIn{sizeof infoIn};
    tagNET_OUT_GET_MARK_INFO info{sizeof info, 0, 0};
    EXPECT_EQ(static_cast<int>(0x8000004F), m.files.GetMarkInfo(m.login(), &infoIn, &info, 3000));
    EXPECT_TRUE(m.sent().empty());
}

// Bits are counted from 1 and both ends belong to the range. In 0x2B, binary 0010 1011, bits 4 to
// 8 are 00101, which is 5, and bits 1 to 3 are 011, which is 3. A reversed range, a low end of 0
// and a high end of 9 are refused.
TEST(RecordMarks, SpecialBits)
{
    struct Case {
        uint8_t value;
        int low, high;
        bool ok;
        uint8_t result;
    } cases[] = {{0x2B, 4, 8, true, 5}, {0x2B, 1, 3, true, 3}, {0xFF, 1, 8, true, 0xFF}, {0x2B, 4, 2, false, 0xEE},
                 {0x2B, 0, 3, false, 0xEE}, {0x2B, 2, 9, false, 0xEE}};
    for (const Case& c : cases) {
        // 0xEE is none of the values a good case yields, so finding it again shows that a refused
        // range left the output untouched.
        uint8_t result = 0xEE;
        EXPECT_EQ(c.ok, GetSpecialBitsValue(c.value, c.low, c.high, &result));
        EXPECT_EQ(c.result, result);
    }
}

} // namespace
