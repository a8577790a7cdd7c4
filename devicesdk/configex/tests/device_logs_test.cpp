// The device log over the search channel of a device logged in to the
// stand-in: binary records paged by number, text records with their packed
// times, the GPS log's raw bytes, and devices whose log service takes over.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "LogReplies.h"
#include "ManagerTestSupport.h"
#include "configex/DevConfigEx.h"

using cfgextest::logReply;

namespace {

const int kLogWait = 10000;

// `count` 16-byte records, each numbered in its bytes 6-7, of log type 3.
std::string binaryRecords(int count)
{
    std::string records;
    for (int i = 0; i < count; ++i) {
        std::string record(16, '\0');
        // The binary test reads byte 4 back as nLogType and byte 6 as szContext[6]. Numbering
        // starts at 0 in every reply, so a record's number is also its position.
        record[4] = 3;
        record[6] = static_cast<char>(i);
        records += record;
    }
    return records;
}

struct DeviceLog : ::testing::Test {
    explicit DeviceLog(const std::string& functions = "FTP:1:Record,Snap") : logged(functions) {}
    // Reads packets until a log query comes, answering function list requests on the way and
    // dropping other kinds. An empty packet also ends the loop, so callers have to check for it
    // before they look inside.
    std::string nextLogQuery()
    {
        for (;;) {
            std::string packet = logged.fake.readPacket(kLogWait);
            // The device's function list tells which log form it speaks.
            if (logged.fake.answerFunctionList(packet)) continue;
            // The cast matters where char is signed: 0xA2 would then read as -94 and never equal
            // the literal.
            if (packet.empty() || static_cast<unsigned char>(packet[0]) == 0xA2) return packet;
        }
    }
    // Covers the whole of 2016. Members not set here stay zero, among them channelid, which the
    // text test fills in itself.
    _QUERY_DEVICE_LOG_PARAM query(int start, int end, int form = 0)
    {
        _QUERY_DEVICE_LOG_PARAM param{};
        param.emLogType = 2;
        param.stuStartTime = {2016, 1, 1, 0, 0, 0};
        param.stuEndTime = {2016, 12, 31, 23, 59, 59};
        param.nStartNum = start;
        param.nEndNum = end;
        param.nLogStuType = static_cast<uint8_t>(form);
        return param;
    }
    // The login handle is the device's address as a number, so a long has to be as wide as a
    // pointer.
    long login() const { return reinterpret_cast<long>(logged.device); }
    // Must stay declared before config, which is built on its manager: members are constructed in
    // this order and destroyed in the reverse one.
    mgrtest::LoggedIn logged;
    CDevConfigEx config{&logged.manager};
};

// The Log item added to the function list switches the same query to the text form, with a
// readable condition in the request and "Key:value" members in the reply.
struct TextDeviceLog : DeviceLog {
    TextDeviceLog() : DeviceLog("FTP:1:Record,Snap&&Log:1:PageForPageLog") {}
};

} // namespace

TEST_F(DeviceLog, BinaryRecordsFromTheStartNumberUpToTheEndNumber)
{
    ASSERT_NE(nullptr, logged.device);
    // With 48 records served, numbered 0 to 47, asking for 10 up to 20 gives 10 to 19: the end
    // number itself is left out. With 10 served the numbers stop at 9, so nothing is left from 10
    // on. With 3 served all three come, though up to 100 were asked for.
    struct Case {
        int start, end, served, entries;
    } cases[] = {{10, 20, 48, 10}, {10, 20, 10, 0}, {0, 100, 3, 3}};
    for (const Case& c : cases) {
        std::vector<QX_DEVLOG_ENTRY> entries(40);
        // Starts at -1 so that the count of 0 expected in the second case must have been written
        // by the call.
        int count = -1;
        _QUERY_DEVICE_LOG_PARAM param = query(c.start, c.end);
        // The query waits for its reply, so it runs on a second thread while this one plays the
        // device. The results may be read only after get(). If an assertion leaves early, the
        // future's destructor still waits for the query, so the locals it refers to outlive it.
        auto read = std::async(std::launch::async, [&] {
            return config.QueryDeviceLog(login(), &param, reinterpret_cast<char*>(entries.data()),
                                         static_cast<int>(entries.size() * sizeof entries[0]), &count, kLogWait);
        });
        ASSERT_FALSE(nextLogQuery().empty());
        const std::string records = binaryRecords(c.served);
        logged.fake.sendBytes(logReply(0, 0, records, static_cast<uint32_t>(records.size())));
        // This call gives 1 for success, even when no entry is left, whereas QueryGPSLog gives 0.
        EXPECT_EQ(1, read.get()) << c.served;
        ASSERT_EQ(c.entries, count) << c.served;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(c.start + i, entries[static_cast<size_t>(i)].szContext[6]);
            EXPECT_EQ(3, entries[static_cast<size_t>(i)].nLogType);
            EXPECT_EQ(1, entries[static_cast<size_t>(i)].bySource);
        }
    }
}

TEST_F(TextDeviceLog, TextRecordsWithTheirPackedTimes)
{
    ASSERT_NE(nullptr, logged.device);
    std::vector<QX_DEVLOG_ENTRY> entries(4);
    int count = -1;
    _QUERY_DEVICE_LOG_PARAM param = query(0, 9);
    param.channelid = 3;
    auto read = std::async(std::launch::async, [&] {
        return config.QueryDeviceLog(login(), &param, reinterpret_cast<char*>(entries.data()),
                                     static_cast<int>(entries.size() * sizeof entries[0]), &count, kLogWait);
    });
    const std::string request = nextLogQuery();
    // The condition text follows a 32-byte header. The size is checked first because substr throws
    // when it starts past the end.
    ASSERT_GT(request.size(), 32u);
    const std::string condition = request.substr(32);
    EXPECT_NE(std::string::npos, condition.find("Type:2\r\nUsername:\r\nStartTime:2016/1/1/0/0/0\r\n")) << condition;
    EXPECT_NE(std::string::npos, condition.find("EdRecordNum:9\r\nChannel:3\r\n")) << condition;
    // Records are parted by a bar and members by line ends. The second record has an over-long
    // name and a time without its clock part; those two members are left empty, yet the record
    // still counts.
    logged.fake.sendBytes(logReply(1, 2,
                                   "Type:3\r\nUsername:admin\r\nTime:2016/5/4/10/20/30\r\nContext:logged in|"
                                   "Type:4\r\nUsername:abcdefghijklmnop\r\nTime:2016/5/4\r\nContext:x"));
    EXPECT_EQ(1, read.get());
    ASSERT_EQ(2, count);
    EXPECT_EQ(3, entries[0].nLogType);
    EXPECT_STREQ("admin", entries[0].szOperator);
    EXPECT_STREQ("logged in", entries[0].szContext);
    const _QXDEVTIME& time = entries[0].stuOperateTime;
    // The packed year counts from 2000, so 2016 reads as 16.
    EXPECT_EQ((std::vector<unsigned>{16, 5, 4, 10, 20, 30}),
              (std::vector<unsigned>{time.year, time.month, time.day, time.hour, time.minute, time.second}));
    EXPECT_STREQ("", entries[1].szOperator); // 16 characters: too long
    EXPECT_EQ(0u, entries[1].stuOperateTime.day); // not six parts
}

TEST_F(DeviceLog, GpsLogBytesAndTheMoreRecordsFlagOfGpsRepliesOnly)
{
    ASSERT_NE(nullptr, logged.device);
    _QUERY_GPS_LOG_PARAM param{{2016, 5, 4, 0, 0, 0}, {2016, 5, 5, 0, 0, 0}, 7};
    struct Case {
        unsigned char form;
        int result;
        int more;
    } cases[] = {{2, 0, 1}, {0, -1, 0}}; // a binary-form reply passes a number, never read through
    for (const Case& c : cases) {
        char buffer[256] = {};
        // Both start at -1, so the 0 expected in more for the refused reply shows that the call
        // writes the flag even when it fails.
        int length = -1, more = -1;
        auto read = std::async(std::launch::async, [&] {
            return config.QueryGPSLog(login(), &param, buffer, sizeof buffer, &length, &more, kLogWait);
        });
        const std::string request = nextLogQuery();
        ASSERT_EQ(32u + 32u, request.size());
        // The 7 given as the third member of param lies at byte 8 of the body, behind the two
        // times.
        EXPECT_EQ(7, request[32 + 8]);
        logged.fake.sendBytes(logReply(c.form, 3, "gps fixes", 9, 1));
        EXPECT_EQ(c.result, read.get());
        EXPECT_EQ(c.more, more);
        if (c.result == 0) {
            EXPECT_EQ(9, length);
            EXPECT_STREQ("gps fixes", buffer);
        }
    }
}

TEST(DeviceLogService, ADeviceOfferingTheLogServiceIsReadThroughIt)
{
    mgrtest::DeviceDouble device;
    // Its ability record says it offers the log service; any search channel
    // it were asked to open would fail with 0x90000002.
    device.get_info = [](afk_device_s*, int code, void* data) -> int64_t {
        // Only code 59 gets data, and only when a place for it was passed; other codes report
        // success and leave their output alone.
        if (code == 59 && data) static_cast<unsigned char*>(data)[252] = 1;
        return 0;
    };
    devsdktest::CoreManager manager;
    manager.AddDevice(&device);
    CDevConfigEx config{&manager};
    _QUERY_DEVICE_LOG_PARAM param{};
    // The start number is 0, so 0 to 9 makes ten entries: the end number counts here, unlike in
    // the binary search. The array does hold ten, and only the size passed to the first call
    // claims room for nine.
    param.nEndNum = 9;
    std::vector<QX_DEVLOG_DETAIL_ENTRY> entries(10);
    int count = 0;
    EXPECT_EQ(static_cast<int>(0x80000007),
              config.QueryDeviceLog(reinterpret_cast<long>(&device), &param, reinterpret_cast<char*>(entries.data()),
                                    static_cast<int>(9 * sizeof entries[0]), &count, 1000));
    // With room for all ten, the search needs the service's instance.
    EXPECT_EQ(static_cast<int>(0x80000181),
              config.QueryDeviceLog(reinterpret_cast<long>(&device), &param, reinterpret_cast<char*>(entries.data()),
                                    static_cast<int>(10 * sizeof entries[0]), &count, 1000));
}

TEST(DeviceLogService, SearchHandlesAreOnlyThoseRegistered)
{
    mgrtest::DeviceDouble device;
    devsdktest::CoreManager manager;
    CDevConfigEx config{&manager};
    // No search was started, so the record is put into the list by hand. Its address is the
    // handle, and StopQueryLog takes over its release, so nothing here deletes it.
    auto* search = new st_QueryLog_Info{&device, 5, 0};
    config.m_logSearches.items.push_back(search);
    const long handle = reinterpret_cast<long>(search);
    EXPECT_EQ(reinterpret_cast<long>(&device), config.GetLoginHandleByLogID(handle));
    EXPECT_EQ(0, config.GetLoginHandleByLogID(handle + 8));

    tagNET_LOG_INFO entries[2] = {};
    tagNET_IN_QUERYNEXTLOG in{sizeof in, 2};
    tagNET_OUT_QUERYNEXTLOG out{sizeof out, 2, entries, 0};
    EXPECT_EQ(0, config.QueryNextLog(handle, &in, &out, 100)); // entries without their sizes
    EXPECT_EQ(0x800001a7u, manager.GetLastError());
    // An entry and the message nested in it each have a size member. Both are set so that the
    // unknown handle is the one reason left for the next refusal.
    for (tagNET_LOG_INFO& entry : entries) {
        entry.dwSize = sizeof entry;
        entry.stuLogMsg.dwSize = sizeof entry.stuLogMsg;
    }
    EXPECT_EQ(0, config.QueryNextLog(handle + 8, &in, &out, 100));
    EXPECT_EQ(0x80000004u, manager.GetLastError());

    // The stop releases the search whatever the device said; a second finds none.
    EXPECT_EQ(0, config.StopQueryLog(handle));
    EXPECT_TRUE(config.m_logSearches.items.empty());
    EXPECT_EQ(0, config.StopQueryLog(handle));
    EXPECT_EQ(0x80000004u, manager.GetLastError());
}
