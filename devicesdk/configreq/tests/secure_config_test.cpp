#include <gtest/gtest.h>

#include <memory>
#include <cstdint>

#include "AdapterTestSupport.h"
#include "Jsoncpp/DuzADEJson.h"
#include "configreq/ReqSecureConfig.h"
#include "Utils/LegacyConfigStrings.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"

namespace {

DuzADE::Json::Value reply(const std::string& table)
{
    const std::string text = R"({"result":true,"params":{"table":)" + table + "}}";
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.c_str(), text.size(), value)) << text;
    return value;
}

template <class Record>
std::string packed(Record* records, int count, int (CReqSecureConfigProtocolFix::*packet)(DuzADE::Json::Value&))
{
    CReqSecureConfigProtocolFix fix;
    EXPECT_EQ(fix.SetParam(records, count), 0);
    DuzADE::Json::Value root;
    EXPECT_EQ((fix.*packet)(root), 0);
    return DuzADE::Json::WriteText(root["params"]["table"]);
}

} // namespace

TEST(SecureConfig, NasRecords)
{
    tagNET_NAS_INFO nas[2] = {};
    nas[0].dwSize = nas[1].dwSize = sizeof(tagNET_NAS_INFO);
    setText(nas[1].szName, "keep");
    CReqSecureConfigProtocolFix fix;
    ASSERT_EQ(fix.SetParam(nas, 2), 0);
    EXPECT_EQ(fix.Parse_NAS(reply(R"({"Protocol":"FTP","Port":70000,"Password":"pw","Anonymity":true})")), 0);
    EXPECT_EQ(nas[0].emProtocol, 1);
    EXPECT_EQ(nas[0].nPort, 70000 & 0xFFFF);
    EXPECT_STREQ(nas[0].szPassword, "pw");
    EXPECT_STREQ(nas[1].szName, "keep"); // one object fills element 0 only
    EXPECT_EQ(fix.Parse_NAS(reply(R"([{"Protocol":"ftp"}])")), 0);
    EXPECT_EQ(nas[0].emProtocol, 0);

    nas[1].emProtocol = 7;
    EXPECT_TRUE(jqTrue(packed(nas, 2, &CReqSecureConfigProtocolFix::Packet_NAS),
                       R"(length == 2 and .[1].Protocol == "" and .[1].Name == "keep" and .[0].Anonymity == false)"));

    DuzADE::Json::Value noParams;
    noParams["result"] = true;
    EXPECT_EQ(fix.Parse_NAS(noParams), -1);
    CReqSecureConfigProtocolFix empty;
    EXPECT_EQ(empty.SetParam(nullptr, 1), -1);
    EXPECT_EQ(empty.Parse_PPPoE(reply("{}")), -1);
}

TEST(SecureConfig, OlderCallerRecordsFillOnlyTheirOwnSize)
{
    // A caller that knows the record up to the address only.
    std::vector<unsigned char> older(offsetof(tagNET_NAS_INFO, nPort) + 32, 0xEE);
    const uint32_t size = offsetof(tagNET_NAS_INFO, nPort);
    memcpy(older.data(), &size, sizeof size);
    CReqSecureConfigProtocolFix fix;
    ASSERT_EQ(fix.SetParam(older.data(), 1), 0);
    EXPECT_EQ(fix.Parse_NAS(reply(R"({"Name":"n","Port":21})")), 0);
    EXPECT_EQ(older[8], 'n');
    EXPECT_EQ(older[size], 0xEE);

    uint32_t tiny = 3;
    ASSERT_EQ(fix.SetParam(&tiny, 1), 0);
    EXPECT_EQ(fix.Parse_PPPoE(reply(R"({"UserName":"u"})")), 0); // logged, nothing copied
    EXPECT_EQ(tiny, 3u);
}

TEST(SecureConfig, EmailReceiversAndElements)
{
    char first[128] = {}, second[128] = {};
    tagNET_EMAIL_INFO mail[2] = {};
    mail[0].dwSize = mail[1].dwSize = sizeof(tagNET_EMAIL_INFO);
    mail[0].pszReceivers[0] = first;
    mail[0].pszReceivers[1] = second;
    mail[0].nReceiverCapacity = 2;
    CReqSecureConfigProtocolFix fix;
    ASSERT_EQ(fix.SetParam(mail, 2), 0);
    EXPECT_EQ(fix.Parse_Email(reply(R"({"Receivers":["a@x","b@x","c@x"],"HealthReport":{"Enable":true,"Interval":9}})")), 0);
    EXPECT_STREQ(first, "a@x");
    EXPECT_STREQ(second, "b@x");
    EXPECT_EQ(mail[0].nReceiverCount, 3);
    EXPECT_EQ(mail[0].pszReceivers[0], first); // the caller's buffers stay
    EXPECT_EQ(mail[0].nReceiverCapacity, 2);
    EXPECT_EQ(mail[0].nHealthReportInterval, 9);

    setText(mail[0].szReceiver, "one@x");
    setText(mail[1].szTitle, "second");
    EXPECT_TRUE(jqTrue(packed(mail, 2, &CReqSecureConfigProtocolFix::Packet_Email),
                       R"(length == 2 and .[0].Receivers == ["one@x"] and .[1].Title == "second" and (.[1] | has("Receivers") | not))"));
}

TEST(SecureConfig, DdnsServers)
{
    auto ddns = std::make_unique<tagNET_DDNS_INFO>();
    ddns->dwSize = sizeof *ddns;
    CReqSecureConfigProtocolFix fix;
    ASSERT_EQ(fix.SetParam(ddns.get(), 1), 0);
    std::string twelve = "[";
    for (int i = 0; i < 12; ++i)
        twelve += std::string(i ? "," : "") + R"({"KeepAlive":5,"Protocol":"Velkor DDNS","Port":)" + std::to_string(i) + "}";
    EXPECT_EQ(fix.Parse_DDNS(reply(twelve + "]")), 0);
    EXPECT_EQ(ddns->nDDNSServerNum, 12);
    EXPECT_EQ(ddns->stuDDNSServer[9].dwServerPort, 9);
    EXPECT_EQ(ddns->stuDDNSServer[0].dwAlivePeriod, 300);
    EXPECT_STREQ(ddns->stuDDNSServer[0].szServerType, "QXDDNS");
    EXPECT_TRUE(jqTrue(packed(ddns.get(), 1, &CReqSecureConfigProtocolFix::Packet_DDNS), "length == 10"));

    ddns->nDDNSServerNum = 3;
    ddns->stuDDNSServer[1].dwAlivePeriod = 299;
    setText(ddns->stuDDNSServer[2].szServerType, "VELKOR DDNS");
    setText(ddns->stuDDNSServer[0].szServerType, "NO-IP");
    EXPECT_TRUE(jqTrue(packed(ddns.get(), 1, &CReqSecureConfigProtocolFix::Packet_DDNS),
                       R"(length == 3 and .[1].KeepAlive == 4 and .[2].Protocol == "QXDDNS" and .[0].Protocol == "NO-IP" and .[0].Port == 0)"));
    ddns->nDDNSServerNum = 0;
    EXPECT_EQ(packed(ddns.get(), 1, &CReqSecureConfigProtocolFix::Packet_DDNS), "null");
}

TEST(SecureConfig, RequestsNameTheirTable)
{
    tagNET_PPPOE_INFO pppoe{sizeof pppoe, 1, "user", "secret"};
    CConfigSetSecureReq set;
    set.SetParam(NET_EM_CFG_PPPOE);
    EXPECT_EQ(set.SetRequestInfo({1, 2, 0}, nullptr, 1), -1);
    ASSERT_EQ(set.SetRequestInfo({1, 2, 0}, &pppoe, 1), 0);
    int len = 0;
    std::unique_ptr<char[]> text(set.Serialize(len));
    ASSERT_TRUE(text);
    EXPECT_TRUE(jqTrue(text.get(), R"(.method == "Security.setConfig" and .params.name == "PPPoE" and .params.table == [{"Enable":true,"UserName":"user","Password":"secret"}])"));

    CConfigSetSecureReq unknown;
    unknown.SetParam(1699);
    unknown.SetRequestInfo({1, 2, 0}, &pppoe, 1);
    EXPECT_EQ(unknown.Serialize(len), nullptr);

    CConfigGetSecureReq get;
    get.SetParam(NET_EM_CFG_PPPOE);
    get.SetRequestInfo({1, 2, 0}, &pppoe, 1);
    text.reset(get.Serialize(len));
    EXPECT_TRUE(jqTrue(text.get(), R"(.method == "Security.getConfig" and .params == {"name":"PPPoE"})"));
    EXPECT_EQ(get.Deserialize(R"({"result":true,"params":{"table":{"UserName":"other"}}})", 0), 0);
    EXPECT_STREQ(pppoe.szUserName, "other");
    EXPECT_EQ(static_cast<unsigned>(get.Deserialize(R"({"result":true,"params":null})", 0)), 0x80000015u);
    CConfigGetSecureReq unnamed;
    unnamed.SetParam(1704);
    text.reset(unnamed.Serialize(len));
    EXPECT_TRUE(jqTrue(text.get(), R"(.params.name == "")"));
}
