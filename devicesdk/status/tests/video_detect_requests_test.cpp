// The video detection requests: texts checked with jq, the capability reply
// with its preset default and version lists, and capability type 5 run on a
// detection object of the scripted stand-in device.
#include <gtest/gtest.h>

#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "StatusDevice.h"
#include "status/VideoDetectRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

TEST(VideoDetectRequests, TextsAndCapabilityReplies)
{
    CReqDevVideoDetectInstance unset;
    EXPECT_TRUE(jqRequestIs(requestText(unset), R"({"method":"devVideoDetect.factory.instance","params":{"channel":-1}})"));
    CReqDevVideoDetect caps;
    caps.SetRequestInfo({5, 299, 8});
    EXPECT_TRUE(jqRequestIs(requestText(caps), R"({"method":"devVideoDetect.getCaps","object":8,"params":null})"));

    struct Preset {
        const char* member;
        int value;
    };
    for (const Preset& p : {Preset{"", 1}, Preset{R"("MotionLinkPtzPreset":0,)", 0},
                            Preset{R"("MotionLinkPtzPreset":"0",)", 1}, Preset{R"("MotionLinkPtzPreset":3,)", 3}}) {
        CReqDevVideoDetect request;
        ASSERT_EQ(0, replyTo(request, std::string(R"({"result":true,"params":{"caps":{)") + p.member +
                                          R"("MotionColumns":22}}})"));
        EXPECT_EQ(p.value, request.GetCaps().nMotionLinkPtzPreset) << p.member;
        EXPECT_EQ(22u, request.GetCaps().nMotionColumns);
    }

    std::string seventy;
    for (int i = 0; i < 70; ++i) seventy += std::string(i ? "," : "") + "\"V1.0\"";
    CReqDevVideoDetect lists;
    ASSERT_EQ(0, replyTo(lists, R"({"result":true,"params":{"caps":{"DetectVersion":["V3.0","V2.0"],
        "BlindDetectVersion":[)" + seventy + R"(],"SupportMotion":1,"SupportMovedDetect":2}}})"));
    EXPECT_EQ(2, lists.GetCaps().nDetectVersionNum);
    EXPECT_EQ(2, lists.GetCaps().emDetectVersion[0]);
    EXPECT_EQ(0, lists.GetCaps().emDetectVersion[1]);
    EXPECT_EQ(64, lists.GetCaps().nBlindDetectVersionNum);
    EXPECT_EQ(0, lists.GetCaps().emBlindDetectVersion[63]);
    EXPECT_EQ(1, lists.GetCaps().bSupportMotion);
    EXPECT_EQ(2, lists.GetCaps().nSupportMovedDetect);
    EXPECT_EQ(2, CReqDevVideoDetect::String2BlindEnum("MultiWindowDetect"));

    CReqDevVideoDetect bare;
    ASSERT_EQ(0, replyTo(bare, R"({"result":true})"));
    tagNET_OUT_VIDEO_DETECT_CAPS expected{};
    expected.dwSize = sizeof expected;
    expected.nMotionLinkPtzPreset = 1;
    EXPECT_EQ(0, memcmp(&expected, &bare.GetCaps(), sizeof expected));
    CReqDevVideoDetect refused;
    EXPECT_NE(0, replyTo(refused, R"({"result":false})"));
}

TEST(VideoDetectRequests, CapabilityTypeOnADetectionObject)
{
    statustest::Device d;
    auto& script = d.script;
    const long login = d.login;
    script.offer({"devVideoDetect.factory.instance", "devVideoDetect.getCaps", "devVideoDetect.destroy"});
    script.answerJson("devVideoDetect.factory.instance", R"({"result":12})");
    script.answerJson("devVideoDetect.getCaps", R"({"result":true,"params":{"caps":{"BlindRows":18}}})");
    script.answerJson("devVideoDetect.destroy", R"({"result":true})");
    script.start();
    CDevConfigEx& config = d.config;
    tagNET_IN_VIDEO_DETECT_CAPS in{sizeof in, 2};
    tagNET_OUT_VIDEO_DETECT_CAPS out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(0, config.GetDevCaps(login, 5, &in, &out, 5000));
    EXPECT_EQ(18u, out.nBlindRows);
    EXPECT_EQ(1, out.nMotionLinkPtzPreset);
    const auto sent = script.sentOf("devVideoDetect.getCaps");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteFastText(sent[0].first),
                            R"({"method":"devVideoDetect.getCaps","object":12,"params":null})"));
    const auto made = script.sentOf("devVideoDetect.factory.instance");
    ASSERT_EQ(1u, made.size());
    EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteFastText(made[0].first),
                            R"({"method":"devVideoDetect.factory.instance","params":{"channel":2}})"));
    EXPECT_TRUE(devsdktest::waitFor([&] { return !script.sentOf("devVideoDetect.destroy").empty(); }));
}
