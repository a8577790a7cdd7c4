// RAID arrays, storage groups and record storage points: name order, record
// counts and strides of the versioned arrays, and the storage-point type and
// number rules.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/StorageArrays.h"
#include "codec/StoragePoints.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

std::vector<AV_CFG_Raid> raids(size_t count)
{
    std::vector<AV_CFG_Raid> records(count);
    memset(records.data(), 0x5A, count * sizeof(AV_CFG_Raid));
    for (AV_CFG_Raid& r : records) r.nStructSize = sizeof r;
    return records;
}

TEST(StorageArrays, RaidNamesCountsAndRefusals)
{
    const unsigned record = sizeof(AV_CFG_Raid);
    auto three = raids(3);
    unsigned retLen = 0;
    std::string five = "{";
    for (char c = 'e'; c >= 'a'; --c) five += std::string("\"") + c + "\":{\"Members\":[\"x\"]}" + (c > 'a' ? "," : "}");
    ASSERT_TRUE(parse("Raid", reply(five), three.data(), 3 * record, &retLen));
    EXPECT_EQ(retLen, 3 * record);
    EXPECT_STREQ(three[0].szName, "a");
    EXPECT_STREQ(three[2].szName, "c");
    EXPECT_EQ(three[0].nLevel, 0);
    EXPECT_EQ(three[0].nMemberNum, 1);

    auto one = raids(1);
    ASSERT_TRUE(parse("Raid", reply(R"({"r":{"Level":2}})"), one.data(), record));
    EXPECT_EQ(one[0].nMemberNum, 0);
    // More than 32 members: the count says what was stored.
    const std::string many = codectest::arrayOf("\"m\"", 40);
    ASSERT_TRUE(parse("Raid", reply("{\"r\":{\"Members\":" + many + "}}"), one.data(), record));
    EXPECT_EQ(one[0].nMemberNum, 32);
    one[0].nMemberNum = 500;
    EXPECT_EQ(codectest::jsonOf(pack("Raid", one.data(), record))["r"]["Members"].size(), 32u);

    const auto before = raids(1);
    EXPECT_FALSE(parse("Raid", reply(five, "false"), one.data(), record));
    EXPECT_FALSE(parse("Raid", R"({"params":{"table":{"r":{}}}})", one.data(), record));
    ASSERT_TRUE(parse("Raid", R"({"result":true})", one.data(), record, &retLen));
    EXPECT_EQ(retLen, 0u);
    one[0].nStructSize = 0; // checked before the text is read
    EXPECT_FALSE(parse("Raid", reply(five), one.data(), record));
    one[0].nStructSize = record + 1;
    EXPECT_FALSE(parse("Raid", reply(five), one.data(), record));
}

TEST(StorageArrays, RaidOlderAndNewerStrides)
{
    // An older caller's record ends after the level; a newer one carries 16
    // bytes of its own after ours.
    const unsigned older = offsetof(AV_CFG_Raid, nMemberNum);
    const unsigned newer = sizeof(AV_CFG_Raid) + 16;
    for (unsigned stride : {older, newer}) {
        std::vector<unsigned char> buffer(2 * stride, 0x5A);
        for (int i = 0; i < 2; ++i) memcpy(&buffer[i * stride], &stride, sizeof stride);
        unsigned retLen = 0;
        ASSERT_TRUE(parse("Raid", reply(R"({"a":{"Level":1,"Members":["x"]},"b":{"Level":6}})"), buffer.data(),
                          2 * stride, &retLen));
        EXPECT_EQ(retLen, 2 * stride);
        const AV_CFG_Raid* second = reinterpret_cast<const AV_CFG_Raid*>(&buffer[stride]);
        EXPECT_STREQ(second->szName, "b");
        EXPECT_EQ(second->nLevel, 6);
        if (stride == newer) {
            EXPECT_EQ(buffer[2 * stride - 1], 0x5A); // the caller's own bytes stay
        }
        EXPECT_EQ(pack("Raid", buffer.data(), 2 * stride),
                  stride == older ? "{ \"a\" : { \"Level\" : 1 }, \"b\" : { \"Level\" : 6 } }\n"
                                  : "{ \"a\" : { \"Level\" : 1, \"Members\" : [ \"x\" ] }, \"b\" : { \"Level\" : 6 } }\n");
    }
}

TEST(StorageArrays, StorageGroupFlagsChannelsAndStrides)
{
    auto group = std::make_unique<AV_CFG_StorageGroup>();
    group->nStructSize = sizeof *group;
    for (AV_CFG_StorageGroupChannel& c : group->stuChannels) c.nStructSize = sizeof c;
    const std::string channels = codectest::arrayOf(R"({"MaxPictures":1})", 1500);
    ASSERT_TRUE(parse("StorageGroup", reply("[{\"Channels\":" + channels + "}]"), group.get(), sizeof *group));
    EXPECT_EQ(group->nChannelCount, 1024);
    EXPECT_EQ(group->stuChannels[1023].nMaxPictures, 1);

    group->bOverWrite = 2;
    group->nChannelCount = 0;
    group->nSubDevice = -1;
    EXPECT_EQ(pack("StorageGroup", group.get(), sizeof *group),
              "[ { \"CustomName\" : \"\", \"FileHoldTime\" : 0, \"Memo\" : \"\", \"Name\" : \"\", \"OverWrite\" : false, "
              "\"PicturePathRule\" : \"\", \"RecordPathRule\" : \"\", \"SubDevices\" : null } ]\n");
    group->nChannelCount = 5000;
    group->nSubDevice = 99;
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("StorageGroup", group.get(), sizeof *group));
    EXPECT_EQ(packed[0u]["Channels"].size(), 1024u);
    EXPECT_EQ(packed[0u]["SubDevices"].size(), 16u);

    // An older caller whose record ends before the channels gets the texts only.
    const unsigned older = offsetof(AV_CFG_StorageGroup, stuChannels);
    std::vector<unsigned char> buffer(older, 0);
    memcpy(buffer.data(), &older, sizeof older);
    ASSERT_TRUE(parse("StorageGroup", reply(R"([{"Name":"g","OverWrite":true,"Channels":[{}]}])"), buffer.data(), older));
    EXPECT_STREQ(reinterpret_cast<const AV_CFG_StorageGroup*>(buffer.data())->szName, "g");
    EXPECT_EQ(codectest::jsonOf(pack("StorageGroup", buffer.data(), older))[0u]["OverWrite"].asBool(), true);
    ASSERT_TRUE(parse("StorageGroup", reply(R"({"Name":"g"})"), buffer.data(), older));
}

TEST(StoragePoints, TypesNumbersAndTheVersionedCopy)
{
    auto info = std::make_unique<tagCFG_RECORDTOSTORAGEPOINT_INFO>();
    unsigned retLen = 0;
    const std::string table = R"({"EventRecord":{"Local":300},"AlarmRecord":{"LocalForEmergency":7,"CompressBefore":-1},)"
                              R"("TimingSnapShot":{"AutoSync":true},"alarmrecord":{}})";
    ASSERT_TRUE(parse("RecordStoragePoint", reply(table, "false"), info.get(), sizeof *info, &retLen));
    EXPECT_EQ(retLen, sizeof *info);
    ASSERT_EQ(info->nStoragePointNum, 4);
    const int types[] = {3, 5, 6, 0}; // names in byte order; case matters
    for (int k = 0; k < 4; ++k) EXPECT_EQ(info->stuStoragePoints[k].emStoragePointType, types[k]) << k;
    EXPECT_EQ(info->stuStoragePoints[1].nLocal, 44); // the low 8 bits of 300
    EXPECT_EQ(info->stuStoragePoints[0].bLocalEmergency, 7);
    EXPECT_EQ(info->stuStoragePoints[0].nCompressBefore, 0xFFFFFFFFu);
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("RecordStoragePoint", info.get(), sizeof *info));
    EXPECT_TRUE(packed["AlarmRecord"]["LocalForEmergency"].asBool());
    EXPECT_EQ(packed["AlarmRecord"]["CompressBefore"].asUInt(), 4294967295u);
    EXPECT_TRUE(packed["TimingSnapShot"]["AutoSync"].asBool());

    // A null entry after the first copies only its size into the caller's.
    memset(info.get(), 0x5A, sizeof *info);
    ASSERT_TRUE(parse("RecordStoragePoint", reply(R"({"AlarmRecord":{},"CardRecord":null})"), info.get(), sizeof *info));
    EXPECT_EQ(info->stuStoragePoints[1].dwSize, sizeof(tagCFG_STORAGE_POINT_ENTRY));
    EXPECT_EQ(info->stuStoragePoints[1].bAutoSync, 0x5A5A5A5A);
    EXPECT_FALSE(parse("RecordStoragePoint", "{", info.get(), sizeof *info));
    EXPECT_EQ(info->nStoragePointNum, 0);

    info->nStoragePointNum = 0;
    EXPECT_EQ(pack("RecordStoragePoint", info.get(), sizeof *info), "null\n");
    // Counts and strides past the record read nothing outside it.
    info->nStoragePointNum = 1000;
    info->stuStoragePoints[0].dwSize = 100000;
    info->stuStoragePoints[0].emStoragePointType = EM_STORAGE_CARDSNAPSHOT;
    EXPECT_NE(pack("RecordStoragePoint", info.get(), sizeof *info), "<failed>");
    std::string name = "unchanged";
    EXPECT_FALSE(ConvertStorageType2Str(static_cast<EM_STORAGEPOINT_TYPE>(-1), name));
    EXPECT_EQ(name, "unchanged");
}

} // namespace
