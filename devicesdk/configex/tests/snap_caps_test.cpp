// Snapshot capabilities of an older device: the "SnapInfo" text (the text
// protocol stands in) with its resolution, frame-rate, mode, format and
// quality lists, the resolution codes of both video standards, and the
// legacy variant's channel check.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ManagerTestSupport.h"
#include "configex/DevConfigEx.h"
#include "ResolutionCodes.h"
#include "configex/SnapCapsTypes.h"

namespace {

uint32_t g_configAbility = 1;
std::string g_request;
std::string g_reply;

int textProtocol(CManager&, long, const char* request, char* answer, int size, int* length, int)
{
    g_request = request;
    snprintf(answer, static_cast<size_t>(size), "%s", g_reply.c_str());
    *length = static_cast<int>(g_reply.size());
    return 0;
}

// A device whose ability record holds the configuration ability word.
struct OlderDevice : mgrtest::DeviceDouble {
    OlderDevice()
    {
        get_info = [](afk_device_s*, int code, void* data) -> int64_t {
            if (code == 59 && data) {
                memset(data, 0, 2048);
                memcpy(static_cast<char*>(data) + 30 * 4, &g_configAbility, 4);
            }
            return 0;
        };
    }
};

uint32_t code(int width, int height)
{
    return static_cast<uint32_t>(height) << 16 | static_cast<uint32_t>(width);
}

} // namespace

TEST(SnapCaps, TextConfigurationLists)
{
    devsdktest::CoreManager manager;
    OlderDevice device;
    CDevConfigEx config{&manager};
    manager.ModuleHooks().SysConfigInfo_New = &textProtocol;
    g_configAbility = 1;
    g_reply = R"({"SnapInfo":{"Size":"0:23:255:254:28","FPS":"1:-2:25","Mode":"0:33","Format":"1","Quality":"1:6"}})";
    tagNET_IN_SNAP_CFG_CAPS in{2};
    tagNET_OUT_SNAP_CFG_CAPS out{};
    out.stuResolutionTypes[2] = 0xABCD;
    EXPECT_EQ(0, config.GetDevCaps(reinterpret_cast<long>(&device), 12, &in, &out, 1000));
    EXPECT_EQ(R"({"Request":{"Channel":3,"Name":"SnapInfo","OperateType":"GetConfig"}})", g_request);
    ASSERT_EQ(5, out.nResolutionTypeNum);
    EXPECT_EQ(code(704, 576), out.stuResolutionTypes[0]); // no readable standard: PAL
    EXPECT_EQ(code(2432, 2050), out.stuResolutionTypes[1]);
    EXPECT_EQ(0xABCDu, out.stuResolutionTypes[2]); // 255: left as it was
    EXPECT_EQ(0u, out.stuResolutionTypes[3]);      // 254: an unset entry
    EXPECT_EQ(code(960, 576), out.stuResolutionTypes[4]);
    EXPECT_EQ(3, out.nFramesPerSecNum);
    EXPECT_EQ(-2, out.nFramesPerSecList[1]);
    EXPECT_EQ((1u << 0) | (1u << 1), out.dwModeMask); // 33 wraps to bit 1
    EXPECT_EQ(1u << 1, out.dwFormatMask);
    EXPECT_EQ(2, out.nQualityNum);
    EXPECT_EQ(6, out.nQualityList[1]);

    // The legacy variant serves only channels 0-15.
    g_configAbility = 0;
    tagNET_IN_SNAP_CFG_CAPS far{16};
    EXPECT_EQ(static_cast<int>(0x80000007), config.GetDevCaps(reinterpret_cast<long>(&device), 12, &far, &out, 1000));
    EXPECT_EQ(static_cast<int>(0x80000004), config.GetDevCaps(0, 12, &in, &out, 1000));
}

TEST(SnapCaps, ResolutionCodesOfBothStandards)
{
    struct Case {
        int standard, index;
        uint32_t expected;
    } cases[] = {{0, 0, code(704, 576)}, {1, 0, code(704, 480)}, {2, 0, code(704, 576)}, {1, 4, code(176, 120)},
                 {1, 28, code(960, 480)}, {1, 23, code(2432, 2050)}, {0, 38, code(800, 480)}, {0, 39, 0},
                 {1, 254, 0}, {0, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, rescode::ResolutionCode(c.standard, c.index)) << c.standard << " " << c.index;
}
