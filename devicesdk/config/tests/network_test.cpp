/*
 * Covers the network settings from single texts up to the whole structure: PPPoE and DDNS host
 * texts, interface lists, DHCP, DNS and the combined network configuration. Most tests put raw
 * blocks into the store under their type numbers, run a configuration call through serve, and
 * compare the structure filled or the block written. What the device announces, in its attribute
 * block and its function list, decides which interface format is used, so it is set before the
 * call. Writes of the basic block start from the device's own bytes, and the marker values in the
 * sample block make any loss visible.
 */
#include <cstring>
#include <string>

#include "BlockStoreFixture.h"
#include "HostStrings.h"
#include "StateTestSupport.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::LegacyBlockStore;
using cfgtest::PauseLog;
using cfgtest::StoreFixture;
using cfgtest::le32;

namespace {

using sdktest::kWait;
using sdktest::kBadParam;
using sdktest::kBadReply;

// The basic block: name "dvr", 192.168.1.108/255.255.255.0 via .1, an alarm
// host 10.0.0.5:7000 enabled, the multicast bit among others, ports.
std::string basicBlock()
{
    // Bytes not set below stay 0. The length matters: a block of 87 bytes is refused as a bad
    // reply.
    std::string block(88, '\0');
    // These eight bytes and the 'Z' at 23 belong to no field the tests set. They are nonzero so
    // that a write which cleared them would be noticed.
    for (int i = 0; i < 8; ++i) block[i] = static_cast<char>(0xA0 + i);
    memcpy(&block[8], "dvr", 3);
    block[23] = 'Z';
    const unsigned char address[] = {192, 168, 1, 108, 255, 255, 255, 0, 192, 168, 1, 1};
    memcpy(&block[24], address, sizeof address);
    // The port is stored low byte first: 0x1B58 is 7000.
    const unsigned char alarm[] = {10, 0, 0, 5, 0x58, 0x1B};
    memcpy(&block[40], alarm, sizeof alarm);
    // Bit 0 is the multicast switch. The other set bits must survive when it is cleared, which
    // turns 0xF1 into 0xF0.
    block[47] = static_cast<char>(0xF1);
    // The block's order differs from that of wPorts: wPorts[0] is the 16 at offset 68, wPorts[1]
    // the 37777 at 66, and wPorts[3] the 80 at 62. The copy uses the host's byte order, so the
    // test expects a little-endian machine.
    const uint16_t ports[] = {80, 81, 37777, 16, 443, 37778}; // offsets 62..72
    memcpy(&block[62], ports, sizeof ports);
    block[84] = 1;
    return block;
}

// Fills the text fields only and leaves numbers and flags alone, so the caller starts from a
// cleared record.
void putRecord(CONFIG_ETHERNET& record, const char* name)
{
    strcpy(record.szName, name);
    strcpy(record.szIP, "10.1.1.2");
    strcpy(record.szMask, "255.0.0.0");
    strcpy(record.szGateWay, "10.0.0.1");
    strcpy(record.szMac, "00:11:22:33:44:55");
    strcpy(record.szMode, "bond");
    strcpy(record.szDuplex, "Full");
    strcpy(record.szSpeed, "100Mbps");
}

// A device whose attribute block says it lists its interfaces (or not).
void listsInterfaces(StoreFixture& f, bool listed)
{
    std::string attributes(32, '\0');
    // Byte 30 of the attribute block is the flag that says whether the interface list is there to
    // be read.
    attributes[30] = listed ? 1 : 0;
    f.store.putSystemInfo(1, attributes);
}

// Fields are split by a double colon, which lets a MAC address keep its single ones: name,
// address, mask, gateway, MAC, mode, duplex, speed. Items are joined by "&&" with none after the
// last, and the writer has to reproduce exactly this text.
const char* const kThreeItems = "eth1::10.0.0.2::255.0.0.0::10.0.0.1::aa:bb::bond::Full::100Mbps&&"
                                "eth2::10.0.0.3::255.0.0.0::10.0.0.1::cc:dd::balance::Half::10Mbps&&"
                                "wlan0::10.0.0.4::255.0.0.0::10.0.0.1::ee:ff::multi::Auto::Auto";

} // namespace

TEST(HostStrings, DisabledWordFieldsAndPort)
{
    QX_NET_HOST host{};
    char extra[64] = {};
    // The leading word means disabled, so 1 gives byEnable 0. In mode 0 the fields are user,
    // password and address, and the address goes to the extra buffer. In mode 1 they are host
    // name, user, address and port, and the host name goes there instead.
    const std::string pppoe = le32(1) + "user&&pw&&10.9.9.9&&";
    EXPECT_EQ(0, ParseHostString(0, pppoe.data(), static_cast<int>(pppoe.size()), &host, extra, nullptr));
    EXPECT_EQ(0, host.byEnable);
    EXPECT_STREQ("user", host.sHostUser);
    EXPECT_STREQ("pw", host.sHostPassword);
    EXPECT_STREQ("10.9.9.9", extra);

    host = QX_NET_HOST{};
    // The preset 99 shows that an empty port field is stored as 0 and not skipped.
    host.wHostPort = 99;
    const std::string ddns = le32(0) + "cam.example&&alice&&1.2.3.4&&";
    EXPECT_EQ(0, ParseHostString(1, ddns.data(), static_cast<int>(ddns.size()), &host, extra, nullptr));
    EXPECT_EQ(1, host.byEnable);
    EXPECT_STREQ("cam.example", extra);
    EXPECT_STREQ("alice", host.sHostUser) << "the second field is the user name both ways";
    EXPECT_STREQ("", host.sHostPassword);
    EXPECT_STREQ("1.2.3.4", host.sHostIPAddr);
    EXPECT_EQ(0, host.wHostPort) << "an empty tail is port 0";

    // Each text starts with a valid four-byte word, so the refusal comes from what follows it or,
    // in the last case, from a mode that is neither 0 nor 1.
    const struct {
        int mode;
        std::string text;
    } malformed[] = {
        {0, le32(0) + "a&&b&&c&&d&&e&&"},                        // five fields
        {0, le32(0) + "a&&" + std::string(32, 'p') + "&&"},       // password of 32
        {1, le32(0) + "h&&u&&" + std::string(16, '1') + "&&80"},  // address of 16
        {1, le32(0) + "h&&u&&1.2.3.4&&123456"},                   // port of six digits
        {2, le32(0) + "a&&"},
    };
    // The label leaves out the first four bytes because they are a binary word, not text.
    for (const auto& c : malformed)
        EXPECT_EQ(-1, ParseHostString(c.mode, c.text.data(), static_cast<int>(c.text.size()), &host, extra, nullptr))
            << c.text.substr(4);
}

TEST(HostStrings, EncodersWriteTheDeviceLayout)
{
    QX_NET_HOST host{};
    strcpy(host.sHostUser, "user");
    strcpy(host.sHostPassword, "pw");
    char out[128];
    // The result has to be taken by length: the leading word contains zero bytes that would end a
    // C string at once. Here the length is 4 + 12 = 16.
    int length = DecodeHostString(0, &host, nullptr, out, sizeof out, nullptr);
    EXPECT_EQ(le32(1) + "user&&pw&&&&", std::string(out, length)) << "disabled, no interface cached";

    host.byEnable = 1;
    host.wHostPort = 8080;
    strcpy(host.sHostIPAddr, "1.2.3.4");
    strcpy(host.sHostUser, "alice");
    // The password "pw" is still set in the structure, but the DDNS text has no place for it and
    // it doesn't appear.
    length = DecodeHostString(1, &host, "cam.example", out, sizeof out, nullptr);
    const std::string ddns(out, length);
    EXPECT_EQ(le32(0) + "cam.example&&alice&&1.2.3.4&&8080", ddns);
    QX_NET_HOST back{};
    char name[64] = {};
    EXPECT_EQ(0, ParseHostString(1, ddns.data(), length, &back, name, nullptr));
    EXPECT_STREQ("alice", back.sHostUser);
    EXPECT_EQ(8080, back.wHostPort);
    // The whole text needs 4 + 33 = 37 bytes. Length 0 reports that it doesn't fit; nothing
    // shorter is offered as a result.
    EXPECT_EQ(0, DecodeHostString(1, &host, "cam.example", out, 20, nullptr)) << "does not fit";
    // Three bytes can't hold even the leading word.
    EXPECT_EQ(0, DecodeHostString(0, &host, nullptr, out, 3, nullptr));
}

TEST(EthernetConfig, ListWithoutMultiNetKeepsRecordZero)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    listsInterfaces(f, true);
    f.store.put(39, kThreeItems);
    CONFIG_ETHERNET records[10] = {};
    // The caller supplies record 0 and a count of 1. The three listed items go in behind it, which
    // makes the count 4.
    strcpy(records[0].szName, "eth0");
    int count = 1;
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_EthernetCfg(f.device, records, &count, kWait); }));
    EXPECT_EQ(4, count);
    EXPECT_STREQ("eth0", records[0].szName);
    EXPECT_STREQ("eth1", records[1].szName);
    EXPECT_STREQ("cc:dd", records[2].szMac);
    EXPECT_STREQ("wlan0", records[3].szName);
    EXPECT_STREQ("Auto", records[3].szSpeed);

    // Count 4 includes record 0, so three items are sent and the text equals the one that was
    // read.
    EXPECT_EQ(0, f.serve([&] { return f.config.SetDevConfig_EthernetCfg(f.device, records, count, kWait); }));
    ASSERT_FALSE(f.store.writes().empty());
    EXPECT_EQ(39, f.store.writes().back().type);
    EXPECT_EQ(kThreeItems, f.store.writes().back().block) << "record 0 is not sent";

    // The multi-network function puts the items from record 0 on.
    f.store.setFunctionList("Velkor.MultiNet:1:Config");
    // Starting again from 1 shows that the count is now the number of items, 3, with no record
    // added in front.
    count = 1;
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_EthernetCfg(f.device, records, &count, kWait); }));
    EXPECT_EQ(3, count);
    EXPECT_STREQ("eth1", records[0].szName);
}

TEST(EthernetConfig, AttributesDefaultInterfaceAndDhcp)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    listsInterfaces(f, false);
    CONFIG_ETHERNET records[10] = {};
    strcpy(records[0].szName, "eth0");
    // The 5 must be replaced, not kept, when the device announces no interface list.
    int count = 5;
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_EthernetCfg(f.device, records, &count, kWait); }));
    EXPECT_EQ(1, count) << "neither function nor attribute: one interface";
    // DHCP is refused as long as the function list doesn't name it.
    EXPECT_EQ(-1, f.serve([&] { return f.config.GetDevConfig_EtherDHCPCfg(f.device, records, kWait); }));

    f.store.setFunctionList("DEFAULTQUERY:1:DQUERY&&DHCP:1:RequestIP");
    // This form has name, kind, valid flag and MAC separated by commas, items split by "::", and
    // after "&&" the name of the default interface. Items are matched to the caller's records by
    // name regardless of case, so ETH0 fills the record eth0.
    f.store.put(39, "ETH0,3,1,12:34::eth9,1,0,99&&eth0", LegacyBlockStore::headerExtra(1));
    // Pairs of name and switch. The caller has no record named lo, and the call still succeeds.
    f.store.put(35, "eth0::1&&lo::0");
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_EthernetCfg(f.device, records, &count, kWait); }));
    EXPECT_EQ(3, records[0].byKind);
    EXPECT_EQ(1, records[0].bValid);
    EXPECT_STREQ("12:34", records[0].szMac);
    EXPECT_EQ(1, records[0].bDefaultEth);
    EXPECT_EQ(0, f.serve([&] { return f.config.GetDevConfig_EtherDHCPCfg(f.device, records, kWait); }));
    EXPECT_EQ(1, records[0].bDhcpEnable);
    EXPECT_EQ(1, records[0].bDhcpSupport);

    f.store.put(39, "eth0,1,1,00", LegacyBlockStore::headerExtra(1));
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_EthernetCfg(f.device, records, &count, kWait); }))
        << "no default interface part";

    // Counting from here shows that the call sends exactly one block. It holds only the record
    // passed in; the device's lo entry isn't merged into it.
    const size_t before = f.store.writes().size();
    EXPECT_EQ(0, f.serve([&] { return f.config.SetDevConfig_EtherDHCPCfg(f.device, records, 1, kWait); }));
    ASSERT_EQ(before + 1, f.store.writes().size());
    EXPECT_EQ("eth0::1", f.store.writes().back().block);
}

TEST(EthernetConfig, OverlongTextsAreRefusedBeforeSending)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    listsInterfaces(f, true);
    f.store.setFunctionList("Velkor.MultiNet:1:Config&&DHCP:1:RequestIP");
    CONFIG_ETHERNET records[10] = {};
    for (CONFIG_ETHERNET& record : records) {
        putRecord(record, "");
        // One byte less than the field keeps the terminator, so the names are valid strings and
        // the refusal isn't about a missing end.
        memset(record.szName, 'n', sizeof record.szName - 1);
    }
    EXPECT_EQ(kBadParam, f.serve([&] { return f.config.SetDevConfig_EthernetCfg(f.device, records, 10, kWait); }));
    EXPECT_EQ(kBadParam, f.serve([&] { return f.config.SetDevConfig_EtherDHCPCfg(f.device, records, 10, kWait); }));
    // Both calls are refused as a whole; no part of the list reaches the device.
    EXPECT_TRUE(f.store.writes().empty());
}

TEST(NetworkConfig, GathersTheBlockListsAndHosts)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    listsInterfaces(f, true);
    f.store.put(2, basicBlock());
    f.store.put(39, kThreeItems);
    // The disabled word travels in the packet header; the store keeps the body.
    f.store.put(13, "dialer&&secret&&100.64.0.7&&");
    f.store.put(14, "cam.example&&alice&&1.2.3.4&&8080");
    // The combined read takes the mail text in its older layout of ten ended fields.
    f.store.put(11, "10.0.0.9:25&&a@x&&&&&&s@x&&u&&pw&&t&&&&&&");
    NET_CFG_EX config{};
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_NetCfg(f.device, &config, 1, kWait); }));
    // The view lies over the same memory as the public structure, so what the call fills in can be
    // read by field name without a copy.
    const QX_NET_CFG_VIEW& view = reinterpret_cast<const QX_NET_CFG_VIEW&>(config);
    EXPECT_EQ(sizeof config, view.dwSize);
    EXPECT_STREQ("dvr", view.sDevName);
    // The order here is that of the structure, not that of the block at offsets 62 to 72.
    const uint16_t ports[] = {16, 37777, 37778, 80, 81, 443};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(ports[i], view.wPorts[i]) << i;
    // One interface comes from the basic block and three from the list.
    ASSERT_EQ(4, view.dwEthernetNum);
    EXPECT_STREQ("eth0", view.stEtherNet[0].szEthernetName);
    EXPECT_STREQ("192.168.1.108", view.stEtherNet[0].sDevIPAddr);
    EXPECT_EQ(5, view.stEtherNet[0].bySpeedDuplex);
    EXPECT_EQ(1, view.stEtherNet[0].bDefaultEth);
    EXPECT_EQ(4, view.stEtherNet[1].bySpeedDuplex) << "100Mbps Full";
    EXPECT_EQ(0, view.stEtherNet[1].bMode) << "bond";
    // 10Mbps with Half gives 3, and the mode word balance gives 1 where bond gave 0. Auto for both
    // speed and duplex gives 7 below.
    EXPECT_EQ(3, view.stEtherNet[2].bySpeedDuplex);
    EXPECT_EQ(1, view.stEtherNet[2].bMode);
    EXPECT_EQ(7, view.stEtherNet[3].bySpeedDuplex);
    EXPECT_STREQ("10.0.0.5", view.struHosts[0].sHostIPAddr);
    EXPECT_EQ(7000, view.struHosts[0].wHostPort);
    EXPECT_EQ(1, view.struHosts[0].byEnable);
    EXPECT_EQ(1, view.struHosts[3].byEnable) << "multicast bit";
    EXPECT_STREQ("secret", view.struHosts[5].sHostPassword);
    EXPECT_STREQ("100.64.0.7", view.sPppoeIP);
    EXPECT_STREQ("cam.example", view.sDdnsHostName);
    EXPECT_EQ(8080, view.struDdns.wHostPort);
    EXPECT_STREQ("10.0.0.9", view.struMail.szMailIPAddr);
    EXPECT_STREQ("pw", view.struMail.szUserPsw);

    f.store.put(2, basicBlock().substr(0, 87));
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_NetCfg(f.device, &config, 1, kWait); }));
}

TEST(NetworkConfig, ScattersBackAndKeepsTheDevicesBytes)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    // Without an interface list no block of type 39 is written, so three writes are left to count.
    listsInterfaces(f, false);
    f.store.put(2, basicBlock());
    NET_CFG_EX config{};
    QX_NET_CFG_VIEW& view = reinterpret_cast<QX_NET_CFG_VIEW&>(config);
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig_NetCfg(f.device, &config, 1, kWait); }));
    // Discards the pauses noted so far, so that the list checked at the end belongs to the write
    // alone.
    PauseLog::taken();
    // The field has no terminator now. Fifteen bytes from offset 8 end at 22, which leaves the 'Z'
    // at 23 untouched.
    memcpy(view.sDevName, "front-door-cam-x", 16); // a full field: 15 bytes go
    strcpy(view.stEtherNet[0].sDevIPAddr, "10.20.30.40");
    view.wPorts[3] = 8080;
    view.struHosts[3].byEnable = 0;
    strcpy(view.struDdns.sHostIPAddr, "5.6.7.8");
    strcpy(view.sDdnsHostName, "door.example");
    // Set by the caller to leave the mail text out of the write.
    view.struMail.wSkipWrite = 1;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig_NetCfg(f.device, &config, 1, kWait); }));
    const auto& writes = f.store.writes();
    // The order is part of the check: the two host texts go first and the basic block last.
    ASSERT_EQ(3u, writes.size()) << "PPPoE, DDNS, block; the mail is skipped";
    EXPECT_EQ(13, writes[0].type);
    EXPECT_EQ(14, writes[1].type);
    EXPECT_EQ("door.example&&&&5.6.7.8&&0", writes[1].block);
    EXPECT_EQ(2, writes[2].type);
    // The expected block is the original with only the edited bytes changed, so a stray change
    // anywhere else fails the comparison.
    std::string expected = basicBlock();
    memcpy(&expected[8], "front-door-cam-", 15);
    const unsigned char address[] = {10, 20, 30, 40};
    memcpy(&expected[24], address, 4);
    // 8080 is 0x1F90, stored as 0x90 and then 0x1F.
    expected[62] = static_cast<char>(8080 & 0xFF);
    expected[63] = static_cast<char>(8080 >> 8);
    expected[47] = static_cast<char>(0xF0);
    EXPECT_EQ(expected, writes[2].block) << "byte 23, the first eight and the other bits of 47 as read";
    EXPECT_EQ((std::vector<int>{30, 30, 30}), PauseLog::taken());
}

TEST(DnsConfig, PrimaryAndSecondaryItems)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    // Keys are found whatever their case. The write spells them its own way, as PrimaryIp, and
    // carries the unknown Extra item through unchanged.
    f.store.put(40, "primaryip=8.8.8.8::SecondaryIp=1.1.1.1::Extra=1");
    QXDEV_DNS_CFG dns{};
    unsigned int returned = 0;
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 28, 0, &dns, sizeof dns, &returned, kWait); }));
    EXPECT_EQ(sizeof dns, returned);
    EXPECT_STREQ("8.8.8.8", dns.szPrimaryIp);
    EXPECT_STREQ("1.1.1.1", dns.szSecondaryIp);
    strcpy(dns.szSecondaryIp, "9.9.9.9");
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 28, 0, &dns, sizeof dns, kWait); }));
    EXPECT_EQ("PrimaryIp=8.8.8.8::SecondaryIp=9.9.9.9::Extra=1", f.store.writes().back().block);

    // Both addresses are required: a missing secondary item is a bad reply, and so is a key
    // without a value, as below.
    f.store.put(40, "PrimaryIp=8.8.8.8");
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_DNSCfg(f.device, &dns, kWait); }));
    f.store.put(40, "PrimaryIp=8.8.8.8::SecondaryIp");
    EXPECT_EQ(kBadReply, f.serve([&] { return f.config.GetDevConfig_DNSCfg(f.device, &dns, kWait); }));
}

TEST(NetworkConfig, OlderStructureOfCommandTwo)
{
    StoreFixture f;
    ASSERT_NE(nullptr, f.device);
    listsInterfaces(f, false);
    f.store.put(2, basicBlock());
    QXDEV_NET_CFG older{};
    unsigned int returned = 0;
    // A buffer one byte short is refused; the call doesn't fill in part of the structure.
    EXPECT_EQ(kBadParam, f.serve([&] { return f.config.GetDevConfig(f.device, 2, 0, &older, sizeof older - 1, &returned, kWait); }));
    ASSERT_EQ(0, f.serve([&] { return f.config.GetDevConfig(f.device, 2, 0, &older, sizeof older, &returned, kWait); }));
    EXPECT_EQ(sizeof older, returned);
    EXPECT_EQ(sizeof older, older.dwSize);
    EXPECT_STREQ("dvr", older.sDevName);
    EXPECT_STREQ("192.168.1.108", older.stEtherNet[0].sDevIPAddr);
    EXPECT_STREQ("10.0.0.5", older.struHosts[0].sHostIPAddr);
    // Port 1 belongs at offset 66 of the block: 9000 is 0x2328, so 0x28 and 0x23 are expected
    // there in a block that keeps its 88 bytes.
    older.wPorts[1] = 9000;
    ASSERT_EQ(0, f.serve([&] { return f.config.SetDevConfig(f.device, 2, 0, &older, sizeof older, kWait); }));
    const std::string block = f.store.writes().back().block;
    ASSERT_EQ(88u, block.size());
    EXPECT_EQ(9000, static_cast<unsigned char>(block[66]) | static_cast<unsigned char>(block[67]) << 8);
}
