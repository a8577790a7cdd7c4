// The requests on a split screen as a whole, on the stand-in: instance by
// channel or composite id, release, work mode, capabilities with their caps,
// mode and group count, decoder policy, push port and the audio output with
// its window list copied into the caller's.
#include <gtest/gtest.h>

#include <string>

#include "DisplayFixture.h"
#include "display/SplitRequests.h"
#include "rpc/MatrixFunMdl.h"

using devsdktest::jqRequestIs;
using disptest::OnStandIn;

namespace {

std::string names(int count, const char* name)
{
    std::string out;
    for (int i = 0; i < count; ++i) out += std::string(i ? "," : "") + name;
    return out;
}

} // namespace

TEST(SplitRequests, InstanceWorkModePolicyAndPushOnTheStandIn)
{
    OnStandIn d;
    d.script.answerJson("split.factory.instance", R"({"result":17})");
    d.script.answerJson("split.factory.instanceByCompositeID", R"({"result":0})");
    d.script.answerJson("split.config", R"({"result":true})");
    d.script.answerJson("split.getDecoderPolicy", R"({"result":true,"params":{"policy":3}})");
    d.script.answerJson("split.setDecoderPolicy", R"({"result":true})");
    d.script.answerJson("split.getPushInfo", R"({"result":true,"params":{"info":{"port":37777}}})");
    d.script.start();

    CReqSplitInstance byChannel(2);
    ASSERT_EQ(0, d.send(byChannel));
    EXPECT_EQ(17u, byChannel.GetRequestInfo().nObjectId);
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.factory.instance","params":{"channel":2}})")) << d.last();
    CReqSplitInstance byComposite("wall-1");
    EXPECT_NE(0, d.send(byComposite)) << "an instance id of 0 is a failure";
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.factory.instanceByCompositeID","params":{"compositeID":"wall-1"}})"))
        << d.last();

    for (const auto& c : {std::make_pair(2, "Replay"), std::make_pair(1, "Local"), std::make_pair(3, "")}) {
        CReqSplitConfig config;
        const tagNET_IN_SPLIT_SET_WORK_MODE in{sizeof in, 0, nullptr, static_cast<tagNET_SPLIT_WORK_MODE>(c.first)};
        config.SetRequestInfo({}, in);
        ASSERT_EQ(0, d.send(config, 17));
        EXPECT_TRUE(jqRequestIs(d.last(), std::string(R"({"method":"split.config","object":17,"params":{"config":{"WorkMode":")") +
                                              c.second + R"("}}})"))
            << d.last();
    }

    CReqSplitGetDecoderPolicy getPolicy;
    getPolicy.SetRequestInfo({}, 4);
    ASSERT_EQ(0, d.send(getPolicy, 17));
    EXPECT_EQ(3, getPolicy.GetPolicy());
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.getDecoderPolicy","object":17,"params":{"window":4}})"));
    CReqSplitSetDecoderPolicy setPolicy;
    setPolicy.SetRequestInfo({}, 4, 2);
    ASSERT_EQ(0, d.send(setPolicy, 17));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.setDecoderPolicy","object":17,"params":{"window":4,"policy":2}})"));
    CReqSplitGetPushInfo push;
    push.SetRequestInfo({}, 1);
    ASSERT_EQ(0, d.send(push, 17));
    EXPECT_EQ(37777, push.GetPort());
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.getPushInfo","object":17,"params":{"window":1}})"));
}

TEST(SplitRequests, OwnEnvelopeCapsModesAndRelease)
{
    OnStandIn d;
    d.script.answerJson("split.getCaps", R"({"result":true,"params":{"caps":{"DisplaySources":9,"Modes":[)" +
                                             names(70, "\"Split4\"") + R"(],"FreeWindowCount":2,
        "SupportedMonitorCollection":1,"DisplayTypes":["PIP","Other","General"],"PIPModes":["PIP1",null],
        "InputChannels":[)" + names(300, "5") + R"(]}}})");
    d.script.answerJson("split.getMode", R"({"result":true,"params":{"mode":"PIP1","group":2,"displayType":"Custom"}})");
    d.script.answerJson("split.setMode", R"({"result":true})");
    d.script.answerJson("split.getGroupCount", R"({"result":true,"params":{"count":6}})");
    d.script.answerJson("split.destroy", R"({"result":false,"error":{"code":268632085}})");
    d.script.start();
    CMatrixFunMdl matrix(&d.manager);

    CReqSplitGetCaps caps;
    ASSERT_EQ(0, SendOwnEnvelope(matrix, d.login(), caps, 17, 5000));
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.getCaps","object":17,"params":null})")) << d.last();
    const tagQX_SPLIT_CAPS& got = caps.GetCaps();
    EXPECT_EQ(64, got.nModeCount);
    EXPECT_EQ(4, got.emSplitMode[63]);
    EXPECT_EQ(256, got.nInputChannelCount);
    EXPECT_EQ(3u, got.dwDisplayType);
    EXPECT_EQ(2, got.nPIPModeCount);
    EXPECT_EQ(1001, got.emPIPSplitMode[0]);
    EXPECT_EQ(1, got.emPIPSplitMode[1]) << "a null name reads as no family";
    // An older caller without the boot modes keeps its own.
    tagQX_SPLIT_CAPS older{};
    older.dwSize = offsetof(tagQX_SPLIT_CAPS, nBootModeCount);
    older.nBootModeCount = 77;
    CReqSplitGetCaps::InterfaceParamConvert(&got, &older);
    EXPECT_EQ(256, older.nInputChannelCount);
    EXPECT_EQ(77, older.nBootModeCount);

    CReqSplitGetMode unbound;
    EXPECT_EQ("", disptest::textOf(unbound)) << "no text without an object";
    CReqSplitGetMode mode;
    ASSERT_EQ(0, SendOwnEnvelope(matrix, d.login(), mode, 17, 5000));
    EXPECT_EQ(1001, mode.GetMode());
    EXPECT_EQ(2, mode.GetGroup());
    EXPECT_EQ(3u, mode.GetDisplayType());

    for (const auto& c : {std::make_pair(2u, R"(,"displayType":"PIP")"), std::make_pair(3u, R"(,"displayType":"Custom")"),
                          std::make_pair(1u, ""), std::make_pair(7u, "")}) {
        CReqSplitSetMode set;
        const tagQX_SPLIT_MODE_INFO info{sizeof info, static_cast<tagQX_SPLIT_MODE>(11), 1, c.first};
        set.SetRequestInfo({}, info);
        ASSERT_EQ(0, SendOwnEnvelope(matrix, d.login(), set, 17, 5000));
        EXPECT_TRUE(set.GetResult());
        EXPECT_TRUE(jqRequestIs(d.last(), std::string(R"({"method":"split.setMode","object":17,"params":{"mode":"Split3B","group":1)") +
                                              c.second + "}}"))
            << d.last();
    }

    CReqSplitGroupCount groups;
    groups.SetRequestInfo({}, static_cast<tagQX_SPLIT_MODE>(2005));
    ASSERT_EQ(0, SendOwnEnvelope(matrix, d.login(), groups, 17, 5000));
    EXPECT_EQ(6, groups.GetCount());
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.getGroupCount","object":17,"params":{"mode":"Free5"}})")) << d.last();

    CReqSplitDestroy destroy;
    EXPECT_NE(0, SendOwnEnvelope(matrix, d.login(), destroy, 17, 5000));
    EXPECT_FALSE(destroy.GetResult());
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.destroy","object":17,"params":null})")) << d.last();
}

TEST(SplitRequests, AudioOutputAndItsWindowList)
{
    OnStandIn d;
    d.script.answerJson("split.getAudioOutput", R"({"result":true,"params":{"mode":"forceone","window":3}})");
    d.script.answerJson("split.getAudioOutputEx", R"({"result":true,"params":{"mode":"ForceOne","window":[5,6]}})");
    d.script.answerJson("split.setAudioOutput", R"({"result":true})");
    d.script.start();

    CReqSplitGetAudioOutput plain;
    ASSERT_EQ(0, d.send(plain, 17));
    EXPECT_EQ(0, plain.GetResult().emMode) << "mode names compare with their case";
    EXPECT_EQ(3, plain.GetResult().nWindow);

    CReqSplitGetAudioOutputEx ex;
    ASSERT_EQ(0, d.send(ex, 17));
    ASSERT_EQ(0, d.send(ex, 17)) << "a second reading frees the first list";
    EXPECT_TRUE(jqRequestIs(d.last(), R"({"method":"split.getAudioOutputEx","object":17,"params":null})")) << d.last();
    const tagQX_OUT_GET_AUDIO_OUTPUT& got = ex.GetResult();
    EXPECT_EQ(2, got.emMode);
    EXPECT_EQ(5, got.nWindow);
    ASSERT_EQ(2, got.nRetWindowCount);
    EXPECT_EQ(6, got.pnWindows[1]);

    int one[1] = {0};
    tagQX_OUT_GET_AUDIO_OUTPUT small{sizeof small, {}, 0, one, 1, 9};
    CReqSplitGetAudioOutput::InterfaceParamConvertEx(&got, &small);
    EXPECT_EQ(1, small.nRetWindowCount);
    EXPECT_EQ(5, one[0]);
    EXPECT_EQ(5, small.nWindow);
    tagQX_OUT_GET_AUDIO_OUTPUT none{sizeof none, {}, 0, nullptr, 4, 9};
    CReqSplitGetAudioOutput::InterfaceParamConvertEx(&got, &none);
    EXPECT_EQ(0, none.nRetWindowCount);

    for (const auto& c : {std::make_pair(2, "ForceOne"), std::make_pair(7, "Auto"), std::make_pair(5, "Multi")}) {
        CReqSplitSetAudioOutput set;
        set.SetRequestInfo({}, {sizeof(tagQX_IN_SET_AUDIO_OUTPUT), 1, static_cast<QX_AUDIO_OUTPUT_MODE>(c.first), 8});
        ASSERT_EQ(0, d.send(set, 17));
        EXPECT_TRUE(jqRequestIs(d.last(), std::string(R"({"method":"split.setAudioOutput","object":17,"params":{"window":8,"mode":")") +
                                              c.second + "\"}}"))
            << d.last();
    }
}
