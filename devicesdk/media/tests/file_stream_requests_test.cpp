// The "fileStream" request texts and reply readers on their own, for the
// cases the device exchange does not reach: empty inputs, short caller
// records and replies without their lists.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "../src/record/FileStreamRequests.h"
#include "FakeDeviceRecords.h"
#include "RequestText.h"

TEST(FileStreamRequests, EmptyInputsSendNullParams)
{
    tagNET_FILE_STREAM_TAG_INFO tag{};
    tag.dwSize = sizeof tag;
    CReqFileStreamSetTags noTags(tagNET_IN_FILE_STREAM_TAGS_INFO{16, 0, &tag});
    EXPECT_TRUE(devsdktest::jqTrue(devsdktest::requestText(noTags), R"(.method == "fileStream.setTags" and .params == null)"));

    auto in = std::make_unique<tagNET_IN_MOTIONMATCH_PARAM>();
    auto out = std::make_unique<tagNET_OUT_MOTIONMATCH_PARAM>();
    in->dwSize = sizeof *in;
    in->stuRegion[0] = NET_MOTIONMATCH_POINT{3, 4};
    for (int regions : {0, -2}) {
        in->nRegionNum = regions;
        CReqFileStreamMotionMatch match(*in, *out);
        EXPECT_TRUE(devsdktest::jqTrue(devsdktest::requestText(match), R"(.params == null)")) << regions;
    }
}

TEST(FileStreamRequests, ShortTagRecordGivesWhatItsSizeCovers)
{
    // The size ends ten characters into the context text.
    tagNET_FILE_STREAM_TAG_INFO tags[2]{};
    tags[0].dwSize = static_cast<uint32_t>(offsetof(tagNET_FILE_STREAM_TAG_INFO, szContext) + 10);
    tags[0].stuTime = NET_TIME{2026, 12, 19, 7, 8, 9};
    strcpy(tags[0].szContext, "front door opened");
    strcpy(tags[0].szUserName, "admin");
    tags[1].dwSize = sizeof tags[1];
    strcpy(tags[1].szChannelName, "gate");
    CReqFileStreamClearTags clear(tagNET_IN_FILE_STREAM_TAGS_INFO{16, 2, tags});
    EXPECT_TRUE(devsdktest::jqTrue(devsdktest::requestText(clear), R"(.method == "fileStream.clearTags" and .params.tags == [
        {"Time":"2026-12-19 07:08:09","Context":"front door","UserName":"","ChannelName":""},
        {"Time":"0000-00-00 00:00:00","Context":"","UserName":"","ChannelName":"gate"}])"));
}

TEST(FileStreamRequests, RepliesWithoutTheirLists)
{
    CReqFileStreamGetFrameInfo frames(1, 5);
    EXPECT_EQ(0, devsdktest::replyTo(frames, R"({"id":1,"result":true,"params":{}})"));
    EXPECT_TRUE(frames.Frames().empty());
    EXPECT_NE(0, devsdktest::replyTo(frames, R"({"id":1,"result":false,"params":{"infos":[{"Channel":1}]}})"));
    EXPECT_TRUE(frames.Frames().empty());

    // A tag reply that is not a successful list leaves the caller's output.
    tagNET_FILE_STREAM_TAG_INFO_EX records[2]{};
    for (auto& record : records) record.dwSize = sizeof record;
    tagNET_OUT_FILE_STREAM_GET_TAGS_INFO out{sizeof out, 2, 7, records};
    CReqFileStreamGetTags tags(out);
    for (const char* text : {R"({"id":1,"result":true,"params":{"tags":{"Context":"x"}}})",
                             R"({"id":1,"result":true,"params":{}})"}) {
        EXPECT_EQ(0, devsdktest::replyTo(tags, text)) << text;
        EXPECT_EQ(7, out.nRetTagsCount) << text;
    }

    auto in = std::make_unique<tagNET_IN_MOTIONMATCH_PARAM>();
    auto match = std::make_unique<tagNET_OUT_MOTIONMATCH_PARAM>();
    match->nTimeSectionNum = 9;
    CReqFileStreamMotionMatch motion(*in, *match);
    EXPECT_EQ(0, devsdktest::replyTo(motion, R"({"id":1,"result":true,"params":{"timeSections":null}})"));
    EXPECT_EQ(0, match->nTimeSectionNum);
}
