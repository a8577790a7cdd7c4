// Device log (collected and streamed), record states, serial-port protocol
// lists and test functions against the stand-in device.
#include <atomic>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "ConfigCallbacks.h"
#include "ConfigTestSupport.h"
#include "ReceiveData.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using devsdktest::makePacket;

namespace {

using sdktest::kWait;

// One block of a binary log whose whole length is `total`.
std::string logBlock(const std::string& body, uint32_t total)
{
    return makePacket(0xB2, body,
                      {{8, static_cast<unsigned char>(total)}, {9, static_cast<unsigned char>(total >> 8)},
                       {10, static_cast<unsigned char>(total >> 16)}, {11, static_cast<unsigned char>(total >> 24)}});
}

struct LogCalls {
    std::mutex mutex;
    std::vector<std::pair<unsigned int, unsigned int>> calls; // value, last flag
    size_t bytes = 0;
    static void record(afk_device_s*, unsigned char*, unsigned int length, unsigned int value, unsigned int last, void* user)
    {
        auto* self = static_cast<LogCalls*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->calls.emplace_back(value, last);
        self->bytes += length;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls.size();
    }
};

} // namespace

TEST(DeviceLog, CollectsBlocksUpToTheBuffer)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    struct Case {
        int bufferLength;
        int result;
        int returned;
    } cases[] = {{4096, 0, 3000}, {2048, static_cast<int>(0x80000015), 0}};
    for (const Case& c : cases) {
        std::vector<char> buffer(static_cast<size_t>(c.bufferLength));
        int returned = -1;
        auto query = std::async(std::launch::async, [&] {
            return f.config.QueryLog(f.device, buffer.data(), c.bufferLength, &returned, nullptr, kWait);
        });
        ASSERT_FALSE(f.nextRequest(0xA2).empty());
        f.fake.sendBytes(logBlock(std::string(2000, 'a'), 3000));
        f.fake.sendBytes(logBlock(std::string(1000, 'b'), 3000));
        EXPECT_EQ(c.result, query.get()) << c.bufferLength;
        EXPECT_EQ(c.returned, returned) << c.bufferLength;
        if (c.result == 0) {
            EXPECT_EQ('b', buffer[2999]);
        }
    }
}

// The connection hands a query's blocks to its callback until the woken
// caller closes the channel: blocks that come in between must not change
// the answer already given.
TEST(DeviceLog, BlocksAfterTheAnswerLeaveItAlone)
{
    struct Block {
        char fill;
        unsigned int length;
        intptr_t status; // the log's whole length, -1 on its last block
    };
    struct Case {
        const char* what;
        int capacity;
        std::vector<Block> blocks;
        int result;
        int returned;
    } cases[] = {
        {"the whole log cannot fit", 2048, {{'a', 2000, 3000}, {'b', 1000, -1}}, -1, 0},
        {"a block overflows the buffer", 2048, {{'a', 2000, 2040}, {'b', 1000, 2040}, {'c', 10, -1}}, -1, 2000},
        {"a stray block after the last", 4096, {{'a', 2000, 3000}, {'b', 1000, -1}, {'s', 5, 3000}}, 0, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> buffer(static_cast<size_t>(c.capacity));
        int returned = 0;
        receivedata_s wait(buffer.data(), c.capacity, &returned);
        for (const Block& b : c.blocks) {
            std::string body(b.length, b.fill);
            cfgcb::QueryLogWaitFunc(nullptr, reinterpret_cast<unsigned char*>(&body[0]), b.length,
                                    reinterpret_cast<void*>(b.status), &wait);
        }
        EXPECT_EQ(c.result, wait.result);
        EXPECT_EQ(c.returned, returned);
        EXPECT_EQ(0, WaitForSingleObjectEx(wait.hRecEvt, 0)) << "the caller was woken";
        if (c.returned < c.capacity) {
            EXPECT_EQ(0, buffer[static_cast<size_t>(c.returned)]);
        }
    }
}

TEST(DeviceLog, NewerProtocolAnswerIsCached)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    std::vector<char> buffer(4096);
    int returned = 0;
    int option = 1;
    auto query = std::async(std::launch::async, [&] {
        return f.config.QueryLog(f.device, buffer.data(), 4096, &returned, &option, kWait);
    });
    const std::string ask = f.nextRequest(0xA4);
    EXPECT_EQ(28, ask[8]);
    f.fake.sendBytes(cfgtest::systemInfoReply(28, std::string("\0\0\0\0", 4)));
    EXPECT_EQ(static_cast<int>(0x80000003), query.get());
    int cached = -1;
    f.device->get_info(f.device, 4, &cached);
    EXPECT_EQ(0, cached);
    // The cached answer: refused again without asking.
    EXPECT_EQ(static_cast<int>(0x80000003), f.config.QueryLog(f.device, buffer.data(), 4096, &returned, &option, kWait));
}

TEST(DeviceLog, StreamEndsInItsOwnCallbackAndIsFreedWithItsDevice)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    LogCalls first;
    ASSERT_EQ(0, f.config.QueryLogCallback(f.device, &LogCalls::record, &first));
    ASSERT_FALSE(f.nextRequest(0xA2).empty());
    f.fake.sendBytes(logBlock(std::string(2000, 'a'), 3000));
    f.fake.sendBytes(logBlock(std::string(1000, 'b'), 3000));
    f.fake.sendBytes(logBlock("stray", 3000));
    ASSERT_TRUE(devsdktest::waitFor([&] { return first.count() == 2; }));
    EXPECT_EQ(3000u, first.calls[0].first);
    EXPECT_EQ(0u, first.calls[0].second);
    EXPECT_EQ(1u, first.calls[1].second) << "the last block";
    EXPECT_EQ(3000u, first.bytes);

    // The finished stream's channel is gone before the next log query opens one.
    LogCalls second;
    ASSERT_EQ(0, f.config.QueryLogCallback(f.device, &LogCalls::record, &second));
    ASSERT_FALSE(f.nextRequest(0xA2).empty());
    f.fake.sendBytes(logBlock(std::string(100, 'c'), 3000));
    ASSERT_TRUE(devsdktest::waitFor([&] { return second.count() == 1; }));
    // The device goes before the last block: the stream is closed and freed.
    EXPECT_EQ(0, f.config.CloseChannelOfDevice(f.device));
    f.fake.sendBytes(logBlock(std::string(100, 'd'), 200));
    std::vector<char> buffer(4096);
    int returned = 0;
    // A query answered behind the late block shows the block was handled (and went nowhere).
    auto barrier = std::async(std::launch::async, [&] {
        return f.config.QuerySystemInfo(f.device, 1, buffer.data(), 4096, &returned, kWait);
    });
    ASSERT_FALSE(f.nextRequest(0xA4).empty());
    f.fake.sendBytes(cfgtest::systemInfoReply(1, "info"));
    EXPECT_EQ(0, barrier.get());
    auto query = std::async(std::launch::async, [&] {
        return f.config.QueryLog(f.device, buffer.data(), 4096, &returned, nullptr, kWait);
    });
    ASSERT_FALSE(f.nextRequest(0xA2).empty());
    f.fake.sendBytes(logBlock("tail", 4));
    EXPECT_EQ(0, query.get());
    EXPECT_EQ(1u, second.count());
}

TEST(RecordState, StatusCodesAndLengths)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    struct Case {
        int kind;
        uint32_t status;
        std::string body;
        int bufferLength;
        int result;
    } cases[] = {{0, 0, "\x01\x00\x01\x01", 16, 0},
                 {1, 0, "\x01\x01", 16, 0},
                 {0, 1, "\x01", 16, static_cast<int>(0x80000019)},
                 {0, 2, "\x01", 16, static_cast<int>(0x80000190)},
                 {0, 0, std::string(32, '\x01'), 16, static_cast<int>(0x80000015)}};
    for (const Case& c : cases) {
        char buffer[16] = {};
        int returned = 0;
        unsigned int lastError = 0;
        auto query = std::async(std::launch::async, [&] {
            const int result = f.config.QueryRecordState(f.device, buffer, c.bufferLength, &returned, kWait, c.kind);
            lastError = f.manager.GetLastError();
            return result;
        });
        const unsigned char key = c.kind == 0 ? 1 : 14;
        std::string request;
        do request = f.nextRequest(0xA1); // heartbeats share the command
        while (!request.empty() && static_cast<unsigned char>(request[8]) != key);
        ASSERT_FALSE(request.empty());
        f.fake.sendBytes(makePacket(0xB1, c.body,
                                    {{8, key}, {15, static_cast<unsigned char>(c.status)}}));
        EXPECT_EQ(c.result, query.get()) << c.kind << "/" << c.status;
        if (c.result == 0) {
            EXPECT_EQ(c.body, std::string(buffer, c.body.size()));
        }
        if (c.result == static_cast<int>(0x80000019) || c.result == static_cast<int>(0x80000190)) {
            EXPECT_EQ(static_cast<unsigned int>(c.result), lastError) << "also the thread's last error";
        }
    }
}

TEST(ComProtocols, SecondListCarriesTheDeviceCount)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    char buffer[256];
    int returned = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryComProtocol(f.device, 3, buffer, 256, &returned, kWait));
    struct Case {
        int kind;
        int bufferLength;
        int result;
        int returned;
    } cases[] = {{1, 256, 0, 104}, {0, 256, 0, 100}, {1, 103, static_cast<int>(0x80000015), 104}};
    for (const Case& c : cases) {
        auto query = std::async(std::launch::async, [&] {
            return f.config.QueryComProtocol(f.device, c.kind, buffer, c.bufferLength, &returned, kWait);
        });
        const std::string request = f.nextRequest(0xCD);
        EXPECT_EQ(c.kind, request[8]);
        f.fake.sendBytes(makePacket(0xE4, std::string(100, 'p'), {{8, static_cast<unsigned char>(c.kind)}, {10, 7}}));
        EXPECT_EQ(c.result, query.get()) << c.kind;
        EXPECT_EQ(c.returned, returned);
        if (c.result == 0 && c.kind == 1) {
            int32_t count;
            memcpy(&count, buffer, 4);
            EXPECT_EQ(7, count);
            EXPECT_EQ('p', buffer[4]);
        }
    }
}

TEST(TestFunctions, ArgumentsAndRefusal)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    char buffer[128];
    int returned = 0;
    for (int type : {0, 5}) EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryTestFunInfo(f.device, type, buffer, 128, &returned, nullptr, kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryTestFunInfo(f.device, 3, buffer, 128, &returned, nullptr, kWait));
    struct Case {
        unsigned char byte9;
        int result;
    } cases[] = {{0, 0}, {2, static_cast<int>(0x800003FD)}};
    for (const Case& c : cases) {
        auto query = std::async(std::launch::async, [&] {
            return f.config.QueryTestFunInfo(f.device, 1, buffer, 128, &returned, nullptr, kWait);
        });
        const std::string request = f.nextRequest(0x62);
        EXPECT_EQ(1, request[8]);
        f.fake.sendBytes(makePacket(0x62, "result", {{8, 1}, {9, c.byte9}}));
        EXPECT_EQ(c.result, query.get());
        EXPECT_EQ(38, returned) << "the whole packet";
    }
}

TEST(TestFunctions, TypesThreeAndFourCarryTheirArgument)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    char buffer[128];
    int returned = 0;
    std::string block(476, '\0');
    block.replace(0, 8, "smtp-cfg");
    struct Case {
        int type;
        const char* argument;
        std::string body;
    } cases[] = {{3, block.data(), block.substr(0, 376)}, {4, "Address:10.0.0.9\r\n", "Address:10.0.0.9\r\n"}};
    for (const Case& c : cases) {
        auto query = std::async(std::launch::async, [&] {
            return f.config.QueryTestFunInfo(f.device, c.type, buffer, 128, &returned, const_cast<char*>(c.argument),
                                             kWait);
        });
        const std::string request = f.nextRequest(0x62);
        EXPECT_EQ(c.type, request[8]);
        EXPECT_EQ(c.body, request.substr(32)) << c.type;
        f.fake.sendBytes(makePacket(0x62, "", {{8, static_cast<unsigned char>(c.type)}}));
        EXPECT_EQ(0, query.get());
    }
}
