// The asynchronous login against the stand-in device, one step per call as
// the manager's asynchronous-login thread makes them.
#include <gtest/gtest.h>

#include <thread>

#include "DeviceTestSupport.h"
#include "FakeTickSource.h"
#include "qxdvr/qxdvr.h"

using devsdktest::at;
using devsdktest::Engine;
using devsdktest::FakeDevice;
using devsdktest::makePacket;

namespace {

// Steps the task until it ends; its last answer.
int runTask(afk_device_s* device)
{
    for (int i = 0; i < 4000; ++i) {
        const int answer = device->set_info(device, 53, nullptr);
        if (answer != -1) return answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

} // namespace

TEST(DvrLoginTask, OlderDeviceGetsItsSubLinksAndQueries)
{
    devsdktest::ConnectorTable t;
    Engine engine;
    FakeDevice fake;
    int error = 0;
    afk_device_s* device = t.table->_start_connect_qxdvr(engine.handle, "127.0.0.1", fake.port(), "admin", "secret",
                                                         0, nullptr, nullptr, nullptr, nullptr, &error, 1, 0, 3000,
                                                         65536, 60000, 5000, 0);
    ASSERT_NE(nullptr, device);
    std::vector<int> subLinkIds;
    std::thread script([&] {
        ASSERT_TRUE(fake.acceptClient());
        ASSERT_EQ(0xA0, at(fake.readPacket(), 0));
        // Version 5, two channels, session 0x0B0C.
        fake.sendBytes(makePacket(0xB0, "", {{3, 0x50}, {10, 2}, {12, 5}, {16, 0x0C}, {17, 0x0B}}));
        for (int i = 0; i < 3; ++i) {
            const int extra = fake.acceptExtra();
            ASSERT_NE(-1, extra);
            const std::string header = fake.readPacketOn(extra);
            subLinkIds.push_back(at(header, 13) - 1);
            EXPECT_EQ(i == 2 ? 2 : 1, at(header, 12));
        }
        std::string answer = makePacket(0xB4, std::string(32, '\0'), {{8, 1}});
        answer[36] = 5;
        answer[37] = 3;
        EXPECT_EQ(1, at(fake.readPacket(), 8));
        fake.sendBytes(answer);
        EXPECT_EQ(7, at(fake.readPacket(), 8));
        fake.sendBytes(makePacket(0xB4, "DVR-X", {{8, 7}}));
        EXPECT_EQ(2, at(fake.readPacket(), 8));
        std::string records(144 + 48, '\0');
        records[0] = 1;
        fake.sendBytes(makePacket(0xB4, records, {{8, 2}}));
    });
    EXPECT_EQ(1, runTask(device));
    script.join();
    afk_login_task_result result{};
    device->get_info(device, 55, &result);
    EXPECT_EQ(1, result.bSucceeded);
    EXPECT_EQ(5, result.nProtocolVersion);
    EXPECT_EQ(6, result.devInfo[0]);
    EXPECT_EQ(2, result.devInfo[1]);
    EXPECT_EQ(5, result.devInfo[2]);
    EXPECT_EQ(3, result.devInfo[3]);
    EXPECT_STREQ("DVR-X", result.szQuery7);
    EXPECT_EQ(1, result.nRecordCount);
    EXPECT_EQ(std::vector<int>({0, 1, 2}), subLinkIds);
    int session = 0;
    device->get_info(device, 5, &session);
    EXPECT_EQ(0x0B0C, session);
    device->close(device);
    device->dev_decref(device);
}

TEST(DvrLoginTask, FailuresEndTheTask)
{
    devsdktest::ConnectorTable t;
    Engine engine;
    int error = 0;
    // Nothing listens: the main link does not connect within its time-out.
    afk_device_s* unreachable = t.table->_start_connect_qxdvr(engine.handle, "127.0.0.1", FakeDevice::refusingPort(),
                                                              "a", "b", 0, nullptr, nullptr, nullptr, nullptr, &error,
                                                              1, 0, 300, 65536, 60000, 1000, 0);
    ASSERT_NE(nullptr, unreachable);
    EXPECT_EQ(1, runTask(unreachable));
    afk_login_task_result result{};
    unreachable->get_info(unreachable, 55, &result);
    EXPECT_EQ(9, result.nError);
    unreachable->close(unreachable);
    unreachable->dev_decref(unreachable);

    // A device that only speaks another protocol says where.
    FakeDevice fake;
    afk_device_s* other = t.table->_start_connect_qxdvr(engine.handle, "127.0.0.1", fake.port(), "a", "b", 0,
                                                        nullptr, nullptr, nullptr, nullptr, &error, 1, 0, 3000, 65536,
                                                        60000, 5000, 0);
    ASSERT_NE(nullptr, other);
    std::thread script([&] {
        ASSERT_TRUE(fake.acceptClient());
        fake.readPacket();
        fake.sendBytes(makePacket(0xB0, "", {{8, 1}, {9, 10}, {21, 0x61}, {22, 0x1E}}));
    });
    EXPECT_EQ(-2, runTask(other));
    script.join();
    other->get_info(other, 55, &result);
    EXPECT_EQ(0x1E61, result.nOtherProtocolPort);
    other->close(other);
    other->dev_decref(other);
}

TEST(DvrLoginTask, RefusedQueriesEndTheirWaitsAndLeaveTheirValues)
{
    devsdktest::ConnectorTable t;
    Engine engine;
    FakeDevice fake;
    // The clock stands still: only the device's answers end the query waits.
    devsdktest::tickNow = 1000;
    SetTickCountSourceEx(&devsdktest::fakeTick);
    int error = 0;
    afk_device_s* device = t.table->_start_connect_qxdvr(engine.handle, "127.0.0.1", fake.port(), "admin", "secret",
                                                         0, nullptr, nullptr, nullptr, nullptr, &error, 1, 0, 3000,
                                                         65536, 60000, 5000, 0);
    ASSERT_NE(nullptr, device);
    std::vector<int> refused;
    std::thread script([&] {
        ASSERT_TRUE(fake.acceptClient());
        ASSERT_EQ(0xA0, at(fake.readPacket(), 0));
        // Version 6, type 5 (8 alarm inputs and 3 outputs by its type), four channels.
        fake.sendBytes(makePacket(0xB0, "", {{3, 0x60}, {10, 4}, {12, 5}, {16, 9}}));
        for (int i = 0; i < 3; ++i) {
            const std::string query = fake.readPacket();
            if (query.empty()) return;
            refused.push_back(at(query, 8));
            fake.sendBytes(makePacket(0xB4, "", {{8, at(query, 8)}, {16, 1}}));
        }
    });
    const int answer = runTask(device);
    SetTickCountSourceEx(nullptr);
    script.join();
    EXPECT_EQ(1, answer);
    EXPECT_EQ(std::vector<int>({1, 7, 2}), refused);
    afk_login_task_result result{};
    device->get_info(device, 55, &result);
    EXPECT_EQ(1, result.bSucceeded);
    EXPECT_EQ(8, result.devInfo[2]);
    EXPECT_EQ(3, result.devInfo[3]);
    EXPECT_STREQ("", result.szQuery7);
    EXPECT_EQ(0, result.nRecordCount);
    device->close(device);
    device->dev_decref(device);
}
