// Values wider than the module takes are cut, not refused: the module sees
// what the exported call received, modulo its width. The module operations
// are wrapped at link time (see CMakeLists.txt) so the test sees their
// arguments while they still run.
#include "ApiTestSupport.h"
#include "media/RealPlay.h"
#include "media/Talk.h"

using devsdktest::FakeDevice;

namespace {
int g_volume = -1;
int g_brightness = -1, g_contrast = -1;
int g_ptzParam1 = -1, g_ptzParam3 = -1;
} // namespace

extern "C" {
int __real__ZN5CTalk9SetVolumeElt(CTalk*, long, uint16_t);
int __wrap__ZN5CTalk9SetVolumeElt(CTalk* talk, long handle, uint16_t volume)
{
    g_volume = volume;
    return __real__ZN5CTalk9SetVolumeElt(talk, handle, volume);
}

int __real__ZN9CRealPlay21SetDecoderVideoEffectElhhhh(CRealPlay*, long, unsigned char, unsigned char, unsigned char,
                                                      unsigned char);
int __wrap__ZN9CRealPlay21SetDecoderVideoEffectElhhhh(CRealPlay* live, long handle, unsigned char brightness,
                                                      unsigned char contrast, unsigned char hue,
                                                      unsigned char saturation)
{
    g_brightness = brightness;
    g_contrast = contrast;
    return __real__ZN9CRealPlay21SetDecoderVideoEffectElhhhh(live, handle, brightness, contrast, hue, saturation);
}

int __real__ZN9CRealPlay12QXPTZControlElijhhhjPv(CRealPlay*, long, int, unsigned int, unsigned char, unsigned char,
                                                 unsigned char, unsigned int, void*);
int __wrap__ZN9CRealPlay12QXPTZControlElijhhhjPv(CRealPlay* live, long login, int channel, unsigned int command,
                                                 unsigned char param1, unsigned char param2, unsigned char param3,
                                                 unsigned int stop, void* param4)
{
    g_ptzParam1 = param1;
    g_ptzParam3 = param3;
    return __real__ZN9CRealPlay12QXPTZControlElijhhhjPv(live, login, channel, command, param1, param2, param3, stop,
                                                        param4);
}
}

TEST(DevSdkApiNarrowing, BrightnessVolumeAndPtzParametersAreCutToTheModulesWidth)
{
    apitest::Session sdk;
    EXPECT_FALSE(CLIENT_ClientSetVideoEffect(4660, 300, 255, 0, 0));
    EXPECT_EQ(44, g_brightness);
    EXPECT_EQ(255, g_contrast);
    EXPECT_FALSE(CLIENT_SetAudioClientVolume(4660, 70000));
    EXPECT_EQ(4464, g_volume);
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError()); // no such talk

    FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    CLIENT_QXPTZControl(login, 0, 0, 260, 0, 511, 1, nullptr);
    EXPECT_EQ(4, g_ptzParam1);
    EXPECT_EQ(255, g_ptzParam3);
    EXPECT_TRUE(CLIENT_Logout(login));
}
