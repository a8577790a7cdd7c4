// The intelligent tracker's texts from callers' records of every version,
// judged by jq.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "events/ReqIntelliTracker.h"

using devsdktest::jqHolds;
using devsdktest::jqRequestIs;

namespace {

// The text of one operation after the caller's record went through the
// conversion, or "" when none was written.
std::string textOf(tagNET_IN_CONTROL_INTELLITRACKER caller)
{
    tagNET_IN_CONTROL_INTELLITRACKER in{};
    in.dwSize = sizeof in;
    EXPECT_TRUE(CReqIntelliTracker::ConvertControlInParam(&caller, &in));
    CReqIntelliTracker request;
    request.SetReqCommonParam(77, 900, 5 * 256 + 20);
    request.SetControlParam(&in);
    int length = 0;
    const char* text = request.Serialize(length);
    std::string out = text ? std::string(text, static_cast<size_t>(length)) : std::string();
    EXPECT_TRUE(CReqIntelliTracker::ReleaseBuffer(&in));
    return out;
}

} // namespace

TEST(IntelliTracker, OperationsAndTheirParameters)
{
    tagNET_INTELLITRACKER_SCENE_PARAM scene{sizeof scene, 3};
    tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM limit{sizeof limit, 4, 9};
    tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM left{sizeof left, 4, 2};
    tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM negative{sizeof negative, -7, {1, 2, 3, 4}};
    tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM zero{sizeof zero, 0, {5, 6, 7, 8}};
    struct Case {
        int operation;
        void* param;
        uint32_t length;
        const char* expected; // without "id" and "session"; null: no text
    } const cases[] = {
        {0, &scene, sizeof scene, R"({"method":"devIntelliTracker.markScene","object":900,"params":{"scene":3}})"},
        {1, &scene, sizeof scene, R"({"method":"devIntelliTracker.gotoScene","object":900,"params":{"scene":3}})"},
        {2, &limit, sizeof limit,
         R"({"method":"devIntelliTracker.markSceneLimit","object":900,"params":{"scene":4,"type":"Top"}})"},
        {3, &left, sizeof left,
         R"({"method":"devIntelliTracker.gotoSceneLimit","object":900,"params":{"scene":4,"type":"Left"}})"},
        {4, &scene, sizeof scene,
         R"({"method":"devIntelliTracker.markSceneMaxZoom","object":900,"params":{"scene":3}})"},
        {5, &negative, sizeof negative,
         R"({"method":"devIntelliTracker.trackObject","object":900,)"
         R"("params":{"object":{"ObjectID":-1,"BoundingBox":[1,2,3,4]}}})"},
        {5, &zero, sizeof zero,
         R"({"method":"devIntelliTracker.trackObject","object":900,)"
         R"("params":{"object":{"ObjectID":0,"BoundingBox":[5,6,7,8]}}})"},
        {6, nullptr, 0, R"({"method":"devIntelliTracker.start","object":900,"params":null})"},
        {7, &scene, sizeof scene, R"({"method":"devIntelliTracker.stop","object":900,"params":null})"},
        {8, nullptr, 0, nullptr},
        {-1, nullptr, 0, nullptr},
        {0, nullptr, 0, nullptr},                     // no parameter record
        {2, &scene, sizeof scene,                     // an older, shorter limit record: no side yet
         R"({"method":"devIntelliTracker.markSceneLimit","object":900,"params":{"scene":3,"type":"Top"}})"},
        {0, &scene, sizeof scene + 4, nullptr},       // its own size is not the declared length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.operation) + " " + (c.expected ? c.expected : "none"));
        tagNET_IN_CONTROL_INTELLITRACKER caller{sizeof caller, 1, c.operation, c.param, c.length, 3000};
        const std::string text = textOf(caller);
        if (!c.expected) {
            EXPECT_EQ("", text);
            continue;
        }
        EXPECT_TRUE(jqRequestIs(text, c.expected)) << text;
        EXPECT_TRUE(jqHolds(text, ".id == 1300 and .session == 77")) << text;
    }
}

TEST(IntelliTracker, OlderCallerRecords)
{
    tagNET_INTELLITRACKER_SCENE_PARAM scene{sizeof scene, 3};
    tagNET_IN_CONTROL_INTELLITRACKER caller{sizeof caller, 1, 0, &scene, sizeof scene, 3000};
    tagNET_IN_CONTROL_INTELLITRACKER in{};
    in.dwSize = sizeof in;
    caller.dwSize = offsetof(tagNET_IN_CONTROL_INTELLITRACKER, nWaitTime); // the end of the parameter length
    ASSERT_TRUE(CReqIntelliTracker::ConvertControlInParam(&caller, &in));
    EXPECT_EQ(0, in.nWaitTime) << "a record without the wait time keeps the default";
    ASSERT_NE(nullptr, in.pParam);
    EXPECT_NE(&scene, in.pParam) << "the request writes from its own copy";
    EXPECT_EQ(3, static_cast<tagNET_INTELLITRACKER_SCENE_PARAM*>(in.pParam)->nScene);
    EXPECT_TRUE(CReqIntelliTracker::ReleaseBuffer(&in));
    EXPECT_FALSE(CReqIntelliTracker::ReleaseBuffer(nullptr));

    tagNET_IN_CONTROL_INTELLITRACKER shortSize{};
    shortSize.dwSize = sizeof shortSize;
    tagNET_INTELLITRACKER_SCENE_PARAM four{4, 3}; // its own size 4 while the input declares 8
    caller = {sizeof caller, 1, 0, &four, 8, 0};
    ASSERT_TRUE(CReqIntelliTracker::ConvertControlInParam(&caller, &shortSize));
    EXPECT_EQ(nullptr, shortSize.pParam);
    CReqIntelliTracker request;
    request.SetControlParam(&shortSize);
    int length = 0;
    EXPECT_EQ(nullptr, request.Serialize(length));
    EXPECT_EQ(nullptr, CReqIntelliTracker().Serialize(length)) << "no input";
}

TEST(IntelliTracker, RepliesAndSideWords)
{
    struct Case {
        const char* text;
        int answer;
        bool result;
    } const cases[] = {{R"({"result": true})", 1, true}, {R"({"result": false})", 1, false}, {"{}", 1, false},
                       {"not json", 0, false}};
    for (const Case& c : cases) {
        CReqIntelliTracker reply;
        EXPECT_EQ(c.answer, reply.Deserialize(c.text, 0)) << c.text;
        EXPECT_EQ(c.result, reply.GetResult()) << c.text;
    }
    char side[8];
    EXPECT_FALSE(CReqIntelliTracker::LimitTypeInt2Str(1, nullptr));
    for (auto [value, word] : {std::pair<int, const char*>{1, "Bottom"}, {2, "Left"}, {3, "Right"}, {0, "Top"}}) {
        ASSERT_TRUE(CReqIntelliTracker::LimitTypeInt2Str(value, side));
        EXPECT_STREQ(word, side);
    }
}

// A record cut inside a member (as an older caller's, one byte short of a
// member's end) gives that member as absent; the copy reads nothing past
// the caller's size (the exact-size block is what the sanitizer build
// watches).
TEST(IntelliTracker, RecordsCutInsideAMember)
{
    using In = tagNET_IN_CONTROL_INTELLITRACKER;
    tagNET_INTELLITRACKER_SCENE_PARAM scene{sizeof scene, 3};
    const In full{sizeof full, 1, 0, &scene, sizeof scene, 3000};
    const struct {
        uint32_t size;
        bool param;
        int wait;
    } cases[] = {{0, false, 0},
                 {4, false, 0},
                 {offsetof(In, pParam) + sizeof(void*) - 1, false, 0},
                 {offsetof(In, nParamLen) + 3, false, 0},
                 {sizeof(In) - 1, true, 0},
                 {sizeof(In), true, 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const size_t bytes = std::max<size_t>(c.size, sizeof(uint32_t));
        std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes]);
        memcpy(exact.get(), &full, bytes);
        memcpy(exact.get(), &c.size, sizeof c.size);
        In in{};
        in.dwSize = sizeof in;
        ASSERT_TRUE(CReqIntelliTracker::ConvertControlInParam(reinterpret_cast<const In*>(exact.get()), &in));
        EXPECT_EQ(c.param, in.pParam != nullptr);
        EXPECT_EQ(c.wait, in.nWaitTime);
        CReqIntelliTracker::ReleaseBuffer(&in);
    }
}
