// The course-recording device, the 360-degree camera and the power
// sequencer through the control module and the capability query, end to
// end on the stand-in device.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JqRequest.h"
#include "StatusDevice.h"
#include "control/DevControl.h"
#include "status/CourseRequests.h"
#include "status/SequencePowerRequests.h"
#include "status/SubregionArmRequests.h"

using statustest::Device;

namespace {

bool sentHolds(const Device& d, const std::string& method, const std::string& filter)
{
    const std::string text = d.sent(method);
    const bool holds = devsdktest::jqHolds(text, filter);
    if (!holds) ADD_FAILURE() << method << ": " << text << " fails " << filter;
    return holds;
}

} // namespace

TEST(SequencePowerCalls, ControlTypesAndCapabilitiesOnTheNamedSequencer)
{
    Device d;
    d.script.offer({"SequencePower.open", "SequencePower.openAll", "SequencePower.closeAll", "SequencePower.getCaps",
                    "SequencePower.factory.instance", "SequencePower.destroy"});
    d.script.answerJson("SequencePower.factory.instance", R"({"result":31})");
    d.script.answerJson("SequencePower.destroy", R"({"result":true})");
    for (const char* method : {"SequencePower.open", "SequencePower.openAll", "SequencePower.closeAll"})
        d.script.answerJson(method, R"({"result":true})");
    d.script.answerJson("SequencePower.getCaps", R"({"result":true,"params":{"caps":{"channelNum":8}}})");
    d.script.start();
    CDevControl control(&g_Manager);

    tagNET_CTRL_SEQPOWER_PARAM power{sizeof power, "seq-1", 3};
    ASSERT_EQ(0, control.ControlDevice(d.login, 242, &power, statustest::kWait));
    sentHolds(d, "SequencePower.factory.instance", R"(.params == {"DeviceID":"seq-1"})");
    sentHolds(d, "SequencePower.open", R"(.object == 31 and .params == {"channel":3})");
    ASSERT_EQ(0, control.ControlDevice(d.login, 244, &power, statustest::kWait));
    sentHolds(d, "SequencePower.openAll", ".object == 31 and .params == null");
    EXPECT_EQ(static_cast<int>(0x8000004f), control.ControlDevice(d.login, 243, &power, statustest::kWait))
        << "close is not listed";

    tagNET_CTRL_SEQPOWER_PARAM unnamed{sizeof unnamed, "", 3};
    const size_t before = d.script.sentOf("SequencePower.factory.instance").size();
    EXPECT_EQ(static_cast<int>(0x80000007), control.ControlDevice(d.login, 245, &unnamed, statustest::kWait));
    EXPECT_EQ(before, d.script.sentOf("SequencePower.factory.instance").size());

    tagNET_IN_CAP_SEQPOWER in{sizeof in, "seq-1"};
    tagNET_OUT_CAP_SEQPOWER out{sizeof out, -1};
    ASSERT_EQ(0, d.config.GetDevCaps(d.login, 1, &in, &out, statustest::kWait));
    EXPECT_EQ(8, out.nChannelNum);
    d.script.answerJson("SequencePower.getCaps", R"({"result":true,"params":{}})");
    out.nChannelNum = -1;
    ASSERT_EQ(0, d.config.GetDevCaps(d.login, 1, &in, &out, statustest::kWait));
    EXPECT_EQ(-1, out.nChannelNum) << "a reply without caps changes nothing";
}

TEST(CourseCalls, TextsAndCopiedAnswers)
{
    Device d;
    d.script.answerJson("CourseRecordManager.setMode", R"({"result":true})");
    d.script.answerJson("CourseRecordManager.getMode", R"({"result":true,"params":{"recordMode":"Normal"}})");
    std::string real = R"({"result":true,"params":{"real":[)";
    for (int i = 0; i < 80; ++i) real += (i ? "," : "") + std::to_string(i + 100);
    d.script.answerJson("CourseChannelManager.getRealChannel", real + "]}}");
    d.script.answerJson("CourseChannelManager.getDefaultRealChannel", R"({"result":true,"params":{"real":[]}})");
    d.script.answerJson("Torvane360.setMediaMode", R"({"result":true})");
    d.script.start();
    CDevControl control(&g_Manager);

    tagNET_IN_SET_COURSE_RECORD_MODE set{sizeof set, 3, 12};
    tagNET_OUT_SET_COURSE_RECORD_MODE setOut{sizeof setOut};
    ASSERT_EQ(0, control.SetCourseRecordMode(d.login, &set, &setOut, statustest::kWait));
    sentHolds(d, "CourseRecordManager.setMode", R"(.params == {"recordMode":"","classroomId":12} and .object == null)");

    tagNET_IN_GET_COURSE_RECORD_MODE get{sizeof get, 5};
    tagNET_OUT_GET_COURSE_RECORD_MODE mode{sizeof mode, 0};
    ASSERT_EQ(0, control.GetCourseRecordMode(d.login, &get, &mode, 0));
    EXPECT_EQ(2, mode.emRecordMode);

    auto logic = std::make_unique<tagNET_IN_GET_REAL_PREVIEW_CHANNEL>();
    logic->dwSize = sizeof *logic;
    logic->nChannelNum = 100;
    auto channels = std::make_unique<tagNET_OUT_GET_REAL_PREVIEW_CHANNEL>();
    channels->dwSize = sizeof *channels;
    ASSERT_EQ(0, control.GetRealPreviewChannel(d.login, logic.get(), channels.get(), statustest::kWait));
    sentHolds(d, "CourseChannelManager.getRealChannel", ".params.logic | length == 64");
    EXPECT_EQ(64, channels->nChannelNum);
    EXPECT_EQ(163, channels->anRealChannel[63]);

    auto defaults = std::make_unique<tagNET_IN_GET_DEFAULT_REAL_CHANNEL>();
    defaults->dwSize = sizeof *defaults;
    auto defaultOut = std::make_unique<tagNET_OUT_GET_DEFAULT_REAL_CHANNEL>();
    defaultOut->dwSize = sizeof *defaultOut;
    defaultOut->nChannelNum = 9;
    ASSERT_EQ(0, control.GetDefaultRealChannel(d.login, defaults.get(), defaultOut.get(), statustest::kWait));
    sentHolds(d, "CourseChannelManager.getDefaultRealChannel", R"(.params == {"logic":null})");
    EXPECT_EQ(0, defaultOut->nChannelNum);

    tagNET_IN_SET_TORVANE360_MEDIAMODE media{sizeof media, 3};
    tagNET_OUT_SET_TORVANE360_MEDIAMODE mediaOut{sizeof mediaOut};
    ASSERT_EQ(0, control.SetTorvane360MediaMode(d.login, &media, &mediaOut, statustest::kWait));
    sentHolds(d, "Torvane360.setMediaMode", ".params == null and .id % 256 == 43");
    media.emMediaMode = 2;
    ASSERT_EQ(0, control.SetTorvane360MediaMode(d.login, &media, &mediaOut, statustest::kWait));
    sentHolds(d, "Torvane360.setMediaMode", R"(.params == {"mode":"Live"})");

    tagNET_OUT_GET_COURSE_RECORD_MODE unsized{0, 0};
    EXPECT_EQ(static_cast<int>(0x80000004), control.GetCourseRecordMode(0, &get, &mode, statustest::kWait));
    EXPECT_EQ(static_cast<int>(0x80000007), control.GetCourseRecordMode(d.login, nullptr, &mode, statustest::kWait));
    EXPECT_EQ(static_cast<int>(0x800001a7), control.GetCourseRecordMode(d.login, &get, &unsized, statustest::kWait));
}

TEST(SubsystemArmCalls, VerdictAndWhatTheDeviceReported)
{
    Device d;
    d.script.answerJson(
        "alarmSubregion.setArmMode",
        R"({"result":false,"error":{"code":268959743},"params":{"detail":{"AlarmSource":[4,7],"AlarmLink":[2]}}})");
    d.script.start();
    CDevControl control(&g_Manager);
    tagNET_IN_SET_SUBSYSTEMMODE in{sizeof in, 2, "secret", 1};
    auto out = std::make_unique<tagNET_OUT_SET_SUBSYSTEMMODE>();
    out->dwSize = sizeof *out;
    g_Manager.SetLastError(0);
    EXPECT_EQ(0, control.SetSubsystemArmMode(d.login, &in, out.get(), statustest::kWait));
    EXPECT_EQ(0x80000015u, g_Manager.GetLastError()) << "a device's refusal is a failure with its code";
    EXPECT_EQ(2, out->nSourceCount) << "the blocking inputs reach the caller whatever the result";
    EXPECT_EQ(7, out->anSource[1]);
    sentHolds(d, "alarmSubregion.setArmMode",
              R"(.object == null and .params.channel == 2 and .params.mode == "Arming")");
    EXPECT_EQ(std::string::npos, d.sent("alarmSubregion.setArmMode").find("secret"));

    tagNET_IN_SET_SUBSYSTEMMODE unsized{0, 2, "secret", 1};
    EXPECT_EQ(0, control.SetSubsystemArmMode(d.login, &unsized, out.get(), statustest::kWait));
    EXPECT_EQ(0x800001a7u, g_Manager.GetLastError());
    EXPECT_EQ(0, control.SetSubsystemArmMode(0, &in, out.get(), statustest::kWait));
    EXPECT_EQ(0x80000004u, g_Manager.GetLastError());
}
