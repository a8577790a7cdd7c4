// The serial device calls of the control module end to end on the stand-in
// device: the attachment and its pushes, its detach, the exchange sent
// without waiting, and the device count.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "JqRequest.h"
#include "StatusDevice.h"
#include "control/DevControl.h"
#include "status/CommDeviceRequests.h"

using statustest::Device;

namespace {

const int kSerialObject = 77;

std::mutex g_mutex;
std::condition_variable g_changed;
std::vector<std::vector<int>> g_pushes;
long g_attach = 0;

void onPush(long, long attach, tagNET_CB_DEVCOMM_DATA* data, intptr_t)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_attach = attach;
    g_pushes.emplace_back(data->pData ? std::vector<int>(data->pData, data->pData + data->nDataLen)
                                      : std::vector<int>{-1});
    g_changed.notify_all();
}

// The requests with `method`, waiting a while for `count` of them.
std::vector<std::pair<DuzADE::Json::Value, std::string>> sentAtLeast(const Device& d, const std::string& method,
                                                                     size_t count)
{
    auto sent = d.script.sentOf(method);
    for (int i = 0; i < 400 && sent.size() < count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        sent = d.script.sentOf(method);
    }
    return sent;
}

struct SerialDevice : Device {
    SerialDevice()
    {
        script.offer({"devComm.attach", "devComm.getExternalData", "devComm.factory.getCollect"});
        script.answerJson("devComm.factory.instance", R"({"result":77})");
        script.answerJson("devComm.attach", R"({"result":true,"params":{"SID":9}})");
        script.answerJson("devComm.getExternalData", R"({"result":true,"params":{"data":{"content":[5,6]}}})");
        script.answerJson("devComm.factory.getCollect", R"({"result":true,"params":{"channels":3}})");
        script.start();
    }
    CDevControl control{&g_Manager};
};

} // namespace

TEST(CommDeviceCalls, AttachDeliversPushesUntilDetached)
{
    SerialDevice d;
    g_pushes.clear();
    tagNET_IN_ATTACH_DEVCOMM in{sizeof in, 2, &onPush, 0};
    const long handle = d.control.AttachDevComm(d.login, &in, nullptr, statustest::kWait);
    ASSERT_NE(0, handle) << std::hex << g_Manager.GetLastError();
    EXPECT_TRUE(devsdktest::jqHolds(d.sent("devComm.attach"), ".object == 77 and .id % 256 == 56 and .params == null"))
        << d.sent("devComm.attach");
    EXPECT_EQ(2, d.script.sentOf("devComm.factory.instance").back().first["params"]["channel"].asInt());

    const char* const pushes[] = {
        R"({"method":"client.notifyCommData","params":{"data":{"content":[1,2,255,256]}}})",
        R"({"method":"client.notifyOther","params":{"data":{"content":[7]}}})",
        R"({"method":"client.notifyCommData","params":{"data":{}}})",
    };
    for (const char* push : pushes) ASSERT_TRUE(d.script.push("devComm.attach", push));
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        ASSERT_TRUE(g_changed.wait_for(lock, std::chrono::seconds(20), [] { return g_pushes.size() >= 2; }));
        EXPECT_EQ((std::vector<int>{1, 2, 255, 0}), g_pushes[0]);
        EXPECT_EQ(std::vector<int>{-1}, g_pushes[1]) << "no content: no bytes and a null pointer";
        EXPECT_EQ(handle, g_attach);
    }

    EXPECT_EQ(0, d.control.DetachDevComm(handle));
    const auto detaches = sentAtLeast(d, "devComm.detach", 1);
    ASSERT_EQ(1u, detaches.size());
    EXPECT_EQ(9, detaches[0].first["params"]["SID"].asInt()) << "the SID of the attach reply";
    EXPECT_EQ(kSerialObject, detaches[0].first["object"].asInt());
    ASSERT_EQ(1u, sentAtLeast(d, "devComm.destroy", 1).size());
    EXPECT_EQ(static_cast<int>(0x80000004), d.control.DetachDevComm(handle));
    EXPECT_EQ(2u, g_pushes.size()) << "the push of another method reached nobody";
}

TEST(CommDeviceCalls, RefusalsSendNothing)
{
    SerialDevice d;
    tagNET_IN_ATTACH_DEVCOMM unsized{0, 1, &onPush, 0};
    tagNET_IN_EXCHANGEDATA late{sizeof late, 1, 1, statustest::kWait, 0, nullptr};
    struct Case {
        const char* what;
        std::function<long()> call;
        unsigned int error;
    } const cases[] = {
        {"no login", [&] { return d.control.AttachDevComm(0, &unsized, nullptr, statustest::kWait); }, 0x80000004},
        {"unsized input", [&] { return d.control.AttachDevComm(d.login, &unsized, nullptr, statustest::kWait); }, 0x80000007},
        {"null input", [&] { return d.control.ExChangeData(d.login, nullptr, nullptr, statustest::kWait); }, 0x80000007},
        {"device time-out not below the wait", [&] { return d.control.ExChangeData(d.login, &late, nullptr, statustest::kWait); },
         0x80000007},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, c.call()) << c.what;
        EXPECT_EQ(c.error, g_Manager.GetLastError()) << c.what;
    }
    EXPECT_TRUE(d.script.sentOf("devComm.factory.instance").empty());
}

TEST(CommDeviceCalls, ExchangeIsOnItsWayAndTheObjectIsDestroyedOnTheAnswer)
{
    SerialDevice d;
    unsigned char bytes[] = {0x10, 0xff, 0x00};
    const struct {
        int type;
        const char* expected;
    } cases[] = {
        {1, R"(.params.info == {"timeout":500,"data":[16,255,0],"length":3})"},
        {0, R"(.params.info == {"timeout":500,"data":null,"length":0})"},
    };
    size_t answered = 0;
    for (const auto& c : cases) {
        tagNET_IN_EXCHANGEDATA in{sizeof in, 4, c.type, 500, 3, bytes};
        EXPECT_NE(0, d.control.ExChangeData(d.login, &in, nullptr, statustest::kWait)) << std::hex << g_Manager.GetLastError();
        const auto sent = sentAtLeast(d, "devComm.getExternalData", ++answered);
        ASSERT_EQ(answered, sent.size());
        const std::string text = DuzADE::Json::WriteFastText(sent.back().first);
        EXPECT_TRUE(devsdktest::jqHolds(text, c.expected)) << text;
        EXPECT_TRUE(devsdktest::jqHolds(text, ".object == 77 and .id % 256 == 50")) << text;
        const auto destroys = sentAtLeast(d, "devComm.destroy", answered);
        ASSERT_EQ(answered, destroys.size());
        EXPECT_EQ(kSerialObject, destroys.back().first["object"].asInt());
    }
}

TEST(CommDeviceCalls, CountNeedsEightBytes)
{
    SerialDevice d;
    tagNET_GET_COMM_COUNT count{sizeof count, 0};
    int returned = 0;
    EXPECT_EQ(static_cast<int>(0x80000007),
              d.control.getCommCount(d.login, reinterpret_cast<char*>(&count), 7, &returned, statustest::kWait));
    EXPECT_TRUE(d.script.sentOf("devComm.factory.getCollect").empty());
    ASSERT_EQ(0, d.control.getCommCount(d.login, reinterpret_cast<char*>(&count), sizeof count, &returned, statustest::kWait));
    EXPECT_EQ(3, count.nCount);
    EXPECT_EQ(8, returned);
    EXPECT_EQ(4294967295u, d.script.sentOf("devComm.factory.getCollect").back().first["object"].asUInt());
}

// A refusal is an answer: the attach fails with it at once, long before a
// generous wait would run out, and the closed channel ends the object.
TEST(CommDeviceCalls, RefusedAttachFailsWithoutWaitingOut)
{
    SerialDevice d;
    d.script.answerJson("devComm.attach", R"({"result":false,"error":{"code":268894209}})");
    tagNET_IN_ATTACH_DEVCOMM in{sizeof in, 2, &onPush, 0};
    EXPECT_EQ(0, d.control.AttachDevComm(d.login, &in, nullptr, 60000));
    EXPECT_EQ(0x80000015u, g_Manager.GetLastError()) << "0x80000002 would mean the wait ran out";
    EXPECT_EQ(1u, sentAtLeast(d, "devComm.destroy", 1).size());
}
