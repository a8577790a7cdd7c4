// The alarm service object's requests: their texts against jq, their
// replies from texts python3 wrote, and the size-tolerant record copies.
#include <gtest/gtest.h>

#include <string>

#include "RequestTexts.h"
#include "events/AlarmServiceRequests.h"
#include "rpc/ConnectionStatusRequests.h"

using devsdktest::jqRequestIs;
using eventtest::ownedText;
using eventtest::python;

TEST(AlarmServiceRequests, Texts)
{
    CReqAlarmInstance instance;
    CReqAlarmDestroy destroy;
    CReqAlarmGetInState inState;
    CReqAlarmGetAllInSlots inSlots;
    CReqAlarmGetAllOutSlots outSlots;
    CReqAlarmSetAlarmOut on, off;
    on.SetRequestInfo({5, 300, 40}, {sizeof(_ALARMCTRL_PARAM), 3, 1});
    off.SetRequestInfo({5, 300, 40}, {sizeof(_ALARMCTRL_PARAM), 3, 2});
    CReqAlarmBell start("alarm.startAlarmBell"), stop("alarm.stopAlarmBell"), unnamed(nullptr);
    start.SetRequestInfo({5, 300, 40}, 7);
    stop.SetRequestInfo({5, 300, 40}, 0);
    tagNET_OUT_GETCONNECTION_STATUS modules{sizeof modules, 0, {}};
    ReqGetAlarmModuleStatus moduleStatus(modules);
    struct Case {
        IREQ& request;
        const char* expected; // without "id" and "session"
    } const cases[] = {
        {instance, R"({"method":"alarm.factory.instance","params":null})"},
        {destroy, R"({"method":"alarm.destroy","params":null})"},
        {inState, R"({"method":"alarm.getInState","params":null})"},
        {inSlots, R"({"method":"alarm.getAllInSlots","params":null})"},
        {outSlots, R"({"method":"alarm.getAllOutSlots","params":null})"},
        {on, R"({"method":"alarm.setAlarmOut","object":40,"params":{"channel":3,"action":"on"}})"},
        {off, R"({"method":"alarm.setAlarmOut","object":40,"params":{"channel":3,"action":"off"}})"},
        {start, R"({"method":"alarm.startAlarmBell","object":40,"params":{"channel":7}})"},
        {stop, R"({"method":"alarm.stopAlarmBell","object":40,"params":{"channel":0}})"},
        {unnamed, R"({"method":"","params":{"channel":0}})"},
        {moduleStatus, R"({"method":"alarm.getConnectionStatus","params":null})"},
    };
    for (const Case& c : cases) {
        const std::string text = ownedText(c.request);
        EXPECT_TRUE(jqRequestIs(text, c.expected)) << text;
    }
}

TEST(AlarmServiceRequests, Replies)
{
    const int kUnusable = static_cast<int>(0x80000015);
    {
        unsigned int object = 9;
        CReqAlarmInstance zero(&object);
        EXPECT_EQ(kUnusable, zero.Deserialize(python("{'result': 0}").c_str(), 0));
        CReqAlarmInstance some(&object);
        EXPECT_EQ(0, some.Deserialize(python("{'result': 4000000000}").c_str(), 0));
        EXPECT_EQ(4000000000u, object);
        EXPECT_EQ(kUnusable, CReqAlarmInstance().Deserialize(python("{'id': 1}").c_str(), 0));
    }
    {
        CReqAlarmGetInState missing, present;
        EXPECT_EQ(0, missing.Deserialize(python("{'result': True}").c_str(), 0));
        EXPECT_EQ(0u, missing.GetState());
        EXPECT_EQ(0, present.Deserialize(python("{'result': True, 'params': {'state': 4294967295}}").c_str(), 0));
        EXPECT_EQ(0xFFFFFFFFu, present.GetState());
    }
    {
        CReqAlarmGetAllInSlots in;
        EXPECT_EQ(0, in.Deserialize(python("{'result': True, 'params': {'inputs': {'Local': 8, 'Remote': -1}}}").c_str(), 0));
        EXPECT_EQ(8, in.GetLocal());
        EXPECT_EQ(-1, in.GetRemote());
        CReqAlarmGetAllOutSlots refused;
        EXPECT_NE(0, refused.Deserialize(python("{'result': False, 'params': {'outputs': {'Local': 8}}}").c_str(), 0));
        EXPECT_EQ(0, refused.GetLocal()) << "a refusal leaves both counts 0";
        CReqAlarmGetAllOutSlots missing;
        EXPECT_EQ(kUnusable, missing.Deserialize(python("{'params': {'outputs': {'Local': 8}}}").c_str(), 0));
    }
    {
        CReqAlarmSetAlarmOut set;
        EXPECT_EQ(0, set.Deserialize(python("{'result': True}").c_str(), 0));
        EXPECT_EQ(kUnusable, CReqAlarmSetAlarmOut().Deserialize(python("{'params': None}").c_str(), 0));
    }
    {
        tagNET_OUT_GETCONNECTION_STATUS modules{sizeof modules, 0, {}};
        std::string states = "[";
        for (int i = 0; i < 300; ++i) states += std::to_string(i) + ", ";
        states += "0]";
        ReqGetAlarmModuleStatus many(modules);
        EXPECT_EQ(0, many.Deserialize(python("{'result': True, 'params': {'state': " + states + "}}").c_str(), 0));
        EXPECT_EQ(256, modules.nCount);
        EXPECT_EQ(255, modules.anState[255]);
        modules.anState[0] = 42;
        ReqGetAlarmModuleStatus empty(modules);
        EXPECT_EQ(0, empty.Deserialize(python("{'result': True, 'params': {'state': []}}").c_str(), 0));
        EXPECT_EQ(0, modules.nCount);
        EXPECT_EQ(42, modules.anState[0]) << "an empty list leaves the states";
        tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS box{sizeof box, 0, {}};
        ReqGetAlarmBoxVideoConnectionStatus notBoolean(box);
        EXPECT_EQ(kUnusable, notBoolean.Deserialize(python("{'result': 1, 'params': {'state': [1]}}").c_str(), 0));
    }
}

TEST(AlarmServiceRequests, SizeTolerantCopies)
{
    // An older caller record that stops inside the remote counts.
    tagNET_ALARM_CHANNEL_COUNT older{12, 1, 2, 3, 4};
    tagNET_ALARM_CHANNEL_COUNT current{sizeof current, 0, 0, 0, 0};
    CReqAlarmGetSlots::InterfaceParamConvert(&older, &current);
    EXPECT_EQ((std::vector<int>{1, 2, 0, 0}), (std::vector<int>{current.nLocalAlarmIn, current.nLocalAlarmOut,
                                                               current.nRemoteAlarmIn, current.nRemoteAlarmOut}));
    EXPECT_EQ(sizeof current, current.dwSize) << "the size itself is never copied";
    _ALARMCTRL_PARAM from{sizeof from, 6, 1}, to{0, 9, 9};
    CReqAlarmSetAlarmOut::InterfaceParamConvert(&from, &to);
    EXPECT_EQ(9, to.nAlarmNo) << "a size of 0 copies nothing";
    CReqAlarmSetAlarmOut::InterfaceParamConvert(&from, nullptr);
    tagNET_CTRL_ALARMBELL bell{sizeof bell, 5}, copy{sizeof copy, 0};
    CReqAlarmBell::InterfaceParamConvert(&bell, &copy);
    EXPECT_EQ(5, copy.nChannelID);
}
