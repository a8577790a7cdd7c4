// The synopsis requests as jq reads them, the rule read back, the query
// replies and pushes, and the size-versioned copies between record versions.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "RequestText.h"
#include "intelligent/ReqVideoSynopsis.h"

namespace st = synopsistype;
using devsdktest::parsedJson;

namespace {

std::string requestTextFor(CReqVideoSynopsis& request, int type, const void* in)
{
    request.SetRequest(type, in);
    int length = 0;
    const char* text = request.Serialize(length);
    return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

int replyInto(CReqVideoSynopsis& request, int type, void* out, const std::string& text)
{
    request.SetReply(type, out);
    return request.Deserialize(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

TEST(VideoSynopsisRequests, RuleGlobalAndModuleAsWritten)
{
    auto in = std::make_unique<tagNET_IN_RUN_VIDEOSYNOPSIS_TASK>();
    in->nTaskID = 5;
    tagNET_VIDEOSYNOPSISRULE_INFO& rule = in->stuRuleInfo;
    rule.byOutputType = 2;
    rule.emOutputSubType = 2;
    rule.nExtractFrameRate = 4;
    rule.nObjFilterNum = 20;
    rule.stuFilter[0].nMainColorNum = 1;
    rule.stuFilter[0].nRGBMainColor[0] = 17u << 24 | 34u << 16 | 51u << 8 | 68u;
    rule.stuFilter[0].stuBeginTime = {0, 0, 0, 8, 30, 5};
    tagNET_CALIBRATEAREA_INFO& area = in->stuGlobalInfo.stuCalibrateArea[0];
    in->stuGlobalInfo.nCalibrateAreaNum = 1;
    area.emType = 2;
    area.nCalibratePloygonAreaNum = 3;
    area.stuCalibratePloygonArea[2] = {7, 9};
    area.nStaffNum = 2;
    area.stuStaffs[0].emType = 7;
    area.stuStaffs[1].emType = 4;
    in->stuModuleInfo.nExcludeRegionNum = 2;
    in->stuModuleInfo.stuExcludeRegion[1].nPointNum = 1;
    CReqVideoSynopsis request;
    request.SetRequestInfo(tagReqPublicParam{9, 0x114, 0});
    const std::string text = requestTextFor(request, st::kSynoInfo, in.get());
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.method == "videoSynopsisServer.addSynoInfo" and .params.taskID == 5 and (has("object") | not))"));
    const char* const ruleChecks[] = {
        R"(.params.videoSynopsisAnalyseRule | .OutputType == ["SynopsisVideo"] and .OutputSubType == "FastSlowPlayBack" and .ExtractFrameRate == 4)",
        R"(.params.videoSynopsisAnalyseRule.ConditionFilter | length == 16)",
        R"(.params.videoSynopsisAnalyseRule.ConditionFilter[0] | .MainColor == [[17, 34, 51, 68]] and .BeginTime == "08:30:05")",
        R"(.params.videoSynopsisAnalyseRule | .Resolution == "Original" and .DetailRule == null)",
        R"(.params.videoSynopsisGlobal.Scene.CalibrateArea[0] | .Type == "Horizontal" and (.Area | length == 3) and .Area[2] == [7, 9])",
        R"(.params.videoSynopsisGlobal.Scene.CalibrateArea[0].Staff | length == 2 and .[0].Type == 7 and .[1].Type == "Cross")",
        R"(.params.videoSynopsisAnalyseModule | (has("DetectRegion") | not) and .ExcludeRegion == [null, [[0, 0]]])",
    };
    for (const char* check : ruleChecks) EXPECT_TRUE(devsdktest::jqHolds(text, check)) << check;

    rule.byOutputType = 1;
    CReqVideoSynopsis summary;
    EXPECT_TRUE(devsdktest::jqHolds(requestTextFor(summary, st::kSynoInfo, in.get()),
                                    R"(.params.videoSynopsisAnalyseRule | (has("OutputSubType") or has("ExtractFrameRate")) | not)"))
        << "a video summary carries no sub type";
    CReqVideoSynopsis none;
    EXPECT_EQ("", requestTextFor(none, st::kSynoInfo, nullptr));
    EXPECT_TRUE(devsdktest::jqHolds(requestTextFor(none, 0x1234, nullptr), R"(.params == null and (has("method") | not))"));
}

TEST(VideoSynopsisRequests, RuleReadBack)
{
    const DuzADE::Json::Value value = parsedJson(
        R"({"OutputType": ["VideoSummary", "SynopsisVideo"], "Density": 3, "EnableShowBox": true, "Resolution": "D1",
            "DetailRule": {"a": 1},
            "ConditionFilter": [{"MainColor": [[17, 34, 51, 68]], "BeginTime": "x- 23:59:60", "ObjectType": "HumanBeingWithALongName",
                                 "PartitionLowerUpperBodyColor": true, "LowerBodyColor": [[1, 2, 3, 4]]}]})");
    auto rule = std::make_unique<tagNET_VIDEOSYNOPSISRULE_INFO>();
    char detail[64] = {};
    rule->pszDetailRule = detail;
    rule->nBufferLen = sizeof detail;
    EXPECT_TRUE(CReqVideoSynopsis::DeserializeRuleInfo(value, rule.get()));
    EXPECT_EQ(3, rule->byOutputType);
    EXPECT_EQ(3, rule->byDensity);
    EXPECT_EQ(1, rule->bShowBox);
    EXPECT_EQ(1, rule->bResolution);
    EXPECT_NE(255, rule->emResolution) << "D1 is a known size";
    EXPECT_STREQ(R"({"params":{"table":{"a":1}}})", detail);
    ASSERT_EQ(1u, rule->nObjFilterNum);
    EXPECT_EQ(17u << 24 | 34u << 16 | 51u << 8 | 68u, rule->stuFilter[0].nRGBMainColor[0]);
    EXPECT_EQ(0x01020304u, rule->stuFilter[0].nLowerBodyColor[0]);
    EXPECT_EQ(23u, rule->stuFilter[0].stuBeginTime.dwHour);
    EXPECT_EQ(60u, rule->stuFilter[0].stuBeginTime.dwSecond) << "no range check";
    EXPECT_EQ(14u, strlen(rule->stuFilter[0].szObjectType));

    auto original = std::make_unique<tagNET_VIDEOSYNOPSISRULE_INFO>();
    original->bResolution = 1;
    DuzADE::Json::Value filters = parsedJson(R"({"Resolution": "Original", "ConditionFilter": []})");
    CReqVideoSynopsis::DeserializeRuleInfo(filters, original.get());
    EXPECT_EQ(0, original->bResolution);

    DuzADE::Json::Value twenty;
    for (int i = 0; i < 20; ++i) twenty["ConditionFilter"].append(DuzADE::Json::Value(::Json::objectValue));
    CReqVideoSynopsis::DeserializeRuleInfo(twenty, original.get());
    EXPECT_EQ(16u, original->nObjFilterNum) << "twenty filters read as sixteen";
}

TEST(VideoSynopsisRequests, FileListsTaskIdsAndPaths)
{
    tagNET_FILEPATH_INFO files[2]{};
    files[0].bFileType = 1;
    strcpy(files[0].stuLocalFile.szFilePath, "/mnt/a.dav");
    files[1].stuRemoteFile = {0, "10.0.0.2", 37777, "admin", "pw", 2, {}, "", 12, 3};
    tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS pre{sizeof pre, files, 2, 0, "night"};
    CReqVideoSynopsis request;
    const std::string text = requestTextFor(request, st::kPreTask, &pre);
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.fileList[0] == {"Type":"Local","LocalFilePath":"/mnt/a.dav"} and .params.Name == "night")"));
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.fileList[1] | .Device == {"ProtocolType":"Velkor2"} and .StartCluster == 12 and .DriveNo == 3)"));
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.fileList[1].RemoteFile.Device == {"Address":"10.0.0.2","Port":37777,"UserName":"admin","Password":"pw"})"));

    uint32_t ids[] = {4, 9};
    tagNET_IN_REMOVE_VIDEOSYNOPSIS remove{sizeof remove, ids, 2, 1000, 2};
    EXPECT_TRUE(devsdktest::jqHolds(requestTextFor(request, st::kRemove, &remove), R"(.params == {"taskID":[4,9],"type":"Syno"})"));
    tagNET_IN_PAUSE_VIDEOSYNOPSIS pause{sizeof pause, 1, ids, 1, 0};
    EXPECT_TRUE(devsdktest::jqHolds(requestTextFor(request, st::kPause, &pause), R"(.method == "videoSynopsisServer.pause" and .params == {"taskID":[4]})"));

    // Three ids for room for two: the add fails, the pre-task keeps two.
    uint32_t room[2] = {};
    tagNET_OUT_ADD_VIDEOSYNOPSIS added{sizeof added, room, 2};
    const std::string three = R"({"result": true, "params": {"taskID": [7, 8, 9]}})";
    EXPECT_EQ(0, replyInto(request, st::kAddReply, &added, three));
    EXPECT_EQ(2u, added.nTaskIDCount);
    tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS prepared{sizeof prepared, room, 2};
    EXPECT_EQ(1, replyInto(request, st::kPreTaskReply, &prepared, three));
    EXPECT_EQ(2u, prepared.nTaskIDCount);
    EXPECT_EQ(8u, room[1]);
    EXPECT_EQ(0, replyInto(request, st::kPauseReply, nullptr, R"({"result": false})"));
    EXPECT_EQ(0, replyInto(request, st::kPauseReply, nullptr, R"({"params": {}})"));
}

TEST(VideoSynopsisRequests, QueryRepliesAndPushes)
{
    auto tasks = std::make_unique<tagNET_VSTASK_INFO[]>(3);
    tagNET_OUT_QUERY_VIDEOSYNOPSIS out{sizeof out, 0, 0, tasks.get(), 3};
    CReqVideoSynopsis query;
    query.SetRequestInfo(tasks.get(), nullptr);
    std::string results;
    for (int i = 0; i < 7; ++i) results += std::string(i ? "," : "") + R"({"RecNo": )" + std::to_string(i + 1) + "}";
    const std::string reply = R"({"result": true, "params": {"found": 5, "totalCount": 7, "results": [)" + results + "]}}";
    ASSERT_EQ(1, replyInto(query, st::kFindTaskReply, &out, reply));
    EXPECT_EQ(5u, out.nFoundCount);
    EXPECT_EQ(3u, tasks[2].nTaskID);
    tasks[0] = {};
    ASSERT_EQ(1, replyInto(query, st::kFindTaskReply, &out,
                           R"({"result": true, "params": {"results": [{"VideoSourceFilePath": {"Type": "Remote",)"
                           R"("RemoteFile": {"Device": {"ProtocolType": "Velkor3", "Address": "h"}}}, "CreateTime": 0}]}})"));
    EXPECT_EQ(0, tasks[0].stuVideoSourceFilePath.bFileType);
    EXPECT_EQ(3, tasks[0].stuVideoSourceFilePath.stuRemoteFile.byProtocolType);
    EXPECT_EQ(0, replyInto(query, st::kFindTaskReply, &out, R"({"result": false})"));

    auto objects = std::make_unique<tagNET_VSOBJECT_INFO[]>(5);
    tagNET_OUT_QUERY_VIDEOSYNOPSIS objectOut{sizeof objectOut, 0, 0, objects.get(), 5};
    CReqVideoSynopsis objectQuery;
    objectQuery.SetRequestInfo(nullptr, objects.get());
    ASSERT_EQ(1, replyInto(objectQuery, st::kFindObjectReply, &objectOut,
                           R"({"result": true, "params": {"found": 2, "results": [{"taskID": 1}, {"taskID": 2}, {"taskID": 3}]}})"));
    EXPECT_EQ(2u, objects[1].nTaskID);
    EXPECT_EQ(0u, objects[2].nTaskID) << "found 2 fills two";

    CReqVideoSynopsis state;
    std::string sources = "{}, null, {\"taskID\": 3}";
    ASSERT_EQ(1, replyInto(state, st::kState, nullptr, R"({"method": "x", "params": {"synopsisSource": [)" + sources + "]}}"));
    EXPECT_EQ(1, state.GetRespondTpye());
    EXPECT_EQ(2, state.GetStateCount());
    EXPECT_EQ(3u, state.GetStates()[2].nTaskID);
    std::string seventy;
    for (int i = 0; i < 70; ++i) seventy += std::string(i ? "," : "") + "{}";
    CReqVideoSynopsis many;
    ASSERT_EQ(1, replyInto(many, st::kState, nullptr, R"({"params": {"synopsisSource": [)" + seventy + "]}}"));
    EXPECT_EQ(64, many.GetStateCount()) << "seventy sources keep 64";
    ASSERT_EQ(1, replyInto(many, st::kState, nullptr, R"({"result": true})"));
    EXPECT_EQ(0, many.GetRespondTpye());

    tagNET_BUCKET_NAME_INFO names[4]{};
    tagNET_OUT_FIND_BUCKET_NAME buckets{sizeof buckets, 0, 0, names, 4};
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += std::string(i ? "," : "") + "\"b" + std::to_string(i) + "\"";
    EXPECT_TRUE(deserialize(parsedJson(R"({"total": 10, "bucketName": [)" + ten + "]}"), buckets));
    EXPECT_EQ(4, buckets.nRetNum);
    EXPECT_EQ(10u, buckets.nTotal);
    EXPECT_STREQ("b3", names[3].szBucketName);
}

TEST(VideoSynopsisRequests, CopiesBetweenOlderAndNewerRecords)
{
    tagNET_OUT_QUERY_VIDEOSYNOPSIS caller{16, 7, 5, reinterpret_cast<void*>(0x1234), 9};
    tagNET_OUT_QUERY_VIDEOSYNOPSIS local{};
    local.dwSize = sizeof local;
    CReqVideoSynopsis::InterfaceParamConvert(&caller, &local);
    EXPECT_EQ(7u, local.nTotalCount);
    EXPECT_EQ(5u, local.nFoundCount);
    EXPECT_EQ(nullptr, local.pResult) << "a 16-byte record stops before the pointer";
    EXPECT_EQ(0, local.nMaxCount);

    // A newer caller record: everything the SDK knows of is copied.
    struct Newer {
        tagNET_IN_PAUSE_VIDEOSYNOPSIS known;
        int later;
    } newer{{sizeof(Newer), 1, nullptr, 3, 500}, 77};
    tagNET_IN_PAUSE_VIDEOSYNOPSIS pause{};
    pause.dwSize = sizeof pause;
    CReqVideoSynopsis::InterfaceParamConvert(&newer.known, &pause);
    EXPECT_EQ(500, pause.nWaitTime);
    EXPECT_EQ(3u, pause.nTaskIDCount);

    // A nested rule with its own (older) size: only what it covers.
    auto from = std::make_unique<tagNET_IN_ADD_VIDEOSYNOPSIS>();
    auto to = std::make_unique<tagNET_IN_ADD_VIDEOSYNOPSIS>();
    from->dwSize = to->dwSize = sizeof *from;
    from->stuRuleInfo.dwSize = 8;
    from->stuRuleInfo.byOutputType = 2;
    from->stuRuleInfo.nSpeed = 9;
    from->stuModuleInfo.dwSize = sizeof from->stuModuleInfo;
    from->stuGlobalInfo.dwSize = sizeof from->stuGlobalInfo;
    to->stuRuleInfo.dwSize = sizeof to->stuRuleInfo;
    to->stuModuleInfo.dwSize = sizeof to->stuModuleInfo;
    to->stuGlobalInfo.dwSize = sizeof to->stuGlobalInfo;
    CReqVideoSynopsis::InterfaceParamConvert(from.get(), to.get());
    EXPECT_EQ(2, to->stuRuleInfo.byOutputType);
    EXPECT_EQ(0, to->stuRuleInfo.nSpeed);
    EXPECT_EQ(8u, from->stuRuleInfo.dwSize) << "sizes are never copied";
    EXPECT_EQ(sizeof to->stuRuleInfo, to->stuRuleInfo.dwSize);
    tagNET_IN_PAUSE_VIDEOSYNOPSIS zero{};
    CReqVideoSynopsis::InterfaceParamConvert(&newer.known, &zero);
    EXPECT_EQ(0, zero.nWaitTime) << "a zero size takes nothing";
}
