// The fisheye window and electronic PTZ requests: texts checked with jq,
// the window reply and its bounds, the stepping copy of the window list, and
// both queries run on an input object of the scripted stand-in device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "JqRequest.h"
#include "RequestText.h"
#include "StatusDevice.h"
#include "media/FishEyeEptzRequest.h"
#include "status/FishEyeRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

namespace {

const tagReqPublicParam kOnObject{5, 4 * 256 + 43, 31};

} // namespace

TEST(FishEyeRequests, WindowAndEptzTexts)
{
    tagNET_IN_FISHEYE_WININFO in{sizeof in, 0, 0, {}};
    for (int i = 0; i < 8; ++i) in.anWindowID[i] = i + 1;
    struct WindowCase {
        int count;
        const char* expected;
    };
    for (const WindowCase& c : {
             WindowCase{0, R"({"method":"devVideoInput.getFishEyeWinInfo","object":31,"params":null})"},
             WindowCase{2, R"({"method":"devVideoInput.getFishEyeWinInfo","object":31,"params":{"winIdSet":[1,2]}})"},
             WindowCase{11, R"({"method":"devVideoInput.getFishEyeWinInfo","object":31,
                                "params":{"winIdSet":[1,2,3,4,5,6,7,8]}})"},
         }) {
        in.nWindowNum = c.count;
        CReqDevVideoIngetFishEyeWinInfo request;
        request.SetRequestInfo(kOnObject, in);
        EXPECT_TRUE(jqRequestIs(requestText(request), c.expected)) << c.count;
    }

    struct EptzCase {
        uint32_t command;
        const char* expected;
    };
    for (const EptzCase& c : {
             EptzCase{0, R"({"method":"devVideoInput.setFishEyeEPtz","object":31,"params":null})"},
             EptzCase{3, R"({"method":"devVideoInput.setFishEyeEPtz","object":31,"params":{"winID":2,"arg1":10,
                             "arg2":20,"arg3":30,"arg4":4294967295,"cmd":"Up"}})"},
             EptzCase{11, R"({"method":"devVideoInput.setFishEyeEPtz","object":31,"params":{"winID":2,"arg1":10,
                             "arg2":20,"arg3":30,"arg4":4294967295,"cmd":"ShowRegion"}})"},
             EptzCase{12, R"({"method":"devVideoInput.setFishEyeEPtz","object":31,"params":{"winID":2,"arg1":10,
                              "arg2":20,"arg3":30,"arg4":4294967295}})"},
         }) {
        CReqDevVideoInFishEyeEptz request;
        request.SetRequestInfo(kOnObject, {sizeof(tagPTZ_CONTROL_SET_FISHEYE_EPTZ), 2, c.command, 10, 20, 30, 0xffffffffu});
        EXPECT_TRUE(jqRequestIs(requestText(request), c.expected)) << c.command;
    }
}

TEST(FishEyeRequests, WindowReplies)
{
    std::string eleven;
    for (int i = 0; i < 11; ++i)
        eleven += std::string(i ? "," : "") + R"({"winID":)" + std::to_string(i) + R"(,"focusX":5,"hAngle":90})";
    CReqDevVideoIngetFishEyeWinInfo many;
    ASSERT_EQ(0, replyTo(many, R"({"result":true,"params":{"winInfo":[)" + eleven + "]}}"));
    EXPECT_EQ(8, many.GetOutput().nWindowNum);
    EXPECT_EQ(7, many.GetOutput().stuWindows[7].nWindowID);
    EXPECT_EQ(90, many.GetOutput().stuWindows[7].nHorizontalAngle);

    CReqDevVideoIngetFishEyeWinInfo idOnly;
    ASSERT_EQ(0, replyTo(idOnly, R"({"result":true,"params":{"winInfo":[{"winID":4}]}})"));
    const tagNET_FISHEYE_WINDOW_INFO& w = idOnly.GetOutput().stuWindows[0];
    EXPECT_EQ((std::vector<int>{1, 4, 0, 0, 0, 0}), (std::vector<int>{idOnly.GetOutput().nWindowNum, w.nWindowID,
                                                                   w.nFocusX, w.nFocusY, w.nHorizontalAngle,
                                                                   w.nVerticalAngle}));
    CReqDevVideoIngetFishEyeWinInfo none;
    EXPECT_EQ(0, replyTo(none, R"({"result":true,"params":{}})"));
    EXPECT_EQ(0, none.GetOutput().nWindowNum);
    CReqDevVideoIngetFishEyeWinInfo refused;
    EXPECT_NE(0, replyTo(refused, R"({"result":false,"params":{"winInfo":[{"winID":4}]}})"));
    CReqDevVideoIngetFishEyeWinInfo noResult;
    EXPECT_EQ(static_cast<int>(0x80000015), replyTo(noResult, R"({"params":{"winInfo":[]}})"));
    CReqDevVideoInFishEyeEptz eptz;
    EXPECT_EQ(static_cast<int>(0x80000015), replyTo(eptz, R"({"params":{}})"));
}

TEST(FishEyeRequests, WindowListCopiesAtEachSidesStride)
{
    tagNET_OUT_FISHEYE_WININFO source{};
    source.dwSize = sizeof source;
    source.nWindowNum = 8;
    for (int i = 0; i < 8; ++i) source.stuWindows[i] = {sizeof(tagNET_FISHEYE_WINDOW_INFO), i + 1, 0, 0, 0, 0};

    // An older caller with entries of id only (8 bytes each).
    const uint32_t entry = 8, head = 8;
    std::vector<uint32_t> older((head + 8 * entry) / 4, 0);
    older[0] = head + 8 * entry;
    for (int i = 0; i < 8; ++i) older[(head + i * entry) / 4] = entry;
    auto* target = reinterpret_cast<tagNET_OUT_FISHEYE_WININFO*>(older.data());
    ASSERT_TRUE(InterfaceParamConvert(&source, target));
    EXPECT_EQ(8u, older[1]);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<uint32_t>(i + 1), older[(head + i * entry) / 4 + 1]) << i;

    // A record too short for eight entries gets the count only.
    tagNET_OUT_FISHEYE_WININFO shorter{};
    shorter.dwSize = sizeof shorter - 4;
    shorter.stuWindows[0].dwSize = sizeof(tagNET_FISHEYE_WINDOW_INFO);
    ASSERT_TRUE(InterfaceParamConvert(&source, &shorter));
    EXPECT_EQ(8, shorter.nWindowNum);
    EXPECT_EQ(0, shorter.stuWindows[0].nWindowID);
}

using statustest::Device;

TEST(FishEyeRequests, WindowsAndEptzOnAnInputObject)
{
    Device d;
    d.script.offer({"devVideoInput.factory.instance", "devVideoInput.getFishEyeWinInfo",
                    "devVideoInput.setFishEyeEPtz", "devVideoInput.destroy"});
    d.script.answerJson("devVideoInput.factory.instance", R"({"result":91})");
    d.script.answerJson("devVideoInput.getFishEyeWinInfo",
                        R"({"result":true,"params":{"winInfo":[{"winID":2,"focusX":100,"focusY":200,"vAngle":45}]}})");
    d.script.answerJson("devVideoInput.setFishEyeEPtz", R"({"result":true})");
    d.script.answerJson("devVideoInput.destroy", R"({"result":true})");
    d.script.start();

    tagNET_IN_FISHEYE_WININFO in{sizeof in, 3, 1, {2}};
    tagNET_OUT_FISHEYE_WININFO out{};
    out.dwSize = sizeof out;
    for (auto& window : out.stuWindows) window.dwSize = sizeof window;
    ASSERT_EQ(0, d.config.QueryDevInfo(d.login, 5, &in, &out, nullptr, 5000));
    EXPECT_EQ(1, out.nWindowNum);
    EXPECT_EQ(200, out.stuWindows[0].nFocusY);
    EXPECT_EQ(45, out.stuWindows[0].nVerticalAngle);
    EXPECT_TRUE(jqRequestIs(d.sent("devVideoInput.factory.instance"),
                            R"({"method":"devVideoInput.factory.instance","params":{"channel":3}})"));
    EXPECT_TRUE(jqRequestIs(d.sent("devVideoInput.getFishEyeWinInfo"),
                            R"({"method":"devVideoInput.getFishEyeWinInfo","object":91,"params":{"winIdSet":[2]}})"));
    out.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), d.config.QueryDevInfo(d.login, 5, &in, &out, nullptr, 5000));
    EXPECT_EQ(static_cast<int>(0x80000007), d.config.QueryDevInfo(d.login, 5, &in, nullptr, nullptr, 5000));

    const tagPTZ_CONTROL_SET_FISHEYE_EPTZ eptz{sizeof eptz, 1, 7, 0, 0, 0, 0};
    ASSERT_EQ(0, FishEyeEptzRequestInUse()(d.login, 4, &eptz, 5000));
    EXPECT_TRUE(jqRequestIs(d.sent("devVideoInput.setFishEyeEPtz"),
                            R"({"method":"devVideoInput.setFishEyeEPtz","object":91,"params":{"winID":1,"arg1":0,
                                "arg2":0,"arg3":0,"arg4":0,"cmd":"RotateClock"}})"));
    EXPECT_TRUE(jqRequestIs(d.sent("devVideoInput.factory.instance"),
                            R"({"method":"devVideoInput.factory.instance","params":{"channel":4}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return d.script.sentOf("devVideoInput.destroy").size() == 2; }));
}
