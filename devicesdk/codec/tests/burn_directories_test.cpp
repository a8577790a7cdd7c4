// Burning configurations and the special directories with the file-manager
// and log capability replies: size rules, words without case, reply rules.
#include <cstring>
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "codec/BurnConfig.h"
#include "codec/StorageDirectories.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

TEST(BurnConfig, RecordFormatAndMultiBurn)
{
    tagCFG_BURN_RECORD_FORMAT format;
    strcpy(format.szRecordPack, "kept");
    unsigned retLen = 0;
    EXPECT_FALSE(parse("BurnRecordFormat", reply(R"({"RecordPack":"PS"})"), &format, sizeof format + 1));
    ASSERT_TRUE(parse("BurnRecordFormat", reply(R"({"RecordPack":5})"), &format, sizeof format, &retLen));
    EXPECT_STREQ(format.szRecordPack, "kept");
    EXPECT_EQ(retLen, sizeof format);
    ASSERT_TRUE(parse("BurnRecordFormat", reply("{\"RecordPack\":\"" + std::string(300, 'p') + "\"}"), &format,
                      sizeof format));
    EXPECT_EQ(strlen(format.szRecordPack), 259u);

    tagCFG_MULTIBURN_INFO entries[2] = {};
    entries[0].bEnable = 7;
    ASSERT_TRUE(parse("MultiBurn", reply(codectest::arrayOf(R"({"Enable":1,"DataCheck":true})", 5)), entries,
                      sizeof entries, &retLen));
    EXPECT_EQ(retLen, sizeof entries);
    EXPECT_EQ(entries[0].bEnable, 7); // a number is not a boolean here
    EXPECT_EQ(entries[1].bDataCheck, 1);
    ASSERT_TRUE(parse("MultiBurn", reply(R"([{}])"), entries, sizeof entries, &retLen));
    EXPECT_EQ(retLen, sizeof entries[0]);
}

TEST(BurnConfig, ManagerCapsResultRule)
{
    tagCFG_CAP_BURN_MANAGER caps{0, 9};
    EXPECT_TRUE(parse("BurnManager.getCaps", R"({"params":{"caps":{"SupportMultiBurn":true}}})", &caps, sizeof caps));
    EXPECT_EQ(caps.bSupportMultiBurn, 1);
    EXPECT_EQ(caps.nMultiBurnGroups, 9);
    EXPECT_FALSE(parse("BurnManager.getCaps", R"({"result":false,"params":{"caps":{"MultiBurnGroups":2}}})", &caps,
                       sizeof caps));
    EXPECT_EQ(caps.nMultiBurnGroups, 9);
}

TEST(BurnConfig, PlanSessionsWordsAndStartTimes)
{
    auto plan = std::make_unique<tagCFG_BURNPLAN_INFO>();
    const std::string session = R"({"SessionId":1,"Devices":)" + codectest::arrayOf("4", 40) +
                                R"(,"Recordpack":"mp4","Mode":"cycle","Starttime":"2024-05-06 07:08:09"})";
    ASSERT_TRUE(parse("BurnPlan", reply(codectest::arrayOf(session, 40)), plan.get(), sizeof *plan));
    EXPECT_EQ(plan->nSessionNum, 32);
    EXPECT_EQ(plan->stuSessions[31].nDevicesNum, 32);
    EXPECT_EQ(plan->stuSessions[0].emRecordPack, EM_CFG_BURN_PACK_MP4);
    EXPECT_EQ(plan->stuSessions[0].emMode, EM_CFG_BURN_MODE_CYCLE);
    EXPECT_EQ(plan->stuSessions[0].stuStartTime.dwYear, 0u); // its size field was not set

    plan->nSessionNum = 1;
    plan->stuSessions[0].nDevicesNum = -3;
    plan->stuSessions[0].nChannelsNum = 1000;
    plan->stuSessions[0].emRecordPack = 7;
    plan->stuSessions[0].emMode = 0;
    const DuzADE::Json::Value packed = codectest::jsonOf(pack("BurnPlan", plan.get(), sizeof *plan));
    EXPECT_EQ(packed[0u]["Recordpack"].asString(), "UNKNOWN");
    EXPECT_EQ(packed[0u]["Mode"].asString(), "Unknown");
    EXPECT_TRUE(packed[0u].isMember("Starttime"));
    EXPECT_TRUE(packed[0u]["Starttime"].isNull());
    EXPECT_FALSE(packed[0u].isMember("Devices"));
    EXPECT_EQ(packed[0u]["Channels"].size(), 32u);
    plan->nSessionNum = 0;
    EXPECT_EQ(pack("BurnPlan", plan.get(), sizeof *plan), "null\n");
    plan->nSessionNum = 99;
    EXPECT_EQ(codectest::jsonOf(pack("BurnPlan", plan.get(), sizeof *plan)).size(), 32u);
    EXPECT_EQ(pack("BurnPlan", plan.get(), sizeof *plan - 4), "<failed>");
}

TEST(StorageDirectories, DirectoriesAndCapabilityReplies)
{
    tagCFG_SPECIAL_DIR_INFO dirs;
    memset(&dirs, 0x5A, sizeof dirs);
    EXPECT_FALSE(parse("SpecialDirectoryDefine", R"({"params":{"table":{"WindowIconDirectory":"w"}}})", &dirs,
                       sizeof dirs));
    EXPECT_EQ(dirs.szWindowIconDirectory[0], 0); // cleared before the reply is read
    ASSERT_TRUE(parse("SpecialDirectoryDefine",
                      reply("{\"BackgroundImageDirectory\":\"b\",\"EventVoiceDirectory\":\"" + std::string(300, 'v') +
                            "\"}"),
                      &dirs, sizeof dirs));
    EXPECT_STREQ(dirs.szBackgroudImageDirectory, "");
    EXPECT_EQ(strlen(dirs.szEventVoiceDirectory), 259u);

    tagCFG_CAP_FILEMANAGER files{3};
    EXPECT_FALSE(parse("FileManager.getCaps", R"({"result":true,"params":{"caps":{}}})", &files, sizeof files));
    ASSERT_TRUE(parse("FileManager.getCaps", R"({"result":true,"params":{"caps":{"MaxUploadFileSize":64}}})", &files,
                      sizeof files));
    EXPECT_EQ(files.nMaxUploadFileSize, 64);

    tagCFG_CAP_LOG log{1, 2, 3, 4, 5};
    ASSERT_TRUE(parse("log.getCaps", R"({"result":true,"params":{"caps":{"MaxPageSize":100}}})", &log, sizeof log));
    EXPECT_EQ(log.nMaxPageSize, 100);
    EXPECT_EQ(log.nMaxSize, 1);
    EXPECT_EQ(log.bSupportTimeFilter, 5);
    EXPECT_FALSE(parse("log.getCaps", R"({"result":false,"params":{"caps":{"MaxSize":9}}})", &log, sizeof log));
    EXPECT_FALSE(parse("log.getCaps", R"({"params":{"caps":{"MaxSize":9}}})", &log, sizeof log));
    EXPECT_EQ(log.nMaxSize, 1);
}

} // namespace
