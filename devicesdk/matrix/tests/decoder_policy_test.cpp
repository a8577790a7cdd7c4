// A split window's decoding policy on the split object or through the
// decode-policy configuration, a split's audio output and the event reset.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "DecodePolicyMath.h"
#include "MatrixFixture.h"
#include "alarm/AlarmDeal.h"
#include "configex/DevConfigEx.h"
#include "display/SplitRequests.h"

using matrixtest::Device;
using matrixtest::kBadParam;
using matrixtest::kNotSupported;
using matrixtest::kWait;

// Checks how a decoding policy from -2 to 2 is turned into a buffer time and back, and which road
// the module takes to read or set it. The first two tests call the decodepolicy functions
// directly, and the later ones drive the module against a scripted device. With no split methods
// listed, the Decoder device is served through the text configuration Decode.Policy, where the
// same arithmetic applies; a device that lists split.getDecoderPolicy is asked on a split object.
// Audio output and the event reset are checked for what they send, what they copy back and which
// objects they use.
TEST(MatrixDecoderPolicy, PolicyAndBufferTimeMapLinearly)
{
    const struct {
        int policy;
        int time;
    } stores[] = {{-2, 100}, {-1, 200}, {0, 300}, {1, 400}, {2, 500}};
    // Policy -2 stands at the minimum time and 2 at the maximum, with a quarter of the range per
    // step. Policy 1 over 100..500 is 100 + 3 * 400 / 4 = 400.
    for (const auto& c : stores) EXPECT_EQ(c.time, decodepolicy::BufferTime(c.policy, 100, 500)) << c.policy;
    const struct {
        int time;
        int policy;
    } reads[] = {{400, 1}, {250, -1}, {100, -2}, {500, 2}, {300, 0}, {350, 1}};
    // The reverse is (time - min) * 4 / (max - min) - 2, with halves rounded away from zero: 250
    // gives -0.5 and so -1, 350 gives 0.5 and so 1.
    for (const auto& c : reads) EXPECT_EQ(c.policy, decodepolicy::Policy(c.time, 100, 500)) << c.time;

    // Equal times: one buffer time, policy 0; wide ranges neither overflow
    // nor convert an out-of-range float.
    EXPECT_EQ(0, decodepolicy::Policy(100, 100, 100));
    EXPECT_EQ(100, decodepolicy::BufferTime(2, 100, 100));
    // The width of this range, 4294967295, does not fit a 32-bit int, so the difference has to be
    // taken in a wider type.
    EXPECT_EQ(INT_MAX, decodepolicy::BufferTime(2, INT_MIN, INT_MAX));
    EXPECT_EQ(0, decodepolicy::BufferTime(0, -INT_MAX, INT_MAX));
    // The line gives INT_MAX * 4 - 2 here, far past an int, and the result stops at INT_MAX. A
    // policy read back is thus held to the range of int and not to -2..2.
    EXPECT_EQ(INT_MAX, decodepolicy::Policy(INT_MAX, 0, 1));
    EXPECT_EQ(INT_MIN, decodepolicy::Policy(INT_MIN, 0, 1));
}

TEST(MatrixDecoderPolicy, APolicyPastItsRangeGivesTheTimeAtThatEnd)
{
    // A policy is first brought into -2..2, so 3 counts as 2 and gives 500, and INT_MIN counts as
    // -2 and gives 100. In the reversed row, policy 1 gives 500 + 3 * (-400) / 4 = 200.
    const struct {
        int policy, minTime, maxTime, time;
    } cases[] = {
        {3, 100, 500, 500},
        {-3, 100, 500, 100},
        {INT_MIN, 100, 500, 100},
        // Reversed times: the policy still runs from the first time to the
        // second; the widest reversed range with the largest policy once
        // overflowed the 64-bit product.
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX},
        {1, 500, 100, 200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.time, decodepolicy::BufferTime(c.policy, c.minTime, c.maxTime))
            << c.policy << " over " << c.minTime << ".." << c.maxTime;
}

TEST(MatrixDecoderPolicy, FallsBackToTheDecodePolicyConfiguration)
{
    Device d(Device::Decoder);
    // The configuration road goes through the manager's DevConfigEx slot, so a real module is put
    // there before the device is used.
    d.manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<CDevConfigEx>(&d.manager));
    d.script.answerText("Decode.Policy", "MinTime:100\r\nMaxTime:500\r\nBufTime:250\r\n");
    d.script.start();

    tagQX_IN_GET_DEC_POLICY in{sizeof in, 1, 3};
    // 99 is no valid policy, so finding -1 afterwards proves that the call wrote the field.
    tagQX_OUT_GET_DEC_POLICY out{sizeof out, 99};
    EXPECT_EQ(0, d.matrix.SplitGetDecoderPolicy(d.login(), &in, &out, kWait));
    EXPECT_EQ(-1, out.nPolicy) << "p = -0.5 rounds away from zero";

    tagQX_IN_SET_DEC_POLICY set{sizeof set, 1, 3, 1};
    // Zero or a positive value counts as success here, unlike the exact 0 expected of the read.
    EXPECT_LE(0, d.matrix.SplitSetDecoderPolicy(d.login(), &set, nullptr, kWait));
    const auto texts = d.script.textRequests();
    ASSERT_FALSE(texts.empty());
    // Policy 1 over the configured 100..500 becomes BufTime 400, so the set needs the device's two
    // limits and not just the caller's value.
    EXPECT_NE(std::string::npos, texts.back().find("DisChn:2\r\nBufTime:400\r\n")) << texts.back();
    EXPECT_TRUE(d.calls().empty()) << "no split object for the configuration";

    // A size of 0 marks the record as unfilled, and it is refused before its other fields matter.
    tagQX_IN_SET_DEC_POLICY unsized{0, 1, 3, 1};
    EXPECT_EQ(kBadParam, d.matrix.SplitSetDecoderPolicy(d.login(), &unsized, nullptr, kWait));
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.SplitGetDecoderPolicy(0, &in, &out, kWait));
}

TEST(MatrixDecoderPolicy, WallPolicyAndAudioOutputOnTheSplitObject)
{
    Device d;
    // Both getAudioOutputEx and getAudioOutput are listed, which lets the test show that the Ex
    // form is preferred: the plain one is counted at 0 below.
    d.script.offer({"split.getDecoderPolicy", "split.factory.instance", "split.getAudioOutputEx",
                    "split.getAudioOutput", "split.setAudioOutput"});
    d.script.answerJson("split.factory.instance", R"({"result":12})");
    d.script.answerJson("split.destroy", R"({"result":true})");
    d.script.answerJson("split.getDecoderPolicy", R"({"result":true,"params":{"policy":2}})");
    // Five windows are answered against a caller capacity of 2, so 4 and 5 are copied and the rest
    // dropped.
    d.script.answerJson("split.getAudioOutputEx",
                        R"({"result":true,"params":{"mode":"Multi","window":[4,5,6,7,8]}})");
    d.script.answerJson("split.setAudioOutput", R"({"result":false})");
    d.script.start();

    tagQX_IN_GET_DEC_POLICY in{sizeof in, 1, 3};
    tagQX_OUT_GET_DEC_POLICY out{sizeof out, 0};
    EXPECT_EQ(0, d.matrix.SplitGetDecoderPolicy(d.login(), &in, &out, kWait));
    EXPECT_EQ(2, out.nPolicy);
    EXPECT_EQ(3, d.script.sentOf("split.getDecoderPolicy").back().first["params"]["window"].asInt());

    int windows[5] = {};
    tagQX_IN_GET_AUDIO_OUTPUT audioIn{sizeof audioIn, 1};
    tagQX_OUT_GET_AUDIO_OUTPUT audio{};
    audio.dwSize = sizeof audio;
    audio.pnWindows = windows;
    audio.nMaxWindowCount = 2;
    EXPECT_EQ(0, d.matrix.SplitGetAudioOutput(d.login(), &audioIn, &audio, kWait));
    EXPECT_EQ(2, audio.nRetWindowCount);
    EXPECT_EQ(4, windows[0]);
    EXPECT_EQ(5, windows[1]);
    EXPECT_EQ(0, windows[2]) << "nothing past the capacity";
    EXPECT_EQ(0u, d.count("split.getAudioOutput"));

    // A refused setting still destroys its object.
    tagQX_IN_SET_AUDIO_OUTPUT setAudio{sizeof setAudio, 1, static_cast<QX_AUDIO_OUTPUT_MODE>(9), 2};
    EXPECT_GT(0, d.matrix.SplitSetAudioOutput(d.login(), &setAudio, nullptr, kWait));
    // The mode value 9 is not refused; it goes out under the name Auto.
    EXPECT_EQ("Auto", d.script.sentOf("split.setAudioOutput").back().first["params"]["mode"].asString());
    EXPECT_EQ(d.count("split.factory.instance"), d.count("split.destroy"));
    // The three objects come from the policy read, the audio read and the refused audio setting.
    EXPECT_EQ(3u, d.count("split.destroy"));
    EXPECT_TRUE(devsdktest::jqAccepts(d.script.jsonRequests()));
}

TEST(MatrixDecoderPolicy, EventResetSendsTheEventName)
{
    Device d;
    d.script.offer({"eventManager.reset"});
    d.script.answerJson("eventManager.reset", R"({"result":true})");
    d.script.start();
    CAlarmDeal alarm(&d.manager);
    // The alarm object is given just the manager, so the matrix module is placed in that manager's
    // slot before Reset is called.
    d.manager.ReplaceModule(ModuleSlot::MatrixFunMdl, std::make_unique<CMatrixFunMdl>(&d.manager));
    const unsigned int unknownType = 0x7fff;
    EXPECT_EQ(0, alarm.Reset(d.login(), unknownType, 5, kWait));
    const auto sent = d.script.sentOf("eventManager.reset");
    ASSERT_EQ(1u, sent.size());
    // An event type without a name is still sent, with an empty code, and the call succeeds. The
    // index 5 goes through unchanged.
    EXPECT_EQ("", sent[0].first["params"]["code"].asString());
    EXPECT_EQ(5, sent[0].first["params"]["index"].asInt());
    // The request carries no object id; no factory method was listed or needed for it.
    EXPECT_EQ(0u, sent[0].first["object"].asUInt());
    EXPECT_EQ(static_cast<int>(0x80000004), d.matrix.EventReset(0, 0, 0, kWait));
}
