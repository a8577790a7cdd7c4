// The device information queries the status family carries out for the
// extended configuration, over the scripted stand-in device: the object
// made and destroyed, the request texts, the caller's records filled, and
// the refusals that send nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "StatusDevice.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "status/LogicDeviceRequests.h"
#include "status/RemoteDeviceInfoRequests.h"
#include "status/StatusServices.h"
#include "status/StorageDeviceRequests.h"
#include "devicesdk/SdkTestCodes.h"

namespace {

using sdktest::kWait;

using statustest::Device;

} // namespace

TEST(StatusInfoQueries, StorageNamesOnAManagerObject)
{
    Device d;
    d.script.offer({"StorageDeviceManager.factory.instance", "StorageDeviceManager.getDeviceList",
                    "StorageDeviceManager.factory.destroy"});
    d.script.answerJson("StorageDeviceManager.factory.instance", R"({"result":44})");
    d.script.answerJson("StorageDeviceManager.getDeviceList", R"({"result":true,"params":{"list":["/dev/sda","/dev/md0"]}})");
    d.script.answerJson("StorageDeviceManager.factory.destroy", R"({"result":true})");
    d.script.start();
    tagNET_IN_STORAGE_DEV_NAMES in{sizeof in, 2};
    auto out = std::make_unique<tagNET_OUT_STORAGE_DEV_NAMES>();
    memset(static_cast<void*>(out.get()), 0, sizeof *out);
    out->dwSize = sizeof *out;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 1, &in, out.get(), nullptr, kWait));
    EXPECT_EQ(2, out->nDevNamesNum);
    EXPECT_STREQ("/dev/md0", out->szDevNames[1]);
    EXPECT_TRUE(devsdktest::jqRequestIs(d.sent("StorageDeviceManager.getDeviceList"),
                                        R"({"method":"StorageDeviceManager.getDeviceList","object":44,
                                            "params":{"volume":"RaidVolume"}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return !d.script.sentOf("StorageDeviceManager.factory.destroy").empty(); }));

    in.emVolumeType = 7;
    EXPECT_EQ(static_cast<int>(0x80000007), d.config.QueryDevInfo(d.login, 1, &in, out.get(), nullptr, kWait));
    EXPECT_EQ(1u, d.script.sentOf("StorageDeviceManager.getDeviceList").size());
}

TEST(StatusInfoQueries, DiskTemperatureOnTheNamedDevice)
{
    Device d;
    d.script.offer({"devStorage.factory.instance", "devStorage.getSmartValue", "devStorage.destroy"});
    d.script.answerJson("devStorage.factory.instance", R"({"result":8})");
    d.script.answerJson("devStorage.getSmartValue", R"({"result":true,"params":{"values":[{"ID":9},
        {"ID":194,"Name":"Temperature","Current":39,"Raw":"39"}]}})");
    d.script.answerJson("devStorage.destroy", R"({"result":true})");
    d.script.start();
    tagNET_IN_HDD_TEMPERATURE in{sizeof in, "/dev/sda"};
    tagNET_OUT_HDD_TEMPERATURE out{};
    out.dwSize = sizeof out;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 34, &in, &out, nullptr, kWait));
    EXPECT_EQ(39, out.nCurrent);
    EXPECT_TRUE(devsdktest::jqRequestIs(d.sent("devStorage.factory.instance"),
                                        R"({"method":"devStorage.factory.instance","params":{"name":"/dev/sda"}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.sent("devStorage.getSmartValue"),
                                        R"({"method":"devStorage.getSmartValue","object":8,"params":null})"));
    out.dwSize = static_cast<uint32_t>(offsetof(tagNET_OUT_HDD_TEMPERATURE, nSync));
    EXPECT_EQ(static_cast<int>(0x800001a7), d.config.QueryDevInfo(d.login, 34, &in, &out, nullptr, kWait));
    EXPECT_EQ(1u, d.script.sentOf("devStorage.getSmartValue").size());
}

TEST(StatusInfoQueries, CameraStatesAndARemoteDevice)
{
    Device d;
    d.script.offer({"LogicDeviceManager.getCameraState", "RemoteDeviceManager.factory.instance",
                    "RemoteDeviceManager.getDeviceInfo", "RemoteDeviceManager.destroy"});
    d.script.answerJson("LogicDeviceManager.getCameraState",
                        R"({"result":true,"params":{"states":[{"channel":1,"connectionState":"Connected"}]}})");
    d.script.answerJson("RemoteDeviceManager.factory.instance", R"({"result":3})");
    d.script.answerJson("RemoteDeviceManager.getDeviceInfo", R"({"result":true,"params":{"info":{"Name":"front",
        "Address":"10.0.0.5","Port":37777,"UserName":"viewer"}}})");
    d.script.answerJson("RemoteDeviceManager.destroy", R"({"result":true})");
    d.script.start();

    auto in = std::make_unique<tagNET_IN_GET_CAMERA_STATEINFO>();
    memset(static_cast<void*>(in.get()), 0, sizeof *in);
    in->dwSize = sizeof *in;
    tagNET_CAMERA_STATE_INFO states[4] = {};
    tagNET_OUT_GET_CAMERA_STATEINFO out{sizeof out, 0, 4, states};
    EXPECT_EQ(static_cast<int>(0x80000007), d.config.QueryDevInfo(d.login, 14, in.get(), &out, nullptr, kWait))
        << "neither all channels nor a list";
    in->emQueryType = 1;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 14, in.get(), &out, nullptr, kWait));
    EXPECT_EQ(1, out.nRetCount);
    EXPECT_EQ(2, states[0].emConnectionState);

    tagNET_IN_GET_DEVICE_INFO device{};
    device.dwSize = sizeof device;
    strcpy(device.szDevice, "remote-4");
    auto info = std::make_unique<tagNET_OUT_GET_DEVICE_INFO>();
    memset(static_cast<void*>(info.get()), 0, sizeof *info);
    info->dwSize = sizeof *info;
    info->stuInfo.dwSize = sizeof info->stuInfo;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 6, &device, info.get(), nullptr, kWait));
    EXPECT_STREQ("front", info->stuInfo.szName);
    EXPECT_STREQ("10.0.0.5", info->stuInfo.szIP);
    EXPECT_TRUE(devsdktest::jqHolds(d.sent("RemoteDeviceManager.getDeviceInfo"),
                                    R"(.object == 3 and .params.device == "remote-4")"));
    EXPECT_TRUE(devsdktest::jqHolds(d.sent("RemoteDeviceManager.factory.instance"), R"(has("subClassID") | not)"));
}
