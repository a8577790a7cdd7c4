// The text protocol's colour worker, the index-addressed configurations, the
// encode plan's factory default and the event linkage checks on the
// stand-in device.
#include <cstddef>
#include <cstdint>

#include "EventLinkBinding.h"
#include "JqRequest.h"
#include "events/ReqEventLink.h"
#include "TableDevice.h"
#include "TypedConfigTestSupport.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "newconfig/IndexConfigValues.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "newconfig/OperateType.h"
#include "newconfig/VideoInValues.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "devicesdk/SdkTestCodes.h"

using ncfgtest::configRequests;
using ncfgtest::jqEqual;
using ncfgtest::parse;
using ncfgtest::sized;

namespace {

using sdktest::kBadParam;

} // namespace

TEST(DevNewConfigTextProtocolColour, ChannelByChannel)
{
    std::map<int, std::string> texts; // by the text protocol's channel number
    ncfgtest::Device d([&](const devsdktest::ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF5) return {};
        const int channel = parse(r.text)["Request"]["Channel"].asInt();
        if (r.text.find("GetConfig") != std::string::npos) return devsdktest::f5ReplyPackets(r, texts[channel]);
        return devsdktest::f5ReplyPackets(r, "{}");
    });
    const int channels = ncfgtest::channelsOf(d.sdk.device);
    ASSERT_GE(channels, 2);
    for (int c = 1; c <= channels; ++c)
        texts[c] = R"({"Encode":[{"VideoColor":{"Brightness":)" + std::to_string(c) + R"(,"Contrast":2,"Hue":7}}]})";
    texts[2] = "not json";

    // Too few structures: refused before any request.
    std::vector<char> array(static_cast<size_t>(channels) * 32, 0);
    EXPECT_EQ(kBadParam, d.module.ConfigJsonInfoByF5(d.sdk.device, -1, NET_EM_CFG_VIDEOIN_COLOR, array.data(),
                                                     static_cast<unsigned int>(channels - 1), 0, 3000, nullptr));
    EXPECT_TRUE(d.responder->olderProtocolRequests().empty());

    // Structures stepped by their own sizes (24 and 32 bytes, alternately).
    size_t at = 0;
    std::vector<size_t> offsets;
    for (int c = 0; c < channels; ++c) {
        const uint32_t size = c % 2 ? 32 : 24;
        offsets.push_back(at);
        memcpy(&array[at], &size, 4);
        const int marks[] = {9, 9, 9, 9, 9};
        memcpy(&array[at + 4], marks, sizeof marks);
        at += size;
    }
    ASSERT_EQ(0, d.module.ConfigJsonInfoByF5(d.sdk.device, -1, NET_EM_CFG_VIDEOIN_COLOR, array.data(),
                                             static_cast<unsigned int>(channels), 0, 3000, nullptr));
    auto colourAt = [&](int c) {
        tagNET_VIDEOIN_COLOR_INFO colour{};
        memcpy(&colour, &array[offsets[static_cast<size_t>(c)]], sizeof colour);
        return colour;
    };
    EXPECT_EQ(1, colourAt(0).nBrightness);
    EXPECT_EQ(0, colourAt(0).emCfgType);
    EXPECT_EQ(0, colourAt(0).nGamma);
    EXPECT_EQ(9, colourAt(1).nBrightness) << "a text that does not parse is skipped";
    EXPECT_EQ(3, colourAt(2).nBrightness);

    tagNET_VIDEOIN_COLOR_INFO colour{sizeof colour, 1, 50, 60, 70, 80};
    ASSERT_EQ(0, d.module.ConfigJsonInfoByF5(d.sdk.device, 0, NET_EM_CFG_VIDEOIN_COLOR, &colour, 1, 1, 3000, nullptr));
    const std::string written = d.responder->olderProtocolRequests().back();
    EXPECT_TRUE(jqEqual(R"({"Request":{"Channel":1,"Name":"Encode","OperateType":"SetConfig"},)"
                        R"("Encode":[{"VideoColor":{"Brightness":50,"Contrast":60,"Saturation":70,"Hue":7}}]})",
                        written))
        << written;
    EXPECT_EQ(kBadParam, d.module.ConfigJsonInfoByF5(d.sdk.device, 0, NET_EM_CFG_VIDEOIN_IMAGE, &colour, 1, 0, 3000,
                                                     nullptr));
}

TEST(DevNewConfigIndexConfigs, RoomAndEntryCounts)
{
    ncfgtest::TableDevice t;
    ncfgtest::Device d(t.handler());
    ncfgtest::SdkLogFile log;

    // Two records of room, five on the device.
    t.tables["DeviceInfoCfg"] =
        R"({"City":"Hangzhou","Station":4,"DeviceIdSets":[{"DevName":"a"},{"DevName":"b"},{"DevName":"c"},{},{}],"X":1})";
    tagNET_SCADA_DEVICEINFO_ID ids[3] = {};
    strcpy(ids[2].szDevName, "untouched");
    auto info = sized<tagNET_SCADA_DEVICEINFO_CFG>();
    info.pstuDeviceIdSets = ids;
    info.nMaxDeviceIdSets = 2;
    ASSERT_EQ(0, d.module.ConfigIndexJson(d.sdk.device, 0, NET_EM_CFG_SCADA_DEVICEINFO, &info, 0, 0, 3000, nullptr));
    EXPECT_EQ(5, info.nRetDeviceIdSets);
    EXPECT_EQ(4, info.nStation);
    EXPECT_STREQ("b", ids[1].szDevName);
    EXPECT_STREQ("untouched", ids[2].szDevName);
    strcpy(ids[0].szDevName, "z");
    ASSERT_EQ(0, d.module.ConfigIndexJson(d.sdk.device, 0, NET_EM_CFG_SCADA_DEVICEINFO, &info, 0, 1, 3000, nullptr));
    const DuzADE::Json::Value scada = parse(ncfgtest::tableWritten(*d.responder));
    EXPECT_EQ("z", scada["DeviceIdSets"][0u]["DevName"].asString());
    EXPECT_EQ("c", scada["DeviceIdSets"][2u]["DevName"].asString());
    EXPECT_EQ(5u, scada["DeviceIdSets"].size());
    EXPECT_EQ(1, scada["X"].asInt());

    // Seventy VPN entries for all channels fill 64; their passwords stay out of the log.
    std::string vpn = "[";
    for (int i = 0; i < 70; ++i)
        vpn += std::string(i ? "," : "") + R"({"Name":"v)" + std::to_string(i) + R"(","Type":"L2TP","Password":"pw-secret"})";
    t.tables["LinkLayerVPN"] = vpn + "]";
    auto vpns = std::make_unique<tagNET_LINK_LAYER_VPN_INFO>();
    vpns->dwSize = sizeof *vpns;
    ASSERT_EQ(0, d.module.ConfigIndexJson(d.sdk.device, -1, NET_EM_CFG_NETAPP_LINK_LAYER_VPN, vpns.get(), 0, 0, 3000,
                                          nullptr));
    EXPECT_EQ(64, vpns->nVPNNum);
    EXPECT_STREQ("v63", vpns->stuVPN[63].szName);
    EXPECT_EQ(2, vpns->stuVPN[0].emLinkLayerType);
    ASSERT_EQ(0, d.module.ConfigIndexJson(d.sdk.device, -1, NET_EM_CFG_NETAPP_LINK_LAYER_VPN, vpns.get(), 0, 1, 3000,
                                          nullptr));
    EXPECT_EQ(70u, parse(ncfgtest::tableWritten(*d.responder)).size());
    EXPECT_EQ(std::string::npos, log.fresh().find("pw-secret"));

    // One channel counts one entry: only the first protocol is written.
    t.tables["ProtocolsManager"] = R"([{"Desc":"a","Keep":1},{"Desc":"b"},{"Desc":"c"}])";
    tagNET_PROTOCOLS_MANAGER protocols[3] = {};
    auto list = sized<tagNET_PROTOCOLS_MANAGER_INFO>();
    list.pstuProtocolsManager = protocols;
    list.nMaxProtocolsManager = 3;
    for (tagNET_PROTOCOLS_MANAGER& p : protocols) strcpy(p.szDesc, "new");
    ASSERT_EQ(0, d.module.ConfigIndexJson(d.sdk.device, 3, NET_EM_CFG_PROTOCOLS_MANAGER, &list, 0, 1, 3000, nullptr));
    EXPECT_TRUE(jqEqual(R"([{"Desc":"new","Enable":false,"Protocol":"","ShowType":"","Keep":1},{"Desc":"b"},{"Desc":"c"}])",
                        ncfgtest::tableWritten(*d.responder)))
        << ncfgtest::tableWritten(*d.responder);
    ASSERT_EQ(0, d.module.ConfigIndexJson(d.sdk.device, -1, NET_EM_CFG_PROTOCOLS_MANAGER, &list, 0, 0, 3000, nullptr));
    EXPECT_EQ(3, list.nRetProtocolsManager);
    EXPECT_STREQ("c", protocols[2].szDesc);

    // The tower platform is an object table only.
    t.tables["VSP_ChinaTower"] = R"({"Enable":true,"ServerIP":"10.0.0.9","ServerPort":9000,"LoginInterval":30})";
    auto tower = sized<tagNET_VSP_CHINA_TOWER>();
    ASSERT_EQ(0, d.module.ConfigIndexJson(d.sdk.device, 0, NET_EM_CFG_VSP_CHINA_TOWER, &tower, 0, 0, 3000, nullptr));
    EXPECT_STREQ("10.0.0.9", tower.szServerIP);
    EXPECT_EQ(9000u, tower.nServerPort);
    t.tables["VSP_ChinaTower"] = R"([{"Enable":true}])";
    ASSERT_EQ(0, d.module.ConfigIndexJson(d.sdk.device, 0, NET_EM_CFG_VSP_CHINA_TOWER, &tower, 0, 1, 3000, nullptr));
    EXPECT_EQ(R"([{"Enable":true}])", ncfgtest::tableWritten(*d.responder)) << "another shape goes back unchanged";
    t.tables["AlarmSound"] = "{}";
    EXPECT_EQ(kBadParam, d.module.ConfigIndexJson(d.sdk.device, 0, NET_EM_CFG_ALARM_SOUND, &tower, 0, 0, 3000, nullptr));
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigDefaults, EncodePlanDefault)
{
    std::string plans = R"([{"ExpectTime":10,"Resolution":"HD1","BitRate":512},{"BitRate":256},)"
                        R"({"Resolution":"720"}])";
    ncfgtest::Device d([&](const devsdktest::ConfigRequest& r) -> std::vector<std::string> {
        if (r.command != 0xF6 || ncfgtest::methodOf(r.text) != "configManager.getDefault") return {};
        return {devsdktest::jsonReplyPacket(r, R"({"result":true,"params":{"table":)" + plans + "}}")};
    });
    tagNET_ENCODE_PLAN_INFO two[2] = {sized<tagNET_ENCODE_PLAN_INFO>(), sized<tagNET_ENCODE_PLAN_INFO>()};
    ASSERT_EQ(0, d.module.GetDefaultConfig(d.sdk.device, NET_EM_CFG_ENCODEPLAN, 2, two, sizeof two, 3000));
    EXPECT_EQ(1, two[0].emResolution);
    EXPECT_EQ(1, two[1].emResolution) << "carried from the entry before";
    EXPECT_EQ(256u, two[1].nBitRate);
    EXPECT_EQ(10u, two[1].nExpectTime);
    EXPECT_EQ(1, two[1].bEnable);
    std::vector<std::string> sent;
    for (const devsdktest::ConfigRequest& r : d.responder->seen())
        if (ncfgtest::methodOf(r.text) == "configManager.getDefault") sent.push_back(r.text);
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(ncfgtest::requestIs(sent[0], R"({"method":"configManager.getDefault","params":{"name":"EncodePlan"}})"))
        << sent[0] << " no channel for a configuration kept for the whole device";

    plans = R"([null,{"Resolution":"nonsense"},{"Resolution":"720"}])";
    tagNET_ENCODE_PLAN_INFO three[3] = {sized<tagNET_ENCODE_PLAN_INFO>(), sized<tagNET_ENCODE_PLAN_INFO>(),
                                        sized<tagNET_ENCODE_PLAN_INFO>()};
    three[0].nBitRate = 7;
    ASSERT_EQ(0, d.module.GetDefaultConfig(d.sdk.device, NET_EM_CFG_ENCODEPLAN, -1, three, sizeof three, 3000));
    EXPECT_EQ(0, three[0].bEnable);
    EXPECT_EQ(0u, three[0].nBitRate) << "the plan starts cleared";
    EXPECT_EQ(255, three[1].emResolution);
    EXPECT_EQ(17, three[2].emResolution);

    // Refusals after the handle and buffer checks, without a request.
    const size_t before = d.responder->seen().size();
    EXPECT_EQ(static_cast<int>(0x8000004f),
              d.module.GetDefaultConfig(d.sdk.device, NET_EM_CFG_ENCODE_VIDEO, 0, two, sizeof two, 300));
    EXPECT_EQ(kBadParam, d.module.GetDefaultConfig(d.sdk.device, NET_EM_CFG_ENCODEPLAN, 0, nullptr, 48, 300));
    EXPECT_EQ(static_cast<int>(0x80000004), d.module.GetDefaultConfig(0, NET_EM_CFG_ENCODEPLAN, 0, two, 48, 300));
    EXPECT_EQ(before, d.responder->seen().size());
}

TEST(DevNewConfigDefaults, EventLinkChecks)
{
    ncfgtest::Device without([](const devsdktest::ConfigRequest&) { return std::vector<std::string>(); });
    uint32_t in[10] = {40}, out[129] = {0};
    EXPECT_EQ(static_cast<int>(0x800001a7),
              without.module.GetEventLink(without.sdk.device, reinterpret_cast<tagNET_IN_EVENT_LINK*>(in),
                                          reinterpret_cast<tagNET_OUT_EVENT_LINK*>(out), 300));
    EXPECT_TRUE(without.responder->seen().empty()) << "refused before the device is asked";
    EXPECT_EQ(kBadParam, without.module.GetEventLink(without.sdk.device, nullptr,
                                                     reinterpret_cast<tagNET_OUT_EVENT_LINK*>(out), 300));
    out[0] = 516;
    EXPECT_EQ(static_cast<int>(0x8000004f),
              without.module.GetEventLink(without.sdk.device, reinterpret_cast<tagNET_IN_EVENT_LINK*>(in),
                                          reinterpret_cast<tagNET_OUT_EVENT_LINK*>(out), 300));

    ncfgtest::Device with([](const devsdktest::ConfigRequest&) { return std::vector<std::string>(); },
                          {"eventManager.getEventLink"});
    EXPECT_EQ(static_cast<int>(0x80000017),
              with.module.GetEventLink(with.sdk.device, reinterpret_cast<tagNET_IN_EVENT_LINK*>(in),
                                       reinterpret_cast<tagNET_OUT_EVENT_LINK*>(out), 300))
        << "no exchange registered";
}

TEST(DevNewConfigDefaults, EventLinkThroughTheEventRequest)
{
    SetEventLinkExchange(&apimodules::ExchangeEventLink);
    std::string sent;
    ncfgtest::Device d(
        [&](const devsdktest::ConfigRequest& r) -> std::vector<std::string> {
            if (r.text.find("eventManager.getEventLink") == std::string::npos) return {};
            sent = r.text;
            return {devsdktest::jsonReplyPacket(r, R"({"result": true, "params": {"name": [["RecordEnable", "BeepTime"]]}})")};
        },
        {"eventManager.getEventLink"});
    tagNET_IN_EVENT_LINK in{sizeof in, 2, {1, 14}};
    // An older caller's output that holds only the first row.
    std::vector<uint32_t> out(1 + 16 + 1, 0xEEEEEEEEu);
    out[0] = 4 + 16 * 4;
    EXPECT_EQ(0, d.module.GetEventLink(d.sdk.device, &in, reinterpret_cast<tagNET_OUT_EVENT_LINK*>(out.data()), 3000));
    SetEventLinkExchange(nullptr);
    EXPECT_TRUE(devsdktest::jqHolds(sent, ".method == \"eventManager.getEventLink\" and "
                                          ".params.code == [\"CrossLineDetection\", \"VideoMotion\"] and "
                                          "(has(\"object\") | not)"))
        << sent;
    EXPECT_EQ(3u, out[1]);
    EXPECT_EQ(22u, out[2]);
    EXPECT_EQ(0xEEEEEEEEu, out[3]) << "cells the reply leaves keep the caller's values";
    EXPECT_EQ(0xEEEEEEEEu, out[17]) << "nothing past the caller's size";
}
