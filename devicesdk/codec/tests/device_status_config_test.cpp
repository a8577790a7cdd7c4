// Device status, logged-in users, the people-counting summary, network
// collection servers and alarm-slot bindings.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/ConfigCodec.h"
#include "codec/DeviceStatusConfig.h"

namespace {

using codectest::pack;
using codectest::parse;

// Each table goes through parse into a zeroed buffer of exactly two records and then through pack,
// so a member lost in either direction shows up as a text difference. The comparison is on bytes,
// which also pins the order of keys, the blanks and the closing line feed.
TEST(DeviceStatusConfig, HandWrittenTablesPackBackByteForByte)
{
    // The second address holds an escaped slash in the JSON text, so the round trip also checks
    // that the writer escapes it again. Its port of 0 shows that a zero value is written rather
    // than left out.
    const std::string servers = "[ { \"IP\" : \"10.1.2.3\", \"Port\" : 37777 }, { \"IP\" : \"coll\\/b\", \"Port\" : 0 } ]\n";
    const std::string bonds = "[ { \"Channel\" : 3, \"Type\" : \"Comm\" }, { \"Channel\" : 0, \"Type\" : \"NetCollection\" } ]\n";
    const struct {
        const char* name;
        // A reference, so the strings it is bound to must outlive the array. Both are locals
        // declared above it.
        const std::string& table;
        size_t size;
    } cases[] = {{"NetCollection", servers, 2 * sizeof(tagCFG_NETCOLLECTION_INFO)},
                 {"AlarmSlotBond", bonds, 2 * sizeof(tagCFG_ALARMSLOTBOND_INFO)}};
    for (const auto& c : cases) {
        std::vector<unsigned char> buffer(c.size, 0);
        unsigned retLen = 0;
        // ASSERT rather than EXPECT, because packing a buffer that was never filled would only
        // produce misleading follow-up failures.
        ASSERT_EQ(parse(c.name, codectest::reply(c.table), buffer.data(), c.size, &retLen), 1) << c.name;
        EXPECT_EQ(retLen, c.size);
        const std::string packed = pack(c.name, buffer.data(), static_cast<unsigned>(c.size));
        EXPECT_EQ(packed, c.table) << c.name;
        EXPECT_TRUE(codectest::jqAccepts(packed));
        // Exactly outSize long: kept without its line feed.
        EXPECT_EQ(pack(c.name, buffer.data(), static_cast<unsigned>(c.size), static_cast<unsigned>(c.table.size())),
                  c.table.substr(0, c.table.size() - 1));
        // One byte less is refused. The text without its line feed has size() - 1 characters, as
        // many as this buffer has bytes, so nothing is left for the terminating zero.
        EXPECT_EQ(pack(c.name, buffer.data(), static_cast<unsigned>(c.size), static_cast<unsigned>(c.table.size() - 1)),
                  "<failed>");
    }
}

// Checks the counts and the first two power states for each text. All four texts parse
// successfully, even when they yield nothing, so the numbers alone tell whether a list was found.
TEST(DeviceStatusConfig, DeviceStatusTable)
{
    struct Case {
        const char* text;
        int powers, firstPower, secondPower, cpus, fans;
    };
    // An empty power entry still counts and reads as status 0. Status 258 is stored in one byte
    // and comes back as 2, since 258 - 256 = 2. Ten CPU entries stop at 8. In the last text the
    // table sits inside "params", where it is not looked for, so the counts are 0.
    const Case cases[] = {
        {R"({"DeviceStatus":{"Power":[{},{"Status":1}]}})", 1, 0, 1, 0, 0},
        {R"({"DeviceStatus":{"Power":[{"Status":258}],"FAN":[{"RotatoSpeed":900}]}})", 1, 2, 0, 0, 1},
        {R"({"DeviceStatus":{"CPU":[{"Temperature":1},{"Temperature":2},{"Temperature":3},{"Temperature":4},)"
         R"({"Temperature":5},{"Temperature":6},{"Temperature":7},{"Temperature":8},{"Temperature":9},{"Temperature":10}]}})",
         0, 0, 0, 8, 0},
        {R"({"params":{"DeviceStatus":{"Power":[{"Status":1}]}}})", 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        tagCFG_DEVSTATUS_INFO info;
        // The filler makes the expected zeros meaningful: they can only come from the parser, not
        // from a record that happened to be clear.
        memset(&info, 0x5a, sizeof info);
        unsigned retLen = 0;
        ASSERT_EQ(parse("DeviceStatus", c.text, &info, sizeof info, &retLen), 1) << c.text;
        EXPECT_EQ(retLen, sizeof info);
        EXPECT_EQ(info.nPowerNum, c.powers) << c.text;
        EXPECT_EQ(info.byPowerStatus[0], c.firstPower) << c.text;
        EXPECT_EQ(info.byPowerStatus[1], c.secondPower) << c.text;
        EXPECT_EQ(info.nCPUNum, c.cpus) << c.text;
        EXPECT_EQ(info.nFanNum, c.fans) << c.text;
    }
    // A record one byte short is refused even for an empty object, so the size check does not
    // depend on what the text holds.
    tagCFG_DEVSTATUS_INFO info{};
    EXPECT_EQ(parse("DeviceStatus", "{}", &info, sizeof info - 1), 0);
}

// Builds a reply with count users whose fields follow from their index, so a test can tell which
// user landed in a record. The minute is the index modulo 10 to keep it at two digits: user 63
// logs in at 08:03:07.
std::string usersReply(int count)
{
    std::string users;
    for (int i = 0; i < count; ++i)
        users += std::string(i ? "," : "") + "{\"Id\":" + std::to_string(i) + ",\"Name\":\"user" + std::to_string(i) +
                 "\",\"Group\":\"admin\",\"GroupLevel\":2,\"ClientType\":\"Web3.0\",\"ClientAddress\":\"10.0.0." +
                 std::to_string(i) + "\",\"LoginTime\":\"2026-12-19 08:0" + std::to_string(i % 10) + ":07\"}";
    return "{\"id\":3,\"result\":true,\"params\":{\"users\":[" + users + "]}}";
}

// One structure is used for most of the steps and is cleared only where the code says so. Several
// checks rely on values left by the step before, so the order matters.
TEST(DeviceStatusConfig, ActiveUsers)
{
    auto all = std::make_unique<tagCFG_ACTIVEALLUSER_INFO>();
    memset(all.get(), 0, sizeof *all);
    all->dwSize = 99;
    // The parser steps from user to user by the dwSize of the first record, so the caller has to
    // fill the sizes in before parsing. The steps further down show what other values do.
    for (auto& user : all->stuUsers) user.dwSize = sizeof user;
    unsigned retLen = 0;
    // Seventy users are offered to a structure with room for 64. The surplus is dropped, the call
    // still succeeds and nCount reports 64, not 70.
    ASSERT_EQ(parse("userManager.getActiveUserInfoAll", usersReply(70), all.get(), sizeof *all, &retLen), 1);
    EXPECT_EQ(retLen, sizeof *all);
    EXPECT_EQ(all->nCount, 64);
    EXPECT_EQ(all->dwSize, 99); // the caller's size fields stay
    const tagCFG_ACTIVEUSER_INFO& last = all->stuUsers[63];
    EXPECT_EQ(last.nUserID, 63);
    EXPECT_STREQ(last.szUser, "user63");
    EXPECT_STREQ(last.szGroup, "admin");
    EXPECT_EQ(last.nGroupLevel, 2);
    EXPECT_STREQ(last.szClientType, "Web3.0");
    EXPECT_STREQ(last.szClientAddress, "10.0.0.63");
    EXPECT_EQ(last.stuLoginTime.nStructSize, 0); // not the parser's to set
    EXPECT_EQ(last.stuLoginTime.dwYear, 2026u);
    EXPECT_EQ(last.stuLoginTime.dwMinute, 3u);

    // A date alone, a long name, a user without a login time.
    all->stuUsers[1].stuLoginTime.dwYear = 1999;
    // The structure is not cleared before this parse. The second user has no "LoginTime", so the
    // year 1999 set just above must survive, while the first user's date without a time gives hour
    // 0.
    ASSERT_EQ(parse("userManager.getActiveUserInfoAll",
                    R"({"params":{"users":[{"Name":")" + std::string(80, 'n') + R"(","LoginTime":"2026-02-03"},{"Id":5}]}})",
                    all.get(), sizeof *all, &retLen), 1);
    EXPECT_EQ(all->nCount, 2);
    // Eighty letters are cut to 63, which leaves the last byte of the 64-byte name for the
    // terminating zero.
    EXPECT_EQ(std::string(all->stuUsers[0].szUser), std::string(63, 'n'));
    EXPECT_EQ(all->stuUsers[0].stuLoginTime.dwDay, 3u);
    EXPECT_EQ(all->stuUsers[0].stuLoginTime.dwHour, 0u);
    EXPECT_EQ(all->stuUsers[1].stuLoginTime.dwYear, 1999u);

    // A first user record of size 0: every user over the first, the last remaining.
    memset(all.get(), 0, sizeof *all);
    // The clearing above also set the stride to 0, so users 0, 1 and 2 are written to the same
    // place and user2 wins. The count still says 3, and the second record stays empty.
    ASSERT_EQ(parse("userManager.getActiveUserInfoAll", usersReply(3), all.get(), sizeof *all, &retLen), 1);
    EXPECT_EQ(all->nCount, 3);
    EXPECT_STREQ(all->stuUsers[0].szUser, "user2");
    EXPECT_STREQ(all->stuUsers[1].szUser, "");

    // A stride that would carry users past the buffer writes none of those.
    std::vector<unsigned char> buffer(sizeof *all, 0);
    const int wide = 4096;
    // Puts the stride into the first four bytes of the first user record. With 4096 bytes per
    // step, user 63 would start 63 * 4096 = 258048 bytes after the first. The parse is still
    // expected to return 1.
    memcpy(&buffer[offsetof(tagCFG_ACTIVEALLUSER_INFO, stuUsers)], &wide, 4);
    ASSERT_EQ(parse("userManager.getActiveUserInfoAll", usersReply(64), buffer.data(),
                    static_cast<unsigned>(buffer.size()), &retLen), 1);

    // Not JSON: the count becomes 0 and the parse fails; one byte short is refused.
    all->nCount = 9;
    // The 9 set just above proves that the count is reset even though the text cannot be parsed.
    EXPECT_EQ(parse("userManager.getActiveUserInfoAll", "{", all.get(), sizeof *all, &retLen), 0);
    EXPECT_EQ(all->nCount, 0);
    EXPECT_EQ(parse("userManager.getActiveUserInfoAll", "{}", all.get(), sizeof *all - 1, &retLen), 0);
}

// The cases separate three outcomes that a caller sees differently: a record filled, a record
// merely cleared, and a record left alone. The fields themselves are checked once, afterwards,
// with the first case's text.
TEST(DeviceStatusConfig, SummaryTable)
{
    const std::string summary =
        R"({"Channel":2,"RuleName":"Door","UTC":86400.25,"EnteredSubtotal":{"Total":10,"Today":3,"ThisMonth":4,)"
        R"("ThisYear":5,"MaxDaily":6},"ExitedSubtotal":{"Total":9},"AvgInside":{"Today":1},"MaxInside":{"ThisYear":7}})";
    constexpr unsigned S = sizeof(tagCFG_CFG_VIDEOSATA_SUMMARY_INFO);
    // The moved flag says whether the parser wrote to the record at all, which is independent of
    // the result: a failed parse may still have cleared it.
    struct Case {
        std::string text;
        int result;
        bool moved;
        unsigned retLen;
    };
    // A missing "result" is accepted, while false leaves both record and length untouched. Without
    // a "summary" the call fails, yet the record is cleared and the full length reported. Text
    // that is not JSON also clears the record but keeps the length at 7.
    const Case cases[] = {
        {R"({"result":true,"params":{"summary":)" + summary + "}}", 1, true, S},
        {R"({"params":{"summary":)" + summary + "}}", 1, true, S},
        {R"({"result":false,"params":{"summary":)" + summary + "}}", 0, false, 7},
        {R"({"result":true,"params":{}})", 0, true, S},
        {"not json", 0, true, 7},
    };
    for (const Case& c : cases) {
        tagCFG_CFG_VIDEOSATA_SUMMARY_INFO info;
        memset(&info, 0x5a, sizeof info);
        info.dwSize = 12;
        unsigned retLen = 7;
        EXPECT_EQ(parse("videoStatServer.getSummary", c.text, &info, sizeof info, &retLen), c.result) << c.text;
        EXPECT_EQ(retLen, c.retLen) << c.text;
        EXPECT_EQ(info.dwSize, 12);
        // Channel 2 means the summary was read, 0 that the record was only cleared, and 0x5a5a5a5a
        // that the filler is still in place.
        EXPECT_EQ(info.nChannel, c.moved ? (c.result ? 2 : 0) : 0x5a5a5a5a) << c.text;
    }
    tagCFG_CFG_VIDEOSATA_SUMMARY_INFO info{};
    ASSERT_EQ(parse("videoStatServer.getSummary", cases[0].text, &info, sizeof info), 1);
    EXPECT_STREQ(info.szRuleName, "Door");
    // The time is 86400.25 seconds after the epoch. One full day is 86400 seconds, which gives the
    // second day of the month, and the remaining 0.25 second becomes 250 milliseconds.
    EXPECT_EQ(info.stuTime.nDay, 2);
    EXPECT_EQ(info.stuTime.nMillisecond, 250);
    EXPECT_EQ(info.stuEnteredSubtotal.nMaxDaily, 6);
    EXPECT_EQ(info.stuExitedSubtotal.nTotal, 9);
    EXPECT_EQ(info.stuAvgInside.nToday, 1);
    EXPECT_EQ(info.stuMaxInside.nThisYear, 7);
    tagCFG_CFG_VIDEOSATA_SUMMARY_INFO direct{};
    // Calls the inner parser directly with a null JSON value, which it has to refuse without help
    // from the outer call.
    EXPECT_FALSE(Inner_VideoStatSummaryInfo_Parse(DuzADE::Json::Value(), direct));
}

TEST(DeviceStatusConfig, SlotEdgeCases)
{
    constexpr unsigned S = sizeof(tagCFG_NETCOLLECTION_INFO);
    std::vector<tagCFG_NETCOLLECTION_INFO> servers(3);
    unsigned retLen = 0;
    const std::string three = R"([{"IP":"a","Port":1},{"IP":"b","Port":2},{"IP":"c","Port":3}])";
    // The buffer size is two records and 100 bytes. The incomplete third slot is not used, so the
    // length is 2 * S and the third server keeps its empty address although the table names one.
    ASSERT_EQ(parse("NetCollection", codectest::reply(three), servers.data(), 2 * S + 100, &retLen), 1);
    EXPECT_EQ(retLen, 2 * S);
    EXPECT_STREQ(servers[1].szIP, "b");
    EXPECT_STREQ(servers[2].szIP, "");
    // Set to 7 to tell two failures apart: a table that is a plain string leaves the length alone,
    // while a missing table sets it to 0.
    retLen = 7;
    EXPECT_EQ(parse("NetCollection", codectest::reply("\"text\""), servers.data(), S, &retLen), 0);
    EXPECT_EQ(retLen, 7u);
    EXPECT_EQ(parse("NetCollection", R"({"result":true,"params":{}})", servers.data(), S, &retLen), 0);
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(parse("NetCollection", codectest::reply(three, "false"), servers.data(), S, &retLen), 0);

    tagCFG_ALARMSLOTBOND_INFO bonds[2] = {{9, 0}, {9, 0}};
    // The type word is matched without regard to case, so "netcollection" gives the same 2 as the
    // capitalised spelling.
    ASSERT_EQ(parse("AlarmSlotBond", codectest::reply(R"([{"Type":"netcollection","Channel":4},{"Type":"Other"}])"),
                    bonds, sizeof bonds, &retLen), 1);
    EXPECT_EQ(bonds[0].emType, 2);
    EXPECT_EQ(bonds[0].nChannel, 4);
    EXPECT_EQ(bonds[1].emType, 0);
    bonds[0].emType = 9;
    // A single object in place of an array fills just the first record. An unknown word does not
    // overwrite the type, so the 9 set just before remains.
    ASSERT_EQ(parse("AlarmSlotBond", codectest::reply(R"({"Type":"Other"})"), bonds, sizeof bonds, &retLen), 1);
    EXPECT_EQ(bonds[0].emType, 9);
    EXPECT_EQ(retLen, sizeof bonds[0]);
    bonds[0].emType = 5;
    // One byte more than a record still counts as one record but is written as an array. Type 5
    // has no word and becomes null. Channel 4 is left from the array parsed earlier, because the
    // single object named no channel.
    EXPECT_EQ(pack("AlarmSlotBond", bonds, sizeof bonds[0] + 1), "[ { \"Channel\" : 4, \"Type\" : null } ]\n");
    EXPECT_EQ(pack("AlarmSlotBond", bonds, sizeof bonds[0] - 1), "<failed>");
}

TEST(DeviceStatusConfig, PythonTextsParseAlike)
{
    // The text comes from another JSON library, whose spacing differs from the writer's, so the
    // parser cannot depend on its own layout.
    const std::string text = codectest::runTool(
        "python3 -c 'import json; print(json.dumps({\"result\": True, \"params\": {\"table\": "
        "[{\"IP\": \"192.168.1.8\", \"Port\": 9000}]}}))'", "");
    // An empty text means the tool did not run. Stopping here keeps a missing interpreter from
    // looking like a parser failure.
    ASSERT_FALSE(text.empty()) << "python3 missing";
    tagCFG_NETCOLLECTION_INFO server{};
    ASSERT_EQ(parse("NetCollection", text, &server, sizeof server), 1) << text;
    EXPECT_STREQ(server.szIP, "192.168.1.8");
    EXPECT_EQ(server.nPort, 9000);
}

} // namespace
