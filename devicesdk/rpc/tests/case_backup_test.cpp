// Case backup serializers: what "start" writes, what "getInfo" and the state
// pushes read, and that reading back what was written gives the same record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rpc/CaseBackupSerializers.h"

namespace {

DuzADE::Json::Value parse(const std::string& text)
{
    DuzADE::Json::Value value;
    EXPECT_TRUE(DuzADE::Json::ReadText(text.data(), text.size(), value)) << text;
    return value;
}

tagNET_IN_START_CASE_BACK_UP sample()
{
    tagNET_IN_START_CASE_BACK_UP in;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.nChannelNum = 3;
    in.nChannels[0] = 1;
    in.nChannels[1] = 5;
    in.nChannels[2] = 31;
    in.stuStartTime = {2026, 12, 1, 8, 0, 0};
    in.stuEndTime = {2026, 12, 1, 9, 30, 15};
    in.nFileTypeNum = 3;
    in.emFileType[0] = 1;
    in.emFileType[1] = 2;
    in.emFileType[2] = 3;
    strcpy(in.szCaseNo, "2026-0042");
    in.nInquestNum = 2;
    strcpy(in.stuInquestInfo[0].szTitle, "first");
    strcpy(in.stuInquestInfo[0].szText, "statement one");
    strcpy(in.stuInquestInfo[1].szTitle, "second");
    in.emBackupMode = 2;
    in.nDeviceNameNum = 2;
    strcpy(in.szDeviceName[0], "/dev/sr0");
    strcpy(in.szDeviceName[1], "/dev/sr1");
    in.emPack = 3;
    in.bExtraFile = 1;
    return in;
}

} // namespace

TEST(CaseBackup, StartWritesWhatGetInfoReadsBack)
{
    const tagNET_IN_START_CASE_BACK_UP in = sample();
    DuzADE::Json::Value params;
    ASSERT_TRUE(serialize(in, params));
    EXPECT_EQ(parse(R"({"Condition":{"Channels":[1,5,31],"StartTime":"2026-12-01 08:00:00",
        "EndTime":"2026-12-01 09:30:15","FileType":["kav","jpg","txt"],"CaseNo":"2026-0042",
        "InquestInfo":[{"Title":"first","Text":"statement one"},{"Title":"second","Text":""}]},
        "Mode":{"BackupMode":"Cycle","DeviceName":["/dev/sr0","/dev/sr1"],"Pack":"PS","ExtraFile":true,
        "DataCheck":false}})"),
              params);

    tagNET_OUT_GET_CASE_BACK_UP_INFO back;
    memset(&back, 0, sizeof back);
    back.dwSize = sizeof back;
    ASSERT_TRUE(deserialize(params, back));
    EXPECT_EQ(0, memcmp(&in, &back, sizeof in));
}

TEST(CaseBackup, OutOfTableValuesAndBounds)
{
    tagNET_IN_START_CASE_BACK_UP in = sample();
    in.emFileType[0] = 0;
    in.emFileType[1] = 4;
    in.emBackupMode = 3;
    in.emPack = 0;
    in.nChannelNum = 99;
    in.nInquestNum = 0;
    DuzADE::Json::Value params;
    ASSERT_TRUE(serialize(in, params));
    EXPECT_EQ("", params["Condition"]["FileType"][0u].asString());
    EXPECT_EQ("", params["Condition"]["FileType"][1u].asString());
    EXPECT_EQ("", params["Mode"]["BackupMode"].asString());
    EXPECT_EQ("", params["Mode"]["Pack"].asString());
    EXPECT_EQ(32u, params["Condition"]["Channels"].size());
    EXPECT_FALSE(params["Condition"].isMember("InquestInfo"));

    std::string channels;
    for (int i = 0; i < 40; ++i) channels += (i ? "," : "") + std::to_string(i);
    const std::string longText(300, 'x');
    tagNET_OUT_GET_CASE_BACK_UP_INFO info;
    memset(&info, 0, sizeof info);
    ASSERT_TRUE(deserialize(parse("{\"Condition\":{\"Channels\":[" + channels + "],\"CaseNo\":\"" + longText +
                                  "\",\"InquestInfo\":[{\"Title\":\"" + longText + "\",\"Text\":\"" + longText +
                                  "\"}]},\"Mode\":{\"Pack\":\"qxav\",\"BackupMode\":\"Sync\"}}"),
                            info));
    EXPECT_EQ(32, info.nChannelNum);
    EXPECT_EQ(31, info.nChannels[31]);
    EXPECT_EQ(255u, strlen(info.szCaseNo));
    EXPECT_EQ(127u, strlen(info.stuInquestInfo[0].szTitle));
    EXPECT_EQ(127u, strlen(info.stuInquestInfo[0].szText));
    EXPECT_EQ(0, info.emPack) << "names compare case-sensitively";
    EXPECT_EQ(1, info.emBackupMode);
    EXPECT_EQ(0, info.nFileTypeNum) << "a missing array reads as empty";

    tagNET_OUT_START_CASE_BACK_UP started{sizeof started, 9};
    ASSERT_TRUE(deserialize(parse(R"({"ErrorCode":"BackupFileOverLimit"})"), started));
    EXPECT_EQ(7, started.emErrorCode);
    ASSERT_TRUE(deserialize(parse(R"({"ErrorCode":"normal"})"), started));
    EXPECT_EQ(0, started.emErrorCode);
}

TEST(CaseBackup, StatePushWithWideLengthsAndAtMostEightDevices)
{
    std::string devices;
    for (int i = 0; i < 10; ++i)
        devices += std::string(i ? "," : "") + "{\"Device\":{\"DeviceId\":" + std::to_string(i + 1) +
                   ",\"DeviceName\":\"sr" + std::to_string(i) + "\",\"TotalSpace\":4700,\"RemainSpace\":12,"
                   "\"State\":\"Backuping\",\"ErrorCode\":\"SpaceFull\"}}";
    tagNET_OUT_CASE_BACK_UP_STATE state;
    memset(&state, 0, sizeof state);
    ASSERT_TRUE(deserialize(
        parse("{\"BackupRetState\":{\"State\":\"UploadFileStart\",\"ErrorCode\":\"WriteError\"},"
              "\"BackupFileInfo\":{\"FileCount\":4,\"CurFileNum\":2,\"FileTotalLengthH\":1,\"FileTotalLengthL\":5,"
              "\"CurBackupTotalLengthH\":4294967295,\"CurBackupTotalLengthL\":4294967295,"
              "\"CurBackupFileLengthL\":7},\"DeviceInfo\":[" + devices + "]}"),
        state));
    EXPECT_EQ(8, state.emState);
    EXPECT_EQ(5, state.emErrorCode);
    EXPECT_EQ(4u, state.nFileCount);
    EXPECT_EQ(2u, state.nCurFileNum);
    EXPECT_EQ((uint64_t(1) << 32) + 5, state.nFileTotalLength);
    EXPECT_EQ(UINT64_MAX, state.nCurBackupTotalLength);
    EXPECT_EQ(0u, state.nCurBackupFileTotalLength);
    EXPECT_EQ(7u, state.nCurBackupFileLength);
    EXPECT_EQ(8, state.nDeviceNum);
    EXPECT_EQ(8, state.stuDevice[7].nDeviceId);
    EXPECT_STREQ("sr7", state.stuDevice[7].szDeviceName);
    EXPECT_EQ(4, state.stuDevice[0].emState);
    EXPECT_EQ(2, state.stuDevice[0].emErrorCode);

    tagNET_OUT_CASE_BACK_UP_STATE empty;
    memset(&empty, 0, sizeof empty);
    ASSERT_TRUE(deserialize(parse("{}"), empty));
    EXPECT_EQ(0, empty.nDeviceNum);
}
