// The information and capability query types that run this family's and
// the request layer's serializers, end to end on the stand-in device: a
// remote channel's audio formats, the serial ports, the GPS status, the
// smart switch and the tracking service's role.
#include <gtest/gtest.h>

#include <memory>

#include "JqRequest.h"
#include "StatusDevice.h"
#include "rpc/MasterSlaveGroupRequests.h"
#include "rpc/PositionSerializers.h"
#include "rpc/SmartSwitchSerializers.h"
#include "status/CommDeviceRequests.h"
#include "status/EncodeStateRequests.h"

using statustest::Device;

namespace {

const int kWait = 3000;

} // namespace

TEST(StatusQueryWiring, AudioFormatsAndSerialPorts)
{
    Device d;
    d.script.answerJson("devAudioEncode.factory.instance", R"({"result":12})");
    d.script.answerJson("devAudioEncode.getFormatCaps",
                        R"({"result":true,"params":{"formats":[{"Compression":"G.711A","Frequency":8000,"Depth":16}]}})");
    d.script.answerJson("devAudioEncode.destroy", R"({"result":true})");
    d.script.answerJson("commPort.getInfo",
                        R"({"result":true,"params":{"info":[{"Type":"RS-485","Count":2},{"Type":"RS485","Count":1}]}})");
    d.script.start();

    tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO in{sizeof in, 0, 4};
    auto out = std::make_unique<tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO>();
    out->dwSize = sizeof *out;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 15, &in, out.get(), nullptr, kWait));
    EXPECT_EQ(1, out->nFormatNum);
    EXPECT_EQ(2, out->stuFormats[0].encodeType);
    EXPECT_EQ(8000u, out->stuFormats[0].dwSampleRate);
    EXPECT_TRUE(devsdktest::jqRequestIs(d.sent("devAudioEncode.factory.instance"),
                                        R"({"method":"devAudioEncode.factory.instance",)"
                                        R"("params":{"stream":"Talkback","channel":1}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.sent("devAudioEncode.getFormatCaps"),
                                        R"({"method":"devAudioEncode.getFormatCaps","object":12,"params":null})"));

    tagNET_IN_GET_COMM_PORT_INFO portsIn{sizeof portsIn};
    auto ports = std::make_unique<tagNET_OUT_GET_COMM_PORT_INFO>();
    ports->dwSize = sizeof *ports;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 16, &portsIn, ports.get(), nullptr, kWait));
    EXPECT_EQ(2, ports->nInfoNum);
    EXPECT_EQ(2, ports->stuInfo[0].emType);
    EXPECT_EQ(0, ports->stuInfo[1].emType);
    EXPECT_TRUE(devsdktest::jqRequestIs(d.sent("commPort.getInfo"), R"({"method":"commPort.getInfo","params":null})"))
        << d.sent("commPort.getInfo");
}

TEST(StatusQueryWiring, PositionSwitchAndTrackingRole)
{
    Device d;
    d.script.answerJson("PositionManager.getStatus",
                        R"({"result":true,"params":{"status":{"Longitude":[120,30,0],"WorkStatus":6}}})");
    d.script.answerJson("Switcher.getSwitchInfo", R"({"result":true,"params":{"info":{"OnOrOff":true,"Power":3.5}}})");
    d.script.answerJson("masterSlaveGroup.getCaps", R"({"result":true,"params":{"role":"HawkEye"}})");
    d.script.start();

    tagNET_IN_DEV_GPS_INFO gpsIn{sizeof gpsIn, 1};
    auto gps = std::make_unique<tagNET_OUT_DEV_GPS_INFO>();
    gps->dwSize = sizeof *gps;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 26, &gpsIn, gps.get(), nullptr, kWait));
    EXPECT_EQ(120500000.0, gps->dLongitude);
    EXPECT_TRUE(devsdktest::jqHolds(d.sent("PositionManager.getStatus"), R"(.params.channel == 1)"))
        << d.sent("PositionManager.getStatus");

    tagNET_IN_SMART_SWITCH_INFO switchIn{sizeof switchIn, "SW-1"};
    tagNET_OUT_SMART_SWITCH_INFO switchOut{};
    switchOut.dwSize = sizeof switchOut;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 28, &switchIn, &switchOut, nullptr, kWait));
    EXPECT_EQ(1, switchOut.bOnOrOff);
    EXPECT_DOUBLE_EQ(3.5, switchOut.dPower);
    EXPECT_TRUE(devsdktest::jqRequestIs(d.sent("Switcher.getSwitchInfo"),
                                        R"({"method":"Switcher.getSwitchInfo","params":{"SN":"SW-1"}})"));

    tagNET_IN_GET_MASTERSLAVEGROUP_CAPS capsIn{sizeof capsIn};
    tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS caps{sizeof caps, -1};
    ASSERT_EQ(0, d.config.GetDevCaps(d.login, 26, &capsIn, &caps, kWait));
    EXPECT_EQ(4, caps.emRole);
}
