// Window sources set on a JSON wall (push ports asked first, the decoder's
// own inputs named, sources saved after) and on an older decoder (each
// window's decoding channel switched, its push port reported), and the
// decoder's source record read back into the caller's form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "MatrixFixture.h"
#include "configreq/SplitSourceRecords.h"
#include "display/SplitMultiWindowSource.h"
#include "display/SplitTourSources.h"
#include "manager/DecoderTypes.h"
#include "qxdvr/dvrinterface.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kWait;

namespace {

tagQX_SPLIT_SOURCE sourceAt(const char* address)
{
    tagQX_SPLIT_SOURCE s{};
    s.dwSize = sizeof s;
    s.stuCascadeAuthenticator.dwSize = sizeof s.stuCascadeAuthenticator;
    s.bEnable = 1;
    strcpy(s.szIp, address);
    s.nPort = 37777;
    s.nVideoChannel = 1;
    strcpy(s.szUser, "cam");
    strcpy(s.szUserEx, "camera-operator");
    strcpy(s.szPwdEx, "long-secret");
    return s;
}

std::string lineOf(const std::string& text, const std::string& key)
{
    const size_t at = text.find("\r\n" + key + ":");
    if (at == std::string::npos) return "<none>";
    const size_t from = at + key.size() + 3;
    return text.substr(from, text.find("\r\n", from) - from);
}

// A TV output showing decoding channels 2..5 in four windows.
void serveSourcesDecoderTv(Device& d)
{
    d.script.answerText("VideoOut.TV.CfgTv", "TvNum:1\r\nTVEnable:True\r\nTvSplitMode:16\r\n");
    d.script.answerText("Decode.Cfg", "ChannelNum:16\r\nTVTipDisplay:False\r\n");
    d.script.answerConfig("CfgTVCombin", "DisTV:0\r\nEnable:True\r\nDisMode:4\r\nDisChn:2\r\nDisChn:3\r\n"
                                         "DisChn:4\r\nDisChn:5\r\n");
}

void serveWall(Device& d)
{
    d.script.offer({"split.setSource", "split.saveSources", "split.getPushInfo"});
    d.script.answerJson("split.factory.instance", R"({"result":17})");
    d.script.answerJson("split.setSource", R"({"result":true})");
    d.script.answerJson("split.saveSources", R"({"result":true})");
    d.script.answerJson("split.getPushInfo", R"({"result":true,"params":{"info":{"port":9100}}})");
    d.script.answerJson("split.destroy", R"({"result":true})");
}

} // namespace

TEST(MatrixSplitSources, RefusedBeforeAnyTraffic)
{
    Device d;
    serveWall(d);
    d.script.start();
    tagQX_SPLIT_SOURCE two[2] = {sourceAt("10.0.0.5"), sourceAt("10.0.0.6")};
    tagNET_IN_SET_SPLIT_SOURCE in{sizeof in, 0, 1, nullptr, 0, two, 2};
    EXPECT_EQ(kBadParam, d.matrix.SetSplitSourceEx(d.login(), &in, nullptr, kWait)) << "two sources for one window";
    in.nSourceCount = 0;
    EXPECT_EQ(kBadParam, d.matrix.SetSplitSourceEx(d.login(), &in, nullptr, kWait));
    EXPECT_EQ(kBadParam, d.matrix.SetSplitSource(d.login(), 1, -1, nullptr, 1, 0, kWait));
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.SetSplitSource(0, 1, 0, two, 1, 0, kWait));
    EXPECT_TRUE(d.calls().empty());
}

// All windows: the first source pushes (its port asked for window 0), the
// second is at the wall's own address and goes as its own input.
TEST(MatrixSplitSources, WallAsksPushPortsNamesItsOwnInputAndSaves)
{
    Device d;
    serveWall(d);
    d.script.start();
    tagQX_SPLIT_SOURCE sources[2] = {sourceAt("10.0.0.5"), sourceAt("127.0.0.1")};
    sources[0].byPush = 1;
    tagNET_SET_SPLIT_SOURCE_RESULT results[3] = {};
    for (auto& r : results) r.dwSize = sizeof r;
    tagNET_OUT_SET_SPLIT_SOURCE out{sizeof out, results, 3, 0};
    tagNET_IN_SET_SPLIT_SOURCE in{sizeof in, 0, 1, nullptr, -1, sources, 2};
    ASSERT_EQ(0, d.matrix.SetSplitSourceEx(d.login(), &in, &out, kWait)) << std::hex;

    EXPECT_EQ((std::vector<std::string>{"split.factory.instance", "split.getPushInfo", "split.setSource",
                                        "split.saveSources", "split.destroy"}),
              d.calls());
    EXPECT_EQ(0, d.script.sentOf("split.getPushInfo")[0].first["params"]["window"].asInt());
    const std::string sent = d.script.lastSent("split.setSource");
    EXPECT_TRUE(devsdktest::jqHolds(sent, R"(.object == 17 and .params.window == -1 and
        (.params.source | length) == 2 and .params.source[1].Device == "Unique")"))
        << sent;
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
    EXPECT_EQ(2, out.nRetResultCount);
    EXPECT_EQ(9100, results[0].nPushPort);
    EXPECT_EQ(0, results[1].nPushPort);
    EXPECT_EQ(0, results[2].nPushPort);
}

TEST(MatrixSplitSources, OwnInputOfATrxDecoderGoesAsRemote)
{
    Device d;
    serveWall(d);
    d.script.start();
    char type[] = "TRX4400";
    d.device->set_info(d.device, 13, type);
    tagQX_SPLIT_SOURCE own = sourceAt("127.0.0.1");
    ASSERT_EQ(0, d.matrix.SetSplitSource(d.login(), 1, 0, &own, 1, 0, kWait));
    EXPECT_TRUE(devsdktest::jqHolds(d.script.lastSent("split.setSource"),
                                    R"(.params.window == 0 and .params.source.Device == "Remote")"));
}

TEST(MatrixSplitSources, DecoderSwitchesTheWindowsChannelAndReportsItsPushPort)
{
    Device d(Device::Decoder);
    serveSourcesDecoderTv(d);
    d.script.answerConfig("CfgDigitalChn", "");
    d.script.start();
    tagQX_SPLIT_SOURCE source = sourceAt("10.0.0.5");
    source.nVideoStream = 2; // second2, the decoder's 3
    tagNET_SET_SPLIT_SOURCE_RESULT result{sizeof result, 0};
    tagNET_OUT_SET_SPLIT_SOURCE out{sizeof out, &result, 1, 0};
    tagNET_IN_SET_SPLIT_SOURCE in{sizeof in, 0, 0, nullptr, 3, &source, 1};
    ASSERT_EQ(0, d.matrix.SetSplitSourceEx(d.login(), &in, &out, kWait));
    EXPECT_EQ(1, out.nRetResultCount);
    EXPECT_EQ(8010, result.nPushPort);
    const auto settings = d.script.configSettings();
    ASSERT_EQ(1u, settings.size());
    const std::string& text = settings[0];
    EXPECT_EQ("5", lineOf(text, "DisChn"));
    EXPECT_EQ("10.0.0.5", lineOf(text, "IP"));
    EXPECT_EQ("camera-operator", lineOf(text, "UserName")) << "the long name wins";
    EXPECT_EQ("second2", lineOf(text, "DstPicType"));

    // All windows need one source each.
    tagNET_IN_SET_SPLIT_SOURCE all{sizeof all, 0, 0, nullptr, -1, &source, 1};
    EXPECT_EQ(kBadParam, d.matrix.SetSplitSourceEx(d.login(), &all, nullptr, kWait));
    EXPECT_EQ(1u, d.script.configSettings().size());
}

TEST(MatrixSplitSources, DecoderSourceRecordReadBack)
{
    Device d;
    d.script.start();
    __DEV_ENCODER_INFO_INNER e{};
    strcpy(e.szDevIp, "10.0.0.7");
    strcpy(e.szDevIpEx, "camera.example");
    e.wDevPort = 37777;
    e.bDevChnEnable = 1;
    strcpy(e.szDevUser, "admin");
    strcpy(e.szDevPwd, "pa55");
    e.nDevChannel = 3;
    e.byWorkMode = 1;
    e.wListenPort = 8000;
    e.byVideoInType = 1;
    e.bySnapMode = 2;
    e.byDecodePolicy = 4;
    strcpy(e.szServiceIP, "10.0.0.1");
    strcpy(e.szChnName, "North");
    struct Case {
        int encoderStream, protocol;
        int stream, emProtocol;
    } const cases[] = {{0, 5, 0, 4}, {1, 1, 1, 0}, {2, 0, 4, 0}, {3, 5, 2, 4}};
    for (const Case& c : cases) {
        e.nStreamType = c.encoderStream;
        e.dwProtoType = c.protocol;
        tagQX_SPLIT_SOURCE s{};
        s.dwSize = sizeof s;
        EXPECT_EQ(0, d.matrix.DecEncoderInfo2SplitSrc(d.login(), e, s, kWait));
        EXPECT_EQ(c.stream, s.nVideoStream) << c.encoderStream;
        EXPECT_EQ(c.emProtocol, s.emProtocol) << c.protocol;
        EXPECT_EQ(1, s.bEncoderInfo);
        EXPECT_EQ(1, s.byPush);
        EXPECT_EQ(8000, s.wServicePort);
        EXPECT_EQ(1, s.nDefinition);
        EXPECT_EQ(3, s.nVideoChannel);
        EXPECT_EQ(2, s.bySnapMode);
        EXPECT_EQ(4, s.byDecodePolicy);
        EXPECT_STREQ("10.0.0.7", s.szIp);
        EXPECT_STREQ("camera.example", s.szIpEx);
        EXPECT_STREQ("10.0.0.1", s.szServiceIp);
        EXPECT_STREQ("admin", s.szUserEx);
        EXPECT_STREQ("pa55", s.szPwd);
        EXPECT_STREQ("North", s.szChannelName);
    }
    EXPECT_TRUE(d.calls().empty()) << "only this maker's channels ask for their stream addresses";
}

namespace {

tagQX_SPLIT_SOURCE blank()
{
    tagQX_SPLIT_SOURCE s{};
    s.dwSize = sizeof s;
    return s;
}

} // namespace

// One window on a JSON wall is that window alone; all windows convert each
// description: the wall's own input from the login, a remote device by id
// from the table (read once for both remote sources), a pushed source.
TEST(MatrixSplitSources, WallReadsOneOrEveryWindowIntoTheCallersForm)
{
    Device d;
    d.script.offer({"split.getSource", "split.getSources"});
    d.script.answerJson("split.factory.instance", R"({"result":17})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("split.getSource", R"({"result":true,"params":{"source":{"Device":"Unique",
        "VideoChannel":4,"UniqueChannel":9,"Enable":true}}})");
    d.script.answerJson("split.getSources", R"({"result":true,"params":{"sources":[
        {"Device":"Dev-A","VideoChannel":1,"VideoStream":"Extra1","Interval":30},
        {"Device":"dev-b","VideoChannel":0,"ConnectingMethod":"UDP-Push"},
        {"Device":"Local","VideoChannel":2}]}})");
    d.script.answerJson("configManager.getConfig", R"({"result":true,"params":{"table":{"Dev-A":{
        "Address":"10.0.0.9","Port":37777,"UserName":"operator","Password":"secret","Name":"gate",
        "VideoInputs":[{"Name":"in0"},{"Name":"north","MainStreamUrl":"rtsp://10.0.0.9/1"}]},
        "dev-b":{"Address":"10.0.0.10"}}}})");
    d.script.start();

    tagQX_SPLIT_SOURCE sources[3] = {blank(), blank(), blank()};
    int count = -1;
    ASSERT_EQ(0, d.matrix.GetSplitSource(d.login(), 1, 0, sources, 3, &count, 0, kWait));
    EXPECT_EQ(1, count);
    EXPECT_EQ(0, d.script.sentOf("split.getSource")[0].first["params"]["window"].asInt());
    EXPECT_STREQ("Unique", sources[0].szDevice);
    EXPECT_STREQ("127.0.0.1", sources[0].szIp) << "the decoder's own input carries the login's address";
    EXPECT_EQ(4, sources[0].nVideoChannel);
    EXPECT_EQ(9, sources[0].nUniqueChannel);

    tagQX_SPLIT_SOURCE all[3] = {blank(), blank(), blank()};
    all[2].nPort = 55;
    ASSERT_EQ(0, d.matrix.GetSplitSource(d.login(), 1, -1, all, 2, &count, 0, kWait));
    EXPECT_EQ(2, count);
    EXPECT_STREQ("Dev-A", all[0].szDevice);
    EXPECT_STREQ("10.0.0.9", all[0].szIp);
    EXPECT_STREQ("secret", all[0].szPwdEx);
    EXPECT_STREQ("north", all[0].szChannelName) << "the channel picks its video input";
    EXPECT_STREQ("rtsp://10.0.0.9/1", all[0].szMainStreamUrl);
    EXPECT_EQ(1, all[0].nVideoStream);
    EXPECT_EQ(30, all[0].nInterval);
    EXPECT_EQ(1, all[0].bRemoteDevice);
    EXPECT_STREQ("10.0.0.10", all[1].szIp);
    EXPECT_EQ(1, all[1].byPush);
    EXPECT_EQ(1, all[1].byConnType);
    EXPECT_EQ(55, all[2].nPort) << "beyond the capacity";
    EXPECT_EQ(1u, d.count("configManager.getConfig")) << "only the first remote source refreshes the cache";

    EXPECT_EQ(kBadParam, d.matrix.GetSplitSource(d.login(), 1, 0, sources, 0, &count, 0, kWait));
    EXPECT_EQ(kBadParam, d.matrix.GetSplitSource(d.login(), 1, 0, sources, 1, nullptr, 0, kWait));
}

TEST(MatrixSplitSources, DecoderWindowZeroReadsEveryWindow)
{
    Device d(Device::Decoder);
    serveSourcesDecoderTv(d);
    d.script.answerConfig("CfgDigitalChn", "DisChn:2\r\nEnable:True\r\nIP:10.0.0.7\r\nPort:37777\r\nDstChn:3\r\n"
                                           "DstPicType:second2\r\nUserName:admin\r\nPassWord:pa55\r\n"
                                           "Mode:Transmit\r\nServiceType:TCP\r\nServicePort:8000\r\n");
    d.script.start();
    tagQX_SPLIT_SOURCE sources[3] = {blank(), blank(), blank()};
    int count = -1;
    ASSERT_EQ(0, d.matrix.GetSplitSource(d.login(), 0, 0, sources, 3, &count, 0, kWait));
    EXPECT_EQ(3, count) << "four windows, room for three";
    for (const tagQX_SPLIT_SOURCE& s : sources) {
        EXPECT_STREQ("10.0.0.7", s.szIp);
        EXPECT_EQ(1, s.bEncoderInfo);
        EXPECT_EQ(1, s.byPush);
        EXPECT_EQ(2, s.nVideoStream);
        EXPECT_EQ(8000, s.wServicePort);
    }
}

TEST(MatrixSplitSources, TourSourcesSetForOneWindowAndReadAsFarAsTheyReach)
{
    Device d;
    d.script.offer({"split.setWinSource", "split.getWinSource", "split.saveSources", "split.setMultiWindowSource"});
    d.script.answerJson("split.factory.instance", R"({"result":17})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("split.setWinSource", R"({"result":true})");
    d.script.answerJson("split.saveSources", R"({"result":true})");
    d.script.answerJson("split.setMultiWindowSource", R"({"result":true})");
    d.script.answerJson("split.getWinSource", R"({"result":true,"params":{"source":[
        [{"Device":"Local","VideoChannel":1},{"Device":"Local","VideoChannel":2}],
        [{"Device":"Local","VideoChannel":3}],[],[],[]]}})");
    d.script.start();

    tagQX_SPLIT_SOURCE source = sourceAt("10.0.0.5");
    tagNET_IN_SET_TOUR_SOURCE every{sizeof every, 1, -1, &source, 1};
    EXPECT_EQ(kBadParam, d.matrix.SplitSetTourSource(d.login(), &every, nullptr, kWait))
        << "only reading takes every window";
    tagNET_IN_SET_TOUR_SOURCE one{sizeof one, 1, 2, &source, 1};
    ASSERT_EQ(0, d.matrix.SplitSetTourSource(d.login(), &one, nullptr, kWait));
    EXPECT_EQ((std::vector<std::string>{"split.factory.instance", "split.setWinSource", "split.saveSources",
                                        "split.destroy"}),
              d.calls());
    EXPECT_TRUE(devsdktest::jqHolds(d.script.lastSent("split.setWinSource"),
                                    R"(.params.window == 2 and .params.source[0].DeviceInfo.Address == "10.0.0.5")"));

    // Five windows listed, room for two; the first entry takes one source.
    tagQX_SPLIT_SOURCE first[1] = {blank()};
    tagQX_SPLIT_SOURCE second[2] = {blank(), blank()};
    tagNET_SPLIT_TOUR_SOURCE windows[2] = {{sizeof(tagNET_SPLIT_TOUR_SOURCE), first, 1, 0},
                                           {sizeof(tagNET_SPLIT_TOUR_SOURCE), second, 2, 0}};
    tagNET_IN_GET_TOUR_SOURCE in{sizeof in, 1, nullptr, -1};
    tagNET_OUT_GET_TOUR_SOURCE out{sizeof out, windows, 2, 0};
    ASSERT_EQ(0, d.matrix.SplitGetTourSource(d.login(), &in, &out, kWait));
    EXPECT_EQ(2, out.nRetCount);
    EXPECT_EQ(1, windows[0].nRetSrcCount);
    EXPECT_EQ(1, first[0].nVideoChannel);
    EXPECT_EQ(1, windows[1].nRetSrcCount);
    EXPECT_EQ(3, second[0].nVideoChannel);
    EXPECT_STREQ("Local", second[0].szDevice);

    // Two windows in one request, with the mode.
    int numbers[2] = {1, 3};
    tagQX_SPLIT_SOURCE pair[2] = {sourceAt("10.0.0.5"), sourceAt("10.0.0.6")};
    tagNET_IN_SPLIT_SET_MULTI_SOURCE multi{sizeof multi, 0, 1, nullptr, 1, static_cast<tagQX_SPLIT_MODE>(4), 0,
                                           numbers, 2, pair};
    ASSERT_EQ(0, d.matrix.SetMultiWndSource(d.login(), &multi, nullptr, kWait));
    EXPECT_TRUE(devsdktest::jqHolds(d.script.lastSent("split.setMultiWindowSource"),
                                    R"(.params.window == [1, 3] and .params.group == 0 and (.params.mode | type) ==
                                       "string" and .params.source[1].DeviceInfo.Address == "10.0.0.6")"));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
    multi.nWindowCount = 0;
    EXPECT_EQ(kBadParam, d.matrix.SetMultiWndSource(d.login(), &multi, nullptr, kWait));
}
