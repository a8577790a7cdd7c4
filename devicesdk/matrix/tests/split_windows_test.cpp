// Single windows of a split on a split object made for each call, and the
// split player's numbered operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatrixFixture.h"
#include "display/SplitPlayers.h"
#include "display/SplitWindows.h"
#include "matrix/SplitPlayerTypes.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kNotSupported;
using matrixtest::kWait;

namespace {

std::string windowsReply(int count)
{
    std::string windows;
    for (int i = 0; i < count; ++i)
        windows += (i ? "," : "") + std::string(R"({"WindowID":)") + std::to_string(i) + "}";
    return R"({"result":true,"params":{"infos":{"Mode":"Split16","Screen":3,"Windows":[)" + windows + "]}}}";
}

} // namespace

TEST(MatrixSplitWindows, AFailingOpenStillDestroysTheSplitObject)
{
    Device d;
    d.script.offer({"split.openWindow", "split.factory.instance", "split.getRect"});
    d.script.answerJson("split.factory.instance", R"({"result":5})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("split.openWindow", R"({"result":false,"error":{"code":268959743}})");
    d.script.answerJson("split.getRect", R"({"result":true,"params":{"rect":[1,2,3,4]}})");
    d.script.start();

    tagQX_IN_SPLIT_OPEN_WINDOW in{sizeof in, 2, {0, 0, 4096, 4096}, 1};
    tagQX_OUT_SPLIT_OPEN_WINDOW out{sizeof out, 77, 77};
    EXPECT_GT(0, d.matrix.SplitOpenWindow(d.login(), &in, &out, kWait));
    EXPECT_EQ(77u, out.nWindowID) << "a failure leaves the caller's output";
    EXPECT_EQ((std::vector<std::string>{"split.factory.instance", "split.openWindow", "split.destroy"}), d.calls());
    EXPECT_EQ(2, d.script.sentOf("split.factory.instance")[0].first["params"]["channel"].asInt());

    tagQX_IN_SPLIT_GET_RECT rectIn{sizeof rectIn, 2, 9};
    tagQX_OUT_SPLIT_GET_RECT rect{};
    EXPECT_EQ(kBadParam, d.matrix.SplitGetRect(d.login(), &rectIn, &rect, kWait)) << "an output without its size";
    rect.dwSize = sizeof rect;
    EXPECT_EQ(0, d.matrix.SplitGetRect(d.login(), &rectIn, &rect, kWait));
    EXPECT_EQ(9, d.script.sentOf("split.getRect")[0].first["params"]["window"].asInt());
    EXPECT_EQ(2u, d.count("split.destroy"));

    tagQX_IN_SPLIT_SET_RECT move{sizeof move, 2, 9, {}, 0};
    EXPECT_EQ(kNotSupported, d.matrix.SplitSetRect(d.login(), &move, nullptr, kWait));
    EXPECT_EQ(2u, d.count("split.factory.instance")) << "nothing made for a method the device lacks";
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixSplitWindows, ListFills128AndTheCallersExtraArray)
{
    Device d;
    d.script.offer({"split.getScene", "split.getAllWindowInfo", "split.factory.instance"});
    d.script.answerJson("split.factory.instance", R"({"result":5})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("split.getScene", windowsReply(130));
    d.script.start();

    std::vector<tagQX_WINDOW_COLLECTION> extra(200);
    for (auto& window : extra) window.dwSize = sizeof window;
    auto out = std::make_unique<tagQX_OUT_SPLIT_GET_WINDOWS>();
    out->dwSize = sizeof *out;
    out->stuBlockCollection.pstuWindowsEx = extra.data();
    out->stuBlockCollection.nWindowExCapacity = 200;
    tagQX_IN_SPLIT_GET_WINDOWS in{sizeof in, 1};
    EXPECT_EQ(0, d.matrix.GetSplitAllWindowInfo(d.login(), &in, out.get(), kWait));
    const tagQX_BLOCK_COLLECTION& block = out->stuBlockCollection;
    EXPECT_EQ(128, block.nWindowCount);
    EXPECT_EQ(127, block.stuWindows[127].nWindowID);
    EXPECT_EQ(130, block.nWindowExCount);
    EXPECT_EQ(0, extra[0].nWindowID);
    EXPECT_EQ(129, extra[129].nWindowID);
    EXPECT_EQ(0, extra[130].nWindowID);
    EXPECT_EQ(3, block.nScreen);
    EXPECT_EQ(16, block.emSplitMode);
    EXPECT_EQ(extra.data(), block.pstuWindowsEx);
    EXPECT_EQ(0u, d.count("split.getAllWindowInfo")) << "the scene is preferred";
    EXPECT_EQ(1u, d.count("split.destroy"));
}

TEST(MatrixSplitPlayer, OperationsByNumber)
{
    Device d;
    d.script.offer({"player.resume", "player.pause", "player.getState", "player.setVolume"});
    d.script.answerJson("player.resume", R"({"result":true})");
    d.script.answerJson("player.getState", R"({"result":true,"params":{"state":"Paused"}})");
    d.script.start();

    tagNET_IN_PLAYER_PAUSE pause{};
    pause.dwSize = sizeof pause;
    pause.lPlayer = 0x100000021L;
    pause.bPause = 2;
    EXPECT_EQ(0, d.matrix.OperateSplitPlayer(d.login(), NET_PLAYER_PAUSE, &pause, nullptr, kWait));
    ASSERT_EQ(1u, d.count("player.resume")) << "only 1 pauses";
    EXPECT_EQ(0x21u, d.script.sentOf("player.resume")[0].first["object"].asUInt()) << "the player's low 32 bits";

    tagNET_IN_PLAYER_GET_STATE stateIn{};
    stateIn.dwSize = sizeof stateIn;
    tagNET_OUT_PLAYER_GET_STATE state{};
    const size_t before = d.script.jsonRequests().size();
    EXPECT_EQ(kBadParam, d.matrix.OperateSplitPlayer(d.login(), NET_PLAYER_GET_STATE, &stateIn, &state, kWait));
    EXPECT_EQ(before, d.script.jsonRequests().size()) << "nothing sent for an output without its size";
    state.dwSize = sizeof state;
    EXPECT_EQ(0, d.matrix.OperateSplitPlayer(d.login(), NET_PLAYER_GET_STATE, &stateIn, &state, kWait));
    EXPECT_EQ(5, state.emState);

    EXPECT_EQ(kNotSupported, d.matrix.OperateSplitPlayer(d.login(), static_cast<tagNET_PLAYER_OPERATE_TYPE>(15),
                                                         &stateIn, &state, kWait));
    EXPECT_EQ(kNotSupported, d.matrix.OperateSplitPlayer(d.login(), static_cast<tagNET_PLAYER_OPERATE_TYPE>(-1),
                                                         &stateIn, &state, kWait));
    tagNET_IN_PLAYER_CLOSE close{};
    close.dwSize = sizeof close;
    EXPECT_EQ(kNotSupported, d.matrix.OperateSplitPlayer(d.login(), NET_PLAYER_CLOSE, &close, nullptr, kWait));
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.OperateSplitPlayer(0, NET_PLAYER_CLOSE, &close, nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}
