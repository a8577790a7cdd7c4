// A decoder's outputs, sources, tours and playback against the stand-in
// device: the request texts and packets as the device receives them, the
// replies read back into the exported records within their bounds, and an
// asynchronous switch whose result reaches the operate callback on the
// manager's response thread.
#include <gtest/gtest.h>

#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DecoderTestSupport.h"
#include "ManagerTestSupport.h"
#include "manager/DecoderDevice.h"
#include "manager/DecoderReplies.h"
#include "manager/DecoderTypes.h"
#include "manager/ResponseItem.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::makePacket;
using devsdktest::waitFor;
using dectest::lineValue;
using dectest::nextPacket;

namespace {

using sdktest::kWait;

// Serves one text request (0xF4) with "Result:OK" and `lines`; gives its text.
std::future<std::string> serveText(devsdktest::FakeDevice& fake, const std::string& lines = std::string())
{
    return std::async(std::launch::async, [&fake, lines] {
        const std::string packet = nextPacket(fake, 0xF4);
        if (packet.size() <= 32) return std::string();
        const std::string request = packet.substr(32);
        fake.sendBytes(makePacket(0xF4, "TransactionID:" + lineValue(request, "TransactionID:") + "\r\nMethod:" +
                                            lineValue(request, "Method:") + "Response\r\nParameterName:" +
                                            lineValue(request, "ParameterName:") + "\r\nResult:OK\r\n" + lines +
                                            "\r\n"));
        return request;
    });
}

// Serves one configuration setting (0xC1 with a "ProtocolType:" text).
std::future<std::string> serveConfig(devsdktest::FakeDevice& fake, const std::string& result)
{
    return std::async(std::launch::async, [&fake, result] {
        const std::string packet = nextPacket(fake, 0xC1);
        if (packet.size() <= 32) return std::string();
        const std::string request = packet.substr(32);
        fake.sendBytes(makePacket(0xC1,
                                  "ProtocolType:" + lineValue(request, "ProtocolType:") + "\r\nPacketSequence:" +
                                      lineValue(request, "PacketSequence:") + "\r\nResult:" + result + "\r\n\r\n",
                                  {{16, 0xF7}}));
        return request;
    });
}

// The next text request (0xF4) or configuration query (0xA3), answered
// "OK" with `lines` (a text request by its own method's response, or by
// `method`); gives the request's text (empty when none came).
std::string answerNext(devsdktest::FakeDevice& fake, const std::string& lines, const std::string& method = "")
{
    std::string packet;
    for (int i = 0; i < 20 && packet.empty(); ++i) {
        packet = fake.readPacket();
        if (packet.empty()) return std::string();
        const unsigned char command = static_cast<unsigned char>(packet[0]);
        if (command != 0xF4 && command != 0xA3) packet.clear();
    }
    if (packet.size() <= 32) return std::string();
    const std::string request = packet.substr(32);
    if (static_cast<unsigned char>(packet[0]) == 0xA3)
        fake.sendBytes(makePacket(0xB3,
                                  "ProtocolType:" + lineValue(request, "ProtocolType:") + "\r\nPacketSequence:" +
                                      lineValue(request, "PacketSequence:") + "\r\nResult:OK\r\n" + lines + "\r\n",
                                  {{16, 0xF7}}));
    else
        fake.sendBytes(makePacket(0xF4, "TransactionID:" + lineValue(request, "TransactionID:") + "\r\nMethod:" +
                                            (method.empty() ? lineValue(request, "Method:") + "Response" : method) +
                                            "\r\nParameterName:" + lineValue(request, "ParameterName:") +
                                            "\r\nResult:OK\r\n" + lines + "\r\n"));
    return request;
}

// Answers the next requests in turn, each with its lines.
std::future<void> serveInTurn(devsdktest::FakeDevice& fake, std::vector<std::string> replies)
{
    return std::async(std::launch::async, [&fake, replies] {
        for (const std::string& lines : replies)
            if (answerNext(fake, lines).empty()) return;
    });
}

struct Decoder : mgrtest::LoggedIn {
    CDecoderDevice& decoder() { return *dynamic_cast<CDecoderDevice*>(manager.Module(ModuleSlot::DecoderDevice)); }
    long handle() const { return reinterpret_cast<long>(device); }
};

__DEV_ENCODER_INFO source()
{
    __DEV_ENCODER_INFO info{};
    strcpy(info.szDevIp, "10.0.0.9");
    strcpy(info.szDevIpEx, "camera.example");
    info.wDevPort = 37777;
    info.bDevChnEnable = 1;
    strcpy(info.szDevUser, "admin");
    strcpy(info.szDevPwd, "pa55word");
    info.nDevChannel = 3;
    info.nStreamType = 1;
    info.byConnType = 255;
    info.byWorkMode = 1;
    info.wListenPort = 8000;
    info.dwProtoType = 4;
    strcpy(info.szDevName, "Gate");
    info.byVideoInType = 1;
    info.bySnapMode = 2;
    info.byDecodePolicy = 4;
    info.dwHttpPort = 80;
    info.dwRtspPort = 554;
    strcpy(info.szChnName, "North");
    return info;
}

struct Operated {
    std::mutex mutex;
    long kind = 0, handle = 0, user = 0;
    int result = 99;
    void* userdata = nullptr;
    pthread_t thread{};
    bool seen = false;
};
Operated g_operated;

void onOperate(long kind, __NET_CALLBACK_DATA* data, long user)
{
    std::lock_guard<std::mutex> lock(g_operated.mutex);
    g_operated.kind = kind;
    g_operated.result = data->nResultCode;
    g_operated.handle = data->lOperateHandle;
    g_operated.userdata = data->userdata;
    g_operated.user = user;
    g_operated.thread = pthread_self();
    g_operated.seen = true;
}

} // namespace

TEST(DevSdkDecoderOperations, SourceSwitchTextCarriesEveryLineAndTheTipsOff)
{
    Decoder f;
    const __DEV_ENCODER_INFO info = source();
    auto served = serveConfig(f.fake, "OK");
    EXPECT_EQ(0, f.decoder().SwitchDecTVEncoder(f.handle(), 5, &info, kWait));
    const std::string text = served.get();
    const std::string expected = "ProtocolType:CfgDigitalChn\r\nPacketSequence:" +
                                 lineValue(text, "PacketSequence:") +
                                 "\r\nDisChn:5\r\nEnable:True\r\nIP:camera.example\r\nPort:37777\r\nDstChn:3\r\n"
                                 "DstPicType:second\r\nUserName:admin\r\nPassWord:pa55word\r\nMode:Transmit\r\n"
                                 "ServiceType:AUTO\r\nServiceIP:\r\nServicePort:8000\r\nProtoType:VelkorRtsp\r\n"
                                 "DeviceName:Gate\r\nVideoIn_Type:HD\r\nSnapMode:2\r\nHttpPort:80\r\nRtspPort:554\r\n"
                                 "ManuFactory:Private\r\nDeviceType:IPC\r\nDecodePolicy:MiddleLevel\r\n"
                                 "TVTipEnable:False\r\nDstChnName:North\r\n\r\n";
    EXPECT_EQ(expected.substr(0, expected.find("ManuFactory:")), text.substr(0, text.find("ManuFactory:")));
    EXPECT_EQ(expected.substr(expected.find("DeviceType:")), text.substr(text.find("DeviceType:")));

    // A refused switch.
    auto refused = serveConfig(f.fake, "Failed");
    EXPECT_EQ(static_cast<int>(0x80000015), f.decoder().SwitchDecTVEncoder(f.handle(), 5, &info, kWait));
    refused.get();
    EXPECT_EQ(static_cast<int>(0x80000007), f.decoder().SwitchDecTVEncoder(f.handle(), 5, static_cast<const __DEV_ENCODER_INFO*>(nullptr), kWait));
}

TEST(DevSdkDecoderOperations, AsynchronousSwitchReachesTheOperateCallbackOnTheResponseThread)
{
    Decoder f;
    ASSERT_EQ(0, f.decoder().SetOperateCallBack(f.handle(), onOperate, 77));
    const __DEV_ENCODER_INFO info = source();
    int marker = 0;
    auto served = serveConfig(f.fake, "OK_Restart");
    const long operation = f.decoder().SwitchDecTVEncoderAsync(f.handle(), 2, &info, &marker);
    ASSERT_NE(0, operation);
    EXPECT_FALSE(served.get().empty());
    ASSERT_TRUE(waitFor([] {
        std::lock_guard<std::mutex> lock(g_operated.mutex);
        return g_operated.seen;
    }));
    std::lock_guard<std::mutex> lock(g_operated.mutex);
    EXPECT_EQ(2, g_operated.kind);
    EXPECT_EQ(1, g_operated.result);
    EXPECT_EQ(operation, g_operated.handle);
    EXPECT_EQ(&marker, g_operated.userdata);
    EXPECT_EQ(77, g_operated.user);
    EXPECT_FALSE(pthread_equal(pthread_self(), g_operated.thread));
}

TEST(DevSdkDecoderOperations, ScreenControlByListOrByRecord)
{
    Decoder f;
    uint8_t list[] = {3, 1, 4, 1};
    auto byList = serveConfig(f.fake, "OK");
    EXPECT_EQ(0, f.decoder().CtrlDecTVScreen(f.handle(), 1, 1, 4, list, 4, kWait));
    const std::string listText = byList.get();
    EXPECT_EQ("DisTV:1\r\nDisMode:4\r\nDisChn:3\r\nDisChn:1\r\nDisChn:4\r\nDisChn:1\r\nEnable:True\r\n\r\n",
              listText.substr(listText.find("DisTV:")));

    tagQX_CTRL_DECTV_SCREEN pip{sizeof pip, 1, list, 6, {}, 2};
    auto byRecord = serveConfig(f.fake, "OK");
    EXPECT_EQ(0, f.decoder().CtrlDecTVScreen(f.handle(), 0, 0, -1, &pip, 0, kWait));
    const std::string pipText = byRecord.get();
    EXPECT_EQ("DisTV:0\r\nDisMode:1\r\nGroupNo:6\r\nDisplayType:PIP\r\nEnable:False\r\n\r\n",
              pipText.substr(pipText.find("DisTV:")));

    // An older, shorter record: its split type and list only.
    tagQX_CTRL_DECTV_SCREEN older = pip;
    older.dwSize = 16;
    older.nSplitType = 2;
    auto byOlder = serveConfig(f.fake, "OK");
    EXPECT_EQ(0, f.decoder().CtrlDecTVScreen(f.handle(), 0, 1, -1, &older, 0, kWait));
    const std::string olderText = byOlder.get();
    EXPECT_EQ("DisTV:0\r\nDisMode:2\r\nDisChn:3\r\nDisChn:1\r\nEnable:True\r\n\r\n",
              olderText.substr(olderText.find("DisTV:")));

    EXPECT_EQ(static_cast<int>(0x80000007), f.decoder().CtrlDecTVScreen(f.handle(), 0, 1, 4, list, 3, kWait));
    EXPECT_EQ(0, f.decoder().CtrlDecTVScreenAsync(f.handle(), 0, 1, 4, nullptr, 4, nullptr));
    EXPECT_EQ(0x80000007u, f.manager.GetLastError());
}

TEST(DevSdkDecoderOperations, LayoutTourAndTvTexts)
{
    Decoder f;
    struct Layout {
        uint8_t enable;
        const char* line;
    };
    for (const Layout& l : {Layout{0, "LayoutEnable:False"}, Layout{1, "LayoutEnable:True"}, Layout{2, "LayoutEnable:"}}) {
        auto served = serveText(f.fake);
        EXPECT_EQ(0, f.decoder().SetDecoderLayoutEnable(f.handle(), l.enable, 7, kWait));
        const std::string text = served.get();
        EXPECT_NE(std::string::npos,
                  text.find("Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.TipLayout\r\nDisChn:7\r\n" +
                            std::string(l.line) + "\r\n\r\n"))
            << text;
    }
    auto layout = serveText(f.fake, "LayoutEnable:True\r\n");
    uint8_t enabled = 0;
    EXPECT_EQ(0, f.decoder().GetDecoderLayoutEnable(f.handle(), &enabled, 3, kWait));
    EXPECT_NE(std::string::npos, layout.get().find("DisChn:3\r\n\r\n"));
    EXPECT_EQ(1, enabled);

    const uint8_t tvs[] = {1, 0};
    auto tv = serveText(f.fake);
    EXPECT_EQ(0, f.decoder().SetDecoderTVEnable(f.handle(), tvs, 2, kWait));
    EXPECT_NE(std::string::npos, tv.get().find("ParameterName:Velkor.Device.VideoOut.TV.CfgTv\r\nTVEnable:True\r\n"
                                               "TVEnable:False\r\n\r\n"));

    auto tour = serveText(f.fake);
    EXPECT_EQ(0, f.decoder().CtrlDecTour(f.handle(), 1, 2, kWait));
    EXPECT_NE(std::string::npos, tour.get().find("OperateType:Tour\r\nAction:Pause\r\nDisChn:2\r\n\r\n"));
}

TEST(DevSdkDecoderOperations, EveryRequestTextByteForByte)
{
    Decoder f;
    const uint8_t channels[] = {5, 6, 7};
    __DEC_TOUR_COMBIN tour{};
    tour.nTourTime = 30;
    tour.nCombinNum = 2;
    tour.bCombinID[0] = 4;
    tour.bCombinID[1] = 9;
    tour.bCombinState[1] = 1;
    __DEV_ENCODER_INFO source{};
    __DEV_DECODER_TV tv{};
    __DEC_COMBIN_INFO combin{};
    __DEC_TOUR_COMBIN read{};
    __DEV_DECCHANNEL_STATE flux{};
    uint8_t layout = 0;
    const uint8_t enables[] = {1, 0, 1};
    struct Row {
        std::function<int()> call;
        int result;
        // A text request's text after its "TransactionID:" line, or a
        // configuration query's with "%d" for its packet sequence.
        std::string text;
        std::string reply;
        // The reply's method when it is not the request's own: a changed
        // combination goes out as an addition and its answer comes back as
        // a setting.
        std::string method = std::string();
    };
    const long d = f.handle();
    CDecoderDevice& m = f.decoder();
    const Row rows[] = {
        {[&] { return m.QueryDecoderTVInfo(d, 2, &tv, kWait, false); }, 0,
         "ProtocolType:CfgTVCombin\r\nPacketSequence:%d\r\nDisTV:2\r\n\r\n",
         "DisTV:2\r\nEnable:True\r\nDisMode:1\r\nDisChn:8\r\n"},
        {[&] { return m.QueryDecEncoderInfo(d, 8, &source, kWait); }, 0,
         "ProtocolType:CfgDigitalChn\r\nPacketSequence:%d\r\nDisChn:8\r\n\r\n", "IP:10.0.0.3\r\n"},
        {[&] { return m.SetDecoderTVEnable(d, enables, 3, kWait); }, 0,
         "Method:SetParameterValues\r\nParameterName:Velkor.Device.VideoOut.TV.CfgTv\r\nTVEnable:True\r\n"
         "TVEnable:False\r\nTVEnable:True\r\n\r\n",
         ""},
        {[&] { return m.SetDecoderLayoutEnable(d, 2, 7, kWait); }, 0,
         "Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.TipLayout\r\nDisChn:7\r\nLayoutEnable:\r\n\r\n",
         ""},
        {[&] { return m.GetDecoderLayoutEnable(d, &layout, 3, kWait); }, 0,
         "Method:GetParameterValues\r\nParameterName:Velkor.Device.Decode.TipLayout\r\nDisChn:3\r\n\r\n",
         "LayoutEnable:True\r\n"},
        {[&] { return m.AddTourCombin(d, 1, 3, channels, 3, kWait); }, 12,
         "Method:AddObject\r\nParameterName:Velkor.Device.VideoOut.TV.MultiCombin\r\nTV:1\r\nDisMode:3\r\n"
         "DisChn:5\r\nDisChn:6\r\nDisChn:7\r\n\r\n",
         "CombinID:12\r\n"},
        {[&] { return m.DelTourCombin(d, 1, 12, kWait); }, 0,
         "Method:DeleteObject\r\nParameterName:Velkor.Device.VideoOut.TV.MultiCombin\r\nTV:1\r\nCombinID:12\r\n\r\n",
         ""},
        {[&] { return m.SetTourCombin(d, 1, 12, 2, channels, 3, kWait); }, 0,
         "Method:AddObject\r\nParameterName:Velkor.Device.VideoOut.TV.MultiCombin\r\nTV:1\r\nCombinID:12\r\n"
         "DisMode:2\r\nDisChn:5\r\nDisChn:6\r\n\r\n",
         "", "SetParameterValuesResponse"},
        {[&] { return m.QueryTourCombin(d, 1, 12, &combin, kWait); }, 0,
         "Method:GetParameterValues\r\nParameterName:Velkor.Device.VideoOut.TV.MultiCombin\r\nTV:1\r\nCombinID:12\r\n\r\n",
         "CombinID:12\r\nDisMode:1\r\nDisChn:5\r\n"},
        {[&] { return m.SetDecoderTour(d, 0, &tour, kWait); }, 0,
         "Method:SetParameterValues\r\nParameterName:Velkor.Device.VideoOut.TV.Scout.CfgScout\r\nTV:0\r\nInterval:30\r\n"
         "ComBinID:4\r\nComBinID:9\r\nCombinState:False\r\nCombinState:True\r\n\r\n",
         ""},
        {[&] { return m.QueryDecoderTour(d, 3, &read, kWait); }, 0,
         "Method:GetParameterValues\r\nParameterName:Velkor.Device.VideoOut.TV.Scout.CfgScout\r\nTV:3\r\n\r\n",
         "Interval:10\r\n"},
        {[&] { return m.CtrlDecTour(d, 0, 1, kWait); }, 0,
         "Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.Control\r\nOperateType:Tour\r\n"
         "Action:Start\r\nDisChn:1\r\n\r\n",
         ""},
        {[&] { return m.CtrlDecTour(d, 4, 9, kWait); }, 0,
         "Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.Control\r\nOperateType:Tour\r\n"
         "Action:Stop\r\nDisChn:5\r\n\r\n",
         ""},
        {[&] { return m.QuerChannelFlux(d, 6, &flux, kWait); }, 0,
         "Method:GetParameterValues\r\nParameterName:Velkor.Device.Decode.ChannelState\r\nDisChn:6\r\n\r\n",
         "DisChn:6\r\n"},
    };
    for (const Row& row : rows) {
        auto served = std::async(std::launch::async, [&] { return answerNext(f.fake, row.reply, row.method); });
        EXPECT_EQ(row.result, row.call()) << row.text;
        const std::string text = served.get();
        std::string expected = row.text;
        const size_t sequence = expected.find("%d");
        if (sequence != std::string::npos) {
            expected.replace(sequence, 2, lineValue(text, "PacketSequence:"));
            EXPECT_EQ(expected, text);
        } else {
            EXPECT_EQ(0u, text.find("TransactionID:")) << text;
            EXPECT_EQ(expected, text.substr(text.find("\r\n") + 2));
        }
    }
    const char* const actions[] = {"Resume", "Pause", "Stop"};
    for (int type = 1; type <= 3; ++type) {
        auto served = std::async(std::launch::async, [&] { return answerNext(f.fake, ""); });
        EXPECT_EQ(0, m.CtrlDecPlayback(d, 9, type, 0, kWait));
        const std::string text = served.get();
        EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.ControlPlayback." +
                      std::string(actions[type - 1]) + "\r\nProtoType:VelkorII\r\nDisChn:9\r\n\r\n",
                  text.substr(text.find("\r\n") + 2));
    }
}

TEST(DevSdkDecoderOperations, InnerFormsCarryEveryWindowAndTheTransmitter)
{
    Decoder f;
    std::string windows;
    for (int i = 0; i < 40; ++i) windows += "DisChn:" + std::to_string(i + 100) + "\r\n";
    auto one = serveInTurn(f.fake, {"DisTV:0\r\nEnable:False\r\nDisMode:40\r\n" + windows});
    std::unique_ptr<__DEV_DECODER_TV_INNER> tv(new __DEV_DECODER_TV_INNER());
    EXPECT_EQ(0, f.decoder().QueryDecoderTVInfo(f.handle(), 0, tv.get(), kWait, false));
    one.get();
    EXPECT_EQ(40, tv->nSplitType);
    EXPECT_EQ(139, tv->stuDevInfo[39].nDisChn);
    EXPECT_EQ(139, tv->stuDevInfo[39].byEncoderID);

    auto reply = serveInTurn(f.fake, {"DisChn:4\r\nDeviceName:" + std::string(40, 'n') +
                                      "\r\nServiceIP:10.1.2.3\r\nMode:Transmit\r\n"});
    __DEV_ENCODER_INFO_INNER source{};
    EXPECT_EQ(0, f.decoder().QueryDecEncoderInfo(f.handle(), 4, &source, kWait));
    reply.get();
    EXPECT_EQ(std::string(31, 'n'), source.szDevName);
    EXPECT_STREQ("10.1.2.3", source.szServiceIP);
    EXPECT_EQ(4, source.byEncoderID);

    strcpy(source.szDevIp, "10.0.0.8");
    source.szDevIpEx[0] = 0;
    auto served = serveConfig(f.fake, "OK");
    EXPECT_EQ(0, f.decoder().SwitchDecTVEncoder(f.handle(), 4, &source, kWait));
    const std::string text = served.get();
    EXPECT_NE(std::string::npos, text.find("\r\nIP:10.0.0.8\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("\r\nMode:Transmit\r\nServiceType:TCP\r\nServiceIP:10.1.2.3\r\n")) << text;
}

TEST(DevSdkDecoderOperations, PasswordsTravelButNeverReachTheLog)
{
    char directory[] = "/tmp/devsdk_decoder_log_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(directory));
    const std::string path = std::string(directory) + "/sdk.log";
    {
        Decoder f;
        tagLogSetPrintInfo log{};
        log.dwSize = sizeof log;
        log.bSetFilePath = 1;
        snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s", path.c_str());
        ASSERT_EQ(0, f.manager.LogOpen(&log));
        __DEV_ENCODER_INFO info = source();
        strcpy(info.szDevPwd, "S3cr3t-switch");
        auto switched = serveConfig(f.fake, "OK");
        EXPECT_EQ(0, f.decoder().SwitchDecTVEncoder(f.handle(), 1, &info, kWait));
        EXPECT_NE(std::string::npos, switched.get().find("\r\nPassWord:S3cr3t-switch\r\n"));

        auto queried = serveInTurn(f.fake, {"DisChn:1\r\nPassWord:S3cr3t-reply\r\n"});
        EXPECT_EQ(0, f.decoder().QueryDecEncoderInfo(f.handle(), 1, &info, kWait));
        queried.get();
        EXPECT_STREQ("S3cr3t-reply", info.szDevPwd);

        __DEC_PLAYBACK_TIME_PARAM byTime{};
        strcpy(byTime.szDevPwd, "S3cr3t-play");
        auto played = serveText(f.fake);
        EXPECT_NE(0, f.decoder().DecTVPlayback(f.handle(), 0, 1, &byTime, sizeof byTime, nullptr));
        EXPECT_NE(std::string::npos, played.get().find("\r\nPassWord:S3cr3t-play\r\n"));
        // Something is written: a refused split-table look-up.
        int maximum = 0;
        auto table = serveInTurn(f.fake, {"TvNum:0\r\n", "ChannelNum:0\r\n"});
        EXPECT_EQ(static_cast<int>(0x80000007), f.decoder().QueryDecoderTVMaxSplitType(f.handle(), 3, &maximum, kWait));
        table.get();
        f.manager.LogClose();
    }
    std::ifstream written(path);
    const std::string all((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, all.find("TV ID: 3, TV Num: 0")) << all;
    EXPECT_EQ(std::string::npos, all.find("S3cr3t")) << all;
    std::remove(path.c_str());
    rmdir(directory);
}

TEST(DevSdkDecoderOperations, PlaybackTextsPackedTimesAndTheSeekPacket)
{
    Decoder f;
    __DEC_PLAYBACK_TIME_PARAM byTime{};
    strcpy(byTime.szDevIp, "10.0.0.5");
    byTime.wDevPort = 37777;
    byTime.byEncoderID = 4;
    strcpy(byTime.szDevUser, "admin");
    strcpy(byTime.szDevPwd, "secret1");
    byTime.nChannelID = 6;
    byTime.startTime = NET_TIME{2026, 12, 18, 13, 5, 9};
    byTime.endTime = NET_TIME{2063, 1, 2, 3, 4, 5};
    EXPECT_EQ(0, f.decoder().DecTVPlayback(f.handle(), 0, 1, &byTime, 115, nullptr));
    auto served = serveText(f.fake);
    EXPECT_NE(0, f.decoder().DecTVPlayback(f.handle(), 0, 1, &byTime, 116, nullptr));
    const std::string timeText = served.get();
    EXPECT_EQ("Method:SetParameterValues\r\nParameterName:Velkor.Device.Decode.ControlPlayback.Start\r\n"
              "ProtoType:VelkorII\r\nMode:ByTime\r\nDisChn:4\r\nIP:10.0.0.5\r\nPort:37777\r\nDstChn:6\r\n"
              "DstPicType:main\r\nUserName:admin\r\nPassWord:secret1\r\nRecChn:6\r\nRecDiskNO:0\r\nRecClusNo:0\r\n"
              "RecStartTime:2026-12-18-13-5-9\r\nRecEndTime:2063-1-2-3-4-5\r\nRecHint:0\r\n\r\n",
              timeText.substr(timeText.find("Method:")));

    __DEC_PLAYBACK_FILE_PARAM byFile{};
    byFile.byEncoderID = 1;
    byFile.stuRecordInfo.ch = 2;
    byFile.stuRecordInfo.size = 4096;
    byFile.stuRecordInfo.driveno = 3;
    byFile.stuRecordInfo.startcluster = 9;
    byFile.stuRecordInfo.bHint = 5;
    byFile.stuRecordInfo.nRecordFileType = 1;
    byFile.stuRecordInfo.starttime = NET_TIME{2000, 1, 1, 0, 0, 0};
    byFile.stuRecordInfo.endtime = NET_TIME{2000, 1, 1, 0, 1, 0};
    EXPECT_EQ(0, f.decoder().DecTVPlayback(f.handle(), 0, 0, &byFile, 259, nullptr));
    auto file = serveText(f.fake);
    EXPECT_NE(0, f.decoder().DecTVPlayback(f.handle(), 0, 0, &byFile, sizeof byFile, nullptr));
    const std::string fileText = file.get();
    EXPECT_NE(std::string::npos,
              fileText.find("RecChn:2\r\nRecDiskNO:3\r\nRecClusNo:9\r\nRecStartTime:2000-1-1-0-0-0\r\n"
                            "RecEndTime:2000-1-1-0-1-0\r\nRecHint:5\r\nRecFileLength:4096\r\nRecFileType:A\r\n\r\n"))
        << fileText;

    // The seek answers 0 at once and sends the 0xCA packet.
    EXPECT_EQ(0, f.decoder().CtrlDecPlayback(f.handle(), 0x1FF, 0, 0x01020304, kWait));
    const std::string seek = nextPacket(f.fake, 0xCA);
    ASSERT_EQ(32u, seek.size());
    std::string expected(32, '\0');
    expected[0] = static_cast<char>(0xCA);
    expected[8] = 0x00; // low byte of 0x200
    expected[2] = 0x02; // high byte
    for (int at : {9, 16}) expected.replace(static_cast<size_t>(at), 4, "\x04\x03\x02\x01", 4);
    EXPECT_EQ(expected, seek);
    EXPECT_EQ(static_cast<int>(0x80000007), f.decoder().CtrlDecPlayback(f.handle(), 1, 4, 0, kWait));
}

TEST(DevSdkDecoderOperations, RepliesStayInsideTheirRecords)
{
    __DEC_COMBIN_INFO combin{};
    std::string channels;
    for (int i = 0; i < 40; ++i) channels += "DisChn:" + std::to_string(i + 1) + "\r\n";
    EXPECT_TRUE(ReadCombinText("CombinID:3\r\nDisMode:40\r\n" + channels, combin));
    EXPECT_EQ(40, combin.nSplitType);
    EXPECT_EQ(32, combin.bDisChn[31]);
    EXPECT_FALSE(ReadCombinText("CombinID:3\r\nDisMode:4\r\nDisChn:1\r\n", combin));

    __DEC_TOUR_COMBIN tour{};
    std::string ids;
    for (int i = 0; i < 40; ++i) ids += "ComBinID:" + std::to_string(i) + "\r\nCombinState:" + (i % 2 ? "true" : "False") + "\r\n";
    EXPECT_TRUE(ReadTourText("Interval:30\r\n" + ids, tour));
    EXPECT_EQ(32, tour.nCombinNum);
    EXPECT_EQ(1, tour.bCombinState[1]);
    EXPECT_EQ(0, tour.bCombinState[2]);

    __DEV_DECCHANNEL_STATE state{};
    EXPECT_TRUE(ReadChannelStateText("DisChn:2\r\nChnState:PlayBack\r\nData.Frame:25\r\nData.Traffic:512\r\n"
                                     "Decode.Traffic:480\r\nData.Resolution:1920x1080-ABCDEFGHIJ\r\n",
                                     state));
    EXPECT_EQ(2, state.byChnState);
    EXPECT_EQ(std::string("1920x1080-ABCDEF"), std::string(state.szResolution, 16));
    EXPECT_FALSE(ReadChannelStateText("ChnState:Monitor\r\n", state));

    // Keys are whole lines: "HttpPort:" is not "Port:", "SnapMode:" not "Mode:".
    __DEV_ENCODER_INFO info{};
    ReadEncoderText("HttpPort:81\r\nSnapMode:1\r\nIP:" + std::string(80, '9') + "\r\nPort:37777\r\nMode:Transmit\r\n"
                    "UserName:" + std::string(40, 'u') + "\r\nDstPicType:snap\r\nServiceType:MCAST\r\n",
                    info);
    EXPECT_EQ(37777, info.wDevPort);
    EXPECT_EQ(81, info.dwHttpPort);
    EXPECT_EQ(1, info.byWorkMode);
    EXPECT_EQ(15u, strlen(info.szDevUser));
    EXPECT_EQ(2, info.nStreamType);
    EXPECT_EQ(2, info.byConnType);
}

TEST(DevSdkDecoderOperations, TvOutputsAndTheSplitTable)
{
    Decoder f;
    std::string windows;
    for (int i = 0; i < 20; ++i) windows += "DisChn:" + std::to_string(i + 40) + "\r\n";
    auto one = serveInTurn(f.fake, {"DisTV:1\r\nEnable:True\r\nDisMode:20\r\n" + windows +
                                    "SupportSplit:1|4|9|16|25|36|49|64|81|100|121\r\nDisplayType:PIP\r\nGroupNo:3\r\n"});
    __DEV_DECODER_TV tv{};
    EXPECT_EQ(0, f.decoder().QueryDecoderTVInfo(f.handle(), 1, &tv, kWait, false));
    one.get();
    EXPECT_EQ(20, tv.nSplitType);
    EXPECT_EQ(55, tv.stuDevInfo[15].nDisChn);
    EXPECT_EQ(100, tv.bySupportSplit[9]);
    EXPECT_EQ(2, tv.emDisplayType);
    EXPECT_EQ(3, tv.byGroupNo);

    auto table = serveInTurn(f.fake, {"TvNum:2\r\nTVEnable:True\r\nTVEnable:False\r\nTvSplitMode:1\r\nTvSplitMode:9\r\n",
                                      "ChannelNum:8\r\nTVTipDisplay:False\r\n",
                                      "DisTV:0\r\nEnable:True\r\nDisMode:0\r\nSupportSplit:1|4|16\r\n",
                                      "DisTV:1\r\nEnable:True\r\nDisMode:0\r\n"});
    int maximum = 0, first = 0;
    EXPECT_EQ(0, f.decoder().QueryDecoderTVMaxSplitType(f.handle(), 0, &maximum, kWait));
    table.get();
    EXPECT_EQ(16, maximum);
    // Built once: later answers come from the table the device keeps.
    EXPECT_EQ(0, f.decoder().QueryDecoderTVMaxSplitType(f.handle(), 1, &maximum, kWait));
    EXPECT_EQ(4, maximum);
    EXPECT_EQ(0, f.decoder().QueryDecoderTVBeginDecID(f.handle(), 2, &first, kWait));
    EXPECT_EQ(20, first);
    EXPECT_EQ(static_cast<int>(0x80000007), f.decoder().QueryDecoderTVMaxSplitType(f.handle(), 2, &maximum, kWait));
    EXPECT_EQ(static_cast<int>(0x80000004), f.decoder().QueryDecoderTVMaxSplitType(0, 0, &maximum, kWait));
}
