// Traffic counters and link state of an interface: the readers over reply
// shapes, and one query through the device's "netApp" object.
#include <chrono>
#include <thread>

#include "NewConfigTestSupport.h"
#include "newconfig/NetStat.h"

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;
using ncfgtest::parse;

TEST(DevNewConfigNetStat, Readers)
{
    tagNET_OUT_NETAPP_NET_DATA_STAT data{};
    CDevNewConfig::ParseDataStat(parse("{\"Receive\":{\"bytes\":1000},\"Speed\":-1}"), &data);
    EXPECT_EQ(1000u, data.stuReceiveStat.dwBytes);
    EXPECT_EQ(-1, data.nSpeed);
    EXPECT_EQ(0u, data.stuTransmitStat.dwBytes + data.stuReceiveStat.dwPackets);
    // Odd shapes from a peer change nothing and never throw.
    CDevNewConfig::ParseDataStat(parse("{\"Receive\":\"x\",\"Transmit\":[1],\"Speed\":\"fast\"}"), &data);
    CDevNewConfig::ParseDataStat(parse("{\"Transmit\":{\"bytes\":-5,\"txqueuelen\":4294967295}}"), &data);
    EXPECT_EQ(0u, data.stuTransmitStat.dwBytes);
    EXPECT_EQ(4294967295u, data.stuTransmitStat.dwTxQueueLen);
    EXPECT_EQ(1000u, data.stuReceiveStat.dwBytes);

    tagNET_OUT_NETAPP_LINK_STATUS link{};
    CDevNewConfig::ParseLinkStat(parse("{\"Working\":true}"), &link);
    EXPECT_EQ(1, link.bWorking);
    EXPECT_EQ(0, link.bIPConflict);
}

TEST(DevNewConfigNetStat, QueryThroughTheServiceObject)
{
    bool refuse = false;
    ncfgtest::Device d(
        [&](const ConfigRequest& r) -> std::vector<std::string> {
            const std::string method = ncfgtest::methodOf(r.text);
            if (method == "netApp.factory.instance") return {jsonReplyPacket(r, "{\"result\":31}")};
            if (method == "netApp.getLinkStatus")
                return {jsonReplyPacket(r, refuse ? "{\"result\":false}"
                                                  : "{\"result\":true,\"params\":{\"Working\":true,\"IPConflict\":1}}")};
            return {};
        },
        {"netApp.getLinkStatus"});
    tagNET_IN_NETAPP_NET_STAT in{68, "eth0"};
    tagNET_OUT_NETAPP_LINK_STATUS out{0, 7, 7};
    ASSERT_EQ(0, d.module.GetNetStat(d.sdk.device, NET_APP_LINK_STAT, &in, 68, &out, 12, nullptr, 5000));
    EXPECT_EQ(12u, out.dwSize);
    EXPECT_EQ(1, out.bWorking);
    EXPECT_EQ(1, out.bIPConflict);
    const DuzADE::Json::Value sent = parse(d.responder->requestsFor("netApp.getLinkStatus").back());
    EXPECT_EQ(31u, sent["object"].asUInt());
    EXPECT_EQ("eth0", sent["params"]["Name"].asString());

    refuse = true;
    tagNET_OUT_NETAPP_LINK_STATUS untouched{0, 7, 7};
    EXPECT_EQ(0x80000183u, static_cast<unsigned int>(d.module.GetNetStat(d.sdk.device, NET_APP_LINK_STAT, &in, 68,
                                                                          &untouched, 12, nullptr, 5000)));
    EXPECT_EQ(7, untouched.bWorking);
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.GetNetStat(d.sdk.device, NET_APP_LINK_STAT, &in, 68,
                                                                          &untouched, 72, nullptr, 5000)));
    tagNET_OUT_NETAPP_NET_DATA_STAT data{};
    EXPECT_EQ(0x8000004fu, static_cast<unsigned int>(d.module.GetNetStat(d.sdk.device, NET_APP_DATA_STAT, &in, 3,
                                                                          &data, 72, nullptr, 2000)))
        << "the method check comes before the lengths";
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigNetStat, ResourceStatisticsOverAnObjectOfItsOwn)
{
    const std::string stat = "{\"result\":true,\"params\":{\"IPChanneIn\":4,\"NetRemain\":60,\"NetCapability\":\"100\","
                             "\"RemotePreview\":2,\"RemoteSendCapability\":9}}";
    ncfgtest::Device d(
        [&](const ConfigRequest& r) -> std::vector<std::string> {
            const std::string method = ncfgtest::methodOf(r.text);
            if (method == "netApp.factory.instance") return {jsonReplyPacket(r, "{\"result\":52}")};
            if (method == "netApp.getNetResourceStat") return {jsonReplyPacket(r, stat)};
            if (method == "netApp.destroy") return {jsonReplyPacket(r, "{\"result\":true}")};
            return {};
        },
        {"netApp.getNetResourceStat"});
    tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT in{4};
    struct Case {
        uint32_t size;
        int values[7];
    } cases[] = {
        {32, {4, 60, 0, 2, 0, 0, 9}},
        {12, {4, 60, -1, -1, -1, -1, -1}}, // the size reaches the first two values only
    };
    for (const Case& c : cases) {
        tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT out{c.size, -1, -1, -1, -1, -1, -1, -1};
        ASSERT_EQ(0, d.module.RpcNetApp(d.sdk.device, EM_RPC_NETAPP_TYPE_GET_NETRESOURCE_STAT, &in, &out, 3000));
        const int got[7] = {out.nIPChanneIn, out.nNetRemain, out.nNetCapability, out.nRemotePreview,
                            out.nRemotePlayAndDownload, out.nRemoteSendRemain, out.nRemoteSendCapability};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(c.values[i], got[i]) << c.size << " " << i;
        EXPECT_EQ(c.size, out.dwSize);
    }
    const DuzADE::Json::Value sent = parse(d.responder->requestsFor("netApp.getNetResourceStat").back());
    EXPECT_EQ(52u, sent["object"].asUInt());
    EXPECT_EQ(43u, sent["id"].asUInt() % 256);
    EXPECT_TRUE(sent["params"].isNull());
    // Every call releases its object (the destroy goes out without waiting).
    for (int i = 0; i < 250 && d.responder->requestsFor("netApp.destroy").size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(2u, d.responder->requestsFor("netApp.destroy").size());

    tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT out{32, 0, 0, 0, 0, 0, 0, 0};
    const size_t before = d.responder->seen().size();
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.RpcNetApp(
                               d.sdk.device, tagEM_RPC_NETAPP_TYPE(1), &in, &out, 3000)));
    tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT empty{0};
    EXPECT_EQ(0x80000007u, static_cast<unsigned int>(d.module.NetAppGetNetResourceStat(d.sdk.device, &empty, &out, 3000)));
    EXPECT_EQ(0x80000004u, static_cast<unsigned int>(d.module.RpcNetApp(0, EM_RPC_NETAPP_TYPE_GET_NETRESOURCE_STAT,
                                                                        &in, &out, 3000)));
    EXPECT_EQ(before, d.responder->seen().size()) << "refused without contacting the device";
    d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigNetStat, ResourceStatisticsNeedTheMethod)
{
    ncfgtest::Device d([](const ConfigRequest&) { return std::vector<std::string>{}; });
    tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT in{4};
    tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT out{32, 5, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0x8000004fu, static_cast<unsigned int>(d.module.NetAppGetNetResourceStat(d.sdk.device, &in, &out, 1000)));
    EXPECT_TRUE(d.responder->requestsFor("netApp.factory.instance").empty());
    EXPECT_EQ(5, out.nIPChanneIn);
}
