// Traffic counters and link state of an interface: the readers over reply
// shapes, and one query through the device's "netApp" object.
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
