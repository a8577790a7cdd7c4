// Split windows on the stand-in: rectangles travel wrapped to unsigned,
// several windows open into the caller's capacity, a batch close reports
// each window, and the window list reads its records.
#include <gtest/gtest.h>

#include <string>

#include "DisplayFixture.h"
#include "display/SplitWindows.h"
#include "rpc/MatrixFunMdl.h"

using devsdktest::jqRequestIs;
using disptest::OnStandIn;

TEST(SplitWindows, RectanglesTravelAsUnsignedAndReadBack)
{
    OnStandIn d;
    d.script.answerJson("split.openWindow", R"({"result":true,"params":{"window":7,"zorder":2}})");
    d.script.answerJson("split.setRect", R"({"result":true})");
    d.script.answerJson("split.getRect", R"({"result":true,"params":{"rect":[1,2,3]}})");
    d.script.answerJson("split.setTopWindow", R"({"result":true,"params":{"zorders":[{"window":7,"zorder":0},{"window":3,"zorder":1}]}})");
    d.script.start();
    CMatrixFunMdl matrix(&d.manager);

    const QX_RECT rect{-10, 0, 100, 100};
    CReqSplitOpenWindow open;
    open.SetRequestInfo({}, {sizeof(tagQX_IN_SPLIT_OPEN_WINDOW), 1, rect, 1});
    ASSERT_EQ(0, SendOwnEnvelope(matrix, d.login(), open, 17, 5000));
    EXPECT_EQ(7u, open.GetWindowID());
    EXPECT_EQ(2u, open.GetZorder());
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.openWindow","object":17,"params":{"rect":[4294967286,0,100,100],"directable":true}})"))
        << d.last();

    CReqSplitSetRect move;
    move.SetRequestInfo({}, {sizeof(tagQX_IN_SPLIT_SET_RECT), 1, 7, rect, 0});
    ASSERT_EQ(0, SendOwnEnvelope(matrix, d.login(), move, 17, 5000));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.setRect","object":17,"params":{"window":7,"rect":[4294967286,0,100,100],"directable":false}})"))
        << d.last();

    CReqSplitGetRect get;
    get.SetRequestInfo({}, 7);
    ASSERT_EQ(0, SendOwnEnvelope(matrix, d.login(), get, 17, 5000));
    EXPECT_EQ(0, get.GetResult().stuRect.nLeft) << "three coordinates are no rectangle";
    EXPECT_EQ(0, get.GetResult().stuRect.nRight);

    CReqSplitSetTopWindow top;
    top.SetRequestInfo({}, {sizeof(tagQX_IN_SPLIT_SET_TOP_WINDOW), 1, 7});
    ASSERT_EQ(0, SendOwnEnvelope(matrix, d.login(), top, 17, 5000));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.setTopWindow","object":17,"params":{"window":7}})"));
    tagQX_WND_ZORDER orders[1] = {{sizeof(tagQX_WND_ZORDER), -1, -1}};
    tagQX_OUT_SPLIT_SET_TOP_WINDOW out{sizeof out, orders, 1, 0};
    top.GetZOrders(out);
    EXPECT_EQ(1, out.nRetZOrderCount);
    EXPECT_EQ(7, orders[0].nWindowID);
}

TEST(SplitWindows, SeveralOpenedIntoTheCallersCapacity)
{
    OnStandIn d;
    d.script.answerJson("split.openWindows", R"({"result":true,"params":{"windows":[
        {"window":1,"zorder":0,"ControlID":")" + std::string(200, 'k') + R"("},{"window":2},{"window":3}]}})");
    d.script.start();

    const tagNET_RECT rects[] = {{-10, 0, 100, 100}, {0, 0, 8, 8}};
    CReqSplitOpenWindows none;
    none.SetRequestInfo({}, {sizeof(tagNET_IN_SPLIT_OPEN_WINDOWS), 1, nullptr, 0, rects, 1});
    EXPECT_NE(0, d.send(none, 17)) << "no rectangles, nothing sent";
    EXPECT_EQ(0u, d.script.sentOf("split.openWindows").size());

    CReqSplitOpenWindows open;
    open.SetRequestInfo({}, {sizeof(tagNET_IN_SPLIT_OPEN_WINDOWS), 1, nullptr, 2, rects, 1});
    ASSERT_EQ(0, d.send(open, 17));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.openWindows","object":17,"params":{"directable":true,
        "rects":[[-10,0,100,100],[0,0,8,8]]}})")) << d.last();
    tagNET_SPLIT_WINDOW_INFO one[1] = {};
    one[0].dwSize = sizeof one[0];
    tagNET_OUT_SPLIT_OPEN_WINDOWS out{sizeof out, one, 1, 0};
    EXPECT_EQ(1, open.GetWindows(out));
    EXPECT_EQ(1, out.nRetWindowCount);
    EXPECT_EQ(127u, strlen(one[0].szControlID));
    EXPECT_EQ(3u, open.GetWindows().size());
}

TEST(SplitWindows, BatchedCloseReportsEachWindow)
{
    // With the batch, one window refused; without it, every window tried
    // although each is refused.
    struct Case {
        bool multicall;
        const char* closeReply;
        int expected;
        int results[2];
        size_t batches;
    };
    for (const Case c : {Case{true, R"({"result":true})", static_cast<int>(0x800001a9), {1, 0}, 1},
                         Case{false, R"({"result":false})", static_cast<int>(0x800001a9), {0, 0}, 0}}) {
        OnStandIn d;
        if (c.multicall) d.script.offer({"system.multicall"});
        d.script.answerJson("split.factory.instance", R"({"result":17})");
        d.script.answerJson("split.destroy", R"({"result":true})");
        d.script.answerJson("system.multicall",
                            R"({"result":true,"params":[{"result":true},{"result":false,"error":{"code":268632085}}]})");
        d.script.answerJson("split.closeWindow", c.closeReply);
        d.script.start();
        CMatrixFunMdl matrix(&d.manager);

        const uint32_t windows[] = {3, 5};
        const tagNET_IN_SPLIT_CLOSE_WINDOWS in{sizeof in, 1, nullptr, windows, 2};
        tagNET_SPLIT_CLOSE_WINDOW_RESULT results[2] = {{-1, {}}, {-1, {}}};
        tagNET_OUT_SPLIT_CLOSE_WINDOWS out{sizeof out, results, 2, 0};
        EXPECT_EQ(c.expected, SplitCloseWindows(matrix, d.manager, d.login(), &in, &out, 5000)) << c.multicall;
        EXPECT_EQ(2, out.nRetResultCount);
        EXPECT_EQ(c.results[0], results[0].bSuccess) << c.multicall;
        EXPECT_EQ(c.results[1], results[1].bSuccess) << c.multicall;
        const auto batches = d.script.sentOf("system.multicall");
        ASSERT_EQ(c.batches, batches.size());
        EXPECT_EQ(c.multicall ? 0u : 2u, d.script.sentOf("split.closeWindow").size());
        if (c.multicall) {
            EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(batches[0].first),
                                            R"([.params[] | del(.id, .session)] == [
                {"method":"split.closeWindow","object":17,"params":{"window":3}},
                {"method":"split.closeWindow","object":17,"params":{"window":5}}])"))
                << DuzADE::Json::WriteFastText(batches[0].first);
        }
    }

    const tagNET_IN_SPLIT_CLOSE_WINDOWS empty{sizeof empty, 1, nullptr, nullptr, 2};
    tagNET_OUT_SPLIT_CLOSE_WINDOWS out{sizeof out, nullptr, 0, 0};
    OnStandIn d;
    CMatrixFunMdl matrix(&d.manager);
    EXPECT_EQ(static_cast<int>(0x80000007), SplitCloseWindows(matrix, d.manager, d.login(), &empty, &out, 5000));
}

TEST(SplitWindows, WindowListRecords)
{
    OnStandIn d;
    d.script.answerJson("split.getAllWindowInfo", R"({"result":true,"params":{"infos":{"Mode":"PIP1","Windows":[
        {"WindowID":4,"Enable":1,"FreePosition":{"Rect":[1,2,3,4,5],"Zorder":2,"Directable":1},
         "Source":{"Enable":1,"Device":"dev-1","VideoChannel":3,"VideoStream":"Extra1","AudioChannel":1,"AudioStream":2,"UniqueChannel":9}},
        {"WindowID":5}]}}})");
    d.script.start();
    CMatrixFunMdl matrix(&d.manager);

    CReqSplitGetAllWindowInfo all;
    ASSERT_EQ(0, SendOwnEnvelope(matrix, d.login(), all, 17, 5000));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.getAllWindowInfo","object":17,"params":null})"));
    EXPECT_EQ(1001, all.GetMode());
    ASSERT_EQ(2u, all.GetWindows().size());
    const tagQX_WINDOW_COLLECTION& w = *all.GetWindows().front();
    EXPECT_EQ(4, w.stuRect.nBottom) << "five coordinates read the first four";
    EXPECT_EQ(2, w.nZorder);
    EXPECT_STREQ("dev-1", w.szDevice);
    EXPECT_EQ(0, w.nVideoStream) << "a stream named, not numbered, reads 0";
    EXPECT_EQ(0, w.nUniqueChannel) << "this list leaves the unique channel";
    EXPECT_EQ(5, all.GetWindows().back()->nWindowID);
}
