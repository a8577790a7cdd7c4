#include <gtest/gtest.h>

#include "AdapterTestSupport.h"

TEST(AdapterNas, BinaryRecord)
{
    QXDEV_FTP_PROTO_CFG_EX nas{};
    nas.bEnable = 1;
    nas.protocol = 7;
    setText(nas.szHostIp, "10.1.2.3");
    setText(nas.szSubDirName, "cam");
    const std::string reply = serializeText(binaryRead("nas", nas));
    EXPECT_TRUE(jqTrue(reply, ".result and (.params.table | length == 1) and .params.table[0].Protocol == \"FTP\" "
                              "and .params.table[0].Enable and .params.table[0].SubDirectory == \"cam\" "
                              "and (.params.table[0] | has(\"FileLength\") | not)"))
        << reply;

    nas.protocol = 2;
    EXPECT_EQ(deserialize(binaryWrite("NAS", nas), R"([{"Protocol":"ftp","FileLength":9,"Interval":8,"Port":70000}])"), 1);
    EXPECT_EQ(nas.protocol, 2); // exact names only
    EXPECT_EQ(nas.iFileLen, 0); // an array table carries no file length
    EXPECT_EQ(nas.wHostPort, 70000 & 0xFFFF);
    EXPECT_EQ(deserialize(binaryWrite("NAS", nas), R"({"Protocol":"ISCSI","FileLength":9,"Interval":8})"), 1);
    EXPECT_EQ(nas.protocol * 100 + nas.iFileLen * 10 + nas.iInterval, 398);
    EXPECT_EQ(deserialize(binaryWrite("NAS", nas), R"("text")"), 1);
}

TEST(AdapterNas, OlderTextForm)
{
    const char f5[] = R"({"NAS":{"En":true,"Address":"h","Port":21,"Protocol":2,"FileLen":5}})";
    PROTOCOL_FIX_INFO info = binaryReadRaw("NAS", f5, sizeof f5);
    info.nType = CReqConfigProtocolFix::kF5;
    const std::string reply = serializeText(info);
    EXPECT_EQ(jqTable(reply), R"([{"Address":"h","Enable":true,"Port":21,"Protocol":"NFS"}])") << reply;

    info.dwInBufferSize = 10; // the text must end inside its buffer
    EXPECT_TRUE(jqTrue(serializeText(info), ".result == false"));

    char current[128];
    snprintf(current, sizeof current, "%s", f5);
    PROTOCOL_FIX_INFO write{};
    write.nType = CReqConfigProtocolFix::kF5;
    write.szCommand = "NAS";
    write.lpOutBuffer = current;
    write.dwOutBufferSize = sizeof current;
    EXPECT_EQ(deserialize(write, R"({"Enable":false,"Protocol":"SMB","Port":-1,"FileLength":7,"SubDirectory":"x"})"), 1);
    EXPECT_TRUE(jqTrue(current, R"(.NAS == {"En":false,"Address":"h","Port":0,"Protocol":1,"FileLen":7})")) << current;

    const std::string before = current;
    write.dwOutBufferSize = static_cast<int>(before.size()); // no room for the terminator
    EXPECT_EQ(deserialize(write, R"({"Address":"h"})"), -1);
    EXPECT_EQ(std::string(current), before);
}

TEST(AdapterEmail, EncryptionAndReceivers)
{
    QXDEV_MAIL_CFG mail{};
    mail.bSSLEnable = 2;
    setText(mail.szDestAddr[1], "b@x");
    setText(mail.szUserPsw, "secret");
    const std::string reply = serializeText(binaryRead("Email", mail));
    EXPECT_TRUE(jqTrue(reply, R"(.params.table | .Receivers == [null, "b@x"] and .TlsEnable and (.SslEnable | not) and .Password == "secret")"))
        << reply;

    EXPECT_EQ(deserialize(binaryWrite("Email", mail), R"({"Receivers":["a@x"]})"), 1);
    EXPECT_EQ(mail.bSSLEnable, 0);
    EXPECT_STREQ(mail.szDestAddr[0], "a@x");
    EXPECT_STREQ(mail.szDestAddr[1], "");
    EXPECT_EQ(deserialize(binaryWrite("Email", mail), R"({"SslEnable":true,"TlsEnable":true})"), 1);
    EXPECT_EQ(mail.bSSLEnable, 1);
    EXPECT_EQ(deserialize(binaryWrite("Email", mail), R"({"TlsEnable":true})"), 1);
    EXPECT_EQ(mail.bSSLEnable, 2);
}

TEST(AdapterDdns, ServersKeepAliveAndProtocolName)
{
    QXDEV_MULTI_DDNS_CFG ddns{};
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("DDNS", ddns)), ".result and .params.table == null"));
    ddns.dwDdnsServerNum = 12;
    ddns.struDdnsServer[0].dwAlivePeriod = 119;
    setText(ddns.struDdnsServer[0].szServerType, "Velkor ddns");
    ddns.struDdnsServer[1].bDefaultHostName = 1;
    setText(ddns.struDdnsServer[1].szDefaultHostName, "cam.example");
    const std::string reply = serializeText(binaryRead("DDNS", ddns));
    EXPECT_TRUE(jqTrue(reply, R"(.params.table | length == 10 and .[0].KeepAlive == 1 and .[0].Protocol == "QXDDNS" and .[1].DefaultHostName == {"Enable":true,"HostName":"cam.example"} and .[2].DefaultHostName == {"Enable":false,"HostName":""})"))
        << reply;

    std::string twelve = "[";
    for (int i = 0; i < 12; ++i) twelve += std::string(i ? "," : "") + "{\"Port\":" + std::to_string(i) + "}";
    twelve += "]";
    EXPECT_EQ(deserialize(binaryWrite("DDNS", ddns), twelve), 1);
    EXPECT_EQ(ddns.dwDdnsServerNum, 10u);
    EXPECT_EQ(ddns.struDdnsServer[9].dwServerPort, 9);
    EXPECT_EQ(ddns.struDdnsServer[1].bDefaultHostName, 0); // always applied: missing is false
    EXPECT_STREQ(ddns.struDdnsServer[1].szDefaultHostName, "");

    const std::string password(40, 'p');
    EXPECT_EQ(deserialize(binaryWrite("DDNS", ddns), "[null,{\"KeepAlive\":2,\"Protocol\":\"velkor ddns\",\"Password\":\"" +
                                                          password + "\"}]"),
              1);
    EXPECT_EQ(ddns.dwDdnsServerNum, 2u);
    EXPECT_EQ(ddns.struDdnsServer[0].dwServerPort, 0); // the null element leaves its entry
    EXPECT_EQ(ddns.struDdnsServer[1].dwAlivePeriod, 120);
    EXPECT_STREQ(ddns.struDdnsServer[1].szServerType, "QXDDNS");
    EXPECT_EQ(std::string(ddns.struDdnsServer[1].szUserPsw), password.substr(0, 31));
    EXPECT_EQ(deserialize(binaryWrite("DDNS", ddns), R"({"a":1,"b":2,"c":3})"), 1);
    EXPECT_EQ(ddns.dwDdnsServerNum, 3u);
}

TEST(AdapterNetwork, InterfacesBondingAndDefault)
{
    NET_CFG_EX net{};
    net.dwEthernetNum = 3;
    const char* names[] = {"eth0", "eth1", "bond0"};
    for (int i = 0; i < 3; ++i) setText(net.stEtherNet[i].szEthernetName, names[i]);
    net.stEtherNet[0].bValid = 3;
    net.stEtherNet[1].bDefaultEth = 1;
    net.stEtherNet[2].bMode = 3;
    setText(net.stEtherNet[0].sDevIPAddr, "192.0.2.10");
    const std::string reply = serializeText(binaryRead("Network", net));
    EXPECT_TRUE(jqTrue(reply, R"(.params.table | .DefaultInterface == "eth1" and .eth0.DhcpEnable and .eth0.Enable and .eth0.IPAddress == "192.0.2.10" and .bond0.Mode == "ActiveBackup" and (.eth0 | has("Bonding") | not))"))
        << reply;

    EXPECT_EQ(deserialize(binaryWrite("Network", net),
                          R"({"bond0":{"Bonding":true,"Mode":"balancexor"},"eth0":{"DhcpEnable":false},"DefaultInterface":"ETH0","Hostname":"cam"})"),
              1);
    EXPECT_EQ(net.stEtherNet[0].bMode, 1);
    EXPECT_EQ(net.stEtherNet[2].bMode, 1);
    EXPECT_EQ(net.stEtherNet[1].bMode, 0); // not named by the table
    EXPECT_EQ(net.stEtherNet[0].bDefaultEth, 1);
    EXPECT_EQ(net.stEtherNet[1].bDefaultEth, 1); // not named: keeps its byte
    EXPECT_EQ(net.stEtherNet[2].bDefaultEth, 0);
    EXPECT_EQ(net.stEtherNet[0].bValid, 1);
    EXPECT_STREQ(net.sDevName, "cam");

    QXDEV_DNS_CFG dns{};
    EXPECT_EQ(deserialize(binaryWrite("Network_DNS", dns), R"({"eth0":{"DnsServers":["1.1.1.1",5]}})"), 1);
    EXPECT_STREQ(dns.szPrimaryIp, "1.1.1.1");
    EXPECT_STREQ(dns.szSecondaryIp, "");
}

TEST(AdapterServices, FiltersServersAndTime)
{
    QXDEV_IPIFILTER_CFG_EX filter{};
    filter.dwTrustIPNum = 2;
    filter.dwBannedIPNum = 1;
    EXPECT_EQ(deserialize(binaryWrite("AccessFilter", filter), R"({"Enable":true})"), 1);
    EXPECT_EQ(filter.dwTrustIPNum + filter.dwBannedIPNum, 0u);
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("AccessFilter", filter)),
                       R"(.params.table == {"Enable":true,"Type":"TrustList","TrustList":[],"BannedList":[]})"));

    ALARMCENTER_UP_CFG alarm{};
    alarm.nByTimeEn = 1;
    alarm.nUploadDay = 9;
    EXPECT_TRUE(jqTrue(serializeText(binaryRead("AlarmServer", alarm)), R"(.params.table | has("ReportWeekDay") | not)"));
    EXPECT_EQ(deserialize(binaryWrite("AlarmServer", alarm), R"({"ReportWeekDay":7,"ReportTime":"6:30:0"})"), 1);
    EXPECT_EQ(alarm.nUploadDay * 100 + alarm.nUploadHour, 106);

    QXDEV_NTP_CFG ntp{};
    ntp.nHostPort = 123;
    EXPECT_EQ(deserialize(binaryWrite("NTP", ntp), R"({"Port":"124","TimeZone":8,"Address":"pool"})"), 1);
    EXPECT_EQ(ntp.nHostPort * 100 + ntp.nTimeZone, 12308);
    EXPECT_STREQ(ntp.szHostIp, "pool");

    QXDEV_REGISTER_SERVER reg{};
    reg.bServerNum = 3;
    reg.bEnable = 1;
    EXPECT_EQ(deserialize(binaryWrite("DVRIP_REGISTER", reg), "{}"), 1);
    EXPECT_EQ(reg.bServerNum * 10 + reg.bEnable, 1);

    QXDEV_RTSP_CFG rtsp{};
    EXPECT_EQ(deserialize(binaryWrite("RTSP", rtsp), "{}"), -1);
}

TEST(AdapterServices, IPv6RefusesWhatTheRecordCannotHold)
{
    QXDEV_IPV6_CFG v6{};
    setText(v6.szHostIP, "2001:db8::1");
    EXPECT_EQ(deserialize(binaryWrite("IPv6", v6), R"({"Enable":true})"), 1);
    EXPECT_STREQ(v6.szHostIP, "2001:db8::1");
    const struct {
        const char* table;
        int result;
    } cases[] = {
        {R"({"eth0":{"DnsServerEnable":true}})", -1},
        {R"({"Enable":true,"eth1":{}})", -1},
        {R"({"Enable":true,"ETH0":{"DnsServerEnable":false,"IPAddress":"::2"}})", -1},
        {R"({"Enable":true,"eth0":{"DnsServerEnable":true,"DnsServers":["a","b","c"]}})", -1},
        {R"({"Enable":true,"eth0":{"DnsServerEnable":true,"DnsServers":[null,"b"]}})", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(deserialize(binaryWrite("IPv6", v6), c.table), c.result) << c.table;
    EXPECT_STREQ(v6.szHostIP, "::2"); // written before the refusal
    EXPECT_STREQ(v6.szSecondDns, "b");
}

TEST(AdapterServices, WirelessAndRemoteDevices)
{
    QXDEV_WLAN_INFO wlan{};
    setText(wlan.szSSID, "old");
    EXPECT_EQ(deserialize(binaryWrite("WLan", wlan), R"({"wlan0":{}})"), 1);
    EXPECT_EQ(wlan.nEnable, 1);
    EXPECT_STREQ(wlan.szSSID, "");
    EXPECT_EQ(wlan.nLinkMode * 10000 + wlan.nEncryption * 100 + wlan.nKeyType, 31202);

    __DEV_ENCODER_CFG devices{};
    std::string table = "{";
    for (int i = 0; i <= 10; ++i)
        table += std::string(i ? "," : "") + "\"uuid:" + std::to_string(i) + "\":{\"Port\":" + std::to_string(i) + "}";
    table += "}";
    EXPECT_EQ(deserialize(binaryWrite("RemoteDevice", devices), table), 1);
    EXPECT_EQ(devices.nChannelNum, 11);
    EXPECT_EQ(devices.stuDevInfo[2].wDevPort, 10); // members in name order
    devices.stuDevInfo[0].nDevType = 4;
    const std::string reply = serializeText(binaryRead("RemoteDevice", devices));
    EXPECT_TRUE(jqTrue(reply, R"(.params.table | length == 11 and .["uuid:0"].ProtocolType == "VelkorRtsp" and .["uuid:0"].DeviceClass == "IPC")"))
        << reply;
}
