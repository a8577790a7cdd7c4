// Recorded files opened as the stand-in device's "fileStream" objects:
// frame information in batches with motion grids, tags set, cleared, read
// and filtered, and motion matching; the requests checked with jq.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FakeDeviceRecords.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "manager/Manager.h"
#include "media/record/FileOPerate.h"
#include "media/record/FileStream.h"

namespace {

using devsdktest::jqTrue;

struct Streams {
    explicit Streams(const std::vector<std::string>& offered)
    {
        device = mgrtest::loginOverFake(g_Manager, fake);
        script.offer(offered);
        script.answerJson("fileStream.factory.create", R"({"result":88})");
        script.answerJson("fileStream.destroy", R"({"result":true})");
        script.answerJson("fileStream.setTags", R"({"result":true})");
        script.answerJson("fileStream.clearTags", R"({"result":true})");
        script.answerJson("fileStream.getTags", R"({"result":true,"params":{"tags":[
            {"Time":"2026-12-17 08:00:01","Millisecond":250,"Sequence":3,"Context":"door","Type":"ALARM",
             "StartTime":"2026-12-17 08:00:00","EndTime":"2026-12-17 08:00:05","UserName":"admin","ChannelName":"gate"},
            {"Time":"2026-12-17 08:00:02","Type":"motion"},
            {"Time":"2026-12-17 08:00:03"}]}})");
        script.answerJson("fileStream.filterTags", R"({"result":true,"params":{"tags":[{"Context":"door"}]}})");
        script.answerJson("fileStream.getFrameInfo", R"({"result":true,"params":{"infos":[
            {"Channel":2,"StartTime":"2026-12-17 08:00:00","EndTime":"2026-12-17 08:00:01","StreamType":"extra2"},
            {"Channel":2,"StreamType":"Sub","MotionFrame":{"Pts":"2026-12-17 08:00:01",
             "MotionResult":[2147483649,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4]}},
            {"Channel":3}]}})");
        std::string sections;
        for (int i = 0; i < 200; ++i)
            sections += std::string(i ? "," : "") + R"({"StartTime":"2026-12-17 08:00:00","EndTime":"2026-12-17 08:00:09"})";
        script.answerJson("fileStream.motionMatch", R"({"result":true,"params":{"timeSections":[)" + sections + "]}}");
        script.start();
    }
    ~Streams() { g_Manager.Uninit(); }
    long login() const { return reinterpret_cast<long>(device); }
    std::vector<std::string> sent(const std::string& method) const
    {
        std::vector<std::string> found;
        for (const std::string& json : script.jsonRequests())
            if (json.find("\"" + method + "\"") != std::string::npos) found.push_back(json);
        return found;
    }

    devsdktest::FakeDevice fake;
    afk_device_s* device = nullptr;
    devsdktest::ScriptedDevice script{fake};
    CFileOPerate files{&g_Manager};
};

const std::vector<std::string> kAllStreamMethods = {"fileStream.factory.create", "fileStream.destroy", "fileStream.getFrameInfo",
                                                    "fileStream.setTags", "fileStream.clearTags", "fileStream.getTags",
                                                    "fileStream.filterTags", "fileStream.motionMatch"};

NET_RECORDFILE_INFO recordFile()
{
    NET_RECORDFILE_INFO file{};
    file.ch = 2;
    strcpy(file.filename, "/mnt/sd/2026-12-17/001/08.00.00-08.01.00.dav");
    file.starttime = NET_TIME{2026, 12, 17, 8, 0, 0};
    file.endtime = NET_TIME{2026, 12, 17, 8, 1, 0};
    file.driveno = 1;
    file.startcluster = 77;
    file.nRecordFileType = 4; // no name of its own
    file.bHint = 2;
    file.bRecType = 7;
    return file;
}

} // namespace

TEST(FileStream, FramesTagsAndCloseOnTheStreamObject)
{
    Streams s(kAllStreamMethods);
    ASSERT_NE(nullptr, s.device);
    __NET_IN_FIND_FRAMEINFO_PRAM in{};
    in.dwSize = sizeof in;
    in.stuCondition = recordFile();
    in.dwFrameTypeMask = 1;
    __NET_OUT_FIND_FRAMEINFO_PRAM out{sizeof out, 0};
    ASSERT_EQ(0, s.files.FindFramInfo(s.login(), &in, &out, 5000));
    ASSERT_NE(0, out.lFindHandle);
    const auto create = s.sent("fileStream.factory.create");
    ASSERT_EQ(1u, create.size());
    EXPECT_TRUE(jqTrue(create[0], R"(.params.condition == {"Channel":2,"StartTime":"2026-12-17 08:00:00",
        "EndTime":"2026-12-17 08:01:00","Disk":1,"Cluster":77,"Partition":2,
        "FilePath":"/mnt/sd/2026-12-17/001/08.00.00-08.01.00.dav","Type":"kav","RecordType":"","StreamType":""})"))
        << create[0];

    // Two of the three frames fit; the motion grid goes to the caller's record.
    std::vector<__NET_FILE_FRAME_INFO> frames(2);
    auto motion = std::make_unique<__NET_MOTION_FRAME_INFO>();
    motion->dwSize = sizeof *motion;
    for (auto& frame : frames) {
        frame.dwSize = sizeof frame;
        frame.pstuMotionFrame = motion.get();
    }
    __NET_IN_FINDNEXT_FRAMEINFO_PRAM next{sizeof next, 10};
    __NET_OUT_FINDNEXT_FRAMEINFO_PRAM batch{sizeof batch, frames.data(), 2, 0};
    ASSERT_EQ(0, s.files.FindNextFramInfo(out.lFindHandle, &next, &batch, 5000));
    EXPECT_EQ(2, batch.nRetFrameInfoNum);
    EXPECT_EQ(2, frames[0].emStreamType);
    EXPECT_EQ(0, frames[0].bMotionFrame);
    EXPECT_EQ(8u, frames[0].stuStartTime.dwHour);
    EXPECT_EQ(0, frames[1].emStreamType);
    EXPECT_EQ(1, frames[1].bMotionFrame);
    EXPECT_EQ(motion.get(), frames[1].pstuMotionFrame);
    EXPECT_EQ(18, motion->nRows);
    EXPECT_EQ(22, motion->nCols);
    EXPECT_EQ(1, motion->byMotionData[0][0]);
    EXPECT_EQ(1, motion->byMotionData[0][31]);
    EXPECT_EQ(0, motion->byMotionData[0][1]);
    EXPECT_EQ(1, motion->byMotionData[1][0]);
    EXPECT_EQ(0, motion->byMotionData[31][2]); // rows past 32 are not read
    const auto frameInfo = s.sent("fileStream.getFrameInfo");
    ASSERT_EQ(1u, frameInfo.size());
    EXPECT_TRUE(jqTrue(frameInfo[0], R"(.object == 88 and .params.condition == {"count":10,"type":["motion"]})"))
        << frameInfo[0];

    // Tags: one of no size is refused before anything is sent.
    tagNET_FILE_STREAM_TAG_INFO tags[2] = {};
    for (auto& tag : tags) {
        tag.dwSize = sizeof tag;
        tag.stuTime = NET_TIME{2026, 12, 17, 8, 0, 30};
        strcpy(tag.szContext, "door");
        strcpy(tag.szUserName, "admin");
        strcpy(tag.szChannelName, "gate");
    }
    tags[1].dwSize = 0;
    tagNET_IN_FILE_STREAM_TAGS_INFO tagsIn{sizeof tagsIn, 2, tags};
    tagNET_OUT_FILE_STREAM_TAGS_INFO tagsOut{sizeof tagsOut};
    EXPECT_EQ(static_cast<int>(0x800001A7), s.files.FileStreamSetTags(out.lFindHandle, &tagsIn, &tagsOut, 5000));
    EXPECT_TRUE(s.sent("fileStream.setTags").empty());
    tags[1].dwSize = sizeof tags[1];
    EXPECT_EQ(0, s.files.FileStreamSetTags(out.lFindHandle, &tagsIn, &tagsOut, 5000));
    EXPECT_EQ(0, s.files.FileStreamClearTags(out.lFindHandle, &tagsIn, &tagsOut, 5000));
    for (const char* method : {"fileStream.setTags", "fileStream.clearTags"}) {
        const auto sent = s.sent(method);
        ASSERT_EQ(1u, sent.size()) << method;
        EXPECT_TRUE(jqTrue(sent[0], R"(.object == 88 and (.params.tags | length) == 2 and .params.tags[1] ==
            {"Time":"2026-12-17 08:00:30","Context":"door","UserName":"admin","ChannelName":"gate"})")) << sent[0];
    }

    // Three tags read into two records.
    std::vector<tagNET_FILE_STREAM_TAG_INFO_EX> read(2);
    for (auto& tag : read) tag.dwSize = sizeof tag;
    tagNET_IN_FILE_STREAM_GET_TAGS_INFO getIn{sizeof getIn};
    tagNET_OUT_FILE_STREAM_GET_TAGS_INFO getOut{sizeof getOut, 2, 0, read.data()};
    EXPECT_EQ(0, s.files.FileStreamGetTags(out.lFindHandle, &getIn, &getOut, 5000));
    EXPECT_EQ(2, getOut.nRetTagsCount);
    EXPECT_EQ(2, read[0].emType);
    EXPECT_EQ(250, read[0].nMillisecond);
    EXPECT_EQ(3, read[0].nSequence);
    EXPECT_STREQ("gate", read[0].szChannelName);
    EXPECT_EQ(5u, read[0].stuEndTime.dwSecond);
    EXPECT_EQ(0, read[1].emType);
    EXPECT_EQ(0, read[1].nMillisecond);
    tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO filter{};
    filter.dwSize = sizeof filter;
    strcpy(filter.szContext, "door");
    EXPECT_EQ(0, s.files.FileStreamFilterTags(out.lFindHandle, &filter, &getOut, 5000));
    EXPECT_EQ(1, getOut.nRetTagsCount);
    EXPECT_TRUE(jqTrue(s.sent("fileStream.filterTags").at(0),
                       R"(.params.filter == {"Context":"door","UserName":"","ChannelName":""})"));
    getOut.nMaxNumber = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), s.files.FileStreamGetTags(out.lFindHandle, &getIn, &getOut, 5000));

    EXPECT_EQ(0, s.files.FindFramInfoClose(out.lFindHandle));
    EXPECT_EQ(1u, s.sent("fileStream.destroy").size());
    EXPECT_EQ(static_cast<int>(0x80000004), s.files.FindFramInfoClose(out.lFindHandle));
    EXPECT_EQ(static_cast<int>(0x80000004), s.files.FindNextFramInfo(out.lFindHandle, &next, &batch, 5000));
    EXPECT_EQ(static_cast<int>(0x80000004), s.files.FileStreamSetTags(out.lFindHandle, &tagsIn, &tagsOut, 5000));
}

TEST(FileStream, MotionMatchInARegionOfTheFile)
{
    for (bool listed : {false, true}) {
        std::vector<std::string> offered = kAllStreamMethods;
        if (!listed) offered.pop_back();
        Streams s(offered);
        ASSERT_NE(nullptr, s.device);
        auto in = std::make_unique<tagNET_IN_MOTIONMATCH_PARAM>();
        auto out = std::make_unique<tagNET_OUT_MOTIONMATCH_PARAM>();
        in->dwSize = sizeof *in;
        out->dwSize = sizeof *out;
        in->emFindType = 1;
        strcpy(in->szFileName, "/mnt/sd/a.dav");
        in->nRegionNum = 25;
        for (int i = 0; i < 20; ++i) in->stuRegion[i] = NET_MOTIONMATCH_POINT{static_cast<int16_t>(i), 7};
        const int result = s.files.FileStreamMotionMatch(s.login(), in.get(), out.get(), 5000);
        if (!listed) {
            EXPECT_EQ(static_cast<int>(0x8000004F), result);
            EXPECT_TRUE(s.sent("fileStream.factory.create").empty());
            continue;
        }
        ASSERT_EQ(0, result);
        EXPECT_EQ(128, out->nTimeSectionNum);
        EXPECT_EQ(9u, out->stuTimeSection[127].stuEndTime.dwSecond);
        const auto match = s.sent("fileStream.motionMatch");
        ASSERT_EQ(1u, match.size());
        EXPECT_TRUE(jqTrue(match[0], R"(.object == 88 and (.params.region | length) == 20 and .params.region[19] == [19, 7])"))
            << match[0];
        EXPECT_TRUE(jqTrue(s.sent("fileStream.factory.create").at(0), R"(.params == {"filename":"/mnt/sd/a.dav"})"));
        ASSERT_TRUE(devsdktest::waitFor([&] { return s.sent("fileStream.destroy").size() == 1; }));
    }
}
