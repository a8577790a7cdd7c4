// Course recording, course channels and the 360-degree media mode: texts by
// jq from each table, and replies read whatever "result" says.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "status/CourseRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

namespace {
const tagReqPublicParam kCourseParam{66, 8 * 256 + 43, 0};
}

TEST(Course, RecordModeTextsBothWays)
{
    struct Case {
        int mode;
        const char* text;
    } const cases[] = {{0, ""}, {1, "Course"}, {2, "Normal"}, {3, ""}, {-1, ""}};
    for (const Case& c : cases) {
        ReqSetCourseRecordMode set;
        set.SetRequestInfo(kCourseParam, tagNET_IN_SET_COURSE_RECORD_MODE{12, c.mode, 4});
        EXPECT_TRUE(jqRequestIs(requestText(set), std::string(R"({"method":"CourseRecordManager.setMode","params":)") +
                                                      R"({"recordMode":")" + c.text + R"(","classroomId":4}})"))
            << c.mode;
    }
    tagNET_IN_GET_COURSE_RECORD_MODE in{sizeof in, 9};
    ReqGetCourseRecordMode get;
    get.SetRequestInfo(kCourseParam, &in);
    EXPECT_TRUE(jqRequestIs(requestText(get), R"({"method":"CourseRecordManager.getMode","params":{"classroomId":9}})"));
    struct Reply {
        const char* text;
        bool succeeds;
        int mode;
    } const replies[] = {{R"({"result":true,"params":{"recordMode":"Normal"}})", true, 2},
                         {R"({"result":true,"params":{"recordMode":"course"}})", true, 0},
                         {R"({"result":false,"params":{"recordMode":"Course"}})", false, 1}};
    for (const Reply& r : replies) {
        ReqGetCourseRecordMode reply;
        EXPECT_EQ(r.succeeds, replyTo(reply, r.text) == 0) << r.text;
        EXPECT_EQ(r.mode, reply.GetResult().emRecordMode) << r.text;
    }
}

TEST(Course, LogicPairsAtMost64AndRealChannelsClamped)
{
    auto in = std::make_unique<tagNET_IN_GET_REAL_PREVIEW_CHANNEL>();
    *in = {};
    in->dwSize = sizeof *in;
    for (int i = 0; i < kCourseChannelsMax; ++i) in->stuLogicChannels[i] = {{i, 100 + i}, {}};
    for (int count : {100, 2, 0}) {
        in->nChannelNum = count;
        ReqGetRealPreviewChannel request;
        request.SetRequestInfo(kCourseParam, in.get());
        const std::string text = requestText(request);
        if (count == 0) {
            EXPECT_TRUE(jqRequestIs(text, R"({"method":"CourseChannelManager.getRealChannel","params":{"logic":null}})"));
        } else {
            EXPECT_TRUE(devsdktest::jqHolds(text, ".params.logic | length == " + std::to_string(std::min(count, 64)) +
                                                      " and .[1] == [1,101]"))
                << text;
        }
    }
    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty += (i ? "," : "") + std::to_string(i + 1);
    ReqGetDefultRealChannel byDefault;
    EXPECT_NE(0, replyTo(byDefault, R"({"result":false,"params":{"real":[)" + eighty + "]}}"));
    EXPECT_EQ(64, byDefault.GetResult().nChannelNum) << "read whatever the result";
    EXPECT_EQ(64, byDefault.GetResult().anRealChannel[63]);
    ReqGetDefultRealChannel empty;
    EXPECT_EQ(0, replyTo(empty, R"({"result":true,"params":{"real":[]}})"));
    EXPECT_EQ(0, empty.GetResult().nChannelNum);
    tagNET_IN_GET_DEFAULT_REAL_CHANNEL none{};
    none.dwSize = sizeof none;
    byDefault.SetRequestInfo(kCourseParam, &none);
    EXPECT_TRUE(jqRequestIs(requestText(byDefault),
                            R"({"method":"CourseChannelManager.getDefaultRealChannel","params":{"logic":null}})"));

    // A caller's output that stops inside the array gets only the count.
    tagNET_OUT_GET_DEFAULT_REAL_CHANNEL caller{};
    caller.dwSize = 8 + 4 * 10;
    caller.anRealChannel[0] = -5;
    InterfaceParamConvert(&byDefault.GetResult(), &caller);
    EXPECT_EQ(64, caller.nChannelNum);
    EXPECT_EQ(-5, caller.anRealChannel[0]);
}

TEST(Course, MediaModeOnlyInsideItsTable)
{
    struct Case {
        unsigned int mode;
        const char* params;
    } const cases[] = {{0, R"({"mode":"Snap"})"}, {1, R"({"mode":"Record"})"}, {2, R"({"mode":"Live"})"}, {3, "null"}};
    for (const Case& c : cases) {
        ReqSetTorvane360MediaMode request;
        request.SetRequestInfo(kCourseParam, c.mode);
        EXPECT_TRUE(jqRequestIs(requestText(request),
                                std::string(R"({"method":"Torvane360.setMediaMode","params":)") + c.params + "}"))
            << c.mode;
    }
}
