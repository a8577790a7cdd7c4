// The event manager's requests against jq: instance and release,
// confirmations, receipts, resets and raised card records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "RequestTexts.h"
#include "events/EventManagerRequests.h"

using devsdktest::jqRequestIs;
using eventtest::ownedText;

TEST(EventManagerRequests, Texts)
{
    unsigned int object = 0;
    CReqEventManagerInstance instance(&object);
    CReqEventManagerDestroy destroy;
    destroy.SetRequestInfo({1, 2, 77});
    tagNET_CTRL_CLEAR_ALARM clear{sizeof clear, 3, 5, nullptr, 0, 0};
    CReqEventConfirmEvent confirm(clear);
    confirm.SetRequestInfo({1, 2, 77});
    confirm.SetTargetID("device-2"); // a confirmation names no target
    tagNET_CTRL_CLEAR_ALARM byEvent{sizeof byEvent, 3, 5, nullptr, 1, 0x218F};
    CReqEventConfirmEvent confirmByEvent(byEvent);
    tagNET_CTRL_ALARM_ACK ack{sizeof ack, 4000000000u};
    CReqEventManagerReceipt receipt, noRecord;
    receipt.SetRequestInfo({1, 2, 77}, &ack);
    CReqEventReset reset;
    reset.SetRequestInfo({1, 2, 0}, {_P_EventReset::ConvertAlarmType2String(0x2135), "not sent", 6});
    tagALARM_CARD_RECORD_INFO card{};
    card.dwSize = sizeof card;
    card.nAction = 1;
    card.nChannel = 2;
    card.nFieldCount = 20;
    for (int i = 0; i < 16; ++i) snprintf(card.szFields[i], sizeof card.szFields[i], "f%d", i);
    CReqEventNotifyEvent cards(0x318E, &card);
    struct Case {
        IREQ& request;
        const char* expected; // without "id" and "session"; null: no text
    } const cases[] = {
        {instance, R"({"method":"eventManager.factory.instance","params":null})"},
        {destroy, R"({"method":"eventManager.destroy","object":77,"params":null})"},
        {confirm, R"({"method":"eventManager.confirmEvent","object":77,)"
                  R"("params":{"index":3,"code":"All","name":null}})"},
        {confirmByEvent, R"({"method":"eventManager.confirmEvent","params":{"index":3,"code":"VideoMotion","name":null}})"},
        {receipt, R"({"method":"eventManager.receipt","object":77,"params":{"eventID":4000000000}})"},
        {noRecord, nullptr},
        {reset, R"({"method":"eventManager.reset","params":{"code":"TemperatureAlarm","index":6}})"},
        {cards, R"({"method":"eventManager.notify","params":{"code":"CardRecord","action":"Stop","index":2,)"
                R"("data":{"Field":["f0","f1","f2","f3","f4","f5","f6","f7","f8","f9","f10","f11","f12","f13",)"
                R"("f14","f15"]}}})"},
    };
    for (const Case& c : cases) {
        const std::string text = ownedText(c.request);
        if (!c.expected) {
            EXPECT_EQ("", text);
            continue;
        }
        EXPECT_TRUE(jqRequestIs(text, c.expected)) << text;
    }
}

TEST(EventManagerRequests, AlarmTypeNames)
{
    struct Case {
        int type;
        const char* name;
    } const cases[] = {{0x2105, "AudioDetect"}, {0x2108, ""},           {0x210A, ""},
                       {-1, "All"},             {0x213E, "StorageState"}, {0x2185, ""}};
    for (const Case& c : cases) EXPECT_EQ(c.name, _P_EventReset::ConvertAlarmType2String(c.type)) << c.type;

    tagNET_CTRL_ALARM_ACK from{sizeof from, 9}, to{sizeof to, 0};
    EXPECT_TRUE(CReqEventManagerReceipt::InterfaceParamConvert(&from, &to));
    EXPECT_EQ(9u, to.nEventID);
    EXPECT_FALSE(CReqEventManagerReceipt::InterfaceParamConvert(nullptr, &to));
}
