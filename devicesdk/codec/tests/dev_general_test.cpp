// The general configuration: its table back byte for byte, the machine
// identifier read but never sent, the lock switch read as a boolean and
// written as a number, and the text bound.
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/DevGeneral.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Checks the "General" configuration through the shared parse and pack helpers, with this table as
// both input and expected output. Each later parse reuses a filled record, so the tests also show
// which fields are reset when their member is missing or has the wrong type. Member order, spacing
// and the closing newline belong to the comparison.
const std::string kGeneralTable = "{ \"LocalNo\" : 8, \"LockLoginEnable\" : 1, \"LockLoginTimes\" : 5, "
                           "\"LoginFailLockTime\" : 1800, \"MachineAddress\" : \"Gate 3\", \"MachineGroup\" : "
                           "\"north\", \"MachineName\" : \"cam-17\" }\n";

TEST(DevGeneral, TablePacksBackByteForByte)
{
    std::vector<unsigned char> record(sizeof(CFG_DEV_GENERAL_INFO), 0);
    unsigned retLen = 1234;
    ASSERT_TRUE(parse("General", reply(kGeneralTable), record.data(), sizeof(CFG_DEV_GENERAL_INFO), &retLen));
    EXPECT_EQ(retLen, 1234u); // never written
    EXPECT_EQ(pack("General", record.data(), sizeof(CFG_DEV_GENERAL_INFO)), kGeneralTable);
    EXPECT_TRUE(codectest::jqAccepts(kGeneralTable));
    CFG_DEV_GENERAL_INFO again{};
    ASSERT_TRUE(parse("General", codectest::pythonRewritten(reply(kGeneralTable)), &again, sizeof again));
    EXPECT_EQ(pack("General", &again, sizeof again), kGeneralTable);
}

TEST(DevGeneral, MachineIdReadButNotWritten)
{
    CFG_DEV_GENERAL_INFO info{};
    ASSERT_TRUE(parse("General", reply("{\"MachineID\":\"SN-0042\",\"LockLoginEnable\":true}"), &info, sizeof info));
    EXPECT_STREQ(info.szMachineID, "SN-0042");
    EXPECT_EQ(info.bLockLoginEnable, 1);
    const std::string text = pack("General", &info, sizeof info);
    EXPECT_EQ(text.find("MachineID"), std::string::npos);
    // The comma in the searched text ends the number, so a longer one such as 10 cannot match.
    EXPECT_NE(text.find("\"LockLoginEnable\" : 1,"), std::string::npos);
    // The switch is written as the stored number: 5 goes out as 5 and is not reduced to 1.
    info.bLockLoginEnable = 5;
    EXPECT_NE(pack("General", &info, sizeof info).find("\"LockLoginEnable\" : 5,"), std::string::npos);
    // A numeric identifier is not taken as text and clears the earlier "SN-0042". The absent lock
    // switch falls from 5 to 0, and the 300-character name keeps 255 plus its terminating zero.
    ASSERT_TRUE(parse("General", reply("{\"MachineID\":12,\"MachineName\":\"" + std::string(300, 'n') + "\"}"), &info,
                      sizeof info));
    EXPECT_STREQ(info.szMachineID, "");
    EXPECT_EQ(std::string(info.szMachineName), std::string(255, 'n'));
    EXPECT_EQ(info.bLockLoginEnable, 0);
    EXPECT_FALSE(parse("General", "{\"params\":{}}", &info, sizeof info));
    // A record size even one byte short is refused.
    EXPECT_FALSE(parse("General", reply("{}"), &info, sizeof info - 1));
    CFG_DEV_GENERAL_INFO zero{};
    EXPECT_EQ(pack("General", &zero, sizeof zero),
              "{ \"LocalNo\" : 0, \"LockLoginEnable\" : 0, \"LockLoginTimes\" : 0, \"LoginFailLockTime\" : 0, "
              "\"MachineAddress\" : \"\", \"MachineGroup\" : \"\", \"MachineName\" : \"\" }\n");
}

} // namespace
