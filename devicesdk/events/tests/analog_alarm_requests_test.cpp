// The analog alarm requests and the readings subscription: texts against
// jq, replies and pushes written by python3's json module.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RequestTexts.h"
#include "events/AnalogAlarmRequests.h"

using devsdktest::jqRequestIs;
using eventtest::ownedText;
using eventtest::python;

namespace {

const int kUnusable = static_cast<int>(0x80000015);

std::string names(int n)
{
    std::string list = "[";
    for (int i = 0; i < n; ++i) list += (i ? ", 'S" : "'S") + std::to_string(i) + "'";
    return list + "]";
}

struct Pushed {
    long login, attach, user;
    int length;
    std::vector<tagNET_ANALOGALARM_SENSE_INFO> readings;
};
std::vector<Pushed> g_pushed;

void onReadings(long login, long attach, tagNET_ANALOGALARM_SENSE_INFO* readings, int length, long user)
{
    const size_t n = static_cast<size_t>(length) / sizeof *readings;
    g_pushed.push_back({login, attach, user, length, std::vector<tagNET_ANALOGALARM_SENSE_INFO>(readings, readings + n)});
}

} // namespace

TEST(AnalogAlarmRequests, Texts)
{
    CReqAnalogAlarmInstance instance;
    CReqAnalogAlarmDestroy destroy;
    CReqAnalogAlarmGetSensorList sensors;
    std::vector<tagNET_ANALOGALARM_CHANNELS_INFO> found;
    CReqAnalogAlarmInChannels channels(-2, &found);
    tagNET_GET_ANALOGALARM_DATA data{sizeof data, 5, {}};
    CReqGetAnalogAlarmData reading(&data);
    struct Case {
        IREQ& request;
        const char* expected;
    } const cases[] = {
        {instance, R"({"method":"AnalogAlarm.factory.instance","params":null})"},
        {destroy, R"({"method":"AnalogAlarm.destroy","params":null})"},
        {sensors, R"({"method":"AnalogAlarm.getSensorList","params":null})"},
        {channels, R"({"method":"AnalogAlarm.getAnalogAlarmInChannels","params":{"videoChannel":-2}})"},
        {reading, R"({"method":"AnalogAlarm.getInfo","params":{"index":[5]}})"},
    };
    for (const Case& c : cases) {
        const std::string text = ownedText(c.request);
        EXPECT_TRUE(jqRequestIs(text, c.expected)) << text;
    }
    CReqAnalogAlarmAttach attach;
    attach.SetRequestInfo({0x10, 0x1536, 0}, {sizeof(tagNET_IN_ANALOGALARM_DATA), 3, nullptr, 0}, 1, 2);
    const std::string attachText = ownedText(attach);
    EXPECT_TRUE(devsdktest::jqHolds(attachText, ". == {\"id\": 5430, \"object\": 0, \"method\": \"AnalogAlarm.attach\", "
                                                "\"params\": {\"index\": [3], \"proc\": 5414}, \"session\": 16}"))
        << attachText;
    CReqAnalogAlarmDetach detach;
    detach.SetRequestInfo(16, 7, 70, 0xFFFFFFFF);
    const std::string detachText = ownedText(detach);
    EXPECT_TRUE(devsdktest::jqHolds(detachText, ". == {\"id\": 7, \"object\": 70, \"method\": \"AnalogAlarm.detach\", "
                                                "\"params\": {\"proc\": -1}, \"session\": 16}"))
        << detachText;
}

TEST(AnalogAlarmRequests, Readings)
{
    struct Case {
        std::string reading;
        int status;
        int unit;
    } const cases[] = {
        {"{'status': 'UPPER2', 'unit': 'Fahrenheit'}", 3, 2},
        {"{'status': 'upper9', 'unit': 'fahrenheit'}", -1, 0},
        {"{'unit': 'Centigrade'}", -1, 1},
        {"{'status': 'lower4'}", 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        for (const std::string& info : {"[" + c.reading + "]", c.reading}) {
            tagNET_GET_ANALOGALARM_DATA data{sizeof data, 5, {}};
            data.stuInfo.dwSize = sizeof data.stuInfo;
            data.stuInfo.emSensorType = -1;
            CReqGetAnalogAlarmData request(&data);
            EXPECT_EQ(0, request.Deserialize(python("{'result': True, 'params': {'info': " + info + "}}").c_str(), 0));
            EXPECT_EQ(c.status, data.stuInfo.emStatus);
            EXPECT_EQ(c.unit, data.stuInfo.emUnit);
            EXPECT_EQ(-1, data.stuInfo.emSensorType) << "no \"type\" leaves it";
        }
    }
}

TEST(AnalogAlarmRequests, ListsAndTheirLimits)
{
    CReqAnalogAlarmGetSensorList sensors;
    EXPECT_EQ(0, sensors.Deserialize(python("{'result': True, 'params': {'sensorList': " + names(130) + "}}").c_str(), 0));
    EXPECT_EQ(128, sensors.GetResult().nSupportSensorNum);
    EXPECT_STREQ("S127", sensors.GetResult().szSensorList[127]);
    CReqAnalogAlarmGetSensorList empty;
    EXPECT_EQ(0, empty.Deserialize(python("{'result': True, 'params': {'sensorList': []}}").c_str(), 0));
    EXPECT_EQ(kUnusable, CReqAnalogAlarmGetSensorList().Deserialize(python("{'result': True, 'params': {}}").c_str(), 0));

    std::vector<tagNET_ANALOGALARM_CHANNELS_INFO> found;
    CReqAnalogAlarmInChannels channels(1, &found);
    EXPECT_EQ(0, channels.Deserialize(python("{'result': True, 'params': {'channels': [{'Name': 'tank'}, "
                                             "{'Slot': 2, 'Level1': 4, 'Level2': 5, 'IsNull': 1}]}}").c_str(), 0));
    ASSERT_EQ(2u, found.size());
    EXPECT_EQ((std::vector<int>{0, -1, -1}), (std::vector<int>{found[0].nSlot, found[0].nLevel1, found[0].nLevel2}));
    EXPECT_STREQ("tank", found[0].szName);
    EXPECT_EQ(1, found[1].bIsNull);

    tagNET_SENSOR_LIST whole{sizeof whole, 3, {"a"}}, shorter{64, 0, {}};
    EXPECT_TRUE(CReqAnalogAlarmGetSensorList::InterfaceParamConvert(&whole, &shorter));
    EXPECT_EQ(3, shorter.nSupportSensorNum);
    EXPECT_STREQ("", shorter.szSensorList[0]) << "the names go only whole";
}

TEST(AnalogAlarmRequests, SubscriptionRepliesAndPushes)
{
    g_pushed.clear();
    CReqAnalogAlarmAttach refused;
    EXPECT_EQ(kUnusable, refused.Deserialize(python("{'result': False}").c_str(), 0));
    EXPECT_EQ(0, refused.GetRespondTpye());
    CReqAnalogAlarmAttach subscriber;
    subscriber.SetRequestInfo({1, 2, 3}, {sizeof(tagNET_IN_ANALOGALARM_DATA), 3, &onReadings, 99}, 11, 22);
    EXPECT_EQ(0, subscriber.Deserialize(python("{'result': True}").c_str(), 0));
    EXPECT_EQ(1, subscriber.GetRespondTpye());
    EXPECT_EQ(0, subscriber.Deserialize(python("{'method': 'client.notifyAnalogAlarm', 'params': {'channel': 3, "
                                               "'content': [{'value': 1.5, 'index': 4}, {'value': 2.5}]}}").c_str(), 0));
    EXPECT_EQ(2, subscriber.GetRespondTpye());
    ASSERT_EQ(1u, g_pushed.size()) << "one callback for both readings";
    EXPECT_EQ(2 * static_cast<int>(sizeof(tagNET_ANALOGALARM_SENSE_INFO)), g_pushed[0].length);
    EXPECT_EQ((std::vector<long>{11, 22, 99}), (std::vector<long>{g_pushed[0].login, g_pushed[0].attach, g_pushed[0].user}));
    ASSERT_EQ(2u, g_pushed[0].readings.size());
    EXPECT_EQ(3, g_pushed[0].readings[0].nChannel);
    EXPECT_EQ(3, g_pushed[0].readings[1].nChannel);
    EXPECT_EQ(4, g_pushed[0].readings[0].nChannelID);
    EXPECT_FLOAT_EQ(2.5f, g_pushed[0].readings[1].fValue);
    EXPECT_EQ(0, subscriber.Deserialize(python("{'method': 'client.notifyAnalogAlarm', 'params': {}}").c_str(), 0));
    ASSERT_EQ(2u, g_pushed.size());
    EXPECT_EQ(0, g_pushed[1].length);
    EXPECT_EQ(kUnusable, subscriber.Deserialize(python("{'method': 'client.notifyOther', 'params': {}}").c_str(), 0));
    EXPECT_EQ(2u, g_pushed.size());

    CReqAnalogAlarmDetach fresh;
    EXPECT_EQ(static_cast<int>(0x80000186),
              fresh.Deserialize(python("{'error': {'code': 285344770}}").c_str(), 0)) << "the device's error";
    CReqAnalogAlarmDetach done;
    EXPECT_EQ(0, done.Deserialize(python("{'result': True}").c_str(), 0));
    EXPECT_EQ(kUnusable, CReqAnalogAlarmDetach().Deserialize("not json", 0));

    NET_TIME time{9, 9, 9, 9, 9, 9};
    EXPECT_EQ(0, CReqAnalogAlarmAttach::ConvertString2Time("2018-03-05 07:08:09", 19, &time));
    EXPECT_EQ((std::vector<uint32_t>{2018, 3, 5, 7, 8, 9}),
              (std::vector<uint32_t>{time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond}));
    NET_TIME untouched{1, 1, 1, 1, 1, 1};
    EXPECT_EQ(-1, CReqAnalogAlarmAttach::ConvertString2Time(nullptr, 19, &untouched));
    EXPECT_EQ(1u, untouched.dwYear);
}
