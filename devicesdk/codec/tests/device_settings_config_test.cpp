// Locale, language, access filter, maintenance, client data, keep-alive and
// network time settings through the codec's entry points.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/DeviceSettingsConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;
using DuzADE::Json::Value;

// Runs the locale, language, access filter, maintenance, client data, keep-alive and time server
// settings through parse and pack, and calls CLIENT_PacketData directly where the output buffer
// itself matters. The records of the first two tests start with nStructSize, which the caller must
// set before parsing because it limits how much of the record is filled; this helper does so for a
// zeroed record. The other records carry no such field and are checked against the size passed
// with the call.
template <class Record>
std::unique_ptr<Record> sized()
{
    auto record = std::make_unique<Record>();
    record->nStructSize = sizeof(Record);
    return record;
}

TEST(DeviceSettingsCodec, VersionedRecordsRoundTrip)
{
    const struct {
        const char* name;
        const char* table;
    } cases[] = {
        {"Locales", "{ \"DSTEnable\" : true, \"DSTEnd\" : { \"Day\" : 0, \"Hour\" : 2, \"Minute\" : 0, \"Month\" : 10, "
                    "\"Week\" : -1, \"Year\" : 2026 }, \"DSTStart\" : { \"Day\" : 0, \"Hour\" : 2, \"Minute\" : 0, "
                    "\"Month\" : 3, \"Week\" : -1, \"Year\" : 2026 }, \"TimeFormat\" : \"yyyy-MM-dd HH:mm:ss\" }\n"},
        {"Language", "\"German\"\n"},
        {"AccessFilter", "{ \"BannedEnable\" : [ false ], \"BannedList\" : [ \"10.0.0.9\" ], \"Enable\" : true, "
                         "\"TrustEnable\" : [ true, false ], \"TrustList\" : [ \"192.168.1.0\", \"host\" ], "
                         "\"Type\" : \"TrustList\" }\n"},
        {"AutoMaintain", "{ \"AutoRebootDay\" : 1, \"AutoRebootEnable\" : true, \"AutoRebootHour\" : 2, "
                         "\"AutoRebootMinute\" : 3, \"AutoShutdownDay\" : 4, \"AutoShutdownHour\" : 5, "
                         "\"AutoShutdownMinute\" : 6, \"AutoStartUpDay\" : 7, \"AutoStartUpHour\" : 8, "
                         "\"AutoStartUpMinute\" : 9 }\n"},
    };
    // One buffer serves all four cases, so the access filter record must be at least as large as
    // the other three. It is zeroed on each turn to keep values of the previous case out of the
    // next.
    auto buffer = std::make_unique<AV_CFG_AccessFilter>();
    for (const auto& c : cases) {
        std::memset(static_cast<void*>(buffer.get()), 0, sizeof *buffer);
        const int size = std::string(c.name) == "Locales"        ? sizeof(AV_CFG_Locales)
                         : std::string(c.name) == "Language"     ? sizeof(AV_CFG_Language)
                         : std::string(c.name) == "AccessFilter" ? sizeof(AV_CFG_AccessFilter)
                                                                 : sizeof(AV_CFG_AutoMaintain);
        // The size is written through the access filter type, which works for every case because
        // nStructSize is the first member of each record.
        buffer->nStructSize = size;
        // The locale case is recognised by its record size, which therefore has to differ from the
        // other three.
        if (size == sizeof(AV_CFG_Locales)) {
            // The nested times travel only with their own sizes set.
            auto* locales = reinterpret_cast<AV_CFG_Locales*>(buffer.get());
            locales->stuDstStart.nStructSize = locales->stuDstEnd.nStructSize = sizeof(AV_CFG_DSTTime);
        }
        unsigned retLen = 0;
        ASSERT_EQ(parse(c.name, reply(c.table), buffer.get(), size, &retLen), 1) << c.name;
        EXPECT_EQ(retLen, static_cast<unsigned>(size));
        EXPECT_EQ(pack(c.name, buffer.get(), size, 1 << 20), c.table) << c.name;
        EXPECT_TRUE(codectest::jqAccepts(c.table));
        // A null table still counts as a successful parse, but the reported length drops to 0.
        // Callers can tell "nothing there" from "filled" only by that length.
        ASSERT_EQ(parse(c.name, reply("null"), buffer.get(), size, &retLen), 1);
        EXPECT_EQ(retLen, 0u);
    }
}

TEST(DeviceSettingsCodec, LanguageAndFilterEdges)
{
    AV_CFG_Language language{sizeof(AV_CFG_Language), 3};
    // The lower-case name is accepted and stored as 8, replacing the 3 the record started with.
    ASSERT_EQ(parse("Language", reply("\"german\""), &language, sizeof language), 1);
    EXPECT_EQ(language.emLanguage, 8);
    ASSERT_EQ(parse("Language", reply("\"Klingon\""), &language, sizeof language), 1);
    // An unknown language is no error and is stored as 0, whereas a table that is not a text, as
    // in the next call, fails.
    EXPECT_EQ(language.emLanguage, 0);
    EXPECT_EQ(parse("Language", reply("{}"), &language, sizeof language), 0);
    // Numbers without a language name on either side of the range pack as null and do not fail.
    for (int bad : {38, -1}) {
        language.emLanguage = bad;
        EXPECT_EQ(pack("Language", &language, sizeof language), "null\n");
    }

    auto filter = sized<AV_CFG_AccessFilter>();
    ASSERT_EQ(parse("AccessFilter", reply("{\"Type\":\"trustlist\",\"TrustList\":" + codectest::arrayOf("\"h\"", 2000) +
                                          ",\"TrustEnable\":[true,true,true]}"), filter.get(), sizeof *filter), 1);
    EXPECT_EQ(filter->nType, 0);
    // The list is cut from 2000 entries to 1024, and the packer applies the same limit when the
    // count is set to 5000 below.
    EXPECT_EQ(filter->nTrustListNum, 1024);
    // The enable flags are read by their own length: three are given, so the fourth stays 0
    // although its list entry exists.
    EXPECT_EQ(filter->bTrustListEnable[2], 1);
    EXPECT_EQ(filter->bTrustListEnable[3], 0);
    filter->nTrustListNum = 5000;
    // The packed text is read back into a value, so that list sizes can be checked without
    // comparing the whole text.
    const Value packed = [&] {
        Value v;
        const std::string text = pack("AccessFilter", filter.get(), sizeof *filter, 1 << 20);
        DuzADE::Json::ReadText(text.data(), text.size(), v);
        return v;
    }();
    EXPECT_EQ(packed["TrustList"].size(), 1024u);
    // An empty list is written as an empty array, but its enable flags are left out.
    EXPECT_EQ(packed["BannedList"], Value(::Json::arrayValue));
    EXPECT_FALSE(packed.isMember("BannedEnable"));

    // A caller that knows only the head of the record keeps its lists.
    std::vector<unsigned char> older(64, 0xEE);
    // The record claims 16 bytes inside a 64-byte buffer filled with 0xEE. Byte 12, the enable
    // flag, lies within the claim and is written; byte 16 is the first one beyond it and must keep
    // its filling.
    const int size = 16;
    std::memcpy(older.data(), &size, sizeof size);
    ASSERT_EQ(parse("AccessFilter", reply("{\"Enable\":true,\"TrustList\":[\"x\"]}"), older.data(), older.size()), 1);
    EXPECT_EQ(older[12], 1);
    EXPECT_EQ(older[16], 0xEE);
}

TEST(DeviceSettingsCodec, CustomDataKeepAliveAndNtp)
{
    // The caller owns this buffer and the record only points to it. It starts without a zero byte,
    // so reading "six" proves that the parser ended the text itself: three characters of "sixsix"
    // plus the terminator fill the four bytes.
    char data[4] = {'z', 'z', 'z', 'z'};
    tagCFG_CLIENT_CUSTOM_INFO custom{};
    custom.pData = data;
    custom.nDataLen = 4;
    ASSERT_EQ(parse("ClientCustomData", reply("{\"Description\":\"d\",\"Data\":\"sixsix\",\"Binary\":[1,4294967295]}"),
                    &custom, sizeof custom), 1);
    EXPECT_STREQ(data, "six");
    EXPECT_EQ(custom.nBinaryNum, 2);
    // 4294967295 is kept as a 32-bit pattern and comes back as the signed -1.
    EXPECT_EQ(pack("ClientCustomData", &custom, sizeof custom),
              "{ \"Binary\" : [ 1, -1 ], \"Data\" : \"six\", \"Description\" : \"d\" }\n");
    EXPECT_EQ(pack("ClientCustomData", &custom, sizeof custom - 1), "<failed>");
    // Without a buffer the parse still succeeds, even though the input has a "Data" member.
    custom.pData = nullptr;
    EXPECT_EQ(parse("ClientCustomData", reply("{\"Data\":\"x\"}"), &custom, sizeof custom), 1);

    tagCFG_DEVICE_KEEPALIVE_SETTING keepAlive{};
    const char table[] = "{ \"Enable\" : true, \"FailTimes\" : 3, \"Interval\" : 10, \"WaitBootTime\" : 60 }\n";
    unsigned retLen = 0;
    ASSERT_EQ(parse("DeviceKeepAlive", reply(table), &keepAlive, sizeof keepAlive, &retLen), 1);
    EXPECT_EQ(retLen, 16u);
    EXPECT_EQ(pack("DeviceKeepAlive", &keepAlive, sizeof keepAlive), table);
    EXPECT_EQ(pack("DeviceKeepAlive", &keepAlive, 8), "<failed>");
    // An interval of 9 is refused by the packer, while the 10 in the table above passes.
    keepAlive.nInterval = 9;
    // The filling of 'x' makes visible that a refused call still sets the first output byte to 0,
    // so the caller finds an empty text.
    std::vector<char> out(256, 'x');
    EXPECT_EQ(CLIENT_PacketData("DeviceKeepAlive", &keepAlive, sizeof keepAlive, out.data(), out.size()), 0);
    EXPECT_EQ(out[0], 0);

    auto ntp = std::make_unique<tagCFG_NTP_SETTING>();
    const char ntpTable[] = "{ \"Address\" : \"pool.example\", \"Enable\" : true, \"Port\" : 123, \"ServerList\" : [ { "
                            "\"Address\" : \"a\", \"Enable\" : false, \"Port\" : 1 } ], \"TimeZone\" : 13, "
                            "\"TimeZoneDesc\" : \"UTC+8\", \"UpdatePeriod\" : 10 }\n";
    ASSERT_EQ(parse("NTP", reply(ntpTable), ntp.get(), sizeof *ntp), 1);
    EXPECT_EQ(pack("NTP", ntp.get(), sizeof *ntp), ntpTable);
    ASSERT_EQ(parse("NTP", reply("{\"ServerList\":" + codectest::arrayOf("{}", 6) + "}"), ntp.get(), sizeof *ntp), 1);
    // Six standby servers are cut to four.
    EXPECT_EQ(ntp->nStandbyServerNum, 4);
    // With no standby servers the list is left out, unlike the empty "BannedList" of the access
    // filter.
    ntp->nStandbyServerNum = 0;
    EXPECT_EQ(pack("NTP", ntp.get(), sizeof *ntp).find("ServerList"), std::string::npos);
    EXPECT_EQ(pack("NTP", ntp.get(), sizeof *ntp - 1), "<failed>");

    // A text exactly as long as the buffer is refused.
    const std::string text = pack("NTP", ntp.get(), sizeof *ntp);
    // The length comes from packing the same record, so the only thing missing is room beyond the
    // text itself.
    std::vector<char> exact(text.size());
    EXPECT_EQ(CLIENT_PacketData("NTP", ntp.get(), sizeof *ntp, exact.data(), exact.size()), 0);
}

} // namespace
