// Video-talk call-state subscriptions on the stand-in device: the phone
// object, the attach and detach texts (jq), pushes read without letter case,
// and a refused attach that releases the object.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "ControlFixture.h"
#include "JqRequest.h"
#include "devicesdk/AccessControlSdk.h"

namespace {

struct Calls {
    std::mutex mutex;
    std::vector<tagNET_VTP_CALL_STATE_INFO> states;
    std::vector<int> sizes;
    static void onState(long, tagNET_VTP_CALL_STATE_INFO* info, int size, long long user)
    {
        auto* calls = reinterpret_cast<Calls*>(user);
        std::lock_guard<std::mutex> lock(calls->mutex);
        calls->states.push_back(*info);
        calls->sizes.push_back(size);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return states.size();
    }
};

} // namespace

TEST(CallState, AttachPushesAndDetachOnThePhoneObject)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.script.offer({"VideoTalkPhone.attachCallState"});
    c.script.answerJson("VideoTalkPhone.factory.instance", R"({"result":21})");
    c.script.answerJson("VideoTalkPhone.attachCallState", R"({"result":true})");
    c.script.answerJson("VideoTalkPhone.detachCallState", R"({"result":true})");
    c.script.answerJson("VideoTalkPhone.destroy", R"({"result":true})");
    c.script.start();
    Calls calls;
    tagNET_IN_VTP_CALL_STATE_ATTACH in{sizeof in, 1, &Calls::onState, reinterpret_cast<long long>(&calls), nullptr};
    tagNET_OUT_VTP_CALL_STATE_ATTACH out{sizeof out};
    const long handle = c.control->VideoTalkPhoneCallStateAttach(c.login(), &in, &out, 3000);
    ASSERT_NE(0, handle);
    const auto instance = c.script.sentOf("VideoTalkPhone.factory.instance");
    ASSERT_EQ(1u, instance.size());
    EXPECT_EQ("GSM", instance[0].first["subClassID"].asString());
    const auto attach = c.script.sentOf("VideoTalkPhone.attachCallState");
    ASSERT_EQ(1u, attach.size());
    const unsigned int session = attach[0].first["session"].asUInt();
    EXPECT_EQ(21u, attach[0].first["object"].asUInt());
    EXPECT_EQ(session, attach[0].first["params"]["proc"].asUInt());

    ASSERT_TRUE(c.script.push("VideoTalkPhone.attachCallState", R"({"method":"client.notifyOther","params":{}})"));
    ASSERT_TRUE(c.script.push(
        "VideoTalkPhone.attachCallState",
        R"({"method":"client.notifyCallState","params":{"state":{"Number":"8001","CallID":"c-1","State":"ringing"}}})"));
    ASSERT_TRUE(c.script.push("VideoTalkPhone.attachCallState",
                              R"({"method":"client.notifyCallState","params":{"state":{"State":"Hold"}}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return calls.count() == 2; }));
    {
        std::lock_guard<std::mutex> lock(calls.mutex);
        EXPECT_STREQ("8001", calls.states[0].szNumber);
        EXPECT_STREQ("c-1", calls.states[0].szCallID);
        EXPECT_EQ(4, calls.states[0].emCallState); // "ringing" is "Ringing"
        EXPECT_EQ(static_cast<int>(sizeof(tagNET_VTP_CALL_STATE_INFO)), calls.sizes[0]);
        EXPECT_EQ(0, calls.states[1].emCallState); // not in the table
        EXPECT_STREQ("", calls.states[1].szNumber);
    }

    EXPECT_EQ(0, c.control->VideoTalkPhoneCallStateDetach(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), c.control->VideoTalkPhoneCallStateDetach(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf("VideoTalkPhone.destroy").size() == 1; }));
    const auto detach = c.script.sentOf("VideoTalkPhone.detachCallState");
    ASSERT_EQ(1u, detach.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(
        c.script.jsonRequests()[c.script.jsonRequests().size() - 2],
        R"({"method":"VideoTalkPhone.detachCallState","object":21,"params":{"proc":)" +
            std::to_string(detach[0].first["session"].asUInt()) + "}}"));
    EXPECT_TRUE(devsdktest::jqRequestIs(c.script.jsonRequests().back(),
                                        R"({"method":"VideoTalkPhone.destroy","object":21,"params":null})"));
    EXPECT_EQ(0u, c.control->CallStateCount());
}

TEST(CallState, RefusalsAndARefusedAttachThatReleasesThePhone)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.script.offer({"VideoTalkPhone.attachCallState"});
    c.script.answerJson("VideoTalkPhone.factory.instance", R"({"result":22})");
    c.script.answerJson("VideoTalkPhone.destroy", R"({"result":true})");
    c.script.start(); // the attach itself answers false
    Calls calls;
    tagNET_IN_VTP_CALL_STATE_ATTACH in{sizeof in, 0, &Calls::onState, 0, nullptr};
    tagNET_IN_VTP_CALL_STATE_ATTACH noCallback{sizeof in, 0, nullptr, 0, nullptr};
    tagNET_OUT_VTP_CALL_STATE_ATTACH out{sizeof out};
    EXPECT_EQ(0, c.control->VideoTalkPhoneCallStateAttach(c.login(), nullptr, &out, 3000));
    EXPECT_EQ(0, c.control->VideoTalkPhoneCallStateAttach(c.login(), &noCallback, &out, 3000));
    EXPECT_TRUE(c.script.sentOf("VideoTalkPhone.factory.instance").empty());
    EXPECT_EQ(0, c.control->VideoTalkPhoneCallStateAttach(c.login(), &in, &out, 3000));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf("VideoTalkPhone.destroy").size() == 1; }));
    EXPECT_EQ(22u, c.script.sentOf("VideoTalkPhone.destroy")[0].first["object"].asUInt());
    // A reply without "result" answers nothing either.
    c.script.answerJson("VideoTalkPhone.attachCallState", R"({"params":{}})");
    EXPECT_EQ(0, c.control->VideoTalkPhoneCallStateAttach(c.login(), &in, &out, 3000));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf("VideoTalkPhone.destroy").size() == 2; }));
    EXPECT_EQ(0u, c.control->CallStateCount());
}
