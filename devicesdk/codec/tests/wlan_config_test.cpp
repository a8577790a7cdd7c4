// The wireless-LAN table through the exported entry points: it reads back
// what it wrote, entries come in the byte order of their interface names,
// and values outside the name tables travel as empty texts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "codec/WlanConfig.h"

namespace {

std::string packWlan(const tagCFG_NETAPP_WLAN& in)
{
    std::vector<char> out(1 << 17, 0);
    if (!CLIENT_PacketData("WLan", const_cast<tagCFG_NETAPP_WLAN*>(&in), sizeof in, out.data(),
                           static_cast<unsigned>(out.size())))
        return "<failed>";
    return out.data();
}

std::unique_ptr<tagCFG_NETAPP_WLAN> parseWlan(const std::string& table)
{
    auto out = std::make_unique<tagCFG_NETAPP_WLAN>();
    memset(out.get(), 0x5A, sizeof *out);
    std::string text = codectest::reply(table);
    EXPECT_EQ(1, CLIENT_ParseData("WLan", &text[0], out.get(), sizeof *out, nullptr)) << table;
    return out;
}

std::unique_ptr<tagCFG_NETAPP_WLAN> zeroedWlan()
{
    auto table = std::make_unique<tagCFG_NETAPP_WLAN>();
    memset(table.get(), 0, sizeof *table);
    return table;
}

} // namespace

TEST(WlanConfig, ReadsBackWhatItWrote)
{
    auto in = zeroedWlan();
    in->nNum = 2;
    tagCFG_WLAN_INFO& eth = in->stuWlanInfo[0];
    strcpy(eth.szWlanName, "eth2");
    eth.bEnable = 1;
    strcpy(eth.szSSID, "office");
    eth.nLinkMode = 2;
    eth.nEncryption = 11;
    eth.emAuthentication = 12;
    eth.emDataEncryption = 5;
    eth.nKeyType = 1;
    eth.nKeyID = 3;
    strcpy(eth.szKeys[0], "k0");
    strcpy(eth.szKeys[3], "k3");
    eth.emEapMethod = 3;
    eth.emEapAuthType = 5;
    strcpy(eth.szIdentity, "me");
    strcpy(eth.szPassword, "secret");
    strcpy(eth.szIPAddress, "10.0.0.2");
    strcpy(eth.szDnsServers[1], "10.0.0.53");
    eth.bDhcpEnable = 1;
    tagCFG_WLAN_INFO& wlan = in->stuWlanInfo[1];
    strcpy(wlan.szWlanName, "wlan1");
    wlan.nEncryption = 12; // outside the table: an empty text, read back as 12
    wlan.nLinkMode = 3;
    wlan.nKeyType = 2;

    const std::string text = packWlan(*in);
    EXPECT_TRUE(codectest::jqHolds(text, R"(keys == ["eth2","wlan1"] and .eth2.Encryption == "WPA2-PSK-AES")"
                                      R"( and .eth2.Authentication == "WPA/WPA-PSK/WPA2/WPA2-PSK" and .eth2.DataEncryption == "TKIP+AES")"
                                      R"( and .eth2.LinkMode == "Infrastructure" and .eth2.KeyType == "ASCII")"
                                      R"( and .eth2.Keys == ["k0","","","k3"] and .eth2.EAP.Method == "TTLS" and .eth2.EAP.AuthType == "GTC")"
                                      R"( and .eth2.Network.DnsServers == ["","10.0.0.53"] and .eth2.Network.DhcpEnable == true)"
                                      R"( and .wlan1.Encryption == "" and .wlan1.Authentication == "" and .wlan1.EAP.Method == "")"))
        << text;
    const auto out = parseWlan(text);
    EXPECT_EQ(0, memcmp(in.get(), out.get(), sizeof *in));
}

TEST(WlanConfig, EntriesInNameOrderAndUnknownNames)
{
    const auto out = parseWlan(R"({"wlan1":{"Encryption":"WPA3","Authentication":"UnKnown","LinkMode":"auto",)"
                           R"("KeyType":"hex","DataEncryption":"WEP","EAP":{"Method":"LEAP","AuthType":"PAP"}},)"
                           R"("eth2":{"Encryption":"Off","SSID":"x"}})");
    EXPECT_EQ(2, out->nNum);
    EXPECT_STREQ("eth2", out->stuWlanInfo[0].szWlanName) << "eth2 sorts before wlan1";
    EXPECT_STREQ("x", out->stuWlanInfo[0].szSSID);
    EXPECT_EQ(0, out->stuWlanInfo[0].nEncryption);
    const tagCFG_WLAN_INFO& wlan = out->stuWlanInfo[1];
    EXPECT_STREQ("wlan1", wlan.szWlanName);
    EXPECT_EQ(12, wlan.nEncryption);
    EXPECT_EQ(0, wlan.emAuthentication);
    EXPECT_EQ(3, wlan.nLinkMode) << "names compare exactly";
    EXPECT_EQ(2, wlan.nKeyType);
    EXPECT_EQ(2, wlan.emDataEncryption);
    EXPECT_EQ(0, wlan.emEapMethod);
    EXPECT_EQ(2, wlan.emEapAuthType);

    std::string nine;
    for (int i = 0; i < 9; ++i) nine += std::string(i ? "," : "") + "\"if" + std::to_string(i) + "\":{}";
    EXPECT_EQ(8, parseWlan("{" + nine + "}")->nNum);

    auto many = zeroedWlan();
    many->nNum = -1;
    for (int i = 0; i < kWlanInterfacesMax; ++i) sprintf(many->stuWlanInfo[i].szWlanName, "w%d", i);
    EXPECT_TRUE(codectest::jqHolds(packWlan(*many), "keys | length == 8")) << "a negative count is more than 8";
}
