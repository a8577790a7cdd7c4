// Record-change subscriptions: the attach and detach envelopes, the pushes
// the attach request turns into change notifications, and a subscription
// on the stand-in device whose pushes reach the subscriber.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "RecordTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/AsynCallInfo.h"
#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/ReqRecordUpdaterAttach.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using recordtest::kUnusable;
using recordtest::reply;
using recordtest::textOf;

using sdktest::kWait;

struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<tagNET_RECORDUPDATER_INFO> changes;
    long login = 0, attach = 0;
    int length = 0;

    // Waits for `count` notifications, with a generous bound for a loaded machine.
    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), [&] { return changes.size() >= count; });
    }
};

void onChange(long login, long attach, tagNET_RECORDUPDATER_INFO* info, int length, long user)
{
    auto* seen = reinterpret_cast<Seen*>(user);
    std::lock_guard<std::mutex> lock(seen->mutex);
    seen->login = login;
    seen->attach = attach;
    seen->length = length;
    seen->changes.push_back(*info);
    seen->changed.notify_all();
}

// The low four bytes of the callback's address, as the device gets them.
int lowBytesOf(fRecordUpdaterCallBack callback)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(callback);
    int32_t low = 0;
    memcpy(&low, &address, sizeof low); // x86-64 is little-endian
    return low;
}

std::string numbersFrom1000(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + std::to_string(1000 + i);
    return "[" + list + "]";
}

tagNET_IN_RECORDUPDATER_DATA subscriber(Seen& seen)
{
    return {sizeof(tagNET_IN_RECORDUPDATER_DATA), EM_RECORD_VIDEO_TALK_CONTACT, &onChange, reinterpret_cast<long>(&seen)};
}

} // namespace

TEST(RecordUpdaterAttach, BothEnvelopesCarryTheCallbacksLowBits)
{
    Seen seen;
    CReqRecordUpdaterAttach attach;
    attach.SetRequestInfo({5, 77 * 256 + 41, 31}, subscriber(seen), 1, 2);
    const std::string proc = std::to_string(lowBytesOf(&onChange));
    EXPECT_TRUE(devsdktest::jqRequestIs(textOf(attach),
                                        R"({"method":"RecordUpdater.attach","object":31,"params":{"proc":)" + proc + "}}"));
    CReqRecordUpdaterDetach detach;
    detach.SetRequestInfo(5, 78, 31, &onChange);
    const std::string detachText = textOf(detach);
    EXPECT_TRUE(devsdktest::jqRequestIs(detachText,
                                        R"({"method":"RecordUpdater.detach","object":31,"params":{"proc":)" + proc + "}}"));
    EXPECT_EQ(78, recordtest::parsed(detachText)["id"].asInt()); // a bare sequence, as given
    EXPECT_EQ(5, recordtest::parsed(detachText)["session"].asInt());
}

TEST(RecordUpdaterAttach, PushesBecomeChangeNotifications)
{
    Seen seen;
    CReqRecordUpdaterAttach attach;
    attach.SetRequestInfo({5, 77 * 256 + 41, 31}, subscriber(seen), 0x1001, 0x2002);
    const std::string change = R"({"method":"client.notifyRecordChange","params":{"changeRec":)";
    const struct {
        const char* name;
        std::string text;
        int result;
    } refused[] = {
        {"attach refused", R"({"id":1,"result":false})", kUnusable},
        {"not JSON", "{\"method\":", kUnusable},
        {"not an object", "[1,2]", kUnusable},
        {"another push", R"({"method":"client.notifyOther","params":{"changeRec":{"delete":[3]}}})", kUnusable},
        {"no changes", R"({"method":"client.notifyRecordChange","params":{}})", kUnusable},
        {"null changes", change + "null}}", kUnusable},
        {"attach accepted", R"({"id":1,"result":true})", 0},
    };
    for (const auto& c : refused) EXPECT_EQ(c.result, reply(attach, c.text)) << c.name;
    EXPECT_TRUE(seen.changes.empty());

    EXPECT_EQ(0, reply(attach, change + R"({"insert":)" + numbersFrom1000(200) + R"(,"update":[4,"x"]}}})"));
    EXPECT_EQ(0, reply(attach, change + R"({"delete":[3]}}})"));
    EXPECT_EQ(0, reply(attach, change + R"({"update":{"a":1},"insert":null,"delete":12}}})"));
    ASSERT_EQ(3u, seen.changes.size());
    const tagNET_RECORDUPDATER_INFO& many = seen.changes[0];
    EXPECT_EQ(1552u, many.dwSize);
    EXPECT_EQ(128, many.nInsertNum);
    EXPECT_EQ(1000, many.anInsertRecNo[0]);
    EXPECT_EQ(1127, many.anInsertRecNo[127]);
    EXPECT_EQ(0, many.nDeleteNum);
    EXPECT_EQ(2, many.nUpdateNum);
    EXPECT_EQ(4, many.anUpdateRecNo[0]);
    EXPECT_EQ(0, many.anUpdateRecNo[1]);
    const tagNET_RECORDUPDATER_INFO& one = seen.changes[1];
    EXPECT_EQ(0, one.nInsertNum);
    EXPECT_EQ(1, one.nDeleteNum);
    EXPECT_EQ(3, one.anDeleteRecNo[0]);
    EXPECT_EQ(0, one.nUpdateNum);
    // Lone values count as one entry, an object reading 0.
    const tagNET_RECORDUPDATER_INFO& lone = seen.changes[2];
    EXPECT_EQ(1, lone.nUpdateNum);
    EXPECT_EQ(0, lone.anUpdateRecNo[0]);
    EXPECT_EQ(0, lone.nInsertNum);
    EXPECT_EQ(1, lone.nDeleteNum);
    EXPECT_EQ(12, lone.anDeleteRecNo[0]);
    EXPECT_EQ(0x1001, seen.login);
    EXPECT_EQ(0x2002, seen.attach);
    EXPECT_EQ(1552, seen.length);

    // Without a subscriber a push is still read.
    CReqRecordUpdaterAttach silent;
    EXPECT_EQ(0, reply(silent, change + R"({"delete":[3]}}})"));
}

TEST(RecordUpdaterDetach, TheDevicesAnswer)
{
    CReqRecordUpdaterDetach detach;
    detach.SetRequestInfo(5, 78, 31, &onChange);
    EXPECT_EQ(kUnusable, reply(detach, "not json"));
    EXPECT_EQ(static_cast<int>(0x80000007), reply(detach, R"({"result":false,"error":{"code":285409281}})"));
    EXPECT_EQ(kUnusable, reply(detach, R"({"id":78})")); // no yes before
    EXPECT_EQ(0, reply(detach, R"({"id":78,"result":true})"));
    EXPECT_EQ(0, reply(detach, R"({"id":78})"));
}

namespace {

// The module's holder of a subscription: the attach request reads the first
// packet of the channel and every push after it. The request outlives it.
class UpdaterSubscription : public CAsynCallInfo {
public:
    UpdaterSubscription(afk_device_s* device, unsigned int object, CReqRecordUpdaterAttach& attach)
        : CAsynCallInfo(device, object), m_attach(attach)
    {
    }
    bool OnAttachRespond(const char* text, int length) override { return m_attach.Deserialize(text, length) == 0; }
    bool OnNotifyRespond(const char* text, int length) override { return m_attach.Deserialize(text, length) == 0; }

private:
    CReqRecordUpdaterAttach& m_attach;
};

} // namespace

TEST(RecordUpdaterSubscription, TheStandInDevicesPushesReachTheSubscriber)
{
    devsdktest::FakeDevice fake;
    devsdktest::ScriptedDevice device(fake);
    afk_device_s* login = mgrtest::loginOverFake(g_Manager, fake);
    const long handle = reinterpret_cast<long>(login);
    device.answerJson("RecordUpdater.factory.instance", R"({"result":61})");
    for (const char* method : {"RecordUpdater.attach", "RecordUpdater.detach", "RecordUpdater.destroy"})
        device.answerJson(method, R"({"result":true})");
    device.start();

    CReqRecordUpdaterInstance instance(EM_RECORD_VIDEO_TALK_CONTACT);
    instance.SetRequestInfo(GetReqPublicParam(handle, 0, kJsonRpcChannelKind));
    ASSERT_EQ(0, g_Manager.JsonRpcCall(login, &instance, kWait, nullptr, 0, nullptr, 0));
    const unsigned int object = instance.GetRequestInfo().nObjectId;
    ASSERT_EQ(61u, object);

    Seen seen;
    CReqRecordUpdaterAttach attach;
    const tagReqPublicParam pub = GetReqPublicParam(handle, object, kJsonRpcChannelKind);
    {
        UpdaterSubscription holder(login, object, attach);
        attach.SetRequestInfo(pub, subscriber(seen), handle, reinterpret_cast<long>(&holder));
        ASSERT_LE(0, g_Manager.JsonRpcCallAsyn(&holder, &attach));
        ASSERT_EQ(0, WaitForSingleObjectEx(holder.GetEvent(), kWait));
        EXPECT_EQ(0, holder.GetAttachResult());
        const std::string change = R"({"method":"client.notifyRecordChange","params":{"changeRec":)";
        ASSERT_TRUE(device.push("RecordUpdater.attach", R"({"method":"client.notifyOther","params":{"changeRec":{}}})"));
        ASSERT_TRUE(device.push("RecordUpdater.attach", change + R"({"insert":)" + numbersFrom1000(200) + "}}}"));
        ASSERT_TRUE(device.push("RecordUpdater.attach", change + R"({"delete":[3]}}})"));
        ASSERT_TRUE(seen.waitFor(2));
        {
            std::lock_guard<std::mutex> lock(seen.mutex);
            ASSERT_EQ(2u, seen.changes.size()); // pushes come in order: the other method reached nobody
            EXPECT_EQ(128, seen.changes[0].nInsertNum);
            EXPECT_EQ(1127, seen.changes[0].anInsertRecNo[127]);
            EXPECT_EQ(0, seen.changes[1].nInsertNum);
            EXPECT_EQ(1, seen.changes[1].nDeleteNum);
            EXPECT_EQ(3, seen.changes[1].anDeleteRecNo[0]);
            EXPECT_EQ(0, seen.changes[1].nUpdateNum);
            EXPECT_EQ(handle, seen.login);
            EXPECT_EQ(reinterpret_cast<long>(&holder), seen.attach);
        }
        // Sent here on an ordinary call's channel, so with an ordinary id.
        const tagReqPublicParam ending = GetReqPublicParam(handle, object, kJsonRpcChannelKind);
        CReqRecordUpdaterDetach detach;
        detach.SetRequestInfo(static_cast<unsigned int>(ending.nSessionId), static_cast<unsigned int>(ending.nRequestId),
                              object, &onChange);
        EXPECT_EQ(0, g_Manager.JsonRpcCall(login, &detach, kWait, nullptr, 0, nullptr, 0));
    }
    CReqRecordUpdaterDestroy destroy;
    destroy.SetRequestInfo(GetReqPublicParam(handle, object, kJsonRpcChannelKind));
    EXPECT_EQ(0, g_Manager.JsonRpcCall(login, &destroy, kWait, nullptr, 0, nullptr, 0));

    const std::string proc = std::to_string(lowBytesOf(&onChange));
    for (const char* method : {"RecordUpdater.attach", "RecordUpdater.detach"}) {
        const auto sent = device.sentOf(method);
        ASSERT_EQ(1u, sent.size()) << method;
        EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(sent[0].first),
                                            std::string(R"({"method":")") + method +
                                                R"(","object":61,"params":{"proc":)" + proc + "}}"))
            << method;
    }
    g_Manager.Uninit();
}
