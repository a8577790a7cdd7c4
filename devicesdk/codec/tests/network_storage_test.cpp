// NAS servers in the list and legacy forms, the versioned metadata server
// and the remote storage limits over the caller's channel schedules.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/NetworkStorage.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// One record takes all the parses in turn, so each expectation also shows what a reply overwrites
// or clears from the one before it.
TEST(NetworkStorage, NasListAndLegacyForms)
{
    auto info = std::make_unique<tagCFG_NAS_INFO_NEW>();
    unsigned retLen = 0;
    // The legacy form: "NAS" is one object with "En" and "Address" instead of a list, so its
    // values go to stuNasOld, the form flag stays 0 and no server is counted.
    ASSERT_TRUE(parse("NAS", R"({"NAS":{"En":1,"Address":"old","ChnTime":[[{"En0":1,"Time0":"08:00:00-18:30:00"}]]}})",
                      info.get(), sizeof *info, &retLen));
    EXPECT_EQ(retLen, sizeof *info);
    EXPECT_EQ(info->nNasType, 0);
    EXPECT_EQ(info->nNasServerNum, 0);
    EXPECT_STREQ(info->stuNasOld.szAddress, "old");
    EXPECT_EQ(info->stuNasOld.stuChnTime[0][0][0].nEndMin, 30);

    // The fill makes sure that the 1 and the 0 checked next are written by the parser. Both are
    // set even though the reply is refused, so a caller can't take a changed record as a sign of
    // success.
    memset(info.get(), 0x5A, sizeof *info);
    EXPECT_FALSE(parse("NAS", reply("[{}]", "false"), info.get(), sizeof *info));
    EXPECT_EQ(info->nNasType, 1);
    EXPECT_EQ(info->nNasServerNum, 0);
    ASSERT_TRUE(parse("NAS", reply("{}"), info.get(), sizeof *info));
    EXPECT_EQ(info->nNasServerNum, 0);

    // Twenty entries arrive and sixteen are kept: the count is cut to the size of stuNasServer
    // along with the entries.
    ASSERT_TRUE(parse("NAS", reply(codectest::arrayOf(R"({"Name":"n"})", 20)), info.get(), sizeof *info));
    EXPECT_EQ(info->nNasServerNum, 16);
    // Slots follow the position in the table, while the count takes in only the entries that are
    // not null. "A" goes to slot 0, null leaves slot 1 empty and "C" goes to slot 2, giving a
    // count of 2. Slot 1 held "n" from the parse before, so the empty name shows that old servers
    // are cleared.
    ASSERT_TRUE(parse("NAS", reply(R"([{"Name":"A","Protocol":"smb","CloudProtocol":"Box"},null,{"Name":"C"}])"),
                      info.get(), sizeof *info));
    EXPECT_EQ(info->nNasServerNum, 2);
    EXPECT_STREQ(info->stuNasServer[1].szName, "");
    EXPECT_STREQ(info->stuNasServer[2].szName, "C");
    EXPECT_EQ(info->stuNasServer[0].emProtocol, EM_CFG_NAS_PROTOCOL_FTP); // exact case
    EXPECT_EQ(info->stuNasServer[0].emCloudProtocol, 0);

    // The packer writes the list form whatever the form flag says; no
    // cloud member for "none".
    info->nNasType = 0;
    info->nNasServerNum = 1;
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("NAS", info.get(), sizeof *info));
    ASSERT_TRUE(packed.isArray());
    EXPECT_FALSE(packed[0u].isMember("CloudProtocol"));
    // With no server to append, the table never becomes an array, so the text is "null" and not
    // "[]".
    info->nNasServerNum = 0;
    EXPECT_EQ(pack("NAS", info.get(), sizeof *info), "null\n");
    // Packing clamps the caller's count as parsing does: 400 would run past the 16 servers of the
    // record.
    info->nNasServerNum = 400;
    EXPECT_EQ(codectest::jsonOf(pack("NAS", info.get(), sizeof *info)).size(), 16u);
}

TEST(NetworkStorage, MetaDataServerBySize)
{
    __tagCFG_METADATA_SERVER caller;
    memset(&caller, 0, sizeof caller);
    // dwSize tells how much of the structure the caller knows. Here it stops where szUserName
    // begins, so the strings copied in below lie beyond it and serve as markers that the parser
    // must leave alone.
    caller.dwSize = offsetof(__tagCFG_METADATA_SERVER, szUserName); // ends after the port
    strcpy(caller.szUserName, "mine");
    strcpy(caller.szPassword, "kept");
    strcpy(caller.szDeviceID, "id");
    ASSERT_TRUE(parse("MetaDataServer", reply(R"({"Enable":true,"Port":7,"UserName":"u","Password":"p","DeviceID":"d"})"),
                      &caller, sizeof caller));
    EXPECT_EQ(caller.nPort, 7);
    EXPECT_STREQ(caller.szUserName, "mine");
    EXPECT_STREQ(caller.szPassword, "kept");
    EXPECT_STREQ(caller.szDeviceID, "id");
    // Packing reads no further than the size either.
    EXPECT_EQ(pack("MetaDataServer", &caller, sizeof caller),
              "{ \"Address\" : \"\", \"DeviceID\" : \"\", \"Enable\" : true, \"Password\" : \"\", \"Port\" : 7, "
              "\"UserName\" : \"\" }\n");
    caller.dwSize = sizeof caller;
    // A flag of 2 packs as false, so "Enable" is no plain test for nonzero.
    caller.bEnable = 2;
    EXPECT_FALSE(codectest::jsonOf(pack("MetaDataServer", &caller, sizeof caller))["Enable"].asBool());
    // One byte less than the structure needs is refused outright; the length passed in counts as
    // well as dwSize.
    EXPECT_EQ(pack("MetaDataServer", &caller, sizeof caller - 1), "<failed>");
    EXPECT_FALSE(parse("MetaDataServer", R"({"result":true,"params":{}})", &caller, sizeof caller));
}

// Owns the group and the schedule buffer that its first entry points into. The vector must not be
// resized while the group is in use, or pstuChnTime dangles. The other entries start zeroed, with
// no buffer and no capacity.
struct LimitFixture {
    std::vector<tagCFG_TIME_SECTION> schedule;
    std::unique_ptr<tagCFG_REMOTE_STORAGELIMIT_GROUP> group{new tagCFG_REMOTE_STORAGELIMIT_GROUP()};
    // Each channel takes 14 sections, 7 days of 2. Channel c, day d, section s is at c * 14 + d *
    // 2 + s, so the last section of two channels is 14 + 12 + 1 = 27.
    explicit LimitFixture(int channels) : schedule(static_cast<size_t>(channels) * 14)
    {
        group->stuRemoteStorageLimit[0].pstuChnTime = schedule.data();
        group->stuRemoteStorageLimit[0].nMaxChnCount = channels;
    }
};

TEST(NetworkStorage, RemoteLimitSchedulesAndMasks)
{
    LimitFixture limits(2);
    std::string day = R"(["1 08:00:00-18:30:00","4 00:00:00-01:00:00","7 01:00:00-02:00:00"])";
    std::string days = "[";
    // Eight days are sent where seven fit. An eighth day stored for channel 1 would start at 28,
    // just past the end of the vector.
    for (int d = 0; d < 8; ++d) days += day + (d < 7 ? "," : "]");
    const std::string channel = R"({"TimeSchedule":)" + days + "}";
    ASSERT_TRUE(parse("RemoteStorageLimit",
                      reply(R"([{"Name":"n","FileLength":3,"Interval":1.5,"Channels":)" + codectest::arrayOf(channel, 3) +
                            "}]"),
                      limits.group.get(), sizeof *limits.group));
    const tagCFG_REMOTE_STORAGELIMIT_ENTRY& entry = limits.group->stuRemoteStorageLimit[0];
    EXPECT_EQ(limits.group->nLimitCount, 1);
    EXPECT_EQ(entry.nChnCount, 2); // the caller's capacity
    EXPECT_EQ(entry.nFileLength, 3);
    EXPECT_EQ(entry.nInterval, 0); // a real is not read
    // The number in front of the times is not stored as it stands: 1 becomes mask 4 and 4 becomes
    // mask 2. The packer turns them back, as the strings compared below show.
    EXPECT_EQ(limits.schedule[0].dwRecordMask, 4);
    EXPECT_EQ(limits.schedule[0].nEndMin, 30);
    EXPECT_EQ(limits.schedule[1].dwRecordMask, 2);
    EXPECT_EQ(limits.schedule[27].nEndHour, 1); // channel 1, day 6, section 1: the third section is not read

    const DuzADE::Json::Value packed = codectest::jsonOf(pack("RemoteStorageLimit", limits.group.get(), sizeof *limits.group));
    EXPECT_EQ(packed[0u]["Channels"][0u]["TimeSchedule"][0u][0u].asString(), "1 08:00:00-18:30:00");
    EXPECT_EQ(packed[0u]["Channels"][0u]["TimeSchedule"][0u][1u].asString(), "4 00:00:00-01:00:00");
    EXPECT_EQ(packed[0u]["Channels"].size(), 2u);

    ASSERT_TRUE(parse("RemoteStorageLimit", reply("[]"), limits.group.get(), sizeof *limits.group));
    EXPECT_EQ(limits.group->nLimitCount, 0);

    // Channel counts past 256, or past the caller's buffer, are not read.
    LimitFixture wide(300);
    wide.group->nLimitCount = 1;
    wide.group->stuRemoteStorageLimit[0].nChnCount = 300;
    EXPECT_EQ(codectest::jsonOf(pack("RemoteStorageLimit", wide.group.get(), sizeof *wide.group, 1 << 20))[0u]["Channels"]
                  .size(),
              256u);
    // The smallest of three bounds wins: nChnCount is 300, the fixed limit is 256 and the caller's
    // capacity is now 3.
    wide.group->stuRemoteStorageLimit[0].nMaxChnCount = 3;
    EXPECT_EQ(codectest::jsonOf(pack("RemoteStorageLimit", wide.group.get(), sizeof *wide.group))[0u]["Channels"].size(),
              3u);
    // A channel count without a buffer makes packing fail, whereas parsing into such an entry
    // succeeds with no channels.
    wide.group->stuRemoteStorageLimit[0].pstuChnTime = nullptr;
    wide.group->stuRemoteStorageLimit[0].nChnCount = 1;
    EXPECT_EQ(pack("RemoteStorageLimit", wide.group.get(), sizeof *wide.group), "<failed>");
}

TEST(NetworkStorage, RemoteLimitEntryWithoutScheduleBuffer)
{
    // The entry without a buffer gets no channels; the entry after it is read.
    LimitFixture limits(1);
    limits.group->stuRemoteStorageLimit[0].pstuChnTime = nullptr;
    limits.group->stuRemoteStorageLimit[1].nMaxChnCount = -1; // holds nothing
    unsigned retLen = 0;
    // Entry 0 has capacity but no buffer, and entry 1 has neither. Both offer a channel in the
    // reply and must end with a count of 0, without stopping the parse before entry 2.
    ASSERT_TRUE(parse("RemoteStorageLimit",
                      reply(R"([{"Name":"a","Channels":[{}]},{"Name":"b","Channels":[{}]},{"Name":"c"}])"),
                      limits.group.get(), sizeof *limits.group, &retLen));
    EXPECT_EQ(retLen, sizeof *limits.group);
    EXPECT_EQ(limits.group->nLimitCount, 3);
    EXPECT_EQ(limits.group->stuRemoteStorageLimit[0].nChnCount, 0);
    EXPECT_EQ(limits.group->stuRemoteStorageLimit[1].nChnCount, 0);
    EXPECT_STREQ(limits.group->stuRemoteStorageLimit[2].szName, "c");
}

} // namespace
