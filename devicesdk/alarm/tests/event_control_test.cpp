// Event confirmation, event notification, the silent alarm and arming
// against the scripted alarm host: what goes out on which object, the
// refusals before anything is sent, and the password that never travels or
// reaches the log.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "AlarmHostFixture.h"
#include "rpc/AlarmRecords.h"

using alarmtest::AlarmHost;
using devsdktest::AlarmHostObjects;

namespace {

const char* const kConfirm = "eventManager.confirmEvent";
const char* const kConfirmByPassword = "eventManager.confirmEventByPassword";

} // namespace

TEST_F(AlarmHost, AConfirmationByPasswordSendsOnlyTheDigestBetweenCreateAndDestroy)
{
    scripted.answerJson(kConfirmByPassword, R"({"result": true})");
    start({kConfirm, kConfirmByPassword});
    const char* password = "Pa55-word-never-sent";
    tagNET_CTRL_CLEAR_ALARM clear{sizeof clear, 3, 5, password, 0, 0};
    EXPECT_EQ(0, alarm.ConfirmEvent(dev(), &clear, 3000));

    const std::vector<std::string> order = {"eventManager.factory.instance", kConfirmByPassword, "eventManager.destroy"};
    EXPECT_EQ(order, asked());
    const auto sent = scripted.sentOf(kConfirmByPassword);
    ASSERT_EQ(1u, sent.size());
    const DuzADE::Json::Value& params = sent[0].first["params"];
    EXPECT_EQ(AlarmHostObjects::kEventManager, sent[0].first["object"].asUInt());
    EXPECT_EQ(3, params["index"].asInt());
    EXPECT_EQ("All", params["code"].asString());
    EXPECT_TRUE(params["name"].isNull());
    const std::string proof = params["password"].asString();
    ASSERT_EQ(32u, proof.size());
    for (char c : proof) EXPECT_TRUE(isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << proof;
    EXPECT_EQ(AlarmHostObjects::kEventManager, scripted.sentOf("eventManager.destroy")[0].first["object"].asUInt());
    EXPECT_EQ(std::string::npos, allRequests().find(password));
    EXPECT_EQ(std::string::npos, logText().find(password));
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(scripted.jsonRequests(), &failed)) << failed;
}

TEST_F(AlarmHost, ConfirmationRefusalsAndTheObjectAlwaysDestroyed)
{
    scripted.answerJson(kConfirm, R"({"result": false, "error": {"code": 268959743}})");
    start({kConfirm});
    // Listed without its password form: refused before anything is sent.
    tagNET_CTRL_CLEAR_ALARM byPassword{sizeof byPassword, 0, 0, "x", 0, 0};
    EXPECT_EQ(static_cast<int>(0x8000004f), alarm.ConfirmEvent(dev(), &byPassword, 3000));
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(static_cast<int>(0x80000007), alarm.ConfirmEvent(dev(), nullptr, 3000));
    tagNET_CTRL_CLEAR_ALARM empty{};
    EXPECT_EQ(static_cast<int>(0x80000007), alarm.ConfirmEvent(dev(), &empty, 3000));
    // A caller whose record stops inside the password pointer hands over none of it.
    tagNET_CTRL_CLEAR_ALARM cut{14, 2, 7, "x", 0, 0};
    EXPECT_GT(0, alarm.ConfirmEvent(dev(), &cut, 3000));
    const std::vector<std::string> order = {"eventManager.factory.instance", kConfirm, "eventManager.destroy"};
    EXPECT_EQ(order, asked());
    const auto confirms = scripted.sentOf(kConfirm);
    ASSERT_EQ(1u, confirms.size());
    const DuzADE::Json::Value& params = confirms[0].first["params"];
    EXPECT_EQ(2, params["index"].asInt());
    EXPECT_FALSE(params.isMember("code")) << "alarm type 7 names no code";
    EXPECT_FALSE(params.isMember("password"));
}

TEST_F(AlarmHost, AFailedInstanceSendsNoConfirmation)
{
    scripted.answerJson("eventManager.factory.instance", R"({"result": 0})");
    start({kConfirm});
    tagNET_CTRL_CLEAR_ALARM clear{sizeof clear, 0, 0, nullptr, 0, 0};
    EXPECT_GT(0, alarm.ConfirmEvent(dev(), &clear, 3000));
    EXPECT_EQ(std::vector<std::string>{"eventManager.factory.instance"}, asked());
}

TEST_F(AlarmHost, NotificationsOfEachRecordAndTheirRefusals)
{
    scripted.answerJson("eventManager.notify", R"({"result": true})");
    start({"eventManager.notify"});
    struct Case {
        int command;
        std::vector<int> words; // the record after its size
        uint32_t callerSize;
        const char* code;
        const char* action;
        int index;
    };
    const Case cases[] = {
        {0x31B2, {1, 6}, 12, "AlarmNet", "Stop", 6},
        {0x31B2, {0, 6}, 8, "AlarmNet", "Start", 0}, // only the first 8 bytes are the caller's
        {0x320C, {5, 2}, 12, "VideoMotion", nullptr, 2},
        {0x320D, {0}, 8, "WideViewRegion", "Pulse", 0},
        {0x320D, {1}, 8, "WideViewRegion", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<uint32_t> record(1 + c.words.size());
        record[0] = c.callerSize;
        for (size_t i = 0; i < c.words.size(); ++i) record[1 + i] = static_cast<uint32_t>(c.words[i]);
        tagNET_NOTIFY_EVENT_DATA notice{sizeof notice, c.command, record.data()};
        const size_t before = scripted.sentOf("eventManager.notify").size();
        ASSERT_EQ(0, alarm.NotifyEvent(dev(), &notice, 3000));
        const auto sent = scripted.sentOf("eventManager.notify");
        ASSERT_EQ(before + 1, sent.size());
        const DuzADE::Json::Value& params = sent.back().first["params"];
        EXPECT_EQ(c.code, params["code"].asString());
        EXPECT_EQ(c.action ? c.action : "", params["action"].asString());
        EXPECT_EQ(c.index, params["index"].asInt());
    }

    tagALARM_CARD_RECORD_INFO card{};
    card.dwSize = sizeof card;
    card.nFieldCount = 20;
    for (int i = 0; i < 16; ++i) snprintf(card.szFields[i], sizeof card.szFields[i], "field-%d", i);
    tagNET_NOTIFY_EVENT_DATA cardNotice{sizeof cardNotice, 0x318E, &card};
    ASSERT_EQ(0, alarm.NotifyEvent(dev(), &cardNotice, 3000));
    const auto notices = scripted.sentOf("eventManager.notify");
    const DuzADE::Json::Value& data = notices.back().first["params"]["data"];
    EXPECT_EQ(16u, data["Field"].size());
    EXPECT_EQ("field-15", data["Field"][15].asString());
    EXPECT_FALSE(data.isMember("SaveFlag"));

    const size_t sentBefore = scripted.jsonRequests().size();
    uint32_t other[3] = {12, 0, 0};
    tagNET_NOTIFY_EVENT_DATA unknown{sizeof unknown, 0x2101, other};
    EXPECT_EQ(static_cast<int>(0x80000017), alarm.NotifyEvent(dev(), &unknown, 3000));
    tagNET_NOTIFY_EVENT_DATA noRecord{sizeof noRecord, 0x31B2, nullptr};
    EXPECT_EQ(static_cast<int>(0x80000007), alarm.NotifyEvent(dev(), &noRecord, 3000));
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.NotifyEvent(nullptr, &noRecord, 3000));
    EXPECT_EQ(sentBefore, scripted.jsonRequests().size());
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(scripted.jsonRequests(), &failed)) << failed;
}

TEST_F(AlarmHost, TheSilentAlarmIsSetOnAnAlarmObject)
{
    scripted.answerJson("alarm.setSilentAlarm", R"({"result": true})");
    start({"alarm.factory.instance", "alarm.setSilentAlarm", "alarm.destroy"});
    EXPECT_EQ(0, alarm.SilentAlarmSet(dev(), 3000));
    const auto sent = scripted.sentOf("alarm.setSilentAlarm");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(AlarmHostObjects::kAlarm, sent[0].first["object"].asUInt());
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.SilentAlarmSet(nullptr, 3000));
}

TEST_F(AlarmHost, ArmingSendsModeProfileAndDigestOnAnAlarmObject)
{
    scripted.answerJson("alarm.setArmMode", R"({"result": true})");
    start({"alarm.setArmMode"});
    const char* password = "arm-Pa55";
    struct Case {
        uint8_t state;
        int scene;
        const char* mode;
        const char* profile;
    } const cases[] = {{0, 1, "Disarming", "Outdoor"}, {1, 2, "Arming", "AtHome"}, {2, 3, "ForceArming", ""},
                       {3, 0, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        __CTRL_ARM_DISARM_PARAM arm{c.state, password, c.scene, nullptr, {}};
        ASSERT_EQ(0, alarm.SetArmMode(dev(), arm, 3000));
        const auto sent = scripted.sentOf("alarm.setArmMode");
        const DuzADE::Json::Value& last = sent.back().first;
        EXPECT_EQ(c.mode, last["params"]["mode"].asString());
        EXPECT_EQ(c.profile, last["params"]["profile"].asString());
        EXPECT_EQ(32u, last["params"]["pwd"].asString().size());
        EXPECT_EQ(AlarmHostObjects::kAlarm, last["object"].asUInt());
        EXPECT_FALSE(last.isMember("target"));
    }
    EXPECT_EQ(4u, scripted.sentOf("alarm.destroy").size());
    EXPECT_EQ(std::string::npos, allRequests().find(password));
    EXPECT_EQ(std::string::npos, logText().find(password));
}

TEST_F(AlarmHost, ARefusedExtendedArmingLeavesTheBlockingInputsWithTheCaller)
{
    scripted.answerJson("alarm.setArmMode", R"({"result": false, "error": {"code": 268959743},
        "params": {"detail": {"AlarmSource": [3, 4], "AlarmLink": [9]}}})");
    start({"alarm.setArmMode", "alarm.factory.instance", "alarm.destroy"});
    tagCTRL_ARM_DISARM_PARAM_EX record{};
    record.dwSize = sizeof record;
    record.stuIn = {sizeof record.stuIn, 1, "pw", 6, nullptr};
    record.stuOut.dwSize = sizeof record.stuOut;
    EXPECT_GT(0, alarm.SetArmModeEx(dev(), record, 3000));
    EXPECT_EQ(2, record.stuOut.nSourceCount);
    EXPECT_EQ(4, record.stuOut.anSource[1]);
    EXPECT_EQ(1, record.stuOut.nLinkCount);
    EXPECT_EQ(9, record.stuOut.anLink[0]);
    const auto sent = scripted.sentOf("alarm.setArmMode");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("Custom", sent[0].first["params"]["profile"].asString());
    EXPECT_EQ("Arming", sent[0].first["params"]["mode"].asString());
    EXPECT_EQ(1u, sentAtLeast("alarm.destroy", 1).size());
}
