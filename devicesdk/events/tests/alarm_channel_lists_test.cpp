// The alarm channel lists: states, armed areas, extension boxes and alarm
// inputs read from replies written by python3's json module, never past the
// caller's capacities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RequestTexts.h"
#include "events/AlarmHostRequests.h"

using eventtest::ownedText;
using eventtest::python;

TEST(AlarmChannelLists, ChannelStates)
{
    int in[4] = {}, exIn[5] = {-1, -1, -1, -1, -1}, exWhere[5] = {-1, -1, -1, -1, -1};
    tagNET_CLIENT_ALARM_CHANNELS_STATE states{};
    states.dwSize = sizeof states;
    states.nAlarmInCount = 4;
    states.pbAlarmInState = in;
    states.nExAlarmInCount = 5;
    states.pbExAlarmInState = exIn;
    states.pnExAlarmInDestionation = exWhere;
    states.emType = 1;
    CReqAlarmGetChannelsState request(&states);
    EXPECT_TRUE(devsdktest::jqRequestIs(ownedText(request),
                                        R"({"method":"alarm.getChannelsState","params":{"condition":{"Type":"AlarmIn"}}})"));
    EXPECT_EQ(0, request.Deserialize(python("{'result': True, 'params': {'states': {'In': [True, False, True, True, "
                                            "True, True, True, True, True, True], 'ExIn': [True, None, False]}}}")
                                         .c_str(),
                                     0));
    EXPECT_EQ(10, states.nAlarmInRetCount) << "the device's total";
    EXPECT_EQ((std::vector<int>{1, 0, 1, 1}), std::vector<int>(in, in + 4));
    EXPECT_EQ(2, states.nExAlarmInRetCount);
    EXPECT_EQ((std::vector<int>{1, 0, -1}), std::vector<int>(exIn, exIn + 3));
    EXPECT_EQ((std::vector<int>{0, 2, -1}), std::vector<int>(exWhere, exWhere + 3));
    states.emType = 6;
    CReqAlarmGetChannelsState kind6(&states);
    EXPECT_EQ("", ownedText(kind6));
}

TEST(AlarmChannelLists, DefenceAreasAndExtensionBoxes)
{
    tagNET_ACTIVATEDEFENCEAREA_INFO areas[1] = {{99, 0, {}}};
    tagNET_ACTIVATEDEFENCEAREA defence{sizeof defence, 1, 0, areas, 0, 0, nullptr};
    CReqAlarmGetActivateDefenceArea request(&defence);
    EXPECT_EQ(0, request.Deserialize(python("{'result': True, 'params': {'defenceAreas': [{'Channel': 4, "
                                            "'ActivationTime': 28799}, {'Channel': 5}], 'exDefenceAreas': [{}]}}")
                                         .c_str(),
                                     0));
    EXPECT_EQ(2, defence.nAlarmInRet);
    EXPECT_EQ(1, defence.nExAlarmInRet) << "counted, none stored without room";
    EXPECT_EQ(99u, areas[0].dwSize) << "the caller's size stays";
    EXPECT_EQ(4, areas[0].nChannel);
    EXPECT_EQ(0u, areas[0].stuActivationTime.dwYear);

    tagNET_EXALARMCHANNELS_INFO boxes[2] = {};
    tagNET_EXALARMCHANNELS ex{sizeof ex, 2, 0, boxes, 0, 0, nullptr};
    CReqExAlarmChannels exRequest(&ex);
    EXPECT_EQ(0, exRequest.Deserialize(python("{'result': True, 'params': {'in': [None, {'ExAlarmBox': 2, "
                                              "'Channel': 7, 'Name': 'door'}, {}]}}").c_str(),
                                       0));
    EXPECT_EQ(3, ex.nRetExAlarmInNum);
    EXPECT_EQ((std::vector<int>{-1, -1, 2, 7}),
              (std::vector<int>{boxes[0].nExAlarmBoxNum, boxes[0].nChannelID, boxes[1].nExAlarmBoxNum, boxes[1].nChannelID}));
    EXPECT_STREQ("NULL", boxes[0].szChlName);
    CReqExAlarmChannels neither(&ex);
    EXPECT_NE(0, neither.Deserialize(python("{'result': True, 'params': {}}").c_str(), 0));
}

TEST(AlarmChannelLists, AlarmInputs)
{
    CReqGetAlarmInChannels request;
    EXPECT_TRUE(devsdktest::jqRequestIs(ownedText(request), R"({"method":"alarm.getAlarmInChannels","params":null})"));
    EXPECT_EQ(0, request.Deserialize(python("{'result': True, 'params': {'channels': [None, {'Channel': 3, "
                                            "'Device': 'dev-" + std::string(200, 'd') + "', 'Name': 'hall'}]}}")
                                         .c_str(),
                                     0));
    const std::vector<tagNET_ALARM_IN_CHANNEL> first(request.GetChannels().begin(), request.GetChannels().end());
    ASSERT_EQ(2u, first.size());
    EXPECT_EQ(sizeof(tagNET_ALARM_IN_CHANNEL), first[0].dwSize);
    EXPECT_EQ(0, first[0].bValid);
    EXPECT_EQ(1, first[1].bValid);
    EXPECT_EQ(3, first[1].nChannel);
    EXPECT_EQ(127u, std::string(first[1].szDeviceID).size());
    EXPECT_EQ(0, request.Deserialize(python("{'result': True, 'params': {'channels': [{'Name': 'x'}]}}").c_str(), 0));
    EXPECT_EQ(1u, request.GetChannels().size()) << "a second reply replaces the list";
    EXPECT_NE(0, request.Deserialize(python("{'result': False}").c_str(), 0));
    EXPECT_EQ(1u, request.GetChannels().size());

    std::vector<tagNET_ALARM_CHANNEL_INFO> found;
    CReqAlarmInChannels appending(&found);
    const std::string reply = python("{'result': True, 'params': {'channels': [{'Slot': 1, 'Channel': 2}, {}]}}");
    EXPECT_EQ(0, appending.Deserialize(reply.c_str(), 0));
    EXPECT_EQ(0, appending.Deserialize(reply.c_str(), 0));
    EXPECT_EQ(4u, found.size()) << "this one appends";
    EXPECT_EQ(0, found[1].nSlot);
}
