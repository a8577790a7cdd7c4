#include <gtest/gtest.h>

#include <memory>

#include "AdapterTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "configreq/ReqConfigRemote.h"
#include "configreq/SplitSourceConverters.h"


TEST(RemoteRequests, MonitorWallComposites)
{
    CReqConfigMonitorWall wall(true);
    EXPECT_TRUE(jqTrue(textOf(wall), R"(.method == "configManager.getConfig" and .params == {"name":"MonitorWall"})"));
    EXPECT_EQ(wall.Deserialize(R"({"result":true,"params":{"table":[
        {"Name":"W1","Blocks":[{"CompositeID":"A"},{"CompositeID":"B"}]},
        {"Name":"W2","Enable":false,"Blocks":[{"CompositeID":"C"}]}]}})", 0),
              0);
    ASSERT_EQ(wall.m_lstComposites.size(), 2u);
    EXPECT_EQ(wall.m_lstComposites.front().strMonitorWallName + wall.m_lstComposites.front().strCompositeID, "W1A");
    EXPECT_EQ(wall.m_lstComposites.back().strMonitorWallName + wall.m_lstComposites.back().strCompositeID, "W1B");

    tagQX_COMPOSITE_CHANNEL from{200, "wall", "id", 7};
    tagQX_COMPOSITE_CHANNEL to{196, {}, {}, -1};
    CReqConfigMonitorWall::InterfaceParamConvert(&from, &to);
    EXPECT_STREQ(to.szCompositeID, "id");
    EXPECT_EQ(to.nVirtualChannel, -1);
}

TEST(RemoteRequests, RemoteChannels)
{
    CReqConfigRemoteChannel set(false);
    set.SetRequestInfo({1, 2, 3}, -1);
    for (const char* id : {"D1", "", "D3"}) {
        QXRemoteChannel channel{1, {}, 4};
        setText(channel.szDeviceID, id);
        set.AddRemoteChannel(channel);
    }
    const std::string text = textOf(set);
    EXPECT_TRUE(jqTrue(text, R"(.method == "configManager.setConfig" and (.params | has("channel") | not) and .params.table[1] == null and .params.table[2].Device == "D3" and .params.name == "RemoteChannel")"))
        << text;

    CReqConfigRemoteChannel get(true);
    get.SetRequestInfo({1, 2, 3}, 2);
    EXPECT_TRUE(jqTrue(textOf(get), ".params.channel == 2"));
    EXPECT_EQ(get.Deserialize(R"({"result":true,"params":{"table":[{"Device":"x"}]}})", 0), 0);
    EXPECT_TRUE(get.m_lstChannels.empty()); // one channel asked, a list answered
    EXPECT_EQ(get.Deserialize(R"({"result":true,"params":{"table":{"Device":"x","Enable":true,"Channel":5}}})", 0), 0);
    ASSERT_EQ(get.m_lstChannels.size(), 1u);
    EXPECT_EQ(get.m_lstChannels.front().nChannel, 5);
    EXPECT_EQ(static_cast<unsigned>(get.Deserialize("{", 0)), 0x80000015u);
    EXPECT_EQ(get.m_lstChannels.size(), 1u); // kept when the text is not JSON
}

TEST(RemoteRequests, RemoteDevicesTableAndEntryCodec)
{
    CReqConfigRemoteDevice get(true);
    get.SetRequestInfo({1, 2, 3}, "cam7");
    EXPECT_TRUE(jqTrue(textOf(get), R"(.params == {"name":"RemoteDevice.cam7"})"));
    const std::string longName(140, 'n');
    std::string urls;
    for (int i = 0; i < 10; ++i) urls += std::string(i ? "," : "") + "\"rtsp://u" + std::to_string(i) + "\"";
    const std::string reply = R"({"result":true,"params":{"table":{"b":{"Vendor":"Sony","Hint":"alarm"},"a":{
        "Vendor":"Velkor","Hint":"Alarm","Definition":"High","ProtocolType":"Onvif","HttpPort":80,
        "VideoInputs":[{"ServiceType":"tcp","OptionalMainUrls":[)" + urls + R"(]},{"ServiceType":"UDP","Enable":true}]},
        ")" + longName + R"(":{},"z":null}}})";
    EXPECT_EQ(get.Deserialize(reply.c_str(), 0), 0);
    ASSERT_EQ(get.m_lstDevices.size(), 3u);
    auto device = get.m_lstDevices.begin();
    EXPECT_STREQ(device->szID, "a"); // members in name order
    EXPECT_EQ(device->nManufactory, 0);
    EXPECT_EQ(device->nHint, 1);
    EXPECT_EQ(device->nProtocolType, 2);
    ASSERT_EQ(device->nVideoInputCount, 2);
    EXPECT_EQ(device->pVideoInputs[0].nServiceType, -1); // service words are exact
    EXPECT_EQ(device->pVideoInputs[0].nOptionalMainUrlCount, 8);
    EXPECT_EQ(device->pVideoInputs[1].bEnable, 1);
    const QXRemoteDevice& b = *++device;
    EXPECT_EQ(b.nManufactory, 3);
    EXPECT_EQ(b.nHint, 0);
    EXPECT_EQ(std::string((++device)->szID), longName.substr(0, 127));

    // A copy keeps every field and its own video inputs.
    QXRemoteDevice copy;
    copy = get.m_lstDevices.front();
    EXPECT_EQ(copy.nHint, 1);
    EXPECT_NE(copy.pVideoInputs, get.m_lstDevices.front().pVideoInputs);
    EXPECT_EQ(memcmp(copy.pVideoInputs, get.m_lstDevices.front().pVideoInputs, 2 * sizeof(QXVideoInput)), 0);
    const QXRemoteDevice& self = copy; // assigned to itself, it keeps its inputs
    copy = self;
    EXPECT_EQ(copy.nVideoInputCount, 2);

    DuzADE::Json::Value entry;
    CReqConfigRemoteDevice::PacketRemoteDevice(entry, copy);
    const std::string written = DuzADE::Json::WriteText(entry);
    EXPECT_TRUE(jqTrue(written, R"(.Vendor == "Velkor" and .Hint == "Alarm" and .VideoInputs[0].ServiceType == "AUTO" and (.VideoInputs[0].OptionalMainUrls | length) == 8 and .VideoInputs[1].Enable and (.VideoInputs[1] | has("OptionalMainUrls") | not) and .ProtocolType == "Onvif" and .HttpPort == 80)"))
        << written;

    EXPECT_EQ(CReqSplitSetSource::ConvertProtocolTypeToInt("Sony"), 103);
    EXPECT_EQ(CReqSplitSetSource::ConvertProtocolTypeToString(103), "Sony");
    EXPECT_EQ(CReqSplitSetSource::ConvertProtocolTypeToString(155), "");
    EXPECT_EQ(CReqSplitSetSource::ConvertProtocolTypeToString(50), "");
    EXPECT_EQ(CReqSplitSetSource::ConvertDefinitionToString(0), "Standard");
}
