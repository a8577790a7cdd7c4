// Information and capability queries by type over the stand-in device
// (replies written by python3's json): the tables' refusals, the object a
// query creates and destroys, and the replies that reach the caller.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "ScriptedConfigEx.h"
#include "configex/DevConfigEx.h"
#include "rpc/ExtConfigInstances.h"
#include "rpc/UpgraderRequests.h"
#include "rpc/LinkWorkGroupReaders.h"
#include "rpc/MediaCapsReaders.h"
#include "rpc/SmallConfigSerializers.h"

using devsdktest::pythonJson;

namespace {

using Queries = cfgextest::ScriptedConfigEx;

} // namespace

TEST_F(Queries, TablesRefuseUnknownTypesAndNullBuffersUnsent)
{
    ASSERT_NE(nullptr, logged.device);
    device.start();
    char in[64] = {64}, out[512] = {};
    out[0] = 0;
    out[1] = 2; // dwSize 512
    for (int type : {0, 35, -1}) EXPECT_EQ(static_cast<int>(0x80000007), config.QueryDevInfo(login(), type, in, out, nullptr, 100));
    for (int type : {0, 27, -1}) EXPECT_EQ(static_cast<int>(0x80000007), config.GetDevCaps(login(), type, in, out, 100));
    for (int type = 1; type <= 34; ++type) {
        EXPECT_EQ(static_cast<int>(0x80000007), config.QueryDevInfo(login(), type, nullptr, out, nullptr, 100));
        EXPECT_EQ(static_cast<int>(0x80000007), config.QueryDevInfo(login(), type, in, nullptr, nullptr, 100));
    }
    EXPECT_EQ(static_cast<int>(0x80000004), config.QueryDevInfo(0, 7, in, out, nullptr, 100));
    EXPECT_EQ(static_cast<int>(0x80000004), config.GetDevCaps(0, 8, in, out, 100));
    EXPECT_TRUE(device.jsonRequests().empty());
}

TEST_F(Queries, RadarVersionNeedsItsObjectAndDestroysIt)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("trafficRadar.factory.instance", pythonJson("{'result': 0}"));
    device.start();
    tagNET_IN_TRAFFICRADAR_VERSION in{sizeof in, 3};
    tagNET_OUT_TRAFFICRADAR_VERSION out{sizeof out, "before"};
    EXPECT_EQ(static_cast<int>(0x80000181), config.QueryDevInfo(login(), 22, &in, &out, nullptr, 5000));
    EXPECT_TRUE(device.sentOf("trafficRadar.getVersion").empty());
    EXPECT_TRUE(device.sentOf("trafficRadar.destroy").empty());
    EXPECT_STREQ("before", out.szVersion);
}

TEST_F(Queries, RadarVersionOverItsObject)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("trafficRadar.factory.instance", pythonJson("{'result': 41}"));
    device.answerJson("trafficRadar.getVersion", pythonJson("{'result': True, 'params': {'version': 'R2.0'}}"));
    device.answerJson("trafficRadar.destroy", pythonJson("{'result': True}"));
    device.start();
    tagNET_IN_TRAFFICRADAR_VERSION in{sizeof in, 3};
    tagNET_OUT_TRAFFICRADAR_VERSION out{sizeof out, ""};
    EXPECT_EQ(0, config.QueryDevInfo(login(), 22, &in, &out, nullptr, 5000));
    EXPECT_STREQ("R2.0", out.szVersion);
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("trafficRadar.factory.instance"),
                                        R"({"method":"trafficRadar.factory.instance","params":{"channel":3}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("trafficRadar.getVersion"),
                                        R"({"method":"trafficRadar.getVersion","object":41,"params":null})"));
    EXPECT_TRUE(devsdktest::waitFor([&] { return !device.sentOf("trafficRadar.destroy").empty(); }));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("trafficRadar.destroy"),
                                        R"({"method":"trafficRadar.destroy","object":41,"params":null})"));

    // An output size below 4: refused unsent, and the object made for it is destroyed all the same.
    out.dwSize = 3;
    EXPECT_EQ(static_cast<int>(0x800001a7), config.QueryDevInfo(login(), 22, &in, &out, nullptr, 5000));
    EXPECT_EQ(1u, device.sentOf("trafficRadar.getVersion").size());
    EXPECT_TRUE(devsdktest::waitFor([&] { return device.sentOf("trafficRadar.destroy").size() == 2; }));
}

TEST_F(Queries, SystemInfoClockAndRemoteIvsDevice)
{
    ASSERT_NE(nullptr, logged.device);
    device.offer({"magicBox.getSystemInfoNew"});
    device.answerJson("magicBox.getSystemInfoNew", pythonJson("{'result': True, 'params': {'info': {}}}"));
    device.answerJson("IVSGroup.GetRelatedRemoteDeviceInfo",
                      pythonJson("{'result': True, 'params': {'info': {'Port': 37777, 'Address': '10.1.1.2', "
                                 "'UserName': 'viewer', 'Password': 'pw', 'MachineAddress': 'gate'}}}"));
    device.start();
    struct {
        uint32_t dwSize;
        int bHasRTC;
    } clock{8, 0};
    char unused[8] = {};
    EXPECT_EQ(0, config.QueryDevInfo(login(), 7, unused, &clock, nullptr, 5000));
    EXPECT_EQ(1, clock.bHasRTC); // the device does not say: it has one
    clock.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), config.QueryDevInfo(login(), 7, unused, &clock, nullptr, 5000));

    tagNET_IN_IVS_REMOTE_DEV_INFO in{sizeof in, 2};
    tagNET_OUT_IVS_REMOTE_DEV_INFO out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(0, config.QueryDevInfo(login(), 27, &in, &out, nullptr, 5000));
    EXPECT_EQ(37777, out.nPort);
    EXPECT_STREQ("viewer", out.szUserName);
    EXPECT_STREQ("pw", out.szPassword);
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("IVSGroup.GetRelatedRemoteDeviceInfo"),
                                        R"({"method":"IVSGroup.GetRelatedRemoteDeviceInfo","params":{"Channel":2,"channel":2}})"));
}

TEST_F(Queries, CapabilitiesOfPosUserManagerAndExternalSensors)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("POS.getCaps", pythonJson("{'result': True, 'params': {'caps': {'ConnectType': ['Net', 'USB'], "
                                                "'Protocol': ['POS'], 'MaxNum': 4}}}"));
    device.answerJson("userManager.getCaps",
                      pythonJson("{'result': True, 'params': {'caps': {'MaxPageSize': 20, 'PwdSpeci': "
                                 "{'Limit': [8, 16], 'Type': ['Number', 'Letter']}}}}"));
    device.answerJson("ExternalSensorManager.getCaps",
                      pythonJson("{'result': True, 'params': {'caps': {'Support': True, 'NetworkingMode': 'RFID'}}}"));
    device.start();
    tagNET_IN_POS_GETCAPS posIn{sizeof posIn};
    tagNET_OUT_POS_GETCAPS pos{};
    pos.dwSize = sizeof pos;
    EXPECT_EQ(0, config.GetDevCaps(login(), 8, &posIn, &pos, 5000));
    EXPECT_EQ(2, pos.nConnectTypeNum);
    EXPECT_EQ(1, pos.emConnectType[0]);
    EXPECT_EQ(0, pos.emConnectType[1]);
    EXPECT_EQ(4, pos.nMaxNum);
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("POS.getCaps"), R"({"method":"POS.getCaps","params":{"type":"All"}})"));

    tagNET_IN_USER_MNG_GETCAPS userIn{sizeof userIn};
    tagNET_OUT_USER_MNG_GETCAPS user{};
    user.dwSize = sizeof user;
    EXPECT_EQ(0, config.GetDevCaps(login(), 9, &userIn, &user, 5000));
    EXPECT_EQ(8u, user.dwLimit0);
    EXPECT_EQ(16u, user.dwLimit1);
    EXPECT_STREQ("Number,Letter", user.szType);
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("userManager.getCaps"), R"({"method":"userManager.getCaps","params":null})"));

    tagNET_IN_EXTERNALSENSOR_CAPS sensorIn{sizeof sensorIn};
    tagNET_OUT_EXTERNALSENSOR_CAPS sensor{sizeof sensor, 0, 0, 0};
    EXPECT_EQ(0, config.GetDevCaps(login(), 15, &sensorIn, &sensor, 5000));
    EXPECT_EQ(1, sensor.bSupport);
    EXPECT_EQ(2, sensor.emNetworkingMode);
}

TEST_F(Queries, FaceBoardCapabilitiesOverItsObject)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("faceBoard.factory.instance", pythonJson("{'result': 7}"));
    device.answerJson("faceBoard.getCaps", pythonJson("{'result': True, 'params': {'caps': {'HasBattery': True, "
                                                      "'Temperatures': [20], 'OSDTemperatureUnit': ['Kelvin', 'Rankine']}}}"));
    device.answerJson("faceBoard.destroy", pythonJson("{'result': True}"));
    device.start();
    tagNET_IN_FACEBOARD_CAPS in{sizeof in};
    tagNET_OUT_FACEBOARD_CAPS out{};
    out.dwSize = sizeof out;
    ASSERT_EQ(0, config.GetDevCaps(login(), 14, &in, &out, 5000));
    EXPECT_EQ(1, out.bHasBattery);
    EXPECT_EQ(0, out.bPowerVoltageDetect);
    EXPECT_EQ(1, out.bSupportTemperatures);
    EXPECT_EQ(2, out.nOSDTemperatureUnitNum);
    EXPECT_EQ(2, out.emOSDTemperatureUnit[0]);
    EXPECT_EQ(3, out.emOSDTemperatureUnit[1]);
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("faceBoard.factory.instance"),
                                        R"({"method":"faceBoard.factory.instance","params":null})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("faceBoard.getCaps"),
                                        R"({"method":"faceBoard.getCaps","object":7,"params":null})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.sentOf("faceBoard.destroy").size() == 1; }));
}

TEST_F(Queries, UpgradeCheckOverAnUpgraderObject)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("upgrader.factory.instance", pythonJson("{'result': 6}"));
    device.answerJson("upgrader.check", pythonJson("{'result': True, 'params': {'info': {'State': 'Regular', "
                                                   "'Progress': 30, 'NewVersion': '2.1'}}}"));
    device.answerJson("upgrader.destroy", pythonJson("{'result': True}"));
    device.start();
    tagNET_IN_UPGRADE_STATE in{sizeof in};
    tagNET_OUT_UPGRADE_STATE out{};
    out.dwSize = sizeof out;
    ASSERT_EQ(0, config.QueryDevInfo(login(), 29, &in, &out, nullptr, 5000));
    EXPECT_EQ(0, out.emState);
    EXPECT_EQ(1, out.emType) << "a kind named in State is the type";
    EXPECT_EQ(30, out.nProgress);
    EXPECT_STREQ("2.1", out.szNewVersion);
    const auto check = device.sentOf("upgrader.check");
    ASSERT_EQ(1u, check.size());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(check[0].first),
                                        R"({"method":"upgrader.check","object":6,"params":null})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.sentOf("upgrader.destroy").size() == 1; }));
}

TEST_F(Queries, AudioCapabilitiesOverTheirChannelsObjects)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("devAudioEncode.factory.instance", pythonJson("{'result': 51}"));
    device.answerJson("devAudioEncode.getCaps",
                      pythonJson("{'result': True, 'params': {'caps': {'SupportSourceSelect': True, "
                                 "'SourceType': ['Coaxial', 'BNC', 'HDCVI']}}}"));
    device.answerJson("devAudioInput.factory.instance", pythonJson("{'result': 52}"));
    device.answerJson("devAudioInput.getCaps", pythonJson("{'result': True, 'params': {'caps': {'Mic': 2, 'LineIn': 1}}}"));
    device.start();

    tagNET_IN_AUDIO_ENCODE_CAPS encodeIn{sizeof encodeIn, 4, 2};
    tagNET_OUT_AUDIO_ENCODE_CAPS encodeOut{};
    encodeOut.dwSize = sizeof encodeOut;
    ASSERT_EQ(0, config.QueryDevInfo(login(), 31, &encodeIn, &encodeOut, nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("devAudioEncode.factory.instance"),
                                        R"({"method":"devAudioEncode.factory.instance","params":{"channel":4,"stream":"Extra1"}})"))
        << sentText("devAudioEncode.factory.instance");
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("devAudioEncode.getCaps"),
                                        R"({"method":"devAudioEncode.getCaps","object":51,"params":{"channel":4}})"))
        << sentText("devAudioEncode.getCaps");
    EXPECT_EQ(1, encodeOut.bSupportSourceSelect);
    ASSERT_EQ(3, encodeOut.nSourceTypeNum);
    EXPECT_STREQ("HDCVI", encodeOut.szSourceType[2]);

    tagNET_IN_AUDIO_IN_CAPS inputIn{sizeof inputIn, 1};
    tagNET_IN_AUDIO_OUT_CAPS inputOut{sizeof inputOut, 0, 0};
    ASSERT_EQ(0, config.QueryDevInfo(login(), 32, &inputIn, &inputOut, nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("devAudioInput.getCaps"),
                                        R"({"method":"devAudioInput.getCaps","object":52,"params":{"channel":1}})"))
        << sentText("devAudioInput.getCaps");
    EXPECT_EQ(2, inputOut.nMicNum);
    EXPECT_EQ(1, inputOut.nLineInNum);
    EXPECT_TRUE(devsdktest::waitFor([&] {
        return device.sentOf("devAudioEncode.destroy").size() == 1 && device.sentOf("devAudioInput.destroy").size() == 1;
    }));

    // No object: the query is not sent.
    device.answerJson("devAudioInput.factory.instance", pythonJson("{'result': 0}"));
    EXPECT_EQ(static_cast<int>(0x80000181), config.QueryDevInfo(login(), 32, &inputIn, &inputOut, nullptr, 5000));
    EXPECT_EQ(1u, device.sentOf("devAudioInput.getCaps").size());
}

TEST_F(Queries, VideoLinksOutputsAndWorkGroups)
{
    ASSERT_NE(nullptr, logged.device);
    std::string numbers, lists;
    for (int i = 0; i < 600; ++i) numbers += (i ? ", " : "") + std::to_string(i);
    for (int i = 0; i < 70; ++i) lists += ", [0]";
    device.answerJson("VideoLink.getLinkChannels",
                      pythonJson("{'result': True, 'params': {'linkList': [" + numbers + "]}}"));
    device.answerJson("VideoLink.getAllLinkChannels",
                      pythonJson("{'result': True, 'params': {'linkList': [[1, 2], [], [7]" + lists + "]}}"));
    device.answerJson("LogicDeviceManager.getVideoOutputChannels",
                      pythonJson("{'result': True, 'params': {'channelCountInfo': {'MaxLocal': 9}}}"));
    device.answerJson("storage.factory.instance", pythonJson("{'result': 61}"));
    device.answerJson("storage.getGroupNames", pythonJson("{'result': True, 'params': {'list': ['g1', '" + std::string(40, 'x') + "']}}"));
    device.answerJson("workGroup.factory.instance", pythonJson("{'result': 62}"));
    device.answerJson("workGroup.getInfo",
                      pythonJson("{'result': True, 'params': {'info': {'State': 'Ruined', 'TotalSpace': 500, "
                                 "'FreeSpace': 20}}}"));
    device.start();

    tagNET_IN_GET_LINKCHANNELS linkIn{sizeof linkIn, 3};
    auto linkOut = std::make_unique<tagNET_OUT_GET_LINKCHANNELS>();
    linkOut->dwSize = sizeof *linkOut;
    ASSERT_EQ(0, config.QueryDevInfo(login(), 17, &linkIn, linkOut.get(), nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("VideoLink.getLinkChannels"),
                                        R"({"method":"VideoLink.getLinkChannels","params":{"channel":3}})"));
    EXPECT_EQ(512, linkOut->nChannelCount);
    EXPECT_EQ(511, linkOut->nChannels[511]);

    tagNET_IN_GET_ALLLINKCHANNELS allIn{sizeof allIn};
    auto allOut = std::make_unique<tagNET_OUT_GET_ALLLINKCHANNELS>();
    allOut->dwSize = sizeof *allOut;
    ASSERT_EQ(0, config.QueryDevInfo(login(), 20, &allIn, allOut.get(), nullptr, 5000));
    EXPECT_EQ(64, allOut->nListCount);
    EXPECT_EQ(2, allOut->nChannelCounts[0]);
    EXPECT_EQ(0, allOut->nChannelCounts[1]);
    EXPECT_EQ(7, allOut->nChannels[2][0]);

    tagNET_IN_GET_VIDEOOUTPUTCHANNELS outputsIn{sizeof outputsIn};
    tagNET_OUT_GET_VIDEOOUTPUTCHANNELS outputs{sizeof outputs, 0};
    // The instance is only attempted: the device refuses it, the query still goes.
    ASSERT_EQ(0, config.QueryDevInfo(login(), 18, &outputsIn, &outputs, nullptr, 5000));
    EXPECT_EQ(9, outputs.nMaxLocal);

    tagNET_IN_WORKGROUP_NAMES namesIn{sizeof namesIn};
    tagNET_OUT_WORKGROUP_NAMES names{};
    names.dwSize = sizeof names;
    ASSERT_EQ(0, config.QueryDevInfo(login(), 23, &namesIn, &names, nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("storage.getGroupNames"),
                                        R"({"method":"storage.getGroupNames","object":61,"params":null})"));
    ASSERT_EQ(2, names.nCount);
    EXPECT_EQ(std::string(31, 'x'), names.szNames[1]);

    tagNET_IN_WORKGROUP_INFO groupIn{sizeof groupIn, {}};
    memset(groupIn.szWorkGroup, 'G', sizeof groupIn.szWorkGroup); // no terminator
    tagNET_OUT_WORKGROUP_INFO group{sizeof group, 0, 0, 0};
    ASSERT_EQ(0, config.QueryDevInfo(login(), 24, &groupIn, &group, nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("workGroup.factory.instance"),
                                        R"({"method":"workGroup.factory.instance","params":{"name":")" +
                                            std::string(31, 'G') + R"("}})"))
        << sentText("workGroup.factory.instance");
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("workGroup.getInfo"),
                                        R"({"method":"workGroup.getInfo","object":62,"params":null})"));
    EXPECT_EQ(2, group.emState);
    EXPECT_EQ(500, group.nTotalSpace);
    EXPECT_EQ(20, group.nFreeSpace);
}

TEST_F(Queries, LogicVideoChannelsAndWirelessScan)
{
    ASSERT_NE(nullptr, logged.device);
    std::string many;
    for (int i = 0; i < 70; ++i) many += (i ? ", " : "") + std::to_string(100 + i);
    device.answerJson("LogicDeviceManager.getVideoChannelsInfo",
                      pythonJson("{'result': True, 'params': {'info': {'Input': {'Thermography': [" + many +
                                 "], 'PIP': [1, 2, 3, 4, 5], 'SD': []}, 'Output': {'TV': [9]}}}}"));
    device.answerJson("netApp.factory.instance", pythonJson("{'result': 71}"));
    device.answerJson("netApp.scanWLanDevices",
                      pythonJson("{'result': True, 'params': {'wlanDevice': [{'SSID': 'home', 'Strength': 80, "
                                 "'AuthMode': 3, 'EncrAlgr': 2}, {'SSID': '" + std::string(50, 'n') + "'}]}}"));
    device.start();

    for (int kind : {1, 7}) {
        tagNET_IN_GET_VIDEOCHANNELSINFO in{sizeof in, kind};
        auto out = std::make_unique<tagNET_OUT_GET_VIDEOCHANNELSINFO>();
        memset(out.get(), 0, sizeof *out);
        out->dwSize = sizeof *out;
        ASSERT_EQ(0, config.QueryDevInfo(login(), 21, &in, out.get(), nullptr, 5000));
        EXPECT_TRUE(devsdktest::jqRequestIs(sentText("LogicDeviceManager.getVideoChannelsInfo"),
                                            std::string(R"({"method":"LogicDeviceManager.getVideoChannelsInfo",)") +
                                                R"("params":{"type":")" + (kind == 1 ? "Input" : "") + R"("}})"))
            << sentText("LogicDeviceManager.getVideoChannelsInfo");
        EXPECT_EQ(64, out->stuInputChannels.stuThermography.nCount);
        EXPECT_EQ(163, out->stuInputChannels.stuThermography.nChannels[63]);
        EXPECT_EQ(4, out->stuInputChannels.stuPIP.nCount);
        EXPECT_EQ(0, out->stuInputChannels.stuSD.nCount);
        EXPECT_EQ(0, out->stuOutputChannels.stuVGA.nCount);
        EXPECT_EQ(9, out->stuOutputChannels.stuTV.nChannels[0]);
    }

    tagNET_IN_WLAN_ACCESSPOINT scanIn{sizeof scanIn, {}};
    auto scan = std::make_unique<tagNET_OUT_WLAN_ACCESSPOINT>();
    memset(scan.get(), 0, sizeof *scan);
    scan->dwSize = sizeof *scan;
    ASSERT_EQ(0, config.QueryDevInfo(login(), 25, &scanIn, scan.get(), nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("netApp.scanWLanDevices"),
                                        R"({"method":"netApp.scanWLanDevices","object":71,"params":{"Name":"eth2"}})"))
        << sentText("netApp.scanWLanDevices");
    ASSERT_EQ(2, scan->nCount);
    EXPECT_STREQ("home", scan->stuInfo[0].szSSID);
    EXPECT_EQ(80, scan->stuInfo[0].nStrength);
    EXPECT_EQ(2, scan->stuInfo[0].nEncrAlgr);
    EXPECT_EQ(std::string(35, 'n'), scan->stuInfo[1].szSSID);
    snprintf(scanIn.szSSID, sizeof scanIn.szSSID, "office");
    ASSERT_EQ(0, config.QueryDevInfo(login(), 25, &scanIn, scan.get(), nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqHolds(sentText("netApp.scanWLanDevices"), R"(.params == {"SSID":"office","Name":"eth2"})"));
}

TEST_F(Queries, MediaCapabilitiesSmartEncodingAndStreamConflicts)
{
    ASSERT_NE(nullptr, logged.device);
    device.answerJson("MediaManager.getCaps",
                      pythonJson("{'result': True, 'params': {'caps': {'SensorInfo': {'Support': True, 'Detail': ["
                                 "{'Type': 'Tau', 'Channels': [0, 1]}, {'Type': 'Unknown'}]}, "
                                 "'VideoMosaic': {'Support': [8, 16], 'Mosaic': [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "
                                 "'RectMax': [64, 48], 'RectMin': [8, 6]}}}}"));
    std::string svc;
    for (int i = 0; i < 40; ++i) svc += (i ? ", '" : "'") + std::string("T") + std::to_string(i) + "'";
    device.answerJson("devVideoEncode.factory.instance", pythonJson("{'result': 91}"));
    device.answerJson("devVideoEncode.getCaps",
                      pythonJson("{'result': True, 'params': {'caps': {'SvcEncodeTypes': [" + svc +
                                 "], 'MaxSVCTLevel': 3}}}"));
    device.answerJson("encode.getSmartCaps", pythonJson("{'result': True, 'params': {'caps': [1, 0, 1, 1, 1]}}"));
    device.answerJson("devVideoInput.factory.instance", pythonJson("{'result': 81}"));
    device.answerJson("devVideoInput.getCapsEx",
                      pythonJson("{'result': True, 'params': {'caps': {'VideoInConflict': {'IsConflict': False, "
                                 "'ConflictTable': [['Main', 'SVC'], ['Foo', 'Rotate_90']]}}}}"));
    device.start();

    tagNET_IN_MEDIAMANAGER_GETCAPS sensorsIn{sizeof sensorsIn, 0};
    auto sensors = std::make_unique<tagNET_OUT_MEDIAMANAGER_GETCAPS>();
    memset(sensors.get(), 0, sizeof *sensors);
    sensors->dwSize = sizeof *sensors;
    ASSERT_EQ(0, config.GetDevCaps(login(), 10, &sensorsIn, sensors.get(), 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("MediaManager.getCaps"),
                                        R"({"method":"MediaManager.getCaps","params":{"name":["SensorInfo"]}})"));
    EXPECT_EQ(1, sensors->bSupport);
    ASSERT_EQ(2, sensors->nSensorNum);
    EXPECT_EQ(2, sensors->stuSensors[0].emSensorType);
    EXPECT_EQ(2, sensors->stuSensors[0].nChannelNum);
    EXPECT_EQ(3, sensors->stuSensors[1].emSensorType);

    tagNET_IN_MEDIA_VIDEOMOSAIC_GETCAPS mosaicIn{sizeof mosaicIn};
    tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS mosaic{};
    mosaic.dwSize = sizeof mosaic;
    ASSERT_EQ(0, config.GetDevCaps(login(), 11, &mosaicIn, &mosaic, 5000));
    EXPECT_TRUE(devsdktest::jqHolds(sentText("MediaManager.getCaps"), R"(.params == {"name":["VideoMosaic"]})"));
    EXPECT_EQ(2, mosaic.nSupportNum);
    EXPECT_EQ(16, mosaic.nSupport[1]);
    EXPECT_EQ(8, mosaic.nMosaicNum);
    EXPECT_EQ(48, mosaic.nRectMaxHeight);
    EXPECT_EQ(8, mosaic.nRectMinWidth);

    tagNET_IN_SMART_ENCODE_CAPS smartIn{};
    smartIn.dwSize = sizeof smartIn;
    smartIn.nChannel = 2;
    smartIn.nConfigNum = 1;
    snprintf(smartIn.stuConfig[0].szCompression, sizeof smartIn.stuConfig[0].szCompression, "H.265");
    smartIn.stuConfig[0].bEnable = 0x100; // only the low byte counts
    smartIn.stuConfig[0].nWidth = 1920;
    smartIn.stuConfig[0].fFPS = 25.0f;
    tagNET_OUT_SMART_ENCODE_CAPS smart{};
    smart.dwSize = sizeof smart;
    ASSERT_EQ(0, config.QueryDevInfo(login(), 33, &smartIn, &smart, nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(
        sentText("encode.getSmartCaps"),
        R"({"method":"encode.getSmartCaps","params":{"channel":2,"config":[{"Compression":"H.265","Policy":0,)"
        R"("Enable":false,"Width":1920,"Height":0,"FPS":25}]}})"))
        << sentText("encode.getSmartCaps");
    EXPECT_EQ(4, smart.nCapsNum);
    EXPECT_EQ(1, smart.stuCaps[3].nValue);

    tagNET_IN_VIDEO_ENCODE_CAPS encodeIn{sizeof encodeIn, 1, 2, 3};
    auto encode = std::make_unique<tagNET_OUT_VIDEO_ENCODE_CAPS>();
    memset(encode.get(), 0, sizeof *encode);
    encode->dwSize = sizeof *encode;
    ASSERT_EQ(0, config.QueryDevInfo(login(), 30, &encodeIn, encode.get(), nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqHolds(sentText("devVideoEncode.factory.instance"),
                                    R"(.params == {"channel":1,"group":2,"stream":"Extra2"})"))
        << sentText("devVideoEncode.factory.instance");
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("devVideoEncode.getCaps"),
                                        R"({"method":"devVideoEncode.getCaps","object":91,"params":{"channel":1}})"));
    EXPECT_EQ(32, encode->nSvcTypeNum);
    EXPECT_STREQ("T31", encode->szSvcTypes[31]);
    EXPECT_EQ(0, encode->nGOPEncodeNum);
    EXPECT_EQ(3, encode->nMaxSVCTLevel);

    tagNET_IN_VIDEOIN_CAPS videoIn{sizeof videoIn, 5, 0};
    auto conflicts = std::make_unique<tagNET_OUT_VIDEOIN_CAPS>();
    memset(conflicts.get(), 0, sizeof *conflicts);
    conflicts->dwSize = sizeof *conflicts;
    ASSERT_EQ(0, config.GetDevCaps(login(), 13, &videoIn, conflicts.get(), 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("devVideoInput.factory.instance"),
                                        R"({"method":"devVideoInput.factory.instance","params":{"channel":5}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("devVideoInput.getCapsEx"),
                                        R"({"method":"devVideoInput.getCapsEx","object":81,"params":{"name":"VideoInConflict"}})"));
    EXPECT_EQ(1, conflicts->bConflict);
    ASSERT_EQ(2, conflicts->nConflictNum);
    EXPECT_EQ(1, conflicts->stuConflict[0].emFirst);
    EXPECT_EQ(10, conflicts->stuConflict[0].emSecond);
    EXPECT_EQ(0, conflicts->stuConflict[1].emFirst);
    EXPECT_EQ(12, conflicts->stuConflict[1].emSecond);
}
