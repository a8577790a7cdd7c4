// The storage configurations: hand-written tables in the writer's own form
// parse and pack back byte for byte, read alike when another JSON library
// wrote them, and fail when the text would fill the buffer exactly.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/BurnConfig.h"
#include "codec/NetworkStorage.h"
#include "codec/StorageArrays.h"
#include "codec/StorageDirectories.h"
#include "codec/StorageLists.h"
#include "codec/StoragePoints.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

const std::string kRaid = "{ \"md0\" : { \"Level\" : 5, \"Members\" : [ \"sda\", \"sdb\" ] }, \"md1\" : { \"Level\" : 1 } }\n";
const std::string kGroup =
    "[ { \"Channels\" : [ { \"MaxPictures\" : 10, \"Path\" : \"p0\" }, { \"MaxPictures\" : 0, \"Path\" : \"\" } ], "
    "\"CustomName\" : \"c\", \"FileHoldTime\" : 7, \"Memo\" : \"m\", \"Name\" : \"g1\", \"OverWrite\" : true, "
    "\"PicturePathRule\" : \"pic\", \"RecordPathRule\" : \"rec\", \"SubDevices\" : [ \"d1\", \"d2\" ] } ]\n";
const std::string kPoints =
    "{ \"AlarmRecord\" : { \"AutoSync\" : true, \"AutoSyncRange\" : 3, \"CompressBefore\" : 4294967295, \"Local\" : "
    "-1, \"LocalForEmergency\" : true, \"RealtimeCompress\" : \"rc\", \"Redundant\" : \"\", \"Remote\" : \"r\" }, "
    "\"TimingSnapShot\" : { \"AutoSync\" : false, \"AutoSyncRange\" : 0, \"CompressBefore\" : 0, \"Local\" : 1, "
    "\"LocalForEmergency\" : false, \"RealtimeCompress\" : \"\", \"Redundant\" : \"x\", \"Remote\" : \"\" } }\n";
const std::string kTanks =
    "{ \"HardDiskTank\" : [ { \"HardDiskGroup\" : [ { \"Capacity\" : 100, \"Chan\" : 1, \"HotBack\" : 0, "
    "\"RaidName\" : \"md0\", \"RemainSpace\" : 50, \"Status\" : 2, \"Tank\" : 0, \"Type\" : \"SATA\", \"UsedSatus\" "
    ": 1 } ], \"Name\" : \"tank0\" } ] }\n";
const std::string kRaidGroup =
    "{ \"RaidGroup\" : [ { \"Raid\" : { \"Capacity\" : 9, \"Member\" : [ 1, 2 ], \"Name\" : \"r0\", \"RemainSpace\" "
    ": 3, \"Status\" : [ 2, 5 ], \"Tank\" : 0, \"Type\" : 5 } } ] }\n";
const std::string kNas =
    "[ { \"Address\" : \"nas.example\", \"CharacterEncoding\" : \"GB2312\", \"CloudProtocol\" : \"Dropbox\", "
    "\"Directory\" : \"\\/share\", \"Enable\" : true, \"Name\" : \"n1\", \"Password\" : \"pw\", \"Port\" : 21, "
    "\"Protocol\" : \"NFS\", \"StreamID\" : 2, \"SubDirectory\" : \"sub\", \"TimeOut\" : 30, \"UpdateTime\" : "
    "\"2024-01-02 03:04:05.6\", \"UserName\" : \"u\" } ]\n";
const std::string kMetaData = "{ \"Address\" : \"10.0.0.2\", \"DeviceID\" : \"dev\", \"Enable\" : true, \"Password\" : "
                              "\"pw\", \"Port\" : 9000, \"UserName\" : \"u\" }\n";
const std::string kMultiBurn = "[ { \"DataCheck\" : true, \"DataCheckSpeed\" : \"fast\", \"Enable\" : false }, { "
                               "\"DataCheck\" : false, \"DataCheckSpeed\" : \"\", \"Enable\" : true } ]\n";
const std::string kBurnPlan = "[ { \"Channels\" : [ 1, 2 ], \"Devices\" : [ 7 ], \"Mode\" : \"Cycle\", \"Recordpack\" "
                              ": \"MP4\", \"SessionId\" : 3, \"Starttime\" : \"2024-05-06 07:08:09\" } ]\n";
const std::string kDirectories = "{ \"BackgroudImageDirectory\" : \"\\/bg\", \"EventVoiceDirectory\" : \"\\/voice\", "
                                 "\"WindowIconDirectory\" : \"\\/icon\" }\n";

// The caller's size fields set, as a caller of the versioned records does.
void raidSizes(unsigned char* records, size_t size)
{
    for (size_t at = 0; at + sizeof(AV_CFG_Raid) <= size; at += sizeof(AV_CFG_Raid))
        reinterpret_cast<AV_CFG_Raid*>(records + at)->nStructSize = sizeof(AV_CFG_Raid);
}

void groupSizes(unsigned char* records, size_t)
{
    auto* group = reinterpret_cast<AV_CFG_StorageGroup*>(records);
    group->nStructSize = sizeof *group;
    for (AV_CFG_StorageGroupChannel& c : group->stuChannels) c.nStructSize = sizeof c;
}

void metaDataSize(unsigned char* record, size_t)
{
    reinterpret_cast<__tagCFG_METADATA_SERVER*>(record)->dwSize = sizeof(__tagCFG_METADATA_SERVER);
}

void startTimeSizes(unsigned char* record, size_t)
{
    for (tagCFG_BURN_SESSION& s : reinterpret_cast<tagCFG_BURNPLAN_INFO*>(record)->stuSessions)
        s.stuStartTime.nStructSize = sizeof s.stuStartTime;
}

// One channel of seven days, each a masked section and an unused one.
std::string limitTable()
{
    std::string days = "[ ";
    for (int d = 0; d < 7; ++d)
        days += std::string(d ? ", " : "") + "[ \"1 08:00:00-18:30:00\", \"0 00:00:00-00:00:00\" ]";
    return "[ { \"Channels\" : [ { \"TimeSchedule\" : " + days +
           " ] } ], \"FileLength\" : 3, \"Interval\" : 1, \"Name\" : \"n\" } ]\n";
}

void limitSchedule(unsigned char* record, size_t)
{
    static tagCFG_TIME_SECTION schedule[14];
    memset(schedule, 0, sizeof schedule);
    auto* group = reinterpret_cast<tagCFG_REMOTE_STORAGELIMIT_GROUP*>(record);
    group->stuRemoteStorageLimit[0].pstuChnTime = schedule;
    group->stuRemoteStorageLimit[0].nMaxChnCount = 1;
}

TEST(StorageConfig, HandWrittenTablesPackBackByteForByte)
{
    struct Case {
        const char* name;
        std::string table;
        size_t size;
        bool envelope; // the lists stand at the top of the text
        std::function<void(unsigned char*, size_t)> prepare;
    };
    const Case cases[] = {
        {"Raid", kRaid, 2 * sizeof(AV_CFG_Raid), true, raidSizes},
        {"StorageGroup", kGroup, sizeof(AV_CFG_StorageGroup), true, groupSizes},
        {"RecordStoragePoint", kPoints, sizeof(tagCFG_RECORDTOSTORAGEPOINT_INFO), true, nullptr},
        {"HardDiskTank", kTanks, sizeof(tagCFG_DISK_TANK_LIST), false, nullptr},
        {"RaidGroup", kRaidGroup, sizeof(tagCFG_RAID_GROUP_LIST), false, nullptr},
        {"NAS", kNas, sizeof(tagCFG_NAS_INFO_NEW), true, nullptr},
        {"MetaDataServer", kMetaData, sizeof(__tagCFG_METADATA_SERVER), true, metaDataSize},
        {"RemoteStorageLimit", limitTable(), sizeof(tagCFG_REMOTE_STORAGELIMIT_GROUP), true, limitSchedule},
        {"BurnRecordFormat", "{ \"RecordPack\" : \"DAV\" }\n", sizeof(tagCFG_BURN_RECORD_FORMAT), true, nullptr},
        {"MultiBurn", kMultiBurn, 2 * sizeof(tagCFG_MULTIBURN_INFO), true, nullptr},
        {"BurnPlan", kBurnPlan, sizeof(tagCFG_BURNPLAN_INFO), true, startTimeSizes},
        {"SpecialDirectoryDefine", kDirectories, sizeof(tagCFG_SPECIAL_DIR_INFO), true, nullptr},
    };
    for (const Case& c : cases) {
        const std::string text = c.envelope ? reply(c.table) : c.table;
        for (const std::string& form : {text, codectest::pythonRewritten(text)}) {
            ASSERT_FALSE(form.empty()) << c.name;
            std::vector<unsigned char> record(c.size, 0);
            if (c.prepare) c.prepare(record.data(), c.size);
            codectest::expectPacksBack(c.name, form, c.table, record);
        }
    }
}

} // namespace
