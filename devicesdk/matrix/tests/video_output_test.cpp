// A video output's settings, all on one object made for the call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatrixFixture.h"
#include "display/VideoOutput.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kWait;

TEST(MatrixVideoOutput, OptionsGoOnOneObjectUntilTheFirstRefusal)
{
    Device d;
    d.script.answerJson("devVideoOutput.factory.instance", R"({"result":9})");
    d.script.answerJson("devVideoOutput.destroy", R"({"result":true})");
    d.script.answerJson("devVideoOutput.setSize", R"({"result":true})");
    d.script.answerJson("devVideoOutput.setBackgroundColor", R"({"result":false})");
    d.script.start();

    tagQX_SIZE size{};
    tagQX_VIDEO_OUT_OPT onlySize{sizeof onlySize, nullptr, nullptr, nullptr, &size, nullptr};
    EXPECT_EQ(0, d.matrix.SetVideoOutOption(d.login(), 1, &onlySize, kWait));
    EXPECT_EQ((std::vector<std::string>{"devVideoOutput.factory.instance", "devVideoOutput.setSize",
                                        "devVideoOutput.destroy"}),
              d.calls());
    EXPECT_EQ(9u, d.script.sentOf("devVideoOutput.setSize")[0].first["object"].asUInt());

    tagQX_COLOR_RGBA back{};
    tagQX_VIDEO_OUT_OPT refused{sizeof refused, nullptr, nullptr, &back, &size, nullptr};
    EXPECT_GT(0, d.matrix.SetVideoOutOption(d.login(), 1, &refused, kWait));
    EXPECT_EQ(1u, d.count("devVideoOutput.setSize")) << "nothing after the refused background colour";
    EXPECT_EQ(2u, d.count("devVideoOutput.destroy"));

    tagQX_VIDEO_OUT_OPT none{sizeof none, nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(kBadParam, d.matrix.SetVideoOutOption(d.login(), 1, &none, kWait));
    EXPECT_EQ(2u, d.count("devVideoOutput.factory.instance"));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}
