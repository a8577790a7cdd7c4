// Subscriptions against the stand-in device: the attach reply wakes the
// subscriber, stepped notifications arrive in order and a step out of order
// is dropped, a holder without handlers refuses the attach, and the
// rewriting transmit checks and rewrites the caller's text.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "ManagerTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "manager/AsynCallInfo.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"

using devsdktest::FakeDevice;
using mgrtest::LoggedIn;
using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {

class Recorder : public CAsynCallInfo {
public:
    using CAsynCallInfo::CAsynCallInfo;
    bool OnAttachRespond(const char* data, int len) override { return add("attach:", data, len); }
    bool OnNotifyRespond(const char* data, int len) override { return add("notify:", data, len); }
    std::vector<std::string> seen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    bool add(const char* kind, const char* data, int len)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(kind + std::string(data, strnlen(data, static_cast<size_t>(len))));
        return true;
    }
    std::mutex m_mutex;
    std::vector<std::string> m_seen;
};


} // namespace

TEST(DevSdkSubscription, SteppedNotificationsInOrder)
{
    LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    IREQ attach("eventManager.attach");
    attach.SetRequestInfo({9, 30 * 256 + 65, 0});
    {
        Recorder holder(d.device, 5);
        ASSERT_EQ(0, d.manager.JsonRpcCallAsyn(&holder, &attach));
        FakeDevice::JsonRequest request = d.fake.readJsonRequest();
        ASSERT_TRUE(request.ok);
        EXPECT_EQ(65, request.kind);
        // A notification before the attach reply is out of step: dropped.
        d.fake.sendJsonReply(request, "early", "", 0, 0xDA, 1);
        d.fake.sendJsonReply(request, "{\"result\":true}", "", 0, 0xDA, 0);
        ASSERT_EQ(0, WaitForSingleObjectEx(holder.GetEvent(), 10000));
        EXPECT_EQ(0, holder.GetAttachResult());
        d.fake.sendJsonReply(request, "n1", "", 0, 0xDA, 1);
        d.fake.sendJsonReply(request, "n2", "", 0, 0xDA, 1);
        ASSERT_TRUE(waitFor([&] { return holder.seen().size() == 3; }));
        EXPECT_EQ((std::vector<std::string>{"attach:{\"result\":true}", "notify:n1", "notify:n2"}), holder.seen());
    } // the holder closes its channel: a later packet reaches nobody
    IREQ again("eventManager.attach");
    again.SetRequestInfo({9, 31 * 256 + 65, 0});
    CAsynCallInfo plain(d.device, 0); // handles nothing
    ASSERT_EQ(0, d.manager.JsonRpcCallAsyn(&plain, &again));
    FakeDevice::JsonRequest request = d.fake.readJsonRequest();
    d.fake.sendJsonReply(request, "{\"result\":true}", "", 0, 0xDA, 0);
    ASSERT_EQ(0, WaitForSingleObjectEx(plain.GetEvent(), 10000));
    EXPECT_EQ(static_cast<int>(0x80000015), plain.GetAttachResult());

    EXPECT_EQ(-1, d.manager.JsonRpcCallAsyn(nullptr, &again));
    IREQ noId("x.y");
    EXPECT_EQ(-1, d.manager.JsonRpcCallAsyn(&plain, &noId));
}

// A reply the channel cannot take wakes the subscriber without an attach
// answer: the attach reads as refused, never as accepted.
TEST(DevSdkSubscription, AnUntakeableReplyIsARefusedAttach)
{
    LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    IREQ attach("eventManager.attach");
    attach.SetRequestInfo({9, 32 * 256 + 65, 0});
    Recorder holder(d.device, 5);
    SetDvrJsonReplyLimit(8);
    ASSERT_EQ(0, d.manager.JsonRpcCallAsyn(&holder, &attach));
    FakeDevice::JsonRequest request = d.fake.readJsonRequest();
    ASSERT_TRUE(request.ok);
    d.fake.sendJsonReply(request, "{\"result\":true}", "", 0, 0xDA, 0);
    const int woken = WaitForSingleObjectEx(holder.GetEvent(), 10000);
    SetDvrJsonReplyLimit(64 << 20);
    ASSERT_EQ(0, woken);
    EXPECT_EQ(static_cast<int>(0x80000015), holder.GetAttachResult());
    EXPECT_TRUE(holder.seen().empty());
}

TEST(DevSdkSubscription, TransmittedTexts)
{
    LoggedIn d;
    ASSERT_NE(nullptr, d.device);
    IREQ carrier("");
    carrier.SetRequestInfo({9, 40 * 256 + 62, 0});
    Recorder holder(d.device, 0);
    EXPECT_EQ(static_cast<int>(0x80000007),
              d.manager.TransmitInfoCallAsyn(&holder, &carrier, "{\"params\":{}}", 0, nullptr, 0));
    EXPECT_EQ(static_cast<int>(0x80000007), d.manager.TransmitInfoCallAsyn(&holder, &carrier, "{bad", 0, nullptr, 0));
    ASSERT_EQ(0, d.manager.TransmitInfoCallAsyn(&holder, &carrier, "{\"method\":\"a.b\",\"id\":1,\"session\":2}", 0,
                                                nullptr, 0));
    FakeDevice::JsonRequest request = d.fake.readJsonRequest();
    ASSERT_TRUE(request.ok);
    EXPECT_EQ(40, request.sequence); // the channel follows the request's id
    DuzADE::Json::Value sent;
    ASSERT_TRUE(DuzADE::Json::ReadText(request.json.data(), request.json.size(), sent));
    EXPECT_EQ("a.b", sent["method"].asString());
    EXPECT_EQ(62, sent["id"].asInt() & 0xFF);
    EXPECT_NE(1, sent["id"].asInt());
    EXPECT_EQ(9, sent["session"].asInt());

    Recorder direct(d.device, 0);
    IREQ second("");
    second.SetRequestInfo({9, 41 * 256 + 62, 0});
    const std::string text = "{\"method\":\"c.d\",\"id\":77}";
    ASSERT_EQ(0, d.manager.TransmitInfoDirectlyCallAsyn(&direct, &second, text.c_str(), 0, nullptr, 0));
    EXPECT_EQ(text, d.fake.readJsonRequest().json);
    EXPECT_EQ(-1, d.manager.TransmitInfoDirectlyCallAsyn(&direct, &second, nullptr, 0, nullptr, 0));
}
