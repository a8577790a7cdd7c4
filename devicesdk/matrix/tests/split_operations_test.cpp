// The numbered split operations against the stand-in: the dispatch's
// refusals, the batch close with one refusal, what rows send on each road.
#include <gtest/gtest.h>

#include <cstring>

#include "JqRequest.h"
#include "MatrixFixture.h"
#include "display/ReqWindowManager.h"
#include "display/SplitScenes.h"
#include "display/SplitWindows.h"
#include "display/WindowManagerTypes.h"

using namespace matrixtest;

namespace {

void splitDevice(Device& d, std::vector<std::string> offered)
{
    offered.insert(offered.end(), {"split.factory.instance", "split.destroy", "windowManager.factory.instance",
                                   "windowManager.destroy"});
    d.script.offer(offered);
    d.script.answerJson("split.factory.instance", R"({"result":17})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("windowManager.factory.instance", R"({"result":21})");
    d.script.answerJson("windowManager.destroy", R"({"result":true})");
}

std::string lastOf(const Device& d, const std::string& method)
{
    const auto sent = d.script.sentOf(method);
    return sent.empty() ? std::string("null") : DuzADE::Json::WriteText(sent.back().first);
}

} // namespace

TEST(MatrixSplitOperations, DispatchRefusesUnknownTypesWithoutTraffic)
{
    Device d;
    splitDevice(d, {});
    d.script.start();
    tagNET_IN_SPLIT_SET_BACKGROUND in{sizeof in, 1, 1, "pic"};
    for (int type : {21, -1, 1000})
        EXPECT_EQ(kBadParam, d.matrix.SplitOperate(d.login(), type, &in, nullptr, kWait)) << type;
    for (int type : {0, 13, 21})
        EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.SplitOperate(0, type, &in, nullptr, kWait)) << type;
    EXPECT_EQ(kBadParam, d.matrix.SplitOperate(d.login(), 0, nullptr, nullptr, kWait)) << "no input";
    EXPECT_TRUE(d.calls().empty());
}

TEST(MatrixSplitOperations, ThreeWindowsClosedInOneBatchWithTheSecondRefused)
{
    Device d;
    splitDevice(d, {"system.multicall"});
    d.script.answerJson("system.multicall", R"({"result":true,"params":[{"result":true},
        {"result":false,"error":{"code":268632085}},{"result":true}]})");
    d.script.start();
    const uint32_t windows[] = {3, 5, 8};
    tagNET_IN_SPLIT_CLOSE_WINDOWS in{sizeof in, 1, nullptr, windows, 3};
    tagNET_SPLIT_CLOSE_WINDOW_RESULT results[3] = {{-1, {}}, {-1, {}}, {-1, {}}};
    tagNET_OUT_SPLIT_CLOSE_WINDOWS out{sizeof out, results, 3, 0};
    EXPECT_EQ(static_cast<int>(0x800001a9), d.matrix.SplitOperate(d.login(), 13, &in, &out, kWait));
    EXPECT_EQ(3, out.nRetResultCount);
    EXPECT_EQ(1, results[0].bSuccess);
    EXPECT_EQ(0, results[1].bSuccess);
    EXPECT_EQ(1, results[2].bSuccess);
    EXPECT_TRUE(devsdktest::jqHolds(lastOf(d, "system.multicall"),
                                    R"([.params[] | .method, .params.window] ==
                                       ["split.closeWindow",3,"split.closeWindow",5,"split.closeWindow",8])"))
        << lastOf(d, "system.multicall");
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixSplitOperations, RowsOnTheirRoads)
{
    Device d;
    splitDevice(d, {"split.setBackground", "windowManager.setZorder"});
    d.script.answerJson("split.setBackground", R"({"result":true})");
    d.script.answerJson("windowManager.setZorder",
                        R"({"result":true,"params":{"zorders":[{"window":1,"zorder":0},{"window":2,"zorder":1}]}})");
    d.script.answerJson("windowManager.getCorridorMode", R"({"result":true,"params":{"corridor":true}})");
    d.script.start();

    // Split object by channel: any nonzero flag is true.
    tagNET_IN_SPLIT_SET_BACKGROUND background{sizeof background, 2, 5, "pic"};
    ASSERT_EQ(0, d.matrix.SplitOperate(d.login(), 0, &background, nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqHolds(lastOf(d, "split.setBackground"),
                                    R"(.params == {"enable":true,"name":"pic"} and .object == 17)"))
        << lastOf(d, "split.setBackground");
    EXPECT_TRUE(devsdktest::jqHolds(lastOf(d, "split.factory.instance"), R"(.params.channel == 2)"));

    // Window manager: an unknown order sends the empty text; the caller's capacity holds.
    tagNET_IN_SPLIT_SET_ZORDER order{sizeof order, 2, nullptr, 4, static_cast<tagNET_WINDOW_ZORDER>(7)};
    tagQX_WND_ZORDER zorders[1]{};
    zorders[0].dwSize = sizeof zorders[0];
    tagNET_OUT_SPLIT_SET_ZORDER orders{sizeof orders, zorders, 1, 0};
    ASSERT_EQ(0, d.matrix.SplitOperate(d.login(), 4, &order, &orders, kWait));
    EXPECT_TRUE(devsdktest::jqHolds(lastOf(d, "windowManager.setZorder"),
                                    R"(.params == {"window":4,"zorder":""} and .object == 21)"))
        << lastOf(d, "windowManager.setZorder");
    EXPECT_EQ(1, orders.nWndCount);

    // Corridor mode is sent although the device does not list its method.
    tagNET_IN_WM_GET_CORRIDOR_MODE corridorIn{sizeof corridorIn, 2, nullptr, 1};
    tagNET_OUT_WM_GET_CORRIDOR_MODE corridor{sizeof corridor, 0};
    ASSERT_EQ(0, d.matrix.SplitOperate(d.login(), 16, &corridorIn, &corridor, kWait));
    EXPECT_EQ(1, corridor.bCorridorMode);

    // A method the device does not list: refused before any object.
    const size_t objects = d.count("split.factory.instance");
    tagNET_IN_SPLIT_GET_BACKGROUND getIn{sizeof getIn, 2};
    tagNET_OUT_SPLIT_GET_BACKGROUND getOut{};
    getOut.dwSize = sizeof getOut;
    EXPECT_EQ(kNotSupported, d.matrix.SplitOperate(d.login(), 1, &getIn, &getOut, kWait));
    EXPECT_EQ(objects, d.count("split.factory.instance"));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}
