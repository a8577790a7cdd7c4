// Protocol-manager and link-layer VPN entries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NewConfigTestSupport.h"
#include "newconfig/IndexConfigValues.h"

using DuzADE::Json::WriteText;
using ncfgtest::parse;

TEST(DevNewConfigIndexValues, LinkLayerVpnTypes)
{
    struct Case {
        const char* type;
        int code;
    } cases[] = {{"PPTP", 1}, {"L2TP", 2}, {"UnKnown", 0}, {"pptp", 0}, {"SSL", 0}};
    for (const Case& c : cases) {
        tagNET_NETAPP_LINK_LAYER_VPN vpn{};
        GetLinkLayerVPNJsonInfo(parse(std::string(R"({"Name":"vpn1","Type":")") + c.type + R"(","Enable":true,)"
                                      R"("Password":"secret"})"),
                                &vpn);
        EXPECT_EQ(c.code, vpn.emLinkLayerType) << c.type;
        EXPECT_EQ(1, vpn.bEnable);
        EXPECT_STREQ("secret", vpn.szPassword);
    }
    for (int code : {0, 3, -1}) {
        tagNET_NETAPP_LINK_LAYER_VPN vpn{};
        vpn.emLinkLayerType = code;
        DuzADE::Json::Value entry = parse(R"({"Type":"PPTP","Other":1})");
        SetLinkLayerVPNJsonInfo(&vpn, entry);
        EXPECT_EQ("", entry["Type"].asString()) << code;
        EXPECT_EQ(1, entry["Other"].asInt());
    }
    tagNET_NETAPP_LINK_LAYER_VPN l2tp{};
    l2tp.emLinkLayerType = 2;
    memset(l2tp.szName, 'n', sizeof(l2tp.szName)); // unterminated: at most its 16 bytes go out
    DuzADE::Json::Value entry;
    SetLinkLayerVPNJsonInfo(&l2tp, entry);
    EXPECT_EQ("L2TP", entry["Type"].asString());
    EXPECT_EQ(16u, entry["Name"].asString().size());
}

TEST(DevNewConfigIndexValues, ProtocolManagerReplacesTheWholeRecord)
{
    tagNET_PROTOCOLS_MANAGER record;
    memset(&record, 0x5a, sizeof(record));
    const std::string longText(300, 'p');
    GetProtocolsManagerJsonInfo(parse(R"({"Desc":"onvif","Enable":true,"Protocol":")" + longText + R"("})"), &record);
    EXPECT_STREQ("onvif", record.szDesc);
    EXPECT_EQ(1, record.bEnable);
    EXPECT_EQ(127u, strlen(record.szProtocol));
    EXPECT_STREQ("", record.szShowType);
    for (uint8_t b : record.byReserved) ASSERT_EQ(0, b);

    DuzADE::Json::Value entry = parse(R"({"Keep":true})");
    SetProtocolsManagerJsonInfo(&record, entry);
    EXPECT_EQ(R"({"Desc":"onvif","Enable":true,"Keep":true,"Protocol":")" + std::string(127, 'p') +
                  R"(","ShowType":""})",
              WriteText(entry));
}
