// The device-state SCADA queries once the peripheral family registered
// them: the configuration module's state types reach the device and fill
// the caller's records.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "PeripheralTestSupport.h"
#include "SubscriptionFixture.h"
#include "config/DevConfig.h"
#include "config/ScadaQueryHooks.h"
#include "peripheral/ScadaQueries.h"
#include "peripheral/ScadaRequests.h"
#include "devicesdk/SdkTestCodes.h"

using namespace peripheraltest;

namespace {

using sdktest::kWait;

struct Registered {
    Registered() { RegisterScadaQueries(); }
    ~Registered() { SetScadaQueries(ScadaQueries()); }
};

} // namespace

TEST(ScadaStates, RegisteredQueriesFillTheCallersRecords)
{
    Registered registered;
    ScriptedLogin device;
    device.scripted.offer({"SCADA.getInfo", "SCADA.get", "SCADA.getDeviceList"});
    device.scripted.answerJson("SCADA.getInfo", devsdktest::pythonJson(
        "{'result': True, 'params': {'info': [{'DevName': 'meter', 'YX': [1, 2], 'YC': [0.5]}]}}"));
    device.scripted.answerJson("SCADA.get", devsdktest::pythonJson(
        "{'result': True, 'params': {'info': [{'Type': 'YC', 'ID': 'a', 'MeasuredVal': 1.5}, {'ID': 'b'}, {'ID': 'c'}]}}"));
    device.scripted.answerJson("SCADA.getDeviceList", devsdktest::pythonJson(
        "{'result': True, 'params': {'devices': [{'DeviceId': 'd1', 'DevName': 'one'}]}}"));
    device.scripted.start();
    auto* config = dynamic_cast<CDevConfig*>(g_Manager.Module(ModuleSlot::DevConfig));
    ASSERT_NE(nullptr, config);
    int returned = 0;

    auto info = std::make_unique<tagNET_SCADA_INFO>();
    memset(info.get(), 0, sizeof *info);
    info->dwSize = sizeof *info;
    info->stuIn = {sizeof info->stuIn, 3};
    info->stuOut.dwSize = sizeof info->stuOut;
    for (auto& record : info->stuOut.stuInfo) record.dwSize = sizeof record;
    EXPECT_EQ(0, config->QueryDevState(device.device(), 0x156A, reinterpret_cast<char*>(info.get()), sizeof *info,
                                       &returned, kWait));
    EXPECT_EQ(1, info->stuOut.nInfoNum);
    EXPECT_STREQ("meter", info->stuOut.stuInfo[0].szDevName);
    EXPECT_EQ(2u, info->stuOut.stuInfo[0].nYX[1]);
    EXPECT_EQ("YX", device.scripted.sentOf("SCADA.getInfo").at(0).first["params"]["type"].asString());

    auto byId = std::make_unique<tagNET_SCADA_INFO_BY_ID>();
    memset(byId.get(), 0, sizeof *byId);
    byId->dwSize = sizeof *byId;
    strcpy(byId->szDeviceID, "dev");
    tagNET_SCADA_POINT_BY_ID_INFO points[2] = {};
    for (auto& point : points) point.dwSize = sizeof point;
    byId->pstuInfo = points;
    byId->nMaxCount = 2;
    EXPECT_EQ(0, config->QueryDevState(device.device(), 0x1570, reinterpret_cast<char*>(byId.get()), sizeof *byId,
                                       &returned, kWait));
    EXPECT_EQ(2, byId->nRetCount);
    EXPECT_STREQ("a", points[0].szID);
    EXPECT_FLOAT_EQ(1.5f, points[0].fMeasuredVal);
    EXPECT_STREQ("b", points[1].szID);

    tagNET_SCADA_DEVICE_ID_INFO devices[3] = {};
    tagNET_SCADA_DEVICE_LIST list{sizeof list, 3, 0, devices};
    EXPECT_EQ(0, config->QueryDevState(device.device(), 0x1571, reinterpret_cast<char*>(&list), sizeof list, &returned,
                                       kWait));
    EXPECT_EQ(1, list.nRetCount);
    EXPECT_STREQ("one", devices[0].szDevName);
}
