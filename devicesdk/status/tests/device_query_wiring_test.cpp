// The information and capability query types that run this family's and
// the request layer's serializers, end to end on the stand-in device: a
// remote channel's audio formats, the serial ports, the GPS status, the
// smart switch and the tracking service's role.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "JqRequest.h"
#include "StatusDevice.h"
#include "configex/EncodeCapsQueries.h"
#include "status/EncodeCapsRequests.h"
#include "rpc/MasterSlaveGroupRequests.h"
#include "rpc/PositionSerializers.h"
#include "rpc/SmartSwitchSerializers.h"
#include "status/CommDeviceRequests.h"
#include "status/EncodeStateRequests.h"
#include "status/VideoInputCaps.h"
#include "rpc/MatrixFunMdl.h"

using statustest::Device;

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
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 15, &in, out.get(), nullptr, statustest::kWait));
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
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 16, &portsIn, ports.get(), nullptr, statustest::kWait));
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
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 26, &gpsIn, gps.get(), nullptr, statustest::kWait));
    EXPECT_EQ(120500000.0, gps->dLongitude);
    EXPECT_TRUE(devsdktest::jqHolds(d.sent("PositionManager.getStatus"), R"(.params.channel == 1)"))
        << d.sent("PositionManager.getStatus");

    tagNET_IN_SMART_SWITCH_INFO switchIn{sizeof switchIn, "SW-1"};
    tagNET_OUT_SMART_SWITCH_INFO switchOut{};
    switchOut.dwSize = sizeof switchOut;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 28, &switchIn, &switchOut, nullptr, statustest::kWait));
    EXPECT_EQ(1, switchOut.bOnOrOff);
    EXPECT_DOUBLE_EQ(3.5, switchOut.dPower);
    EXPECT_TRUE(devsdktest::jqRequestIs(d.sent("Switcher.getSwitchInfo"),
                                        R"({"method":"Switcher.getSwitchInfo","params":{"SN":"SW-1"}})"));

    tagNET_IN_GET_MASTERSLAVEGROUP_CAPS capsIn{sizeof capsIn};
    tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS caps{sizeof caps, -1};
    ASSERT_EQ(0, d.config.GetDevCaps(d.login, 26, &capsIn, &caps, statustest::kWait));
    EXPECT_EQ(4, caps.emRole);
}

TEST(StatusQueryWiring, EncoderCapabilitiesAndSnapshotSizes)
{
    Device d;
    d.script.offer({"encode.getConfigCaps"});
    d.script.answerJson("encode.getConfigCaps",
                        R"({"result":true,"params":{"caps":{"MainFormat":[{"Video":{"ResolutionTypes":["720P"]}}],)"
                        R"("SnapFormat":[{"Video":{"ResolutionTypes":["1080P","CIF"]}}]}}})");
    d.script.start();

    tagNET_IN_ENCODE_CFG_CAPS in{sizeof in, 2, 0, nullptr};
    auto out = std::make_unique<tagNET_OUT_ENCODE_CFG_CAPS>();
    memset(out.get(), 0, sizeof *out);
    out->dwSize = sizeof *out;
    // The copy steps through the caller's formats at their own size.
    for (auto& format : out->stuMainFormatCaps) format.dwSize = sizeof format;
    ASSERT_EQ(0, d.config.GetDevCaps(d.login, 2, &in, out.get(), statustest::kWait));
    EXPECT_EQ(1, out->nMainFormCaps);
    EXPECT_EQ(1280, out->stuMainFormatCaps[0].stuResolutionTypes[0].snWidth);
    EXPECT_TRUE(devsdktest::jqRequestIs(d.sent("encode.getConfigCaps"),
                                        R"({"method":"encode.getConfigCaps","params":{"channel":2,"stream":"Main"}})"))
        << d.sent("encode.getConfigCaps");

    uint32_t codes[64] = {};
    ASSERT_EQ(2, EncodeCapsQueriesInUse().SnapResolutions(d.login, 3, 0, codes, 64, statustest::kWait));
    EXPECT_EQ(1080u << 16 | 1920u, codes[0]);
    EXPECT_EQ(288u << 16 | 352u, codes[1]);
    EXPECT_TRUE(devsdktest::jqHolds(d.sent("encode.getConfigCaps"),
                                    R"(.params == {"channel":3,"config":[{"ExtraFormat":[null,null,null],)"
                                    R"("MainFormat":[null,null,null],"SnapFormat":[null,null,null]}]})"))
        << d.sent("encode.getConfigCaps");

    tagNET_IN_ENCODE_CFG_CAPS zero{0, 2, 0, nullptr};
    EXPECT_EQ(static_cast<int>(0x80000007), d.config.GetDevCaps(d.login, 2, &zero, out.get(), statustest::kWait));
}

TEST(StatusQueryWiring, EncoderCapabilitiesWithoutTheListedMethodComeFromTheDspState)
{
    Device d;
    d.script.offer({"encode.getOther"});
    d.script.start();
    const auto saved = g_Manager.ModuleHooks().QueryDevState;
    // A DSP block whose main stream offers the first size at 25 frames.
    g_Manager.ModuleHooks().QueryDevState = [](long, int type, char* buffer, int size, int* length, int) {
        if (type != 17 || size < 280) return -1;
        buffer[4] = 1;
        buffer[8] = 0x10;
        buffer[152] = 25;
        *length = 280;
        return 0;
    };
    tagNET_IN_ENCODE_CFG_CAPS in{sizeof in, 2, 0, nullptr};
    auto out = std::make_unique<tagNET_OUT_ENCODE_CFG_CAPS>();
    out->dwSize = sizeof *out;
    for (auto& format : out->stuMainFormatCaps) format.dwSize = sizeof format;
    EXPECT_EQ(0, d.config.GetDevCaps(d.login, 2, &in, out.get(), statustest::kWait));
    g_Manager.ModuleHooks().QueryDevState = saved;
    EXPECT_TRUE(d.script.sentOf("encode.getConfigCaps").empty());
    EXPECT_EQ(1, out->nMainFormCaps);
    EXPECT_EQ(0x10u, out->stuMainFormatCaps[0].dwEncodeModeMask);
    ASSERT_EQ(1, out->stuMainFormatCaps[0].nResolutionTypeNum);
    EXPECT_EQ(25, out->stuMainFormatCaps[0].nResolutionFPSMax[0]);
    uint32_t codes[4];
    EXPECT_EQ(0, EncodeCapsQueriesInUse().SnapResolutions(d.login, 3, 0, codes, 4, statustest::kWait)) << "the older sizes stay";
}

TEST(StatusQueryWiring, BasicVideoInputCapabilities)
{
    Device d;
    d.script.offer({"devVideoInput.getCaps"});
    d.script.answerJson("devVideoInput.factory.instance", R"({"result":44})");
    d.script.answerJson("devVideoInput.getCaps", R"({"result":true,"params":{"caps":{"SignalType":["SDI"],"Gain":5}}})");
    d.script.answerJson("devVideoInput.destroy", R"({"result":true})");
    d.script.start();
    tagQX_IN_GET_VIDEO_IN_CAPS in{sizeof in, 3};
    tagQX_OUT_GET_VIDEO_IN_CAPS out{};
    out.dwSize = sizeof out;
    out.stuCaps.dwSize = sizeof out.stuCaps;
    ASSERT_EQ(0, MatrixFunMdl().GetVideoInCaps(d.login, &in, &out, statustest::kWait));
    EXPECT_EQ(5, out.stuCaps.nGain);
    EXPECT_EQ(0x2u, out.stuCaps.dwAdapterType);
    EXPECT_TRUE(devsdktest::jqHolds(d.sent("devVideoInput.factory.instance"), ".params.channel == 3"));
    EXPECT_TRUE(devsdktest::jqHolds(d.sent("devVideoInput.getCaps"), ".object == 44"));
    EXPECT_EQ(1u, d.script.sentOf("devVideoInput.destroy").size()) << "the instance is always destroyed";

    tagQX_OUT_GET_VIDEO_IN_CAPS zero{};
    EXPECT_EQ(static_cast<int>(0x80000007), MatrixFunMdl().GetVideoInCaps(d.login, &in, &zero, statustest::kWait));
    EXPECT_EQ(static_cast<int>(0x80000004), MatrixFunMdl().GetVideoInCaps(0, &in, &out, statustest::kWait));
}
