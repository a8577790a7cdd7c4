// Face recognition, face detection, video and audio abnormality rules: every
// type with every member packs back to its bytes, and their edge cases.
#include <gtest/gtest.h>

#include "RuleTypeFixture.h"
#include "codec/SceneRuleTypes.h"

namespace {

using rulefixture::packed;
using rulefixture::parsed;
using rulefixture::rule;

// The audio rule writes only its name, enable flag, type and handler.
std::string audioRule()
{
    return "{ \"Config\" : { \"Decibel\" : 70, \"Frequency\" : 400, \"MinDuration\" : 2 }, \"Enable\" : true, "
           "\"EventHandler\" : " +
           rulefixture::handler() + ", \"Name\" : \"Noise\", \"Type\" : \"AudioAbnormalDetection\" }";
}

TEST(FaceAudioRules, EveryTypeAndMemberPacksBackToTheSameBytes)
{
    rulefixture::expectPacksBack(rulefixture::rules({
        rule("FaceRecognition",
             "{ \"Accuracy\" : 80, \"Areas\" : [ \"Eye\", \"Mouth\", \"Cheek\" ], \"Important\" : 3, "
             "\"MaxCandidate\" : 10, \"Mode\" : \"Area\", \"Similarity\" : 90 }"),
        rule("FaceDetection",
             "{ \"DetectRegion\" : [ [ 1, 2 ], [ 3, 4 ] ], \"HumanFaceTypes\" : [ \"Normal\", \"HideEye\" ], "
             "\"MinDuration\" : 3, \"ReportInterval\" : 20, \"Sensitivity\" : 6, \"SizeFilter\" : " +
                 std::string(rulefixture::kEmptyFilter) + " }"),
        rule("VideoAbnormalDetection",
             "{ \"DetectRegion\" : [ [ 0, 0 ], [ 5, 5 ] ], \"DetectType\" : [ \"Loss\", \"Filckering\", "
             "\"OverExposure\" ], \"MinDuration\" : 4, \"Sensitivity\" : 7, \"Threshold\" : [ 10, 20, 30 ] }"),
        audioRule(),
    }));
}

TEST(FaceAudioRules, MembersReadAndWriteAsTheirRulesSay)
{
    auto face = parsed<tagCFG_FACERECOGNITION_INFO>(
        "FaceRecognition", "{\"Areas\":[\"EYEBROW\"," + std::string(R"("Nose","Eye","Eye","Eye","Eye","Eye","Eye","Eye","Eye"])") + "}");
    EXPECT_EQ(face->nAreaNum, 8);
    EXPECT_EQ(face->byAreas[0], 0);
    EXPECT_EQ(face->byAreas[1], 2);
    face->byMode = 3;
    face->byAreas[2] = 9; // no name: unwritten
    const DuzADE::Json::Value config = packed(0x117, *face)["Config"];
    EXPECT_FALSE(config.isMember("Mode"));
    EXPECT_TRUE(config["Areas"][2].isNull());
    EXPECT_EQ(config["Areas"].size(), 8u);

    auto video = parsed<tagCFG_VIDEOABNORMALDETECTION_INFO>(
        "VideoAbnormalDetection", R"({"DetectType":["Filckering","Snow","Blur"],"Threshold":)" +
                                      codectest::arrayOf("5", 40) + "}");
    EXPECT_EQ(video->nDetectType, 3);
    EXPECT_EQ(video->bDetectType[0], 12);
    EXPECT_EQ(video->bDetectType[1], 0);
    EXPECT_EQ(video->nThresholdNum, 32);
    EXPECT_EQ(packed(0x13, *video)["Config"]["DetectType"][1].asString(), "Loss");
    video->bDetectType[1] = 20;
    EXPECT_NE(rulefixture::packedConfig(0x13, *video).find(R"("DetectType":["Filckering",null,"Blur"])"),
              std::string::npos);
    // Counts past the arrays, which only a caller can set, write the arrays.
    video->nDetectType = 100;
    video->nThresholdNum = 100;
    const DuzADE::Json::Value clamped = packed(0x13, *video)["Config"];
    EXPECT_EQ(clamped["DetectType"].size(), 32u);
    EXPECT_EQ(clamped["Threshold"].size(), 32u);

    auto filterless = parsed<tagCFG_FACEDETECT_INFO>("FaceDetection", "{}");
    EXPECT_FALSE(packed(0x1A, *filterless)["Config"].isMember("SizeFilter"));
    EXPECT_EQ(filterless->nSensitivity, 0);
}

TEST(FaceAudioRules, FaceTypesKeepEightSlotsOfOneHundredTwentySevenBytes)
{
    const std::string longType(300, 'f');
    auto face = parsed<tagCFG_FACEDETECT_INFO>(
        "FaceDetection", R"({"HumanFaceTypes":[")" + longType + R"(",null,"B","C","D","E","F","G","H","I","J"]})");
    EXPECT_EQ(face->nHumanFaceTypeCount, 7);
    EXPECT_EQ(std::string(face->szHumanFacetype[0]), std::string(127, 'f'));
    EXPECT_EQ(face->szHumanFacetype[1][0], 0);
    EXPECT_EQ(std::string(face->szHumanFacetype[7]), "G");
    face->nHumanFaceTypeCount = 50;
    EXPECT_EQ(packed(0x1A, *face)["Config"]["HumanFaceTypes"].size(), 8u);
}

TEST(FaceAudioRules, AudioRuleWritesItsHandlerWhateverTheFlag)
{
    auto audio = parsed<tagCFG_IVS_AUDIO_ABNORMALDETECTION_INFO>("AudioAbnormalDetection", R"({"Decibel":60})",
                                                                 R"(,"Name":"a","Enable":true,"PtzPresetId":4)");
    EXPECT_EQ(audio->nDecibel, 60);
    const DuzADE::Json::Value object = packed(0x126, *audio, 0);
    EXPECT_TRUE(object["EventHandler"].isMember("TimeSection"));
    for (const char* absent : {"Class", "Id", "PtzPresetId", "ObjectTypes"}) EXPECT_FALSE(object.isMember(absent));
    EXPECT_EQ(object["Type"].asString(), "AudioAbnormalDetection");
}

} // namespace
