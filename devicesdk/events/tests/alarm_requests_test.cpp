// The event-manager, alarm-host and arming requests' texts: which members
// go out for which record, and the records that build no request at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "events/AlarmHostRequests.h"
#include "events/ArmModeRequests.h"
#include "events/EventManagerRequests.h"

namespace {

// The request's "params", or null when it built no text.
DuzADE::Json::Value paramsOf(IREQ& request)
{
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    DuzADE::Json::Value root;
    if (text) DuzADE::Json::ReadText(text.get(), static_cast<size_t>(length), root);
    return text ? root["params"] : DuzADE::Json::Value();
}

} // namespace

TEST(AlarmRequestTexts, ConfirmationCodes)
{
    struct Case {
        int alarmType;
        int byEvent;
        unsigned int eventCode;
        bool hasCode;
        const char* code;
    } const cases[] = {
        {1, 0, 0, true, "AlarmExtended"},
        {7, 0, 0, false, ""},                // no such alarm type: "index" and "name" only
        {0, 1, 0xFFFFFFF0u, true, ""},       // an event code without a name sends the empty text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alarmType);
        tagNET_CTRL_CLEAR_ALARM clear{sizeof clear, 4, c.alarmType, nullptr, c.byEvent, c.eventCode};
        CReqEventConfirmEvent request(clear);
        const DuzADE::Json::Value params = paramsOf(request);
        EXPECT_EQ(4, params["index"].asInt());
        EXPECT_EQ(c.hasCode, params.isMember("code"));
        EXPECT_EQ(c.code, params["code"].asString());
        EXPECT_TRUE(params.isMember("name"));
        EXPECT_FALSE(params.isMember("password"));
        EXPECT_EQ("eventManager.confirmEvent", request.GetMethod());
    }
}

TEST(AlarmRequestTexts, NotificationsOfCardRecordsAndRegions)
{
    tagALARM_CARD_RECORD_INFO card{};
    card.dwSize = sizeof card;
    card.nFieldCount = -1; // read as unsigned: all 16
    card.emSaveFlag = 2;
    CReqEventNotifyEvent cards(0x318E, &card);
    const DuzADE::Json::Value cardParams = paramsOf(cards);
    EXPECT_EQ(16u, cardParams["data"]["Field"].size());
    EXPECT_EQ("save", cardParams["data"]["SaveFlag"].asString());

    card.nFieldCount = 0;
    CReqEventNotifyEvent none(0x318E, &card);
    EXPECT_FALSE(paramsOf(none)["data"].isMember("Field"));

    tagALARM_WIDE_VIEW_REGION_EVENT_INFO region{sizeof region, 1};
    CReqEventNotifyEvent wide(0x320D, &region);
    const DuzADE::Json::Value regionParams = paramsOf(wide);
    EXPECT_EQ("WideViewRegion", regionParams["code"].asString());
    EXPECT_FALSE(regionParams.isMember("action"));
    EXPECT_EQ(0, regionParams["index"].asInt());

    CReqEventNotifyEvent noRecord(0x31B2, nullptr);
    int length = 0;
    EXPECT_EQ(nullptr, std::unique_ptr<char[]>(noRecord.Serialize(length)).get());
}

TEST(AlarmRequestTexts, RecordsThatBuildNoRequest)
{
    tagNET_CLIENT_ALARM_CHANNELS_STATE states{};
    states.dwSize = sizeof states;
    states.emType = 6;
    CReqAlarmGetChannelsState kind6(&states);
    int channels[1] = {1};
    tagNET_CTRL_SET_BYPASS bypass{sizeof bypass, nullptr, 4, 1, channels, 0, nullptr};
    CReqAlarmSetBypassMode mode4(&bypass);
    for (IREQ* request : {static_cast<IREQ*>(&kind6), static_cast<IREQ*>(&mode4)}) {
        int length = 0;
        EXPECT_EQ(nullptr, std::unique_ptr<char[]>(request->Serialize(length)).get()) << request->GetMethod();
    }
    // An absent password still sends the digest of the empty one.
    bypass.emMode = 2;
    CReqAlarmSetBypassMode normal(&bypass);
    EXPECT_EQ(32u, paramsOf(normal)["pwd"].asString().size());
}

TEST(AlarmRequestTexts, ArmingModesAndProfiles)
{
    struct Case {
        int state;
        int scene;
        const char* mode;
        const char* profile;
    } const cases[] = {{0, 3, "Disarming", "Whole"}, {2, 6, "ForceArming", "Custom"}, {3, 7, "", ""},
                       {-1, 0, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        CReqSetArmModeEx request;
        request.SetRequestInfo({9, 43, 5}, {32, c.state, nullptr, c.scene, "dev-1"}, 0);
        const DuzADE::Json::Value params = paramsOf(request);
        EXPECT_EQ(c.mode, params["mode"].asString());
        EXPECT_EQ(c.profile, params["profile"].asString());
    }
    CReqSetArmModeEx targeted;
    targeted.SetRequestInfo({9, 43, 5}, {32, 1, nullptr, 1, "dev-1"}, 1);
    int length = 0;
    std::unique_ptr<char[]> text(targeted.Serialize(length));
    DuzADE::Json::Value root;
    ASSERT_TRUE(DuzADE::Json::ReadText(text.get(), static_cast<size_t>(length), root));
    EXPECT_EQ("dev-1", root["target"].asString());
    EXPECT_FALSE(root["params"].isMember("target"));
}

TEST(AlarmRequestTexts, ActivationTimesBeforeEightOClockOfTheEpochAreZero)
{
    const NET_TIME early = CReqAlarmGetActivateDefenceArea::GetNetTimeByUTCTime(28799);
    EXPECT_EQ(0u, early.dwYear + early.dwMonth + early.dwDay + early.dwHour + early.dwMinute + early.dwSecond);
    const NET_TIME first = CReqAlarmGetActivateDefenceArea::GetNetTimeByUTCTime(28800);
    EXPECT_GE(first.dwYear, 1969u);
    EXPECT_EQ(0u, first.dwSecond);
}
