// Split modes and groups of an output, on a JSON-RPC wall's split object and
// on a network video decoder's text queries, and the matrix card list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MatrixFixture.h"
#include "display/MatrixRecords.h"
#include "display/SplitRequests.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kNotSupported;
using matrixtest::kWait;

namespace {

// A decoder with one TV output whose largest split is 16 and whose first
// decoding channel is 0, showing four windows 4..7 (group 1 of mode 4).
void serveDecoderTv(devsdktest::ScriptedDevice& script)
{
    script.answerText("VideoOut.TV.CfgTv", "TvNum:1\r\nTVEnable:True\r\nTvSplitMode:16\r\n");
    script.answerText("Decode.Cfg", "ChannelNum:16\r\nTVTipDisplay:False\r\n");
    script.answerConfig("CfgTVCombin", "DisTV:0\r\nEnable:True\r\nDisMode:4\r\nDisChn:4\r\nDisChn:5\r\nDisChn:6\r\n"
                                       "DisChn:7\r\nSupportSplit:1|4|9|16\r\n");
    script.start();
}

std::vector<int> windowsOf(const std::string& setting)
{
    std::vector<int> windows;
    size_t at = 0;
    while ((at = setting.find("DisChn:", at)) != std::string::npos) {
        at += 7;
        windows.push_back(std::stoi(setting.substr(at)));
    }
    return windows;
}

std::vector<int> range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

} // namespace

TEST(MatrixSplitModes, DecoderGroupCountsDivideItsLargestSplit)
{
    Device d(Device::Decoder);
    serveDecoderTv(d.script);
    const struct {
        int mode;
        int result;
        int count;
    } cases[] = {{9, 0, 2}, {16, 0, 1}, {4, 0, 4}, {25, kNotSupported, 0}, {0, kBadParam, 0}};
    for (const auto& c : cases) {
        int count = -1;
        EXPECT_EQ(c.result, d.matrix.GetSplitGroupCount(d.login(), 0, static_cast<tagQX_SPLIT_MODE>(c.mode), &count, 0,
                                                        kWait))
            << c.mode;
        EXPECT_EQ(c.count, count) << c.mode;
    }
    EXPECT_EQ(kBadParam, d.matrix.GetSplitGroupCount(d.login(), 0, static_cast<tagQX_SPLIT_MODE>(4), nullptr, 0, kWait));
    EXPECT_TRUE(d.calls().empty()) << "a decoder is never asked over JSON-RPC";
}

TEST(MatrixSplitModes, DecoderModeSelectsTheGroupsWindows)
{
    Device d(Device::Decoder);
    serveDecoderTv(d.script);
    const struct {
        int mode;
        int group;
        int result;
        std::vector<int> windows;
    } cases[] = {
        {4, 0, 0, range(0, 3)},  {4, 3, 0, range(12, 15)}, {4, 4, kBadParam, {}},
        {9, 1, 0, range(7, 15)}, {25, 0, kBadParam, {}},   {0, -1, kBadParam, {}},
    };
    for (const auto& c : cases) {
        const size_t before = d.script.configSettings().size();
        tagQX_SPLIT_MODE_INFO mode{sizeof mode, static_cast<tagQX_SPLIT_MODE>(c.mode), c.group, 0};
        EXPECT_EQ(c.result, d.matrix.SetSplitMode(d.login(), 0, &mode, 0, kWait)) << c.mode << "/" << c.group;
        const auto settings = d.script.configSettings();
        if (c.windows.empty()) {
            EXPECT_EQ(before, settings.size()) << c.mode << "/" << c.group;
            continue;
        }
        ASSERT_EQ(before + 1, settings.size());
        EXPECT_EQ(c.windows, windowsOf(settings.back())) << c.mode << "/" << c.group;
        EXPECT_NE(std::string::npos, settings.back().find("DisMode:" + std::to_string(c.mode)));
    }

    // Picture in picture names the group only.
    tagQX_SPLIT_MODE_INFO pip{sizeof pip, static_cast<tagQX_SPLIT_MODE>(4), 0x102, 2};
    EXPECT_EQ(0, d.matrix.SetSplitMode(d.login(), 0, &pip, 0, kWait));
    const std::string setting = d.script.configSettings().back();
    EXPECT_NE(std::string::npos, setting.find("GroupNo:2\r\n")) << setting;
    EXPECT_TRUE(windowsOf(setting).empty());
    tagQX_SPLIT_MODE_INFO other{sizeof other, static_cast<tagQX_SPLIT_MODE>(4), 0, 3};
    EXPECT_EQ(kBadParam, d.matrix.SetSplitMode(d.login(), 0, &other, 0, kWait));
}

TEST(MatrixSplitModes, DecoderReadsItsModeAndCaps)
{
    Device d(Device::Decoder);
    serveDecoderTv(d.script);
    tagQX_SPLIT_MODE_INFO mode{};
    mode.dwSize = sizeof mode;
    EXPECT_EQ(0, d.matrix.GetSplitMode(d.login(), 0, &mode, 0, kWait));
    EXPECT_EQ(4, mode.emSplitMode);
    EXPECT_EQ(1, mode.nGroupID) << "(7 - 0) / 4";

    tagQX_SPLIT_CAPS caps{};
    caps.dwSize = sizeof caps;
    EXPECT_EQ(0, d.matrix.GetSplitCaps(d.login(), 0, &caps, 0, kWait));
    EXPECT_EQ(4, caps.nModeCount);
    EXPECT_EQ(9, caps.emSplitMode[2]);
    EXPECT_EQ(16, caps.nMaxSourceCount);
}

TEST(MatrixSplitModes, WallSplitObjectIsTheCallersOrMadeForTheCall)
{
    Device d;
    d.script.offer({"split.getGroupCount", "split.setMode", "split.factory.instance", "split.saveSources"});
    d.script.answerJson("split.factory.instance", R"({"result":31})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("split.getGroupCount", R"({"result":true,"params":{"count":3}})");
    d.script.answerJson("split.setMode", R"({"result":false,"error":{"code":268959743}})");
    d.script.answerJson("split.saveSources", R"({"result":true})");
    d.script.start();

    int count = 0;
    EXPECT_EQ(0, d.matrix.GetSplitGroupCount(d.login(), 2, static_cast<tagQX_SPLIT_MODE>(4), &count, 77, kWait));
    EXPECT_EQ(3, count);
    EXPECT_EQ(77u, d.script.sentOf("split.getGroupCount").back().first["object"].asUInt());
    EXPECT_EQ((std::vector<std::string>{"split.getGroupCount"}), d.calls()) << "the caller's object is kept";

    tagQX_SPLIT_MODE_INFO mode{sizeof mode, static_cast<tagQX_SPLIT_MODE>(9), 1, 0};
    EXPECT_GT(0, d.matrix.SetSplitMode(d.login(), 2, &mode, 0, kWait));
    EXPECT_EQ((std::vector<std::string>{"split.getGroupCount", "split.factory.instance", "split.setMode",
                                        "split.destroy"}),
              d.calls())
        << "a failing request still destroys the object made for it";
    const auto set = d.script.sentOf("split.setMode").back().first;
    EXPECT_EQ(31u, set["object"].asUInt());
    EXPECT_EQ(1, set["params"]["group"].asInt());
    EXPECT_EQ(31u, d.script.sentOf("split.destroy").back().first["object"].asUInt());

    EXPECT_EQ(0, d.matrix.SaveSplitSources(d.login(), 2, 0, kWait));
    EXPECT_EQ(1u, d.count("split.saveSources"));
    EXPECT_EQ(2u, d.count("split.destroy"));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixSplitModes, CardListAsksAtMost128Cards)
{
    Device d;
    d.script.offer({"matrix.getCardInfo", "matrix.getCards"});
    d.script.answerJson("matrix.getCards", R"({"result":true,"params":{"cards":200}})");
    d.script.answerJson("matrix.getCardInfo", R"({"result":true,"params":{"info":{"Address":1}}})");
    d.script.start();
    auto list = std::make_unique<tagQX_MATRIX_CARD_LIST>();
    list->dwSize = sizeof *list;
    EXPECT_EQ(0, d.matrix.QueryCardList(d.login(), list.get(), kWait));
    EXPECT_EQ(128, list->nCount);
    const auto asked = d.script.sentOf("matrix.getCardInfo");
    ASSERT_EQ(128u, asked.size());
    EXPECT_EQ(127, asked.back().first["params"]["card"].asInt());
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.QueryCardList(0, list.get(), kWait));
}
