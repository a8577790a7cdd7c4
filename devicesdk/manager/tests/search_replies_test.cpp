// Search replies into device records: the JSON description, the fixed-layout
// broadcast reply with its IPv6 lines, the short records of the synchronous
// search and the "QXIP" framing.
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstring>
#include <string>
#include <vector>

#include "SearchReplies.h"
#include "SearchReplyFixtures.h"
#include "manager/CustomMulticast.h"

using namespace devsearch;

namespace {

std::vector<DEVICE_NET_INFO_EX> g_searchFound;
void collect(const DEVICE_NET_INFO_EX* record, void*) { g_searchFound.push_back(*record); }

std::vector<DEVICE_NET_INFO_EX> parseJson(const std::string& text)
{
    g_searchFound.clear();
    DuzADE::Json::Value reply;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), reply));
    ParseDevInfo(reply, &collect, nullptr);
    return g_searchFound;
}

std::vector<DEVICE_NET_INFO_EX> parseBroadcast(const std::string& datagram)
{
    g_searchFound.clear();
    ParseBroadcastReply(reinterpret_cast<const unsigned char*>(datagram.data()), datagram.size(), &collect, nullptr);
    return g_searchFound;
}

using searchfix::broadcastReply;
const std::string kSearchMac = searchfix::kMac;
const std::string kThreeIpv6 = searchfix::kThreeIpv6;

} // namespace

TEST(DevSdkSearchReplies, JsonReplyGivesOneRecordPerAddress)
{
    const auto found = parseJson(searchfix::kBothFamilies);
    ASSERT_EQ(2u, found.size());
    EXPECT_EQ(4, found[0].nIpVersion);
    EXPECT_STREQ("192.168.1.108", found[0].szIPAddress);
    EXPECT_STREQ("255.255.255.0", found[0].szSubnetMask);
    EXPECT_EQ(1, found[0].bDhcpEnable);
    EXPECT_STREQ("IPC-HFW", found[0].szDeviceClass);
    EXPECT_EQ(5, found[0].byFindWays);
    EXPECT_EQ(3, found[0].byInitState);
    EXPECT_EQ(1, found[0].byInitHigh);
    EXPECT_EQ(2, found[0].byDefinition);
    EXPECT_STREQ("Multicast", found[0].byReplyBody);
    EXPECT_EQ(6, found[1].nIpVersion);
    EXPECT_STREQ("2001:db8::5/64", found[1].szIPAddress);
    EXPECT_STREQ("2001:db8::1", found[1].szDefaultGateway);
    EXPECT_STREQ("", found[1].szSubnetMask);
    EXPECT_EQ(0, found[1].bDhcpEnable);
    for (const auto& r : found) {
        EXPECT_STREQ("00:12:34:56:78:9a", r.szMac);
        EXPECT_STREQ("ABC123", r.szSerialNo);
        EXPECT_EQ(37777, r.nPort);
        EXPECT_EQ(80, r.nHttpPort);
        EXPECT_EQ(4, r.wVideoInputChannels);
    }
}

TEST(DevSdkSearchReplies, JsonReplyOddShapesAreCutOrIgnored)
{
    EXPECT_TRUE(parseJson(R"({"method":"client.notifyDevInfo","params":{"deviceInfo":{"Port":1}}})").empty());
    // Members of the wrong type read as empty; long texts are cut to their fields.
    const auto found = parseJson(R"({"mac":5,"params":{"deviceInfo":{"Port":"x","SerialNo":")" +
                                 std::string(100, 'S') + R"(","IPv4Address":{"IPAddress":[1]}}}})");
    ASSERT_EQ(1u, found.size());
    EXPECT_STREQ("", found[0].szMac);
    EXPECT_EQ(0, found[0].nPort);
    EXPECT_EQ(std::string(47, 'S'), found[0].szSerialNo);
    EXPECT_STREQ("", found[0].szIPAddress);
}

TEST(DevSdkSearchReplies, BroadcastReplyWithIpv6Lines)
{
    const auto found = parseBroadcast(broadcastReply(kSearchMac + "IPC-HFW", kThreeIpv6));
    ASSERT_EQ(4u, found.size());
    EXPECT_EQ(4, found[0].nIpVersion);
    EXPECT_STREQ("192.168.1.108", found[0].szIPAddress);
    EXPECT_STREQ("255.255.255.0", found[0].szSubnetMask);
    EXPECT_STREQ("192.168.1.1", found[0].szDefaultGateway);
    EXPECT_STREQ("IPC", found[0].szDeviceClass);
    EXPECT_EQ(3, found[0].byInitState);
    EXPECT_EQ(5, found[0].byFindWays);
    EXPECT_EQ(1, found[0].byInitHigh);
    EXPECT_STREQ("2001:db8::5/64", found[1].szIPAddress);
    EXPECT_STREQ("fe80::1", found[2].szDefaultGateway);
    for (size_t i = 1; i < found.size(); ++i) {
        EXPECT_EQ(6, found[i].nIpVersion);
        EXPECT_STREQ("IPC-HFW", found[i].szDeviceClass);
        EXPECT_EQ(0, found[i].byInitState + found[i].byFindWays + found[i].byInitHigh);
    }
    for (const auto& r : found) {
        EXPECT_STREQ("00:12:34:56:78:9a", r.szMac);
        EXPECT_STREQ("IPC-HFW", r.szDeviceType);
        EXPECT_STREQ("ABC123", r.szSerialNo);
        EXPECT_EQ(37777, r.nPort);
        EXPECT_EQ(80, r.nHttpPort);
        EXPECT_EQ(7, r.byVendorCode);
    }
    // An empty gateway ends the list.
    EXPECT_EQ(2u, parseBroadcast(broadcastReply(kSearchMac, "IPv6Addr:fe80::5;gateway:fe80::1\r\n"
                                                            "IPv6Addr:fe80::6;gateway:\r\nIPv6Addr:fe80::7;gateway:fe80::1\r\n"))
                      .size());
    // A long trailer keeps the MAC only.
    const auto longTrailer = parseBroadcast(broadcastReply(kSearchMac + std::string(43, 'T'), ""));
    ASSERT_EQ(1u, longTrailer.size());
    EXPECT_STREQ("00:12:34:56:78:9a", longTrailer[0].szMac);
    EXPECT_STREQ("", longTrailer[0].szDeviceType);
    EXPECT_STREQ("", longTrailer[0].szDeviceClass);
}

TEST(DevSdkSearchReplies, BroadcastReplyThatDoesNotAddUpIsDropped)
{
    const std::string good = broadcastReply(kSearchMac, kThreeIpv6);
    std::string wrongBody = good;
    wrongBody[4] = 87;
    std::string notB3 = good;
    notB3[0] = static_cast<char>(0xB4);
    // The extension length claims more than came: nothing may be read past the datagram.
    std::string overlong = good;
    overlong[21] = 1;
    for (const std::string& bad : {good + "x", good.substr(0, good.size() - 1), wrongBody, notB3, overlong,
                                   good.substr(0, 100)}) {
        EXPECT_TRUE(parseBroadcast(bad).empty());
        std::vector<char> buffer(600);
        int written = 0;
        EXPECT_EQ(-1, WriteShortRecords(reinterpret_cast<const unsigned char*>(bad.data()), bad.size(), buffer.data(),
                                        600, &written));
        EXPECT_EQ(0, written);
    }
}

TEST(DevSdkSearchReplies, ShortRecordsFillTheBufferWhileWholeRecordsFit)
{
    const std::string reply = broadcastReply(kSearchMac + "IPC-HFW", kThreeIpv6);
    const auto* bytes = reinterpret_cast<const unsigned char*>(reply.data());
    std::vector<char> small(300);
    int written = 0;
    EXPECT_EQ(1, WriteShortRecords(bytes, reply.size(), small.data(), 300, &written));
    EXPECT_EQ(156, written);
    EXPECT_EQ(-1, WriteShortRecords(bytes, reply.size(), small.data(), 300, &written));
    EXPECT_EQ(156, written);

    std::vector<char> buffer(156 * 8);
    written = 0;
    ASSERT_EQ(4, WriteShortRecords(bytes, reply.size(), buffer.data(), static_cast<int>(buffer.size()), &written));
    ASSERT_EQ(4 * 156, written);
    DEVICE_NET_INFO_SHORT r[4];
    memcpy(r, buffer.data(), sizeof r);
    EXPECT_STREQ("192.168.1.108", reinterpret_cast<char*>(r[0].address));
    EXPECT_STREQ("255.255.255.0", reinterpret_cast<char*>(r[0].mask));
    EXPECT_EQ(37777, r[0].port);
    EXPECT_STREQ("00:12:34:56:78:9a", r[0].mac);
    EXPECT_STREQ("IPC-HFW", r[0].deviceType);
    EXPECT_EQ(4, r[0].ipVersion);
    EXPECT_EQ(3, r[0].initState);
    unsigned char expected[16];
    inet_pton(AF_INET6, "2001:db8::5", expected);
    EXPECT_EQ(0, memcmp(expected, r[1].address, 16));
    const unsigned char mask64[16] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(0, memcmp(mask64, r[1].mask, 16));
    const unsigned char none[16] = {};
    EXPECT_EQ(0, memcmp(none, r[2].mask, 16));
    const unsigned char mask48[16] = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(0, memcmp(mask48, r[3].mask, 16));
    EXPECT_EQ(6, r[3].ipVersion);
    EXPECT_EQ(0, r[3].initState);

    // A trailer of 60 bytes gives neither MAC nor device type here.
    const std::string longTrailer = broadcastReply(kSearchMac + std::string(43, 'T'), "");
    written = 0;
    ASSERT_EQ(1, WriteShortRecords(reinterpret_cast<const unsigned char*>(longTrailer.data()), longTrailer.size(),
                                   buffer.data(), 156, &written));
    memcpy(r, buffer.data(), 156);
    EXPECT_STREQ("", r[0].mac);
    EXPECT_STREQ("", r[0].deviceType);
}

TEST(DevSdkSearchReplies, QxipFramingIsCheckedAgainstTheDatagram)
{
    const std::string json = "{\"method\":\"client.notifyDevInfo\"}\n";
    const std::string datagram = MakeQxipDatagram(json);
    ASSERT_EQ(32 + json.size(), datagram.size());
    EXPECT_EQ(0, memcmp(datagram.data() + 4, "QXIP", 4));
    std::string body;
    ASSERT_TRUE(ReadQxipBody(reinterpret_cast<const unsigned char*>(datagram.data()), datagram.size(), body));
    EXPECT_EQ(json, body);
    EXPECT_FALSE(ReadQxipBody(reinterpret_cast<const unsigned char*>(datagram.data()), datagram.size() - 1, body));
    std::string huge = datagram;
    huge[0] = static_cast<char>(0xFF), huge[1] = huge[2] = huge[3] = static_cast<char>(0xFF);
    EXPECT_FALSE(ReadQxipBody(reinterpret_cast<const unsigned char*>(huge.data()), huge.size(), body));
    std::string wrongMagic = datagram;
    wrongMagic[4] = 'Y';
    EXPECT_FALSE(ReadQxipBody(reinterpret_cast<const unsigned char*>(wrongMagic.data()), wrongMagic.size(), body));
    EXPECT_TRUE(MakeQxipDatagram(std::string(993, 'x')).empty());
}

TEST(DevSdkSearchReplies, CustomFamilyRecords)
{
    const std::string mac = std::string("\x00\x01\x00\x06\x03\x1A\x00\xFF\x10\x01", 10);
    const std::string address = std::string("\x00\x02\x00\x04\xC0\xA8\x01\x07", 8);
    const struct {
        const char* name;
        std::string payload;
        bool named;
        const char* mac;
        const char* address;
    } cases[] = {
        {"mac and address", mac + address, true, "3:1A:0:FF:10:1", "192.168.1.7"},
        {"type 13 then address", std::string("\x00\x0D", 2) + address, true, "", "192.168.1.7"},
        {"unknown types skipped", std::string("\x00\x05\x00\x02zz", 6) + address, true, "", "192.168.1.7"},
        {"the last of a type wins", address + std::string("\x00\x02\x00\x04\x0A\x00\x00\x01", 8), true, "",
         "10.0.0.1"},
        {"record past the end", std::string("\x00\x02\x00\x09\x01\x02", 6), false, "", ""},
        {"another client's request", std::string(6, '\xFF'), false, "", ""},
    };
    for (const auto& c : cases) {
        CUSTOM_DEVICE_RECORD record;
        EXPECT_EQ(c.named, devsearch::ReadCustomRecords(reinterpret_cast<const unsigned char*>(c.payload.data()),
                                                        static_cast<int>(c.payload.size()), record))
            << c.name;
        EXPECT_STREQ(c.mac, record.szMac) << c.name;
        EXPECT_STREQ(c.address, record.szIPAddress) << c.name;
        EXPECT_STREQ("Wireless Transmission Device", record.szDescription) << c.name;
    }
}
