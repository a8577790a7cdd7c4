// Legacy configuration texts (DDNS, URL, strategies, version, channel names)
// and IPv6 address text: round trips and refusals of over-long fields.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Utils/Ipv6Text.h"
#include "Utils/LegacyConfigStrings.h"

namespace {

int parseDdns(std::string text, QX_DDNS_SERVER_CFG& entry, unsigned& flags)
{
    memset(&entry, 0, sizeof entry);
    return ParseDdnsItem(&text[0], static_cast<int>(text.size()), &entry, &flags);
}

const std::string kNineFields = "3&&1&&QuickDDNS&&ddns.example.net&&80&&cam.example.net&&user&&secret&&home";

TEST(DevSdkLegacyDdns, OptionalGroupsAreReportedAsFlags)
{
    QX_DDNS_SERVER_CFG entry;
    unsigned flags = 99;
    ASSERT_EQ(parseDdns(kNineFields, entry, flags), 0);
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(entry.dwId, 3);
    EXPECT_EQ(entry.dwServerPort, 80);
    EXPECT_STREQ(entry.szAlias, "home");
    EXPECT_STREQ(entry.szUserPsw, "secret");

    ASSERT_EQ(parseDdns(kNineFields + "&&30", entry, flags), 0);
    EXPECT_EQ(flags, 0x08u);
    EXPECT_EQ(entry.dwAlivePeriod, 30);
    ASSERT_EQ(parseDdns(kNineFields + "&&30&&me@example.net", entry, flags), 0);
    EXPECT_EQ(flags, 0x08u);
    EXPECT_STREQ(entry.szEmail, "");
    ASSERT_EQ(parseDdns(kNineFields + "&&30&&me@example.net&&default&&dflt.example.net", entry, flags), 0);
    EXPECT_EQ(flags, 0x38u);
    EXPECT_EQ(entry.bDefaultHostName, 1);
    EXPECT_STREQ(entry.szDefaultHostName, "dflt.example.net");
}

TEST(DevSdkLegacyDdns, OverLongFieldsAreRefused)
{
    QX_DDNS_SERVER_CFG entry;
    unsigned flags = 0;
    const std::string longProtocol = "3&&1&&" + std::string(32, 'P') + "&&s&&80&&h&&u&&p&&n";
    EXPECT_EQ(parseDdns(longProtocol, entry, flags), -1);
    EXPECT_EQ(parseDdns("3&&1&&Q&&" + std::string(256, 's') + "&&80&&h&&u&&p&&n", entry, flags), -1);
    EXPECT_EQ(parseDdns("3&&1&&Q&&s&&80&&h&&" + std::string(64, 'u') + "&&p&&n", entry, flags), -1);
    EXPECT_EQ(parseDdns(std::string(32, '1') + "&&1&&Q&&s&&80&&h&&u&&p&&n", entry, flags), -1);
    EXPECT_EQ(ParseDdnsItem(nullptr, 5, &entry, &flags), -1);
    char text[] = "x";
    EXPECT_EQ(ParseDdnsItem(text, 0, &entry, &flags), -1);
    EXPECT_EQ(ParseDdnsItem(text, -1, &entry, &flags), 0);
}

TEST(DevSdkLegacyDdns, ServerListsRoundTripWithinTheWriterBounds)
{
    QXDEV_MULTI_DDNS_CFG config{};
    config.dwDdnsServerNum = 2;
    for (int i = 0; i < 2; ++i) {
        QX_DDNS_SERVER_CFG& e = config.struDdnsServer[i];
        e.dwId = i + 1;
        e.bEnable = 1;
        strcpy(e.szServerType, "QuickDDNS");
        strcpy(e.szServerIp, "ddns.example.net");
        e.dwServerPort = 8000 + i;
        strcpy(e.szDomainName, "cam.example.net");
        strcpy(e.szUserName, "user");
        strcpy(e.szUserPsw, "pw");
        strcpy(e.szAlias, "alias");
        e.dwAlivePeriod = 60;
        strcpy(e.szDefaultHostName, "default.example.net");
    }
    char text[2000] = {};
    int length = sizeof text;
    ASSERT_EQ(BuildMultiDdnsString(&config, text, &length, 0x20), 0);
    EXPECT_EQ(std::string(text, static_cast<size_t>(length)).find("&&alias&&Manual&&default.example.net::"), 66u);
    length = sizeof text;
    ASSERT_EQ(BuildMultiDdnsString(&config, text, &length, 0x38), 0);

    QXDEV_MULTI_DDNS_CFG back;
    unsigned flags = 0;
    ASSERT_EQ(ParseMultiDdnsString(text, length, &back, &flags), 0);
    EXPECT_EQ(back.dwSize, 9448u);
    EXPECT_EQ(back.dwDdnsServerNum, 2u);
    EXPECT_EQ(flags, 0x38u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(back.struDdnsServer[i].dwServerPort, 8000 + i);
        EXPECT_STREQ(back.struDdnsServer[i].szDefaultHostName, "default.example.net");
        EXPECT_EQ(back.struDdnsServer[i].dwAlivePeriod, 60);
    }

    // An entry longer than the 400-byte entry buffer fails the list.
    memset(config.struDdnsServer[1].szServerIp, 'x', 255);
    memset(config.struDdnsServer[1].szDomainName, 'y', 255);
    length = sizeof text;
    EXPECT_EQ(BuildMultiDdnsString(&config, text, &length, 0x38), -1);
    // A buffer too small for the second entry keeps the first.
    config.struDdnsServer[1] = config.struDdnsServer[0];
    int firstOnly = 0;
    {
        char one[2000];
        config.dwDdnsServerNum = 1;
        firstOnly = sizeof one;
        ASSERT_EQ(BuildMultiDdnsString(&config, one, &firstOnly, 0), 0);
        config.dwDdnsServerNum = 2;
    }
    length = firstOnly + 2 + 10;
    EXPECT_EQ(BuildMultiDdnsString(&config, text, &length, 0), -1);
    EXPECT_EQ(length, firstOnly);
    config.dwDdnsServerNum = 0;
    length = sizeof text;
    EXPECT_EQ(BuildMultiDdnsString(&config, text, &length, 0), 0);
    EXPECT_EQ(length, -2);
}

TEST(DevSdkLegacyDdns, ElevenServersKeepTheFirstTenAndATrailingSeparatorFails)
{
    std::string eleven;
    for (int i = 0; i < 11; ++i) eleven += (i ? "::" : "") + kNineFields;
    QXDEV_MULTI_DDNS_CFG config;
    unsigned flags = 0;
    ASSERT_EQ(ParseMultiDdnsString(&eleven[0], static_cast<int>(eleven.size()), &config, &flags), 0);
    EXPECT_EQ(config.dwDdnsServerNum, 10u);
    std::string trailing = kNineFields + "::";
    EXPECT_EQ(ParseMultiDdnsString(&trailing[0], static_cast<int>(trailing.size()), &config, &flags), -1);
    EXPECT_EQ(config.dwDdnsServerNum, 1u);
}

TEST(DevSdkLegacyUrl, RoundTripAndRefusals)
{
    QXDEV_URL_CFG config{};
    config.bEnable = 1;
    config.nField1 = 42;
    strcpy(config.szField2, "short");
    config.wField3 = 65535;
    config.nField4 = -7;
    strcpy(config.szField5, "http://a.example/x");
    strcpy(config.szField6, "http://b.example/y");
    strcpy(config.szField9, "last");
    char text[600] = {};
    int length = 0;
    ASSERT_EQ(BuildUrlCfgString(&config, text, &length), 0);
    EXPECT_EQ(std::string(text, static_cast<size_t>(length)),
              "1::42::short::65535::-7::http://a.example/x::http://b.example/y::::::last");
    QXDEV_URL_CFG back{};
    ASSERT_EQ(ParseUrlCfgString(text, length, &back), 0);
    EXPECT_EQ(back.nField1, 42);
    EXPECT_EQ(back.wField3, 65535);
    EXPECT_EQ(back.nField4, -7);
    EXPECT_STREQ(back.szField6, "http://b.example/y");
    EXPECT_STREQ(back.szField9, "last");

    std::string eleven = std::string(text, static_cast<size_t>(length)) + "::extra";
    EXPECT_EQ(ParseUrlCfgString(&eleven[0], static_cast<int>(eleven.size()), &back), -1);
    std::string longShort = "1::2::" + std::string(16, 's') + "::3";
    EXPECT_EQ(ParseUrlCfgString(&longShort[0], static_cast<int>(longShort.size()), &back), -1);
    EXPECT_EQ(BuildUrlCfgString(nullptr, text, &length), static_cast<int>(0x80000007));
}

TEST(DevSdkLegacyStrategy, TransferAndDownloadStrategies)
{
    struct Case {
        const char* text;
        int enable;
        int strategy;
    };
    for (const Case& c : {Case{"1::Auto", 1, 2}, Case{"0::fluency-first", 0, 1}, Case{"1::Best", 1, 9},
                          Case{"1", 5, 9}, Case{"1::Auto::ignored", 1, 2}}) {
        QXDEV_TRANSFER_STRATEGY_CFG config{0, 5, 9};
        std::string text = c.text;
        ASSERT_EQ(ParseTransStrategyCfgString(&text[0], static_cast<int>(text.size()), &config), 0) << c.text;
        EXPECT_EQ(config.bEnable, c.enable) << c.text;
        EXPECT_EQ(config.iStrategy, c.strategy) << c.text;
    }
    QXDEV_TRANSFER_STRATEGY_CFG seven{0, 1, 7};
    char out[32] = {};
    int length = 0;
    ASSERT_EQ(BuildTransStrategyCfgString(&seven, out, &length), 0);
    EXPECT_STREQ(out, "1::ImgQlty-First");
    EXPECT_EQ(length, 16);

    QXDEV_DOWNLOAD_STRATEGY_CFG download{0, 0};
    std::string text = "7::whatever";
    ASSERT_EQ(ParseDownloadStrategyCfgString(&text[0], static_cast<int>(text.size()), &download), 0);
    EXPECT_EQ(download.bEnable, 1);
    std::string tooLong(32, '1');
    EXPECT_EQ(ParseDownloadStrategyCfgString(&tooLong[0], 32, &download), -1);
}

TEST(DevSdkLegacyText, VersionAndChannelNames)
{
    struct Case {
        const char* text;
        unsigned version;
    };
    for (const Case& c : {Case{"3.2.1", 3 * 65536 + 2}, Case{"4", 0}, Case{"2.", 2 * 65536}}) {
        std::string text = c.text;
        unsigned version = 1;
        ASSERT_EQ(ParseVersionString(&text[0], static_cast<int>(text.size()), &version), 0);
        EXPECT_EQ(version, c.version) << c.text;
    }
    char names[3 * 4] = {};
    char two[] = "A&&B";
    EXPECT_EQ(ParseChannelNameBuf(two, 4, names, 8, 4), 2);
    char trailing[] = "A&&B&&";
    EXPECT_EQ(ParseChannelNameBuf(trailing, 6, names, 8, 4), 2);
    EXPECT_EQ(ParseChannelNameBuf(trailing, 6, names, 12, 4), 3);
    char longName[] = "ABCDEFG&&x";
    EXPECT_EQ(ParseChannelNameBuf(longName, 10, names, 12, 4), 2);
    EXPECT_STREQ(names, "ABC");
}

std::string bytesOf(const char* text, const char* maskText = nullptr, bool* ok = nullptr)
{
    char address[16], mask[16];
    const bool parsed = ParseFromString(text, address, maskText ? mask : nullptr);
    if (ok) *ok = parsed;
    return std::string(address, 16) + (maskText ? std::string(mask, 16) : "");
}

TEST(DevSdkIpv6, ParsesCompressedFormsAndRefusesTheRest)
{
    bool ok = false;
    EXPECT_EQ(bytesOf("::1", nullptr, &ok), std::string(15, '\0') + '\1');
    EXPECT_TRUE(ok);
    EXPECT_EQ(bytesOf("1::", nullptr, &ok), std::string("\0\1", 2) + std::string(14, '\0'));
    EXPECT_EQ(bytesOf("::", nullptr, &ok), std::string(16, '\0'));
    const std::string withMask = bytesOf("FE80::202:B3FF:FE1E:8329/64", "", &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(withMask.substr(0, 16),
              std::string("\xfe\x80\0\0\0\0\0\0\x02\x02\xb3\xff\xfe\x1e\x83\x29", 16));
    EXPECT_EQ(withMask.substr(16), std::string(8, '\xff') + std::string(8, '\0'));
    EXPECT_EQ(bytesOf("::/0", "", &ok).substr(16), std::string(16, '\0'));
    for (const char* good : {":1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7:8:", "FE80::1/129"}) {
        char address[16];
        EXPECT_TRUE(ParseFromString(good, address, nullptr)) << good;
    }
    char address[16], mask[16];
    for (const char* bad : {"1:2:3:4:5:6:7", "1:2:3:4:5:6:7:8:9", "1::2::3", "12345::1", "::ffff:1.2.3.4", "g::1"})
        EXPECT_FALSE(ParseFromString(bad, address, nullptr)) << bad;
    EXPECT_FALSE(ParseFromString("::1/129", address, mask));
    EXPECT_FALSE(ParseFromString("::1/-1", address, mask));
}

TEST(DevSdkIpv6, WritesTheFirstZeroRunCompressed)
{
    auto text = [](const std::string& address, const unsigned char* mask = nullptr, int size = 64) {
        char out[64];
        memset(out, 'z', sizeof out);
        const bool ok = ParseToString(address.data(), reinterpret_cast<const char*>(mask), out, size);
        return ok ? std::string(out) : std::string("<fail:") + (out[0] == '\0' ? "cleared>" : "dirty>");
    };
    EXPECT_EQ(text(std::string(15, '\0') + '\1'), "::0001");
    EXPECT_EQ(text(std::string(16, '\0')), "::");
    unsigned char mask10[16] = {0xFF, 0xC0};
    EXPECT_EQ(text(std::string("\xfe\x80", 2) + std::string(14, '\0'), mask10), "fe80::/10");
    const std::string seq("\0\1\0\0\0\2\0\3\0\4\0\5\0\6\0\7", 16);
    EXPECT_EQ(text(seq), "0001::0002:0003:0004:0005:0006:0007");
    const std::string runs("\0\1\0\0\0\0\0\2\0\0\0\0\0\0\0\3", 16);
    EXPECT_EQ(text(runs), "0001::0002:0000:0000:0000:0003");
    unsigned char mask65[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80};
    unsigned char full[16];
    memset(full, 0xFF, sizeof full);
    const std::string noZero(16, '\x11');
    EXPECT_EQ(text(noZero, mask65), "1111:1111:1111:1111:1111:1111:1111:1111/65");
    EXPECT_EQ(text(noZero, full), "1111:1111:1111:1111:1111:1111:1111:1111/128");
    EXPECT_EQ(text(noZero, nullptr, 39), "<fail:cleared>");
    EXPECT_EQ(text(noZero, nullptr, 40), "1111:1111:1111:1111:1111:1111:1111:1111");
    // What the writer writes, the reader reads back.
    char back[16];
    ASSERT_TRUE(ParseFromString(text(runs).c_str(), back, nullptr));
    EXPECT_EQ(std::string(back, 16), runs);
}

} // namespace
