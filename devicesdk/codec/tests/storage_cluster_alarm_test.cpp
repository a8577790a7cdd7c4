// The storage cluster's thirteen alarms: one codec under thirteen names.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/StorageClusterAlarm.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

const char* const kNames[] = {"MCSGeneralCapacityLow", "MCSDataNodeOffline", "MCSDiskOffline", "MCSDiskSlow",
                              "MCSDiskBroken", "MCSDiskUnknowError", "MCSMetadataServerAbnormal",
                              "MCSCatalogServerAbnormal", "MCSGeneralCapacityResume", "MCSDataNodeOnline",
                              "MCSDiskOnline", "MCSMetadataSlaveOnline", "MCSCatalogServerOnline"};

const std::string kClusterTable = "{ \"Enable\" : true, \"EventHandler\" : { \"AlarmOutChannels\" : [ 2 ], "
                           "\"AlarmOutEnable\" : true, \"RecordEnable\" : false, \"TimeSection\" : " + codectest::zeroSectionRows() + " } }\n";

TEST(StorageClusterAlarmCodec, EveryNameRoundTrips)
{
    std::vector<CFG_MCS_ALARM_INFO> records(2);
    const unsigned one = sizeof(CFG_MCS_ALARM_INFO);
    for (const char* name : kNames) {
        std::memset(static_cast<void*>(records.data()), 0x5a, 2 * one);
        unsigned retLen = 0;
        ASSERT_EQ(parse(name, reply(kClusterTable), records.data(), 2 * one, &retLen), 1) << name;
        EXPECT_EQ(retLen, one);
        EXPECT_EQ(records[1].bEnable, 0x5a5a5a5a) << "only the first record is cleared";
        EXPECT_EQ(pack(name, records.data(), one, 1 << 20), kClusterTable) << name;
    }
    EXPECT_TRUE(codectest::jqAccepts(kClusterTable));
    EXPECT_EQ(parse(kNames[0], reply(codectest::pythonRewritten(kClusterTable)), records.data(), one), 1);
    EXPECT_EQ(pack(kNames[0], records.data(), one, 1 << 20), kClusterTable);
}

TEST(StorageClusterAlarmCodec, RefusalsAndTheBufferOfTheTextsLength)
{
    std::vector<CFG_MCS_ALARM_INFO> record(1);
    const unsigned one = sizeof(CFG_MCS_ALARM_INFO);
    for (const std::string& refused : {std::string("{\"params\":{\"table\":{\"Enable\":true}}}"),
                                       reply("{\"Enable\":true}", "false"), reply("null")}) {
        std::memset(static_cast<void*>(record.data()), 0x5a, one);
        EXPECT_EQ(parse(kNames[3], refused, record.data(), one), 0) << refused;
        EXPECT_EQ(record[0].bEnable, 0) << refused;
    }
    ASSERT_EQ(parse(kNames[3], reply("{}"), record.data(), one), 1);
    EXPECT_EQ(record[0].bEnable, 0);

    ASSERT_EQ(parse(kNames[3], reply(kClusterTable), record.data(), one), 1);
    std::vector<char> out(kClusterTable.size(), 'x');
    ASSERT_EQ(CLIENT_PacketData(kNames[3], record.data(), one, out.data(), kClusterTable.size()), 1);
    EXPECT_EQ(std::string(out.data()), kClusterTable.substr(0, kClusterTable.size() - 1));
    EXPECT_EQ(CLIENT_PacketData(kNames[3], record.data(), one, out.data(), kClusterTable.size() - 1), 0);
    EXPECT_EQ(CLIENT_PacketData(kNames[3], record.data(), one - 1, out.data(), kClusterTable.size() + 1), 0);
}

} // namespace
