// The event-restore subscription while the device keeps talking behind its
// answer: the replays pushed behind the attach's answer are acknowledged by
// the manager's worker under the UUID the device holds, while the caller
// attaches again under another UUID; and a device that answers the attach
// more than once goes on answering while the caller detaches. Neither may
// race with the caller (the thread sanitizer watches both).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ApiTestSupport.h"
#include "PushesBehindAnswers.h"
#include "ScriptedDevice.h"

namespace restoreraces {

using devsdktest::ScriptedDevice;

const int kWaitMs = 5000;
const int kBehind = 8;
const int kRounds = 20;
const char kAnswer[] = R"({"result":true,"params":{"SID":12}})";
const char kReplay[] =
    R"({"method":"client.notifyEventRestore","params":{"event":{"Code":"VBSMInfo","Data":{"EventID":3,"ACK":5}}}})";

int onMessage(int, LLONG, char*, unsigned int, char*, int, LDWORD) { return 1; }

// Attaches and detaches kRounds times, each round under a UUID of its own.
void attachRounds(LLONG login)
{
    for (int round = 0; round < kRounds; ++round) {
        tagNET_IN_ATTACH_EVENT_RESTORE in{};
        in.dwSize = sizeof in;
        snprintf(in.szUUID, sizeof in.szUUID, "client-uuid-%d", round);
        const LLONG handle = CLIENT_AttachEventRestore(login, &in, kWaitMs);
        ASSERT_NE(0, handle) << "round " << round << ": " << apitest::hex(CLIENT_GetLastError());
        EXPECT_TRUE(CLIENT_DetachEventRestore(handle)) << "round " << round;
    }
}

} // namespace restoreraces

TEST(EventRestoreRaces, ReplaysAreAcknowledgedWhileTheCallerChangesItsUuid)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    CLIENT_SetDVRMessCallBack(&restoreraces::onMessage, 0);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("EventRestore.detach", R"({"result":true})");
    script.answerJson("EventRestore.ackEvent", R"({"result":true})");
    {
        devsdktest::PushesBehindAnswers replays(script, "EventRestore.attach", restoreraces::kAnswer,
                                                restoreraces::kReplay, restoreraces::kBehind);
        script.start();
        restoreraces::attachRounds(login);
    }
    ASSERT_TRUE(devsdktest::waitFor([&] { return !script.sentOf("EventRestore.ackEvent").empty(); }));
    // Every acknowledgement names one of the UUIDs the caller gave, whole.
    for (const auto& ack : script.sentOf("EventRestore.ackEvent")) {
        const std::string uuid = ack.first["params"]["UUID"].asString();
        EXPECT_EQ(0u, uuid.rfind("client-uuid-", 0)) << uuid;
        EXPECT_EQ(5, ack.first["params"]["ACK"].asInt());
    }
    EXPECT_TRUE(CLIENT_Logout(login));
    CLIENT_SetDVRMessCallBack(nullptr, 0);
}

// The subscription's number is the first answer's: a second answer behind
// it changes nothing a detach reads.
TEST(EventRestoreRaces, ADeviceAnsweringTheAttachAgainWhileTheCallerDetaches)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.answerJson("EventRestore.detach", R"({"result":true})");
    {
        devsdktest::PushesBehindAnswers again(script, "EventRestore.attach", restoreraces::kAnswer,
                                              R"({"result":true,"params":{"SID":13}})", restoreraces::kBehind);
        script.start();
        restoreraces::attachRounds(login);
    }
    // Every round's detach went out (unanswered, it may still be on its way).
    EXPECT_TRUE(devsdktest::waitFor([&] {
        return script.sentOf("EventRestore.detach").size() == static_cast<size_t>(restoreraces::kRounds);
    }));
    EXPECT_TRUE(CLIENT_Logout(login));
}
