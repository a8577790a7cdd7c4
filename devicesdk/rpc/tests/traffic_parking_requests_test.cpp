// The trafficParking order-state and park-information texts, read back by jq.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "rpc/ReqTrafficParking.h"

namespace {

std::string serializedText(IPDU& request, bool* made = nullptr)
{
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    if (made) *made = text != nullptr;
    return text ? std::string(text.get(), static_cast<size_t>(length)) : std::string();
}

} // namespace

TEST(TrafficParkingRequests, OrderStatesAndAnEmptyListWithoutParams)
{
    tagNET_ORDER_STATE_INFO lanes[3] = {{sizeof lanes[0], 1, EM_NET_ORDER_STATE_FREE},
                                        {sizeof lanes[0], 2, EM_NET_ORDER_STATE_ORDERED},
                                        {sizeof lanes[0], 3, EM_NET_ORDER_STATE_UNKNOWN}};
    tagNET_CTRL_SET_ORDER_STATE state{sizeof state, lanes, 3};
    CReqSetOrderState request;
    request.SetRequestInfo({9, 0x2B, 0}, &state);
    const std::string text = serializedText(request);
    EXPECT_TRUE(devsdktest::jqAccepts({text}));
    EXPECT_TRUE(devsdktest::jqRequestIs(text, R"({"method":"trafficParking.setOrderState","object":0,"params":)"
                                              R"({"state":[{"Lane":1,"State":"Free"},{"Lane":2,"State":"Ordered"},)"
                                              R"({"Lane":3,"State":""}]}})"))
        << text;
    state.nOrderStateInfoNum = 0;
    EXPECT_TRUE(devsdktest::jqHolds(serializedText(request), R"(has("params") | not)"));
    CReqSetOrderState none;
    none.SetRequestInfo({9, 0x2B, 0}, nullptr);
    EXPECT_TRUE(devsdktest::jqHolds(serializedText(none), R"(.object == 0 and (has("params") | not))"));
    const std::string refused = R"({"result": false, "error": {"code": 268894209}})";
    EXPECT_NE(0, none.Deserialize(refused.c_str(), static_cast<int>(refused.size())));
}

TEST(TrafficParkingRequests, ParkInformationSendsEveryKeyAndNeedsItsRecord)
{
    tagNET_CTRL_SET_PARK_INFO info{};
    info.dwSize = sizeof info;
    CReqSetParkInfo request;
    request.SetRequestInfo({9, 0x2B, 0}, &info);
    EXPECT_TRUE(devsdktest::jqRequestIs(serializedText(request),
                                        R"({"method":"trafficParking.setParkInfo","params":{"PlateNumber":"",)"
                                        R"("MasterofCar":"","UserType":"","ParkCharge":"","ParkTime":0,"RemainDay":0,)"
                                        R"("RemainSpace":0,"PassEnable":0,"InTime":"0000-00-00 00:00:00",)"
                                        R"("OutTime":"0000-00-00 00:00:00"}})"));
    // A plate filling its whole field without a terminator stays inside it.
    memset(info.szPlateNumber, 'P', sizeof info.szPlateNumber);
    EXPECT_TRUE(devsdktest::jqHolds(serializedText(request), R"(.params.PlateNumber | length == 64)"));
    CReqSetParkInfo none;
    bool made = true;
    serializedText(none, &made);
    EXPECT_FALSE(made) << "no record: nothing to send";
}
