// Snapshot capabilities of an older device: the "SnapInfo" text (the text
// protocol stands in) with its resolution, frame-rate, mode, format and
// quality lists, the resolution codes of both video standards, and the
// legacy variant's channel check; the encode capabilities of the same
// devices.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ManagerTestSupport.h"
#include "configex/DevConfigEx.h"
#include "ResolutionCodes.h"
#include <cstdint>
#include "devicesdk/DeviceSdk.h"
#include "rpc/EncodeCfgCaps.h"

namespace {

uint32_t g_configAbility = 1;
std::string g_snapRequest;
std::string g_snapReply;

int textProtocol(CManager&, long, const char* request, char* answer, int size, int* length, int)
{
    g_snapRequest = request;
    snprintf(answer, static_cast<size_t>(size), "%s", g_snapReply.c_str());
    *length = static_cast<int>(g_snapReply.size());
    return 0;
}

// A device whose ability record holds the configuration ability word.
struct OlderSnapDevice : mgrtest::DeviceDouble {
    OlderSnapDevice()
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
    OlderSnapDevice device;
    CDevConfigEx config{&manager};
    manager.ModuleHooks().SysConfigInfo_New = &textProtocol;
    g_configAbility = 1;
    g_snapReply = R"({"SnapInfo":{"Size":"0:23:255:254:28","FPS":"1:-2:25","Mode":"0:33","Format":"1","Quality":"1:6"}})";
    tagNET_IN_SNAP_CFG_CAPS in{2};
    tagNET_OUT_SNAP_CFG_CAPS out{};
    out.stuResolutionTypes[2] = 0xABCD;
    EXPECT_EQ(0, config.GetDevCaps(reinterpret_cast<long>(&device), 12, &in, &out, 1000));
    EXPECT_EQ(R"({"Request":{"Channel":3,"Name":"SnapInfo","OperateType":"GetConfig"}})", g_snapRequest);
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

namespace {

int g_dspQueries = 0;
int g_dspResult = 0;

// The DSP block: main size mask bit 1, encode modes 0x10, extra masks bits
// 0 and 3 (in two of the 32 words), and the per-bit maximum frame rates.
int dspState(long, int type, char* buffer, int size, int* length, int)
{
    ++g_dspQueries;
    if (type != 17 || size < 280) return -1;
    memset(buffer, 0, 280);
    buffer[4] = 0x02;
    buffer[8] = 0x10;
    buffer[16] = 0x01;
    buffer[20] = 0x08;
    buffer[152 + 0] = 7;
    buffer[152 + 1] = 12;
    buffer[152 + 3] = 9;
    *length = 280;
    return g_dspResult;
}

uint32_t codeOf(const QX_RESOLUTION_INFO& r) { return static_cast<uint32_t>(r.snHight) << 16 | r.snWidth; }

std::unique_ptr<tagNET_OUT_ENCODE_CFG_CAPS> encodeOutput()
{
    auto out = std::make_unique<tagNET_OUT_ENCODE_CFG_CAPS>();
    out->dwSize = sizeof *out;
    for (auto& f : out->stuMainFormatCaps) f.dwSize = sizeof f;
    for (auto& f : out->stuExtraFormatCaps) f.dwSize = sizeof f;
    for (auto& f : out->stuSnapFormatCaps) f.dwSize = sizeof f;
    return out;
}

} // namespace

// A device without the JSON encoder query: the text configuration when the
// ability word says so and it names encode modes, else the DSP state block.
TEST(EncodeCaps, OlderDevicesAnswerFromTheTextConfigurationOrTheDspState)
{
    devsdktest::CoreManager manager;
    OlderSnapDevice device;
    CDevConfigEx config{&manager};
    manager.ModuleHooks().SysConfigInfo_New = &textProtocol;
    manager.ModuleHooks().QueryDevState = &dspState;
    const long login = reinterpret_cast<long>(&device);
    tagNET_IN_ENCODE_CFG_CAPS in{sizeof in, 1, 0, nullptr};

    g_configAbility = 1;
    g_dspQueries = 0;
    g_snapReply = R"({"DspEncodeCap":{"EncodeModeMask":128,"ImageSizeMask":5,"MaxFrameOfImageSize":[25,0,30],)"
              R"("ImageSizeMask_Assi":[1,4]}})";
    auto out = encodeOutput();
    ASSERT_EQ(0, config.GetDevCaps(login, 2, &in, out.get(), 1000));
    EXPECT_EQ(R"({"Request":{"Channel":2,"Name":"DspEncodeCap","OperateType":"GetConfig"}})", g_snapRequest);
    EXPECT_EQ(0, g_dspQueries);
    EXPECT_EQ(1, out->nMainFormCaps);
    EXPECT_EQ(1, out->nExtraFormCaps);
    for (const tagNET_STREAM_CFG_CAPS* stream : {&out->stuMainFormatCaps[0], &out->stuExtraFormatCaps[0]}) {
        EXPECT_EQ(128u, stream->dwEncodeModeMask);
        ASSERT_EQ(2, stream->nResolutionTypeNum);
        EXPECT_EQ(rescode::ResolutionCode(0, 0), codeOf(stream->stuResolutionTypes[0]));
        EXPECT_EQ(rescode::ResolutionCode(0, 2), codeOf(stream->stuResolutionTypes[1]));
        EXPECT_EQ(25, stream->nResolutionFPSMax[0]);
        EXPECT_EQ(30, stream->nResolutionFPSMax[1]);
    }

    // No encode modes in the text: the DSP block answers instead.
    g_snapReply = R"({"DspEncodeCap":{"ImageSizeMask":1}})";
    out = encodeOutput();
    ASSERT_EQ(0, config.GetDevCaps(login, 2, &in, out.get(), 1000));
    EXPECT_EQ(1, g_dspQueries);
    const tagNET_STREAM_CFG_CAPS& main = out->stuMainFormatCaps[0];
    EXPECT_EQ(0x10u, main.dwEncodeModeMask);
    ASSERT_EQ(1, main.nResolutionTypeNum);
    EXPECT_EQ(rescode::ResolutionCode(0, 1), codeOf(main.stuResolutionTypes[0]));
    EXPECT_EQ(12, main.nResolutionFPSMax[0]);
    const tagNET_STREAM_CFG_CAPS& extra = out->stuExtraFormatCaps[0];
    ASSERT_EQ(2, extra.nResolutionTypeNum);
    EXPECT_EQ(rescode::ResolutionCode(0, 3), codeOf(extra.stuResolutionTypes[1]));
    EXPECT_EQ(9, extra.nResolutionFPSMax[1]);

    // Ability word 0: straight to the DSP block, whose failure is the answer.
    g_configAbility = 0;
    g_snapRequest.clear();
    g_dspResult = -5;
    EXPECT_EQ(-5, config.GetDevCaps(login, 2, &in, encodeOutput().get(), 1000));
    EXPECT_TRUE(g_snapRequest.empty());
    EXPECT_EQ(2, g_dspQueries);
    g_dspResult = 0;
}
