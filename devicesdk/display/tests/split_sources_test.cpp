#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "DisplayFixture.h"
#include "configex/DevConfigEx.h"
#include "display/SplitMultiWindowSource.h"

using disptest::OnStandIn;

namespace {

tagQX_SPLIT_SOURCE byDevice(const char* id, int channel)
{
    tagQX_SPLIT_SOURCE s{};
    s.dwSize = sizeof s;
    s.bEnable = 1;
    snprintf(s.szDevice, sizeof s.szDevice, "%s", id);
    s.nVideoChannel = channel;
    return s;
}

} // namespace

TEST(SplitSources, MultiWindowSourcesOnTheStandIn)
{
    OnStandIn d;
    d.script.answerJson("split.setMultiWindowSource", R"({"result":true})");
    d.script.start();
    const int windows[] = {3, 5};
    const tagQX_SPLIT_SOURCE sources[] = {byDevice("A", 1), byDevice("B", 2)};
    SplitMultiWndSource prepared{0, 0, nullptr, 1, static_cast<tagQX_SPLIT_MODE>(4), 7, windows, 2, sources};
    CReqSplitSetMulitWindowSource request;
    request.SetRequestInfo({}, prepared);
    ASSERT_EQ(0, d.send(request, 11));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"split.setMultiWindowSource","object":11,"params":{
        "mode":"Split4","group":7,"window":[3,5],"source":[
        {"Enable":true,"Device":"A","VideoChannel":1,"VideoStream":"Main","Interval":0},
        {"Enable":true,"Device":"B","VideoChannel":2,"VideoStream":"Main","Interval":0}]}})"))
        << d.last();

    // Nothing to write: nothing sent.
    prepared.nWindowCount = 0;
    request.SetRequestInfo({}, prepared);
    EXPECT_LT(d.send(request, 11), 0);
    EXPECT_EQ(1u, d.script.sentOf("split.setMultiWindowSource").size());
}

TEST(SplitSources, BackupSourcesThroughTheExtendedConfiguration)
{
    OnStandIn d;
    d.script.answerJson("windowManager.setBackupSources", R"({"result":true})");
    d.script.start();
    CDevConfigEx config(&d.manager);
    std::vector<tagQX_SPLIT_SOURCE> sources{byDevice("A", 1), byDevice("B", 0)};
    tagNET_IN_SETBACKUP_SOURCES_INFO in{sizeof in, 2, sources.data()};
    tagNET_OUT_SETBACKUP_SOURCES_INFO out{sizeof out};
    ASSERT_EQ(0, config.SetBackupSources(d.login(), &in, &out, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.last(), R"({"method":"windowManager.setBackupSources",
        "params":{"source":[{"Enable":true,"Device":"A","VideoChannel":1,"VideoStream":"Main","Interval":0},
        {"Enable":true,"Device":"B","VideoChannel":0,"VideoStream":"Main","Interval":0}]}})"))
        << d.last();

    // A channel too far to index is refused before anything is sent; so
    // are sources without an array.
    sources[1].szDevice[0] = '\0';
    snprintf(sources[1].szIp, sizeof sources[1].szIp, "10.0.0.1");
    sources[1].nVideoChannel = 2147483647;
    EXPECT_EQ(static_cast<int>(0x80000007), config.SetBackupSources(d.login(), &in, &out, 5000));
    in.pstuSources = nullptr;
    EXPECT_EQ(static_cast<int>(0x80000007), config.SetBackupSources(d.login(), &in, &out, 5000));
    EXPECT_EQ(1u, d.script.sentOf("windowManager.setBackupSources").size());
}
