// The output-channel requests: instance ids, capability masks, display modes
// into the caller's array, and the settings of one option on one object of
// the stand-in device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "display/VideoOutput.h"
#include "rpc/MatrixFunMdl.h"

using devsdktest::jqRequestIs;
using disptest::OnStandIn;

TEST(VideoOutput, InstanceCapsAndNames)
{
    CReqVideoOutputInstance instance;
    instance.SetRequestInfo(9, 0x143, 2);
    EXPECT_TRUE(jqRequestIs(disptest::textOf(instance), R"({"method":"devVideoOutput.factory.instance","params":{"channel":2}})"));
    ASSERT_EQ(0, instance.Deserialize(R"({"result":5})", 0));
    EXPECT_EQ(5u, instance.GetObjectId());
    EXPECT_NE(0, instance.Deserialize(R"({"result":0,"error":{"code":268959743}})", 0));

    CReqVideoOutputGetCaps caps;
    ASSERT_EQ(0, caps.Deserialize(R"({"result":true,"params":{}})", 0));
    EXPECT_EQ(0u, caps.GetCaps().dwSize) << "no caps: nothing for the caller";
    ASSERT_EQ(0, caps.Deserialize(R"({"result":true,"params":{"caps":{"SetBack":["Pic","Color","Other"],"Layers":3,
        "SetColor":true,"VideoOutAudio":{"Support":true,"Mode":["SubCard"]}}}})", 0));
    EXPECT_EQ(3u, caps.GetCaps().dwSupportBackground);
    EXPECT_EQ(2u, caps.GetCaps().dwAudioMode);
    EXPECT_EQ(1, caps.GetCaps().bSupportColor);
    EXPECT_EQ(3, caps.GetCaps().nLayers);

    EXPECT_EQ("", CReqVideoOutputSetHotPlugMode::ConvertHotPlugMode(2));
    EXPECT_EQ("Force", CReqVideoOutputSetHotPlugMode::ConvertHotPlugMode(1));
    EXPECT_EQ(0, CReqVideoOutputEnumModes::ConvertVideoOutFormat("HDMI"));

    CReqVideoOutputSetMargin margin;
    margin.SetRequestInfo({9, 0x143, 5}, QX_RECT{2147483648LL + 7, -1, 0, 4});
    EXPECT_TRUE(jqRequestIs(disptest::textOf(margin),
                            R"({"method":"devVideoOutput.setMargin","object":5,"params":{"Rect":[-2147483641,-1,0,4]}})"));
}

TEST(VideoOutput, ModesIntoTheCallersArray)
{
    OnStandIn d;
    d.script.offer({"devVideoOutput.enumModes"});
    d.script.answerJson("devVideoOutput.factory.instance", R"({"result":5})");
    d.script.answerJson("devVideoOutput.destroy", R"({"result":true})");
    std::string table;
    for (int i = 0; i < 10; ++i)
        table += std::string(i ? "," : "") + R"({"Width":)" + std::to_string(1920 + i) +
                 (i == 0 ? R"(,"Format":"VGA","ScanFormat":"INTERLACE"})" : R"(,"ScanFormat":"PROGRESSIVE"})");
    d.script.answerJson("devVideoOutput.enumModes", R"({"result":true,"params":{"modeTable":[)" + table + "]}}");
    d.script.start();
    CMatrixFunMdl matrix(&d.manager);

    std::vector<tagQX_VIDEO_OUT_MODE> modes(5, tagQX_VIDEO_OUT_MODE{sizeof(tagQX_VIDEO_OUT_MODE), 0, 0, 0, 0, 0, 0, 0});
    tagQX_IN_ENUM_VIDEO_OUT_MODES in{sizeof in, 1};
    tagQX_OUT_ENUM_VIDEO_OUT_MODES out{sizeof out, modes.data(), 4, 0};
    ASSERT_EQ(0, EnumVideoOutModes(d.manager, matrix, d.login(), &in, &out, 5000));
    EXPECT_EQ(4, out.nModeCount);
    EXPECT_EQ(2, modes[0].emFormat);
    EXPECT_EQ(1, modes[0].nScanFormat);
    EXPECT_EQ(0, modes[1].nScanFormat);
    EXPECT_EQ(1923, modes[3].nWidth);
    EXPECT_EQ(0, modes[4].nWidth);

    std::vector<tagQX_VIDEO_OUT_MODE> unsized(3, tagQX_VIDEO_OUT_MODE{});
    tagQX_OUT_ENUM_VIDEO_OUT_MODES stepped{sizeof stepped, unsized.data(), 3, 0};
    ASSERT_EQ(0, EnumVideoOutModes(d.manager, matrix, d.login(), &in, &stepped, 5000));
    EXPECT_EQ(3, stepped.nModeCount);
    EXPECT_EQ(0, unsized[0].nWidth) << "an unsized array receives nothing";
}

TEST(VideoOutput, OneOptionOnOneObject)
{
    OnStandIn d;
    d.script.answerJson("devVideoOutput.factory.instance", R"({"result":5})");
    d.script.answerJson("devVideoOutput.setSize", R"({"result":true})");
    d.script.answerJson("devVideoOutput.destroy", R"({"result":true})");
    d.script.start();
    CMatrixFunMdl matrix(&d.manager);
    tagQX_SIZE size{1280, 720};
    tagQX_VIDEO_OUT_OPT option{sizeof option, nullptr, nullptr, nullptr, &size, nullptr};
    ASSERT_EQ(0, SetVideoOutOption(d.manager, matrix, d.login(), 3, &option, 5000));
    std::vector<std::string> road;
    for (const std::string& m : d.script.methods())
        if (m.rfind("devVideoOutput.", 0) == 0) road.push_back(m);
    const std::vector<std::string> expected = {"devVideoOutput.factory.instance", "devVideoOutput.setSize",
                                               "devVideoOutput.destroy"};
    EXPECT_EQ(expected, road);
    const auto sent = d.script.sentOf("devVideoOutput.setSize");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteText(sent[0].first),
                            R"({"method":"devVideoOutput.setSize","object":5,"params":{"size":[1280,720]}})"));
    tagQX_VIDEO_OUT_OPT none{sizeof none, nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(static_cast<int>(0x80000007), SetVideoOutOption(d.manager, matrix, d.login(), 3, &none, 5000));
}
