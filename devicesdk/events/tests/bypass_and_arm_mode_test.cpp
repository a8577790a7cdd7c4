// Bypass modes, sub-system activation and the arm-mode codecs, read from
// replies written by python3's json module; texts judged by jq.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RequestTexts.h"
#include "events/AlarmHostRequests.h"
#include "rpc/ArmModeSerializers.h"

using devsdktest::jqHolds;
using eventtest::ownedText;
using eventtest::python;

namespace {

DuzADE::Json::Value parsed(const std::string& text)
{
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << text;
    return value;
}

std::string words(const std::string& word, int n)
{
    std::string list = "[";
    for (int i = 0; i < n; ++i) list += (i ? ", '" : "'") + word + "'";
    return list + "]";
}

} // namespace

TEST(BypassAndArmMode, BypassModes)
{
    int local[3] = {1, 2, 3}, extended[2] = {7, 8};
    int localModes[3] = {9, 9, 9}, extendedModes[2] = {9, 9};
    tagNET_DEVSTATE_GET_BYPASS get{sizeof get, 3, local, 2, extended, localModes, extendedModes};
    CReqAlarmGetBypassMode request(&get);
    EXPECT_TRUE(jqHolds(ownedText(request), ".method == \"alarm.getBypassMode\" and "
                                            ".params.channels == {\"Local\": [1, 2, 3], \"Extended\": [7, 8]}"));
    EXPECT_EQ(0, request.Deserialize(python("{'result': True, 'params': {'modes': {'Local': ['iSoLaTeD'], "
                                            "'Extended': ['BYPASS', 'elsewhere']}}}").c_str(), 0));
    EXPECT_EQ((std::vector<int>{3, 0, 0}), std::vector<int>(localModes, localModes + 3));
    EXPECT_EQ((std::vector<int>{1, 0}), std::vector<int>(extendedModes, extendedModes + 2));
    CReqAlarmGetBypassMode noModes(&get);
    EXPECT_NE(0, noModes.Deserialize(python("{'result': True, 'params': {}}").c_str(), 0));

    for (int mode : {0, 4}) {
        tagNET_CTRL_SET_BYPASS set{sizeof set, "x", mode, 3, local, 0, nullptr};
        CReqAlarmSetBypassMode refused(&set);
        EXPECT_EQ("", ownedText(refused)) << "mode " << mode << " builds no request";
    }
    tagNET_CTRL_SET_BYPASS set{sizeof set, nullptr, 3, 3, local, 0, nullptr};
    CReqAlarmSetBypassMode isolate(&set);
    EXPECT_TRUE(jqHolds(ownedText(isolate), ".params.mode == \"Isolated\" and (.params.pwd | length) == 32 and "
                                            ".params.channels.Local == [1, 2, 3]"));
}

TEST(BypassAndArmMode, SubSystems)
{
    tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE on{sizeof on, 2, 1}, other{sizeof other, 2, 5};
    CReqSubSystemActiveSet activate(&on), notOne(&other);
    EXPECT_TRUE(jqHolds(ownedText(activate), ".method == \"alarmSubSystem.setActive\" and .params == {\"active\": true}"));
    EXPECT_TRUE(jqHolds(ownedText(notOne), ".params == {\"active\": false}"));
    for (auto [reply, active] : {std::pair<const char*, int>{"{'result': True, 'params': {'active': True}}", 1},
                                 {"{'result': True, 'params': {}}", 0}}) {
        tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES status{sizeof status, 2, 7};
        CReqSubSystemActiveGet get(&status);
        EXPECT_EQ(0, get.Deserialize(python(reply).c_str(), 0));
        EXPECT_EQ(active, status.bActive) << reply;
    }
}

TEST(BypassAndArmMode, ArmModeCodecs)
{
    struct SetCase {
        int mode;
        const char* filter;
    } const sets[] = {{1, ".mode == \"Arming\""}, {2, ".mode == \"Disarming\""}, {3, "(has(\"mode\") | not)"}};
    for (const SetCase& c : sets) {
        tagNET_IN_SET_DEFENCEMODE in{sizeof in, "pw", 4, c.mode};
        DuzADE::Json::Value params;
        EXPECT_TRUE(serialize(in, params));
        EXPECT_TRUE(jqHolds(DuzADE::Json::WriteText(params), c.filter + std::string(" and .channel == 4")));
    }
    tagNET_IN_GET_DEFENCEMODE channels{sizeof channels, 200, {}};
    for (int i = 0; i < 128; ++i) channels.nChannel[i] = i;
    DuzADE::Json::Value params;
    serialize(channels, params);
    EXPECT_EQ(128u, params["channel"].size());
    channels.nChannelNum = 0;
    DuzADE::Json::Value none;
    serialize(channels, none);
    EXPECT_FALSE(none.isMember("channel"));

    tagNET_OUT_GET_DEFENCEMODE modes{sizeof modes, 0, {}};
    EXPECT_TRUE(deserialize(parsed(python("{'State': ['arming', 'DISARMING', 'Away', 5]}")), modes));
    EXPECT_EQ(4, modes.nModeNum);
    EXPECT_EQ((std::vector<int>{1, 2, 0, 0}), std::vector<int>(modes.emMode, modes.emMode + 4));
    tagNET_OUT_GET_SUBSYSTEMMODE states{sizeof states, 0, {}};
    EXPECT_TRUE(deserialize(parsed(python("{'State': " + words("partarming", 200) + "}")), states));
    EXPECT_EQ(128, states.nStateNum);
    EXPECT_EQ(6, states.emState[127]);
    tagNET_OUT_GET_SUBSYSTEMMODE table{sizeof table, 0, {}};
    EXPECT_TRUE(deserialize(parsed(python("{'State': ['active', 'inactive', 'undistributed', 'AllArming', "
                                          "'AllDisarming', 'PartArming', 'Unknown']}")),
                            table));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 0}), std::vector<int>(table.emState, table.emState + 7));
    tagNET_OUT_GET_SUBSYSTEMMODE empty{sizeof empty, 9, {}};
    EXPECT_TRUE(deserialize(parsed(python("{}")), empty));
    EXPECT_EQ(0, empty.nStateNum);
}
