// A monitor wall's scene and a split window's overlays against the stand-in:
// the older 8-overlay form carried by the extended one, the caps of both,
// and the refusals of arrays that are not there.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "JqRequest.h"
#include "MatrixFixture.h"
#include "SizedCallerRecord.h"
#include "display/MonitorWallScene.h"
#include "display/SplitOsd.h"
#include "matrix/SplitOsdForms.h"

using namespace matrixtest;

namespace {

std::string overlays(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + "{\"Enable\":true,\"Content\":\"t" + std::to_string(i) + "\"}";
    return "{\"result\":true,\"params\":{\"OSD\":[" + list + "]}}";
}

void osdDevice(Device& d)
{
    d.script.offer({"split.getOSD", "split.setOSD", "split.factory.instance", "split.destroy",
                    "monitorWall.getScene", "monitorWall.setScene", "monitorWall.factory.instance"});
    d.script.answerJson("split.factory.instance", R"({"result":17})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("monitorWall.factory.instance", R"({"result":8})");
    d.script.answerJson("monitorWall.destroy", R"({"result":true})");
    d.script.answerJson("split.getOSD", overlays(20));
    d.script.answerJson("split.setOSD", R"({"result":true})");
}

size_t sentOverlays(const Device& d)
{
    const auto sent = d.script.sentOf("split.setOSD");
    return sent.empty() ? 0 : sent.back().first["params"]["OSD"].size();
}

template <class T>
std::unique_ptr<T> osdRecord()
{
    auto record = std::make_unique<T>();
    memset(record.get(), 0, sizeof *record);
    record->dwSize = sizeof *record;
    for (auto& osd : record->stuOSD) osd.dwSize = sizeof osd;
    return record;
}

} // namespace

TEST(MatrixSplitOsd, OlderFormReadsEightOfTwenty)
{
    Device d;
    osdDevice(d);
    d.script.start();
    tagQX_IN_SPLIT_GET_OSD in{sizeof in, 1, 4};
    auto out = osdRecord<tagQX_OUT_SPLIT_GET_OSD>();
    ASSERT_EQ(0, d.matrix.SplitGetOSD(d.login(), &in, out.get(), kWait));
    EXPECT_EQ(8, out->nOSDNum);
    EXPECT_STREQ("t7", out->stuOSD[7].szContent);
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteText(d.script.sentOf("split.getOSD").at(0).first),
                                    R"(.params.window == 4 and .object == 17)"));

    auto ex = osdRecord<tagNET_OUT_SPLIT_GET_OSD_EX>();
    tagNET_IN_SPLIT_GET_OSD_EX exIn{sizeof exIn, 1, 4};
    ASSERT_EQ(0, d.matrix.SplitGetOSDEx(d.login(), &exIn, ex.get(), kWait));
    EXPECT_EQ(20, ex->nOSDNum);
    EXPECT_STREQ("t19", ex->stuOSD[19].szContent);
    EXPECT_EQ(2u, d.count("split.destroy"));

    // An output that stops before its overlays gets the count only, and
    // nothing past its size is read or written.
    using Ex = tagNET_OUT_SPLIT_GET_OSD_EX;
    const auto fresh = osdRecord<Ex>();
    for (uint32_t size : {4u, static_cast<uint32_t>(offsetof(Ex, stuOSD)), static_cast<uint32_t>(offsetof(Ex, stuOSD) + 3)}) {
        devsdktest::SizedCallerRecord<Ex> cut(*fresh, size);
        ASSERT_EQ(0, d.matrix.SplitGetOSDEx(d.login(), &exIn, cut.get(), kWait)) << size;
        if (size >= offsetof(Ex, stuOSD)) {
            EXPECT_EQ(20, cut.get()->nOSDNum) << size;
        }
    }
}

TEST(MatrixSplitOsd, WrittenOverlaysAreCapped)
{
    Device d;
    osdDevice(d);
    d.script.start();
    const struct {
        int count;
        size_t sent;
    } extended[] = {{3, 3}, {100, 100}, {0, 0}, {-4, 0}};
    for (const auto& c : extended) {
        auto in = osdRecord<tagNET_IN_SPLIT_SET_OSD_EX>();
        in->nOSDNum = c.count;
        ASSERT_EQ(0, d.matrix.SplitSetOSDEx(d.login(), in.get(), nullptr, kWait)) << c.count;
        EXPECT_EQ(c.sent, sentOverlays(d)) << c.count;
    }
    for (int count : {12, -1}) {
        auto in = osdRecord<tagQX_IN_SPLIT_SET_OSD>();
        in->nOSDNum = count;
        in->stuOSD[0].byType = 7;
        ASSERT_EQ(0, d.matrix.SplitSetOSD(d.login(), in.get(), nullptr, kWait)) << count;
        EXPECT_EQ(8u, sentOverlays(d)) << "taken as unsigned, capped at 8: " << count;
    }
    EXPECT_EQ("Text", d.script.sentOf("split.setOSD").back().first["params"]["OSD"][0u]["Type"].asString())
        << "a type outside the table goes as the first text";
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));

    // 300 asked: 256 sent, a request of three packets the stand-in joins.
    auto many = osdRecord<tagNET_IN_SPLIT_SET_OSD_EX>();
    many->nOSDNum = 300;
    ASSERT_EQ(0, d.matrix.SplitSetOSDEx(d.login(), many.get(), nullptr, kWait));
    EXPECT_EQ(256u, sentOverlays(d));
    EXPECT_GT(d.script.lastSent("split.setOSD").size(), 2u * 32768) << "longer than two packets";

    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.SplitSetOSD(0, nullptr, nullptr, kWait));
    EXPECT_EQ(kBadParam, d.matrix.SplitGetOSD(d.login(), nullptr, nullptr, kWait));
}

TEST(MatrixWallScene, ReadIntoTheCallersCapacityAndNullArraysRefused)
{
    Device d;
    osdDevice(d);
    d.script.answerJson("monitorWall.getScene", R"({"result":true,"params":{"currentCollectionName":"c1",
        "infos":{"MonitorWall":{"Name":"wall","GridLine":2,"GridColumn":3,"Enable":false,
        "Blocks":[{"Name":"b0"},{"Name":"b1"},{"Name":"b2"}]},"Blocks":{}}}})");
    d.script.start();
    tagQX_MONITORWALL_BLOCK blocks[2];
    memset(blocks, 0, sizeof blocks);
    for (auto& block : blocks) block.dwSize = sizeof block;
    auto out = std::make_unique<tagQX_OUT_MONITORWALL_GET_SCENE>();
    memset(out.get(), 0, sizeof *out);
    out->dwSize = sizeof *out;
    out->stuScene.dwSize = sizeof out->stuScene;
    out->stuScene.stuMonitorWall.dwSize = sizeof out->stuScene.stuMonitorWall;
    out->stuScene.stuMonitorWall.pstuBlocks = blocks;
    out->stuScene.stuMonitorWall.nMaxBlockCount = 2;
    tagQX_IN_MONITORWALL_GET_SCENE in{sizeof in, 1};
    ASSERT_EQ(0, d.matrix.MonitorWallGetScene(d.login(), &in, out.get(), kWait));
    EXPECT_STREQ("c1", out->szName);
    EXPECT_STREQ("wall", out->stuScene.stuMonitorWall.szName);
    EXPECT_EQ(1, out->stuScene.stuMonitorWall.bDisable);
    EXPECT_EQ(2, out->stuScene.stuMonitorWall.nRetBlockCount);
    EXPECT_STREQ("b1", blocks[1].szName);

    // A capacity without its array: refused before any object is made.
    const size_t objects = d.count("monitorWall.factory.instance");
    out->stuScene.stuMonitorWall.pstuBlocks = nullptr;
    EXPECT_EQ(kBadParam, d.matrix.MonitorWallGetScene(d.login(), &in, out.get(), kWait));
    auto set = std::make_unique<tagQX_IN_MONITORWALL_SET_SCENE>();
    memset(set.get(), 0, sizeof *set);
    set->dwSize = sizeof *set;
    set->stuScene.dwSize = sizeof set->stuScene;
    set->stuScene.nMaxSplitSceneCount = 3;
    EXPECT_EQ(kBadParam, d.matrix.MonitorWallSetScene(d.login(), set.get(), nullptr, kWait));
    EXPECT_EQ(objects, d.count("monitorWall.factory.instance"));
}
