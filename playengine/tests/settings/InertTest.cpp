// The fixed answers of the features the engine does not have: the same for
// any port number, before and after a port is opened, and nothing changes.
#include <gtest/gtest.h>

#include <functional>

#include "play/PlayApi.h"
#include "play/PlayInertApi.h"
#include "play/PortManager.h"

namespace {

// One row of the table: a call bound to its fixed arguments, with only the port left open, and the
// answer it must give for whatever port is passed.
struct Inert {
    const char* name;
    // Functions of differing signatures share this one shape. A lambda whose function takes no
    // port leaves its parameter unnamed and ignores it, so the test loop can treat the rows alike.
    std::function<int(int)> call;
    // 1 for InitDDraw, RealeseDDraw and GetSdkVersion, 0 for the other rows.
    int answer;
};

const std::vector<Inert>& Table()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later passes reuse the same rows.
    static const std::vector<Inert> table = {
        {"InitDDraw", [](int) { return PLAY_InitDDraw(nullptr); }, 1},
        {"RealeseDDraw", [](int) { return PLAY_RealeseDDraw(); }, 1},
        {"InitDDrawDevice", [](int) { return PLAY_InitDDrawDevice(); }, 0},
        {"GetDDrawDeviceTotalNums", [](int) { return PLAY_GetDDrawDeviceTotalNums(); }, 0},
        {"SetDDrawDevice", [](int p) { return PLAY_SetDDrawDevice(p, 1); }, 0},
        {"SetDDrawDeviceEx", [](int p) { return PLAY_SetDDrawDeviceEx(p, 0, 1); }, 0},
        {"GetDDrawDeviceInfo", [](int) { return PLAY_GetDDrawDeviceInfo(0, nullptr, 0, nullptr, 0, nullptr); }, 0},
        {"GetCaps", [](int) { return PLAY_GetCaps(); }, 0},
        {"GetCapsEx", [](int) { return PLAY_GetCapsEx(0); }, 0},
        {"GetFileHeadLength", [](int) { return PLAY_GetFileHeadLength(); }, 0},
        {"GetSdkVersion", [](int) { return PLAY_GetSdkVersion(); }, 1},
        {"GetLastError", [](int p) { return PLAY_GetLastError(p); }, 0},
        {"SetOverlayMode", [](int p) { return PLAY_SetOverlayMode(p, 1, 0); }, 0},
        {"GetOverlayMode", [](int p) { return PLAY_GetOverlayMode(p); }, 0},
        {"GetColorKey", [](int p) { return PLAY_GetColorKey(p); }, 0},
        {"ThrowBFrameNum", [](int p) { return PLAY_ThrowBFrameNum(p, 2); }, 0},
        {"SetDisplayType", [](int p) { return PLAY_SetDisplayType(p, 1); }, 0},
        {"GetDisplayType", [](int p) { return PLAY_GetDisplayType(p); }, 0},
        {"SetTimerType", [](int p) { return PLAY_SetTimerType(p, 1, 0); }, 0},
        {"GetTimerType", [](int p) { return PLAY_GetTimerType(p, nullptr, nullptr); }, 0},
        {"SetVideoPerTimer", [](int) { return PLAY_SetVideoPerTimer(40); }, 0},
        {"GetVideoPerTimer", [](int) { return PLAY_GetVideoPerTimer(nullptr); }, 0},
        {"SetMDRange", [](int p) { return PLAY_SetMDRange(p, nullptr, 0, 1, 0); }, 0},
        {"SetMDThreShold", [](int p) { return PLAY_SetMDThreShold(p, 5); }, 0},
        {"GetMDPosition", [](int p) { return PLAY_GetMDPosition(p, 0, 0, nullptr); }, 0},
        {"CutFileSegment", [](int p) { return PLAY_CutFileSegment(p, 0, 1, nullptr, nullptr, 0); }, 0},
        {"ResetSourceBufFlag", [](int p) { return PLAY_ResetSourceBufFlag(p); }, 0},
        {"OpenYuvRender", [](int p) { return PLAY_OpenYuvRender(p, nullptr, nullptr); }, 0},
        {"RenderYuv", [](int p) { return PLAY_RenderYuv(p, nullptr, nullptr, nullptr, 0, 0); }, 0},
        {"CloseYuvRender", [](int p) { return PLAY_CloseYuvRender(p); }, 0},
        {"StartDeNoise", [](int p) { return PLAY_StartDeNoise(p); }, 0},
        {"SetDeNoiseParams", [](int p) { return PLAY_SetDeNoiseParams(p, 3); }, 0},
        {"StopDeNoise", [](int p) { return PLAY_StopDeNoise(p); }, 0},
        {"EnableRecitfy", [](int p) { return PLAY_EnableRecitfy(p, 1); }, 0},
        {"SurfaceChange", [](int p) { return PLAY_SurfaceChange(p, nullptr); }, 0},
        {"ViewResolutionChanged", [](int p) { return PLAY_ViewResolutionChanged(p, 1, 1, 0); }, 0},
        {"SetRenderMode", [](int p) { return PLAY_SetRenderMode(p, 1); }, 0},
        {"SetMemMinimized", [](int p) { return PLAY_SetMemMinimized(p); }, 0},
        {"InitDisk", [](int) { return PLAY_InitDisk(); }, 0},
        {"QueryFileList", [](int) { return PLAY_QueryFileList(0, 0, 0, nullptr, nullptr, 0); }, 0},
        {"FormatDisk", [](int) { return PLAY_FormatDisk(0, 0); }, 0},
    };
    return table;
}

TEST(InertFunctions, FixedAnswersForAnyPortAndNoChange)
{
    // The port manager picks the number, so the test does not rely on a particular port being
    // unused.
    unsigned int free = 0;
    ASSERT_EQ(PLAY_GetFreePort(&free), 1);
    const int port = static_cast<int>(free);
    // Pass 0 runs with the port taken but not opened, pass 1 with a stream open on it.
    for (int opened = 0; opened < 2; ++opened) {
        if (opened) {
            ASSERT_EQ(PLAY_OpenStream(port, nullptr, 0, 1 << 20), 1);
        }
        // Read after the open, so the state change that opening may bring is not blamed on the
        // inert calls.
        const int state = qxplay::g_PortMgr.GetState(port);
        // A negative number, two numbers the test never asked for, and the port it holds: the
        // answer must not depend on which one is given.
        for (int p : {-1, 512, 300, port}) {
            for (const Inert& f : Table()) {
                // An EXPECT lets the remaining rows run after a mismatch. The name and port are
                // printed because every row fails on this same line.
                EXPECT_EQ(f.call(p), f.answer) << f.name << " port " << p;
            }
        }
        // Has no row in the table since no answer of it is compared. It stands before the state
        // checks so that they cover it too.
        PLAY_ReleaseDDrawDevice();
        EXPECT_EQ(qxplay::g_PortMgr.GetState(port), state);
        // 300 was among the ports just passed to every row, so a call that created a graph on
        // demand would show here.
        EXPECT_EQ(qxplay::g_PortMgr.FindPlayGraph(300), nullptr);  // no graph made
    }
    // The stream opened in the second pass must still close normally after all the inert calls;
    // the port is given back only after that.
    EXPECT_EQ(PLAY_CloseStream(port), 1);
    PLAY_ReleasePort(port);
}

}  // namespace
