// The control dispatch's one-request rows on the scripted device:
// configuration restores by name, the video-talk phone's sub-class beside
// "params", the divert answer, saved matrix switches and the alarm receipt.
// Texts are checked by jq.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <cstdint>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "devicesdk/ConfigSdk.h"
#include "display/MatrixRecords.h"
#include "events/EventManagerRequests.h"
#include "events/LowRateWPANControlRequests.h"
#include "status/VideoTalkPhoneRequests.h"

namespace onerequesttest {

// Passed as the wait time of each control call in this group of tests.
const int kOneRequestWaitMs = 3000;


} // namespace onerequesttest

using devsdktest::jqHolds;
using devsdktest::jqRequestIs;
using onerequesttest::kOneRequestWaitMs;

// Each restore creates an instance, sends its command on that object and destroys it. The first
// half checks how the names are split, the second that an empty name is refused before an instance
// is even requested.
TEST(FamilyOneRequestControls, RestoresSplitTheirNamesAndRefuseEmptyOnes)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"configManager.restore", "configManager.restoreExcept"});
    // The 31 given here must come back as "object" in the restore request, which ties the command
    // to the instance made for it.
    script.answerJson("configManager.factory.instance", R"({"result":31})");
    for (const char* method : {"configManager.restore", "configManager.restoreExcept", "configManager.destroy"})
        script.answerJson(method, R"({"result":true})");
    script.start();
    // Names are joined by "&&" in the record and go out as a JSON array; a single name without a
    // separator still becomes an array of one.
    struct Case {
        const char* names;
        const char* sent;
    } const cases[] = {{"Encode&&VideoIn&&Network", R"(["Encode","VideoIn","Network"])"}, {"Encode", R"(["Encode"])"}};
    for (const Case& c : cases) {
        tagNET_CTRL_RESTORE_DEFAULT restore{sizeof restore, c.names};
        ASSERT_TRUE(CLIENT_ControlDevice(login, 407, &restore, kOneRequestWaitMs)) << c.names;
        EXPECT_TRUE(jqHolds(script.lastSent("configManager.restore"),
                            std::string(".object == 31 and .params.names == ") + c.sent))
            << c.names;
    }
    // The second control shares the record layout, size then names, but has its own type number
    // and method.
    tagNET_CTRL_RESTORE_EXCEPT except{sizeof except, "Network"};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 435, &except, kOneRequestWaitMs));
    EXPECT_TRUE(jqHolds(script.lastSent("configManager.restoreExcept"), R"(.params.names == ["Network"])"));
    // Three destroys are due: two from the loop and one from the exception restore. They may reach
    // the device after the control call has returned, so they are awaited before the requests are
    // counted; a late one would upset the comparison at the end.
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("configManager.destroy").size() == 3; }));
    const size_t sent = script.jsonRequests().size();
    tagNET_CTRL_RESTORE_DEFAULT empty{sizeof empty, ""};
    tagNET_CTRL_RESTORE_EXCEPT none{sizeof none, ""};
    // Both records have a valid size, so the empty name alone causes the refusal.
    EXPECT_FALSE(CLIENT_ControlDevice(login, 407, &empty, kOneRequestWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_ControlDevice(login, 435, &none, kOneRequestWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    // An unchanged total proves that no instance request went out either, not merely that no
    // restore did.
    EXPECT_EQ(sent, script.jsonRequests().size());
    EXPECT_TRUE(CLIENT_Logout(login));
}

// Covers two commands on the same service: hanging up, where the sub-class goes into the instance
// request, and the divert answer, where a number in the record becomes a word.
TEST(FamilyOneRequestControls, VideoTalkPhoneSubClassAtTheTopAndTheDivertAnswer)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"VideoTalkPhone.disconnect", "VideoTalkPhone.divertAck"});
    script.answerJson("VideoTalkPhone.factory.instance", R"({"result":41})");
    for (const char* method : {"VideoTalkPhone.disconnect", "VideoTalkPhone.divertAck", "VideoTalkPhone.destroy"})
        script.answerJson(method, R"({"result":true})");
    script.start();
    tagNET_CTRL_VTP_DISCONNECT hangUp{sizeof hangUp, nullptr, 2, "call-7"};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 423, &hangUp, kOneRequestWaitMs)) << apitest::hex(CLIENT_GetLastError());
    // The sub-class stands at the top level beside a null "params", not inside it. The record's
    // null second member and its 2 lead to the text expected here.
    EXPECT_TRUE(jqRequestIs(script.lastSent("VideoTalkPhone.factory.instance"),
                            R"({"method":"VideoTalkPhone.factory.instance","params":null,"subClassID":"Velkor2"})"));
    EXPECT_TRUE(jqRequestIs(script.lastSent("VideoTalkPhone.disconnect"),
                            R"({"method":"VideoTalkPhone.disconnect","object":41,"params":{"callID":"call-7"}})"));
    // Exactly 1 means "Busy". The case with 2 is there to show that other non-zero values count as
    // "OK", so a plain truth test would fail.
    struct Case {
        int busy;
        const char* ack;
    } const cases[] = {{1, "Busy"}, {0, "OK"}, {2, "OK"}};
    for (const Case& c : cases) {
        tagNET_CTRL_VTP_DIVERTACK divert{sizeof divert, 0, "call-8", c.busy};
        ASSERT_TRUE(CLIENT_ControlDevice(login, 427, &divert, kOneRequestWaitMs)) << c.busy;
        // The key is "CallID" here but "callID" in the disconnect request above. jq compares keys
        // by case, so the two spellings must not be unified.
        EXPECT_TRUE(jqHolds(script.lastSent("VideoTalkPhone.divertAck"),
                            std::string(R"(.params == {"CallID":"call-8","Ack":")") + c.ack + "\"}"))
            << c.busy;
    }
    // A size of 0 has an error code of its own, unlike the 0x80000007 given for an empty name in
    // the restore test.
    tagNET_CTRL_VTP_DIVERTACK unsized{0, 0, "call-8", 0};
    EXPECT_FALSE(CLIENT_ControlDevice(login, 427, &unsized, kOneRequestWaitMs));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_Logout(login));
}

// Groups controls with differing needs: the matrix and receipt commands go out without an instance
// being scripted for them, while the pairing table is cleared on an object that is made and
// destroyed.
TEST(FamilyOneRequestControls, MatrixSwitchesAlarmReceiptAndPairingTable)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    // The receipt and LowRateWPAN methods are answered below but not offered here, and their
    // controls are still expected to succeed.
    script.offer({"matrix.saveSwitch", "matrix.restoreSwitch"});
    for (const char* method : {"matrix.saveSwitch", "matrix.restoreSwitch", "eventManager.receipt",
                               "LowRateWPAN.removeAll", "LowRateWPAN.destroy"})
        script.answerJson(method, R"({"result":true})");
    script.answerJson("LowRateWPAN.factory.instance", R"({"result":44})");
    script.start();
    tagNET_CTRL_MATRIX_SAVE_SWITCH save{sizeof save, "scene-1"};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 425, &save, kOneRequestWaitMs)) << apitest::hex(CLIENT_GetLastError());
    // The expected text has no "object" member, since the switch is saved by a direct request.
    EXPECT_TRUE(jqRequestIs(script.lastSent("matrix.saveSwitch"),
                            R"({"method":"matrix.saveSwitch","params":{"name":"scene-1"}})"));
    // The size is right and the name is null, so the refusal comes from the name.
    tagNET_CTRL_MATRIX_RESTORE_SWITCH unnamed{sizeof unnamed, nullptr};
    EXPECT_FALSE(CLIENT_ControlDevice(login, 426, &unnamed, kOneRequestWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    tagNET_CTRL_ALARM_ACK ack{sizeof ack, 77};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 431, &ack, kOneRequestWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_TRUE(jqHolds(script.lastSent("eventManager.receipt"), ".params.eventID == 77"));
    tagNET_CTRL_LOWRATEWPAN_REMOVEALL all{sizeof all};
    ASSERT_TRUE(CLIENT_ControlDevice(login, 0x10012, &all, kOneRequestWaitMs)) << apitest::hex(CLIENT_GetLastError());
    // 44 is the instance result scripted above.
    EXPECT_TRUE(jqHolds(script.lastSent("LowRateWPAN.removeAll"), ".object == 44"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return script.sentOf("LowRateWPAN.destroy").size() == 1; }));
    // Reuses the record that has just succeeded, so the size is the one thing that differs.
    all.dwSize = 0;
    EXPECT_FALSE(CLIENT_ControlDevice(login, 0x10012, &all, kOneRequestWaitMs));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_ControlDevice(login, 0x10016, nullptr, kOneRequestWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    // A type in no row.
    EXPECT_FALSE(CLIENT_ControlDevice(login, 437, &all, kOneRequestWaitMs));
    // The same code as for a missing name or a null record, so callers can't tell an unknown type
    // from a bad parameter by the code alone.
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_Logout(login));
}
