// Storage device groups with the caller's member buffers, record-to-group
// bindings, the top-level storage lists and the IPS server status.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/IpsServerState.h"
#include "codec/StorageDevGroups.h"
#include "codec/StorageLists.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

TEST(StorageDevGroups, MemberBuffersCountsAndDuplicates)
{
    unsigned char first[4] = {0, 0, 0, 0x77}; // capacity 3, a guard byte after it
    unsigned char second[8] = {};
    tagCFG_STORAGE_DEV_GROUP_ENTRY groups[2] = {};
    groups[0].pMembers = first;
    groups[0].nMaxMembers = 3;
    groups[1].pMembers = second;
    groups[1].nMaxMembers = 8;
    unsigned retLen = 0;
    ASSERT_TRUE(parse("StorageDevGroup",
                      reply(R"([{"Name":"g0","Index":1,"Members":[1,2,3,4,5]},null,{"Name":"g1","Members":[260,7]}])"),
                      groups, sizeof groups, &retLen));
    EXPECT_EQ(retLen, sizeof groups);
    EXPECT_EQ(groups[0].nMemberNum, 5);
    EXPECT_EQ(first[2], 3);
    EXPECT_EQ(first[3], 0x77);
    EXPECT_STREQ(groups[1].szGroupName, "g1"); // the null entry took no slot
    EXPECT_EQ(second[0], 4);                   // the low 8 bits of 260
    EXPECT_EQ(second[7], 255);
    EXPECT_EQ(pack("StorageDevGroup", groups, sizeof groups),
              "[ { \"Index\" : 1, \"Members\" : [ 1, 2, 3 ], \"Name\" : \"g0\" }, { \"Index\" : 0, \"Members\" : [ 4, 7 "
              "], \"Name\" : \"g1\" } ]\n");

    second[0] = 2; // already in the first group
    EXPECT_EQ(pack("StorageDevGroup", groups, sizeof groups), "<failed>");
    groups[0].nMemberNum = 0;
    second[1] = 2; // twice in one group
    EXPECT_EQ(pack("StorageDevGroup", &groups[1], sizeof groups[1]), "<failed>");
    EXPECT_EQ(pack("StorageDevGroup", &groups[0], sizeof groups[0]),
              "[ { \"Index\" : 1, \"Members\" : null, \"Name\" : \"g0\" } ]\n");

    // Unlike the other tables, an empty one is refused.
    EXPECT_FALSE(parse("StorageDevGroup", reply("[]"), groups, sizeof groups, &retLen));
    EXPECT_EQ(retLen, 0u);
    groups[0].pMembers = nullptr;
    groups[0].nMaxMembers = -4;
    ASSERT_TRUE(parse("StorageDevGroup", reply(R"([{"Members":[1]}])"), groups, sizeof groups[0]));
    EXPECT_EQ(groups[0].nMemberNum, 0);
}

TEST(StorageDevGroups, RecordToGroupChannelsAndNullEntries)
{
    tagCFG_RECORD_TO_GROUP_ENTRY records[3];
    memset(records, 0x5A, sizeof records);
    unsigned retLen = 0;
    ASSERT_TRUE(parse("RecordToGroup", reply(R"([null,{"Channel":3,"Enable":true,"GroupName":"g"},{"Index":4}])"),
                      records, sizeof records, &retLen));
    EXPECT_EQ(retLen, 2 * sizeof records[0]);
    EXPECT_EQ(records[0].nChannel, 2);
    EXPECT_EQ(records[1].nIndex, 4);
    EXPECT_EQ(records[2].nIndex, 0); // the whole buffer cleared first
    EXPECT_EQ(pack("RecordToGroup", records, sizeof records[0]),
              "[ { \"Channel\" : 2, \"Enable\" : true, \"GroupName\" : \"g\", \"Index\" : 0 } ]\n");
    EXPECT_FALSE(parse("RecordToGroup", reply("{}"), records, sizeof records));
}

TEST(StorageLists, TanksRaidGroupsPoolsAndPositions)
{
    auto tanks = std::make_unique<tagCFG_DISK_TANK_LIST>();
    const std::string text = R"({"HardDiskTank":[{"Name":"t0","HardDiskGroup":[{"HardDisk":{"Chan":1,"Type":"SATA"}},)"
                             R"({"Chan":2,"Type":"SATA"},{"Capacity":5}]},{"HardDiskGroup":[{"Chan":9}]},{"Name":"t2"}]})";
    ASSERT_TRUE(parse("HardDiskTank", text, tanks.get(), sizeof *tanks));
    EXPECT_EQ(tanks->nTankNum, 2);
    EXPECT_EQ(tanks->stuTanks[0].nDiskNum, 2); // the disk without "Chan" is not counted
    EXPECT_STREQ(tanks->stuTanks[0].stuDisks[0].szType, tanks->stuTanks[0].stuDisks[1].szType);
    EXPECT_EQ(tanks->stuTanks[0].stuDisks[2].nCapacity, 5);
    EXPECT_EQ(tanks->stuTanks[1].stuDisks[0].nChannel, 9); // nameless, still read
    EXPECT_STREQ(tanks->stuTanks[2].szName, "t2");
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("HardDiskTank", tanks.get(), sizeof *tanks));
    EXPECT_EQ(packed["HardDiskTank"].size(), 2u); // the first count positions
    tanks->nTankNum = 0;
    EXPECT_EQ(pack("HardDiskTank", tanks.get(), sizeof *tanks), "null\n");

    auto raids = std::make_unique<tagCFG_RAID_GROUP_LIST>();
    const std::string members = codectest::arrayOf("1", 40);
    ASSERT_TRUE(parse("RaidGroup", R"({"RaidGroup":[{"Raid":{"Name":"a","Status":[2,5],"Member":)" + members +
                                       R"(}},{"Name":"b","Status":3}]})",
                      raids.get(), sizeof *raids));
    EXPECT_EQ(raids->nRaidNum, 2);
    EXPECT_EQ(raids->stuRaids[0].byStatus, 2);
    EXPECT_EQ(raids->stuRaids[0].byStatusNum, 2);
    EXPECT_EQ(raids->stuRaids[0].byStatusGroup[1], 5);
    EXPECT_EQ(raids->stuRaids[0].nMemberNum, 16);
    EXPECT_EQ(raids->stuRaids[1].byStatus, 0);
    EXPECT_EQ(raids->stuRaids[1].byStatusNum, 1);
    EXPECT_EQ(codectest::jsonOf(pack("RaidGroup", raids.get(), sizeof *raids))["RaidGroup"][1u]["Raid"]["Status"],
              codectest::jsonOf("[0]"));
    raids->stuRaids[0].byStatusNum = 200; // the record holds 16 values
    EXPECT_EQ(codectest::jsonOf(pack("RaidGroup", raids.get(), sizeof *raids))["RaidGroup"][0u]["Raid"]["Status"].size(),
              16u);
    ASSERT_TRUE(parse("RaidGroup", reply(R"({"RaidGroup":[{"Name":"a"}]})"), raids.get(), sizeof *raids));
    EXPECT_EQ(raids->nRaidNum, 0); // looked for at the top only
    EXPECT_FALSE(parse("RaidGroup", "{", raids.get(), sizeof *raids));

    auto pools = std::make_unique<tagCFG_STORAGE_POOL_LIST>();
    ASSERT_TRUE(parse("StoragePoolGroup", R"({"StoragePoolGroup":[{"StoragePool":{"Name":"p","Member":["s",7,true,1.5]}}]})",
                      pools.get(), sizeof *pools));
    EXPECT_EQ(pools->stuPools[0].nMemberNum, 3);
    EXPECT_STREQ(pools->stuPools[0].szMember[1], "7");
    EXPECT_STREQ(pools->stuPools[0].szMember[2], "1");
    EXPECT_STREQ(pools->stuPools[0].szMember[3], "");

    auto positions = std::make_unique<tagCFG_STORAGE_POSITION_LIST>();
    ASSERT_TRUE(parse("StoragePositionGroup",
                      R"({"StoragePositionGroup":[{"StoragePosition":{"Name":"x","StoragePoolName":"p","Status":258}}]})",
                      positions.get(), sizeof *positions));
    EXPECT_EQ(positions->nPositionNum, 1);
    EXPECT_EQ(positions->stuPositions[0].byStatus, 2);
}

TEST(IpsServerState, NamesCountsAndStatuses)
{
    auto state = std::make_unique<tagCFG_IPS_SERVER_STATE>();
    const std::string servers = codectest::arrayOf("\"" + std::string(200, 's') + "\"", 20);
    ASSERT_TRUE(parse("IpsServer",
                      R"({"IpsServer":{"SupportServer":)" + servers +
                          R"(,"RuvSuppSubServer":[null,"a",true,5],"Ruv":{"CMS":{"Status":257}},"Samba":{},"Nfs":{"Status":"1"},"iScsi":{"Status":4}}})",
                      state.get(), sizeof *state));
    EXPECT_EQ(state->nSupportServerNum, 16);
    EXPECT_EQ(strlen(state->szSupportServer[15]), 127u);
    EXPECT_EQ(state->nSupportSubServerNum, 3);
    EXPECT_STREQ(state->szSupportSubServer[0], "");
    EXPECT_STREQ(state->szSupportSubServer[2], "true");
    EXPECT_STREQ(state->szSupportSubServer[3], "");
    EXPECT_EQ(state->byCMS, 1);
    EXPECT_EQ(state->bySamba, 0);
    EXPECT_EQ(state->byNfs, 0);
    EXPECT_EQ(state->byiScsi, 4);
    ASSERT_TRUE(parse("IpsServer", "{}", state.get(), sizeof *state));
    EXPECT_EQ(state->nSupportServerNum, 0);
    EXPECT_FALSE(parse("IpsServer", "{}", state.get(), sizeof *state - 1));
}

} // namespace
