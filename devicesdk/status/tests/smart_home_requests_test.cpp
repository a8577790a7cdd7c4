// The smart-home device list: the types in name order, each type's devices
// in the reply's order, null entries skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/SmartHomeRequests.h"

using devsdktest::replyTo;

TEST(SmartHome, DeviceListByTypeNameThenReplyOrder)
{
    CReqSmartHomeGetDeviceList list;
    list.SetRequestInfo({66, 8 * 256 + 43, 12});
    EXPECT_TRUE(devsdktest::jqRequestIs(devsdktest::requestText(list),
                                        R"({"method":"SmartHomeManager.getDeviceList","object":12,"params":{"Type":"All"}})"));
    ASSERT_EQ(0, replyTo(list, R"({"result":true,"params":{"Devices":{
        "SequencePower":[{"DeviceID":"A","Name":"rack"}],
        "Projector":[{"DeviceID":"B"},null,{"DeviceID":"C","Name":"hall"}],
        "Camera":[{"DeviceID":"K"}]}}})"));
    std::vector<std::pair<std::string, int>> got;
    for (const auto& d : list.GetDevices()) {
        EXPECT_EQ(sizeof d, d.dwSize);
        got.emplace_back(d.szDeviceID, d.emType);
    }
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"K", 0}, {"B", 1}, {"C", 1}, {"A", 2}}), got)
        << "Camera, Projector, SequencePower: name order";
    EXPECT_STREQ("hall", list.GetDevices()[2].szName);

    EXPECT_NE(0, replyTo(list, R"({"result":false,"params":{"Devices":{}}})"));
    EXPECT_EQ(4u, list.GetDevices().size()) << "a refusal keeps the list";
    ASSERT_EQ(0, replyTo(list, R"({"result":true,"params":{"Devices":{"SequencePower":[{"DeviceID":"A"}],)"
                               R"("Projector":[{"DeviceID":"B"},{"DeviceID":"C"}]}}})"));
    std::string order;
    for (const auto& d : list.GetDevices()) order += d.szDeviceID;
    EXPECT_EQ("BCA", order);

    tagNET_EXTERNAL_DEVICE shortCaller{};
    shortCaller.dwSize = offsetof(tagNET_EXTERNAL_DEVICE, szName);
    shortCaller.szName[0] = 'x';
    ASSERT_TRUE(InterfaceParamConvert(&list.GetDevices()[2], &shortCaller));
    EXPECT_STREQ("A", shortCaller.szDeviceID);
    EXPECT_EQ('x', shortCaller.szName[0]);
}
