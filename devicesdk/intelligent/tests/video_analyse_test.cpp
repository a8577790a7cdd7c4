// Video analysis over the scripted device: the named operations inside the
// channel's devVideoAnalyse object, their refusals, the preset-status text
// checked with jq, and the channel-state subscription with its pushes.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "JqRequest.h"
#include "ManagerTestSupport.h"
#include "PushesBehindAnswers.h"
#include "ScriptedDevice.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ReqVideoAnalyse.h"
#include "newconfig/DevNewConfig.h"
#include "rpc/MatrixFunMdl.h"

namespace {

struct AnalyseStates {
    std::mutex mutex;
    std::condition_variable changed;
    int calls = 0;
    int progress = 0;
    std::string state;
    long handle = 0;
};
AnalyseStates* g_analyseStates = nullptr;

int onAnalyseState(long handle, tagNET_VIDEOANALYSE_STATE* state, long)
{
    std::lock_guard<std::mutex> lock(g_analyseStates->mutex);
    ++g_analyseStates->calls;
    g_analyseStates->progress = state->nProgress;
    g_analyseStates->state = state->szState;
    g_analyseStates->handle = handle;
    g_analyseStates->changed.notify_all();
    return 0;
}

struct VideoAnalyse : ::testing::Test {
    VideoAnalyse() : scripted(device.fake)
    {
        device.manager.ReplaceModule(ModuleSlot::DevNewConfig, std::make_unique<CDevNewConfig>(&device.manager));
        device.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&device.manager));
        g_analyseStates = &states;
        scripted.answerJson("devVideoAnalyse.factory.instance", R"({"result": 8})");
        scripted.answerJson("devVideoAnalyse.attachState", R"({"result": true})");
        scripted.offer({"devVideoAnalyse.attachState"});
    }
    ~VideoAnalyse() override
    {
        module.Uninit();
        g_analyseStates = nullptr;
    }
    long login() const { return reinterpret_cast<long>(device.device); }
    template <class In, class Out>
    int operate(const char* method, In& in, Out& out)
    {
        return module.OperateVideoAnalyseDevice(login(), 3, method, &in, &out, 3000);
    }
    size_t sentCount(const std::string& method, size_t atLeast)
    {
        devsdktest::waitFor([&] { return scripted.sentOf(method).size() >= atLeast; });
        return scripted.sentOf(method).size();
    }

    mgrtest::LoggedIn device;
    devsdktest::ScriptedDevice scripted;
    AnalyseStates states;
    CIntelligentDevice module{&device.manager};
};

std::string presetText(int pan, int tilt, int zoom)
{
    tagNET_IN_SET_PTZ_PRESET_STATUS in{};
    in.dwSize = sizeof in;
    in.stuPTZPresetStatus.nPTZPan = pan;
    in.stuPTZPresetStatus.nPTZTilt = tilt;
    in.stuPTZPresetStatus.nPTZZoom = zoom;
    in.stuPTZPresetStatus.bAction = 3;
    in.stuPTZPresetStatus.dwPresetID = 7;
    CReqVideoAnalyse request(videoanalyse::kPtzPresetStatus, {1, 2 << 8 | 20, 8}, &in);
    int length = 0;
    const char* text = request.Serialize(length);
    return text ? std::string(text, static_cast<size_t>(length)) : std::string();
}

} // namespace

TEST(VideoAnalyseRequests, PresetStatusPositionsAsTheirScaledReals)
{
    const struct {
        int pan, tilt, zoom;
        const char* position;
    } cases[] = {
        {900, 900, 64, "[0.5,-0.5,0.5]"},
        {2700, -1800, 128, "[-0.5,1,1]"},
        {4000, 1801, 129, "[0,0,0]"},
    };
    for (const auto& c : cases) {
        const std::string text = presetText(c.pan, c.tilt, c.zoom);
        EXPECT_TRUE(devsdktest::jqHolds(text, std::string(".params.presetStatus.Postion == ") + c.position)) << text;
    }
    EXPECT_TRUE(devsdktest::jqRequestIs(
        presetText(0, 0, 0),
        R"({"method":"devVideoAnalyse.setPtzPresetStatus","object":8,"params":{"presetStatus":{"PresetID":7,)"
        R"("ZoomStatus":"Unknown","MoveStatus":"Unknown","Action":"Pattern","Focus":{"Status":"Unknown",)"
        R"("FocusPosition":0},"IsEffectiveInTimeSection":false,"Postion":[0,0,0]}}})"));
    // Out of range goes as the integer 0, in range as a real.
    EXPECT_TRUE(devsdktest::jqHolds(presetText(4000, 0, 0), ".params.presetStatus.Postion[0] | tostring == \"0\""));

    tagNET_IN_TUNE_INTERNAL_OPTIONS none{sizeof none, 0, nullptr};
    CReqVideoAnalyse tune(videoanalyse::kTuneOptions, {1, 2 << 8 | 20, 8}, &none);
    int length = 0;
    const char* text = tune.Serialize(length);
    ASSERT_NE(nullptr, text);
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params == null"));
}

TEST_F(VideoAnalyse, OperationsInsideTheChannelsObject)
{
    scripted.answerJson("devVideoAnalyse.testCalibrateWithScreenPoints", R"({"result": true, "params": {"length": 2.5}})");
    scripted.answerJson("devVideoAnalyse.setModuleState", R"({"params": {}})");
    scripted.answerJson("devVideoAnalyse.setPtzPresetStatus", R"({"params": {}})");
    scripted.answerJson("devVideoAnalyse.getInternalOptions",
                        R"({"result": true, "params": {"options": [{"Index": 1, "Key": "sensitivity", "Value": 5},)"
                        R"( {"Index": 2}, {"Index": 3}, {"Index": 4}, {"Index": 5}]}})");
    scripted.start();
    tagNET_IN_CALIBRATE_BY_POINTS points{sizeof points, {1, 2}, {3, 4}, 1};
    tagNET_OUT_CALIBRATE_BY_POINTS length{sizeof length, 0};
    ASSERT_EQ(0, operate("DEVVIDEOANALYSE.testCalibrateWithScreenPoints", points, length));
    EXPECT_DOUBLE_EQ(2.5, length.dlength);
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("devVideoAnalyse.testCalibrateWithScreenPoints"),
                                        R"({"method":"devVideoAnalyse.testCalibrateWithScreenPoints","object":8,)"
                                        R"("params":{"type":"Vertical","start":[1,2],"end":[3,4]}})"));
    EXPECT_EQ(3, scripted.sentOf("devVideoAnalyse.factory.instance")[0].first["params"]["channel"].asInt());

    tagNET_IN_SET_MODULESTATE state{sizeof state, 1, 2};
    tagNET_OUT_SET_MODULESTATE stateOut{sizeof stateOut};
    EXPECT_EQ(0, operate("devVideoAnalyse.setModuleState", state, stateOut)) << "a reply without result succeeds";
    tagNET_IN_SET_PTZ_PRESET_STATUS preset{};
    preset.dwSize = sizeof preset;
    tagNET_OUT_SET_PTZ_PRESET_STATUS presetOut{sizeof presetOut};
    EXPECT_EQ(static_cast<int>(0x80000183), operate("devVideoAnalyse.setPtzPresetStatus", preset, presetOut));

    // The device sends five options into a caller's array of two.
    char keys[2][16] = {};
    tagNET_INTERNAL_OPTION options[2] = {};
    for (int i = 0; i < 2; ++i) options[i] = {sizeof options[i], 0, 0, 0, keys[i], sizeof keys[i], 0, 0, 0, 0};
    tagNET_IN_GET_INTERNAL_OPTIONS ask{sizeof ask};
    tagNET_OUT_GET_INTERNAL_OPTIONS got{sizeof got, 0, 2, options};
    ASSERT_EQ(0, operate("devVideoAnalyse.getInternalOptions", ask, got));
    EXPECT_EQ(2, got.nRetOptionNum);
    EXPECT_STREQ("sensitivity", keys[0]);
    EXPECT_EQ(2, options[1].nIndex);
}

TEST_F(VideoAnalyse, RefusedOperations)
{
    scripted.start();
    tagNET_IN_SET_MODULESTATE state{sizeof state, 1, 2};
    tagNET_OUT_SET_MODULESTATE out{sizeof out};
    EXPECT_EQ(static_cast<int>(0x80000182), operate("devVideoAnalyse.unknown", state, out));
    EXPECT_EQ(1u, scripted.sentOf("devVideoAnalyse.factory.instance").size()) << "the object is made first";
    tagNET_IN_SET_MODULESTATE large{sizeof large + 4, 1, 2};
    EXPECT_EQ(static_cast<int>(0x80000184), operate("devVideoAnalyse.setModuleState", large, out));
    tagNET_INTERNAL_OPTION option{49, 0, 0, 0, nullptr, 0, 0, 0, 0, 0};
    tagNET_IN_GET_INTERNAL_OPTIONS ask{sizeof ask};
    tagNET_OUT_GET_INTERNAL_OPTIONS got{sizeof got, 0, 1, &option};
    EXPECT_EQ(static_cast<int>(0x80000184), operate("devVideoAnalyse.getInternalOptions", ask, got));
    got.pstuOption = nullptr;
    EXPECT_EQ(static_cast<int>(0x80000007), operate("devVideoAnalyse.getInternalOptions", ask, got));
    EXPECT_EQ(1u, scripted.sentOf("devVideoAnalyse.factory.instance").size()) << "refused before anything is sent";
    EXPECT_EQ(static_cast<int>(0x80000007), module.OperateVideoAnalyseDevice(login(), 0, "x", nullptr, &out, 100));
}

TEST_F(VideoAnalyse, StatePushesUntilTheDetach)
{
    scripted.start();
    __NET_IN_ATTACH_VIDEOANALYSE_STATE in{sizeof in, 2, &onAnalyseState, 5};
    __NET_OUT_ATTACH_VIDEOANALYSE_STATE out{sizeof out, 0};
    ASSERT_EQ(0, module.AttachVideoAnalyseState(login(), &in, &out, 3000)) << std::hex << device.manager.GetLastError();
    ASSERT_NE(0, out.lAttachHandle);
    EXPECT_EQ(51u, scripted.sentOf("devVideoAnalyse.attachState")[0].first["id"].asUInt() % 256);
    EXPECT_EQ(8u, scripted.sentOf("devVideoAnalyse.attachState")[0].first["object"].asUInt());
    ASSERT_TRUE(scripted.push("devVideoAnalyse.attachState",
                              R"({"method": "client.notifyVideoChannelState", "params": {"progress": 40, "State": "Analysing"}})"));
    {
        std::unique_lock<std::mutex> lock(states.mutex);
        ASSERT_TRUE(states.changed.wait_for(lock, std::chrono::seconds(20), [&] { return states.calls == 1; }));
        EXPECT_EQ(40, states.progress);
        EXPECT_EQ("Analysing", states.state);
        EXPECT_EQ(out.lAttachHandle, states.handle);
    }
    EXPECT_EQ(0, module.DettachVideoAnalyseState(out.lAttachHandle));
    ASSERT_EQ(1u, sentCount("devVideoAnalyse.detachState", 1));
    EXPECT_EQ(8u, scripted.sentOf("devVideoAnalyse.detachState")[0].first["object"].asUInt());
    EXPECT_EQ(static_cast<int>(0x80000004), module.DettachVideoAnalyseState(out.lAttachHandle));
    EXPECT_EQ(0u, module.VideoAnalyseStateCount());
}

// Pushes right behind the state attach's answer go on through the kept
// channel while the call reads the answer: the call reads the answer's own
// text and error (the thread sanitizer sees a push written into them).
TEST_F(VideoAnalyse, PushesBehindTheStateAttachsAnswerLeaveItsOutcomeAlone)
{
    const std::string push =
        R"({"method": "client.notifyVideoChannelState", "params": {"progress": 40, "State": "Analysing"}})";
    const int kBehind = 8;
    // Each answer is followed at once by its pushes.
    devsdktest::PushesBehindAnswers behind(scripted, "devVideoAnalyse.attachState", R"({"result": true})", push, kBehind);
    scripted.start();
    for (int round = 0; round < 10; ++round) {
        __NET_IN_ATTACH_VIDEOANALYSE_STATE in{sizeof in, 2, &onAnalyseState, 5};
        __NET_OUT_ATTACH_VIDEOANALYSE_STATE out{sizeof out, 0};
        ASSERT_EQ(0, module.AttachVideoAnalyseState(login(), &in, &out, 3000))
            << "round " << round << std::hex << " " << device.manager.GetLastError();
        {
            std::unique_lock<std::mutex> lock(states.mutex);
            EXPECT_TRUE(states.changed.wait_for(lock, std::chrono::seconds(20),
                                                [&] { return states.calls >= kBehind * (round + 1); }))
                << "round " << round;
        }
        EXPECT_EQ(0, module.DettachVideoAnalyseState(out.lAttachHandle));
    }
}

TEST_F(VideoAnalyse, AStateAttachWithoutAnswerLeavesNoRecord)
{
    scripted.silence("devVideoAnalyse.attachState");
    scripted.start();
    __NET_IN_ATTACH_VIDEOANALYSE_STATE in{sizeof in, 2, &onAnalyseState, 5};
    __NET_OUT_ATTACH_VIDEOANALYSE_STATE out{sizeof out, 77};
    EXPECT_EQ(static_cast<int>(0x80000002), module.AttachVideoAnalyseState(login(), &in, &out, 300));
    EXPECT_EQ(0, out.lAttachHandle);
    EXPECT_EQ(0u, module.VideoAnalyseStateCount());
}

TEST_F(VideoAnalyse, TemplateImagesLandInTheCallersBuffer)
{
    scripted.offer({"devVideoAnalyse.getTemplateImage", "devVideoAnalyse.setTemplateImage",
                    "devVideoAnalyse.factory.instance", "devVideoAnalyse.destroy"});
    scripted.answerJson("devVideoAnalyse.destroy", R"({"result": true})");
    const std::string images = "FIRST-IMAGE" + std::string("second") + "\n";
    scripted.answerJson("devVideoAnalyse.getTemplateImage",
                        R"({"result": true, "params": {"image": [{"Length": 11, "FilePath": "/a.jpg"}, {"Length": 6}]}})",
                        images);
    scripted.answerJson("devVideoAnalyse.setTemplateImage", R"({"result": true})");
    scripted.start();
    tagNET_IN_VIDEOANALYSE_GETTEMPLATEIMAGE in{sizeof in, 2, "rule-1"};
    auto out = std::make_unique<tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE>();
    *out = tagNET_OUT_VIDEOANALYSE_GETTEMPLATEIMAGE{};
    out->dwSize = sizeof *out;
    for (auto& picture : out->stuPicInfo) picture.dwSize = sizeof picture;
    char buffer[32];
    out->pBuffer = buffer;
    out->nBufLen = sizeof buffer;
    ASSERT_EQ(0, module.VideoAnalyseGetTemplateImage(login(), &in, out.get(), 5000))
        << std::hex << device.manager.GetLastError();
    EXPECT_EQ(2, out->nPicNum);
    EXPECT_EQ(17, out->nRetLen);
    EXPECT_EQ("FIRST-IMAGEsecond", std::string(buffer, 17));
    EXPECT_STREQ("/a.jpg", out->stuPicInfo[0].szFilePath);
    EXPECT_TRUE(devsdktest::jqRequestIs(scripted.lastSent("devVideoAnalyse.getTemplateImage"),
                                        R"({"method":"devVideoAnalyse.getTemplateImage","object":8,)"
                                        R"("params":{"rule":"rule-1"}})"));
    EXPECT_EQ(1u, sentCount("devVideoAnalyse.destroy", 1)) << "the object goes with the call";

    out->nBufLen = 8;
    EXPECT_EQ(static_cast<int>(0x80000016), module.VideoAnalyseGetTemplateImage(login(), &in, out.get(), 5000));
    EXPECT_EQ(17, out->nRetLen) << "the length needed is reported";

    auto set = std::make_unique<tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE>();
    *set = tagNET_IN_VIDEOANALYSE_SETTEMPLATEIMAGE{};
    set->dwSize = sizeof *set;
    for (auto& picture : set->stuPicInfo) picture.dwSize = sizeof picture;
    strcpy(set->szRuleName, "rule-1");
    set->nPicNum = 1;
    set->stuPicInfo[0].dwFileLenth = 5;
    char picture[] = "BYTES";
    set->pBuffer = picture;
    set->nBufLen = 5;
    tagNET_OUT_VIDEOANALYSE_SETTEMPLATEIMAGE done{sizeof done};
    ASSERT_LE(0, module.VideoAnalyseSetTemplateImage(login(), set.get(), &done, 5000));
    const auto sent = scripted.sentOf("devVideoAnalyse.setTemplateImage");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("BYTES", sent[0].second);
    EXPECT_EQ(5u, sent[0].first["params"]["image"][0u]["Length"].asUInt());
}
