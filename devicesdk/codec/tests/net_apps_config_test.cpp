// Mobile messages, STP, e-mail, the all-in-one address, the low-rate WPAN
// caps and the legacy NAS table: tables pack back byte for byte, and the
// clearing, type and count rules that differ between them.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/NetAppsConfig.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

const std::string kMobile = "{ \"EventMessageSending\" : { \"Enable\" : true, \"Receivers\" : [ \"13800000000\", "
                            "\"13900000000\" ], \"Title\" : \"Alarm\", \"Type\" : \"MMS\" } }\n";
// Members stand in name order, as the packer writes them. The two receivers and the health report
// are there because both can be missing from the text, depending on the record.
const std::string kEmail =
    "{ \"Address\" : \"smtp.example\", \"Anonymous\" : false, \"AttachEnable\" : true, \"Enable\" : true, "
    "\"HealthReport\" : { \"Enable\" : true, \"Interval\" : 60 }, \"OnlyAttachment\" : false, \"Password\" : "
    "\"secret\", \"Port\" : 465, \"Receivers\" : [ \"a@example\", \"b@example\" ], \"SendAddress\" : \"cam@example\", "
    "\"SendInterv\" : 30, \"SslEnable\" : true, \"Title\" : \"Camera 1\", \"TlsEnable\" : false, \"UserName\" : "
    "\"cam\" }\n";

TEST(NetApps, HandWrittenTablesPackBackByteForByte)
{
    struct Case {
        const char* name;
        std::string table;
        size_t size;
    };
    const Case cases[] = {
        {"Mobile", kMobile, sizeof(tagCFG_MOBILE_INFO)},
        {"STP", "{ \"Enable\" : true }\n", sizeof(tagCFG_STP_INFO)},
        {"Email", kEmail, sizeof(tagCFG_EMAIL_INFO)},
        {"AIOAppConfig", "{ \"Address\" : \"10.0.0.9\" }\n", sizeof(tagCFG_AIO_APP_CONFIG_INFO)},
    };
    for (const Case& c : cases) {
        // Each reply is read as written and again as rewritten by Python. The two may differ in
        // layout, but both must pack to the one text in c.table.
        for (const std::string& text : {reply(c.table), codectest::pythonRewritten(reply(c.table))}) {
            ASSERT_FALSE(text.empty()) << c.name;
            // A cleared record for every pass, so nothing from the first reading can help the
            // second.
            std::vector<unsigned char> record(c.size, 0);
            codectest::expectPacksBack(c.name, text, c.table, record);
        }
    }
}

// This parser writes only what the reply contains, so the record is filled with a pattern to make
// every write visible.
TEST(NetApps, MobileTypesReceiversAndUntouchedFields)
{
    tagCFG_MOBILE_INFO info;
    memset(&info, 0x5A, sizeof info);
    const tagCFG_MOBILE_INFO before = info;
    ASSERT_TRUE(parse("Mobile", reply(R"({"Other":{}})"), &info, sizeof info));
    // Without "EventMessageSending" the call succeeds and not one byte of the record changes.
    EXPECT_EQ(memcmp(&info, &before, sizeof info), 0);

    // 150 numbers of 40 digits exceed both limits: 100 rows are filled, each with 31 digits and a
    // terminating zero.
    const std::string receivers = codectest::arrayOf("\"" + std::string(40, '7') + "\"", 150);
    ASSERT_TRUE(parse("Mobile", reply(R"({"EventMessageSending":{"Type":"sms","Receivers":)" + receivers + "}}"), &info,
                      sizeof info));
    // Message types are matched by exact case, so "sms" gives 0, which packs as null further down.
    EXPECT_EQ(info.emMsgType, 0);
    EXPECT_EQ(info.nReceiverNum, 100);
    EXPECT_EQ(std::string(info.szReceivers[99]), std::string(31, '7'));
    EXPECT_EQ(info.bEnable, 0x5A5A5A5A); // absent: as it was

    // Any non-zero flag packs as true in this table. The e-mail table below treats the same 2 as
    // false.
    info.bEnable = 2;
    // A count of zero writes an empty array here, where the e-mail table leaves its receivers out.
    info.nReceiverNum = 0;
    strcpy(info.szTitle, "t");
    EXPECT_EQ(pack("Mobile", &info, sizeof info),
              "{ \"EventMessageSending\" : { \"Enable\" : true, \"Receivers\" : [  ], \"Title\" : \"t\", \"Type\" : null "
              "} }\n");
    info.nReceiverNum = -1; // as unsigned: the hundred rows the record holds
    EXPECT_EQ(codectest::jsonOf(pack("Mobile", &info, sizeof info))["EventMessageSending"]["Receivers"].size(), 100u);
}

// Unlike the mobile table, this one is cleared before reading, so what the reply lacks ends as
// zero and not as the fill pattern.
TEST(NetApps, EmailFlagsHealthReportAndReceivers)
{
    auto info = std::make_unique<tagCFG_EMAIL_INFO>();
    memset(info.get(), 0x5A, sizeof *info);
    ASSERT_TRUE(parse("Email", reply(R"({"HealthReport":{}})"), info.get(), sizeof *info));
    // The presence of "HealthReport" is kept apart from its contents: an empty object sets the
    // flag while the enable value and the interval stay 0.
    EXPECT_TRUE(info->abHealthReport);
    EXPECT_EQ(info->bHealthReport, 0);
    EXPECT_EQ(info->nHealthInterval, 0);
    EXPECT_EQ(info->nPort, 0); // cleared before reading

    // 2 is not taken as true for this table.
    info->bEnable = 2;
    // With the presence flag off, the packer drops the whole "HealthReport" object.
    info->abHealthReport = false;
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("Email", info.get(), sizeof *info));
    EXPECT_FALSE(packed["Enable"].asBool());
    EXPECT_FALSE(packed.isMember("HealthReport"));
    // The parse above cleared the receiver count. Zero leaves the member out, and the negative
    // count below does the same.
    EXPECT_FALSE(packed.isMember("Receivers"));
    info->nRetReceiversNum = -2;
    EXPECT_FALSE(codectest::jsonOf(pack("Email", info.get(), sizeof *info)).isMember("Receivers"));

    EXPECT_FALSE(parse("Email", reply("{}", "false"), info.get(), sizeof *info));
    EXPECT_FALSE(parse("Email", reply("{}"), info.get(), sizeof *info - 1));
}

// Small tables with a field or two. What the reply lacks stays as the caller had it, as the 7
// below shows.
TEST(NetApps, SmallTablesKeepWhatTheReplyLacks)
{
    tagCFG_STP_INFO stp{7};
    EXPECT_TRUE(parse("STP", reply(R"({"Other":1})"), &stp, sizeof stp));
    EXPECT_EQ(stp.bEnable, 7);
    stp.bEnable = 2;
    EXPECT_EQ(pack("STP", &stp, sizeof stp), "{ \"Enable\" : true }\n");
    EXPECT_EQ(pack("STP", &stp, sizeof stp, 3), "<failed>");

    tagCFG_AIO_APP_CONFIG_INFO aio{};
    ASSERT_TRUE(parse("AIOAppConfig", reply(R"({"Address":"01234567890123456789"})"), &aio, sizeof aio));
    // Twenty characters are cut to fifteen, which leaves room for the terminating zero.
    EXPECT_STREQ(aio.szAddress, "012345678901234");
    // Here the input length of 8 is too short for the record. It is not the output buffer that
    // fails.
    EXPECT_EQ(pack("AIOAppConfig", &aio, 8), "<failed>");

    tagCFG_LOWRATEWPAN_CAPS_INFO caps{12};
    // The capability parser looks under "caps". The same member under "table" is passed over, yet
    // the call succeeds and the 12 stays.
    const std::string inTable = R"({"result":true,"params":{"table":{"MaxPageSize":64}}})";
    EXPECT_TRUE(parse("LowRateWPAN.getCaps", inTable, &caps, sizeof caps));
    EXPECT_EQ(caps.nMaxPageSize, 12);
    EXPECT_TRUE(parse("LowRateWPAN.getCaps", R"({"result":true,"params":{"caps":{"MaxPageSize":64}}})", &caps,
                      sizeof caps));
    EXPECT_EQ(caps.nMaxPageSize, 64);
}

// The legacy NAS table is reached by no configuration name: the storage
// codec calls its functions directly.
std::string packNas(const tagCFG_NAS_INFO& info, unsigned outSize = 1 << 20)
{
    // Filled with 'x' so that the text ends properly only if the packer writes the terminating
    // zero itself.
    std::vector<char> out(outSize, 'x');
    return Net_NAS_Packet(&info, sizeof info, out.data(), outSize) ? std::string(out.data()) : "<failed>";
}

// Covers the schedule of channels, days and sections, whose count has one meaning after parsing
// and another when packing.
TEST(NetApps, LegacyNasTableAndSchedule)
{
    auto info = std::make_unique<tagCFG_NAS_INFO>();
    // A day is one object with numbered members. "En0" and "Time0" make section 0, "En1" and
    // "Time1" section 1.
    std::string day = "{ \"En0\" : 1, \"En1\" : 0, \"Time0\" : \"08:00:00-18:30:00\", \"Time1\" : "
                      "\"00:00:00-00:00:00\" }";
    std::string week = "[ " + day;
    for (int d = 1; d < 7; ++d) week += ", " + day;
    week += " ]";
    const std::string text = "{ \"NAS\" : { \"Address\" : \"nas.example\", \"ChnTime\" : [ " + week +
                             " ], \"Directory\" : \"\\/rec\", \"En\" : 1, \"FileLen\" : 60, \"Interval\" : 5, "
                             "\"Password\" : \"pw\", \"Port\" : 21, \"Protocol\" : 2, \"UserName\" : \"u\", "
                             "\"Version\" : 3 } }\n";
    unsigned retLen = 0;
    ASSERT_TRUE(Net_NAS_Parse(text.c_str(), info.get(), sizeof *info, &retLen));
    EXPECT_EQ(retLen, sizeof *info);
    // One channel with 7 days of 2 sections gives 14. A caller that packs the record again must
    // put the channel count here first, or 14 channels would be written.
    EXPECT_EQ(info->nChnTimeCount, 14); // sections read
    const tagCFG_TIME_SECTION& first = info->stuChnTime[0][0][0];
    EXPECT_EQ(first.dwRecordMask, 1);
    EXPECT_EQ(first.nBeginHour, 8);
    EXPECT_EQ(first.nEndHour, 18);
    EXPECT_EQ(first.nEndMin, 30);
    EXPECT_STREQ(info->szPassword, "pw");
    // Packing takes the count as channels.
    info->nChnTimeCount = 1;
    const std::string packed = packNas(*info);
    EXPECT_EQ(packed, text);
    EXPECT_TRUE(codectest::jqAccepts(packed));
    // The length of the text alone leaves no room for its terminating zero.
    EXPECT_EQ(packNas(*info, static_cast<unsigned>(packed.size())), "<failed>");

    // One section alone; everything else stays cleared, "result" is not read.
    memset(info.get(), 0x5A, sizeof *info);
    // Only the first section of one day is given, so the count is 1, although the day has room for
    // two.
    ASSERT_TRUE(Net_NAS_Parse(R"({"result":false,"NAS":{"ChnTime":[[{"En0":1,"Time0":"08:00:00-18:30:00"}]]}})",
                              info.get(), sizeof *info, nullptr));
    EXPECT_EQ(info->nChnTimeCount, 1);
    EXPECT_EQ(info->stuChnTime[0][0][0].nEndMin, 30);
    EXPECT_EQ(info->stuChnTime[0][0][1].dwRecordMask, 0);
    // The last section of the last channel: the clearing covers the whole schedule of 256 channels
    // by 7 days by 2 sections.
    EXPECT_EQ(info->stuChnTime[255][6][1].nEndSec, 0);
    EXPECT_EQ(info->nPort, 0);

    // A text without "NAS" succeeds and leaves the record fully cleared. Only text that is not
    // JSON, or a record too short, fails.
    ASSERT_TRUE(Net_NAS_Parse("{\"other\":1}", info.get(), sizeof *info, nullptr));
    const auto cleared = std::make_unique<tagCFG_NAS_INFO>();
    EXPECT_EQ(memcmp(info.get(), cleared.get(), sizeof *info), 0);
    EXPECT_FALSE(Net_NAS_Parse("{", info.get(), sizeof *info, nullptr));
    EXPECT_FALSE(Net_NAS_Parse("{}", info.get(), sizeof *info - 1, nullptr));

    // Channel counts past the schedule write the 256 it holds; negative ones none.
    info->nChnTimeCount = 100000;
    EXPECT_EQ(codectest::jsonOf(packNas(*info))["NAS"]["ChnTime"].size(), 256u);
    info->nChnTimeCount = -1;
    EXPECT_FALSE(codectest::jsonOf(packNas(*info))["NAS"].isMember("ChnTime"));
}

} // namespace
