// The video-input options in the older combined tables on the stand-in
// device: periods in their sub-objects, conditional members, the colour's
// gamma alone, the image settings' stop at an unknown period, and the
// checks before anything is written.
#include <cstddef>
#include <cstdint>

#include "TableDevice.h"
#include "TypedConfigTestSupport.h"
#include "newconfig/AudioTitleRecords.h"
#include "newconfig/OperateType.h"
#include "newconfig/VideoInValues.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "devicesdk/SdkTestCodes.h"

using ncfgtest::configRequests;
using ncfgtest::jqEqual;
using ncfgtest::parse;
using ncfgtest::sized;

namespace {

using sdktest::kBadParam;

struct VideoInBench {
    ncfgtest::TableDevice t;
    ncfgtest::Device d{t.handler()};

    template <class T>
    int run(tagNET_EM_CFG_OPERATE_TYPE type, int channel, T* structs, unsigned int count, bool set)
    {
        return d.module.ConfigVideoInOptionsJson(d.sdk.device, channel, type, structs, count, set ? 1u : 0u, 3000,
                                                 nullptr);
    }
    std::string written() const { return ncfgtest::tableWritten(*d.responder); }
};

} // namespace

TEST(DevNewConfigVideoInOptions, PeriodsLiveInTheirSubObjects)
{
    VideoInBench b;
    // Day at the top of "VideoInOptions", night and normal below it.
    b.t.tables["VideoInOptions"] =
        R"({"WhiteBalance":"Auto","GainRed":1,"NightOptions":{"WhiteBalance":"Night","GainRed":2,"Other":1},)"
        R"("NormalOptions":{"WhiteBalance":"Sunny"},"Brightness":40})";
    auto balance = sized<tagNET_VIDEOIN_WHITEBALANCE_INFO>(1);
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_WHITEBALANCE, 0, &balance, 1, false));
    EXPECT_EQ(1, balance.emCfgType);
    EXPECT_EQ(8, balance.emWhiteBalance);
    EXPECT_EQ(2, balance.nGainRed);
    balance.nGainRed = 9;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_WHITEBALANCE, 0, &balance, 1, true));
    EXPECT_TRUE(jqEqual(R"({"WhiteBalance":"Auto","GainRed":1,"NightOptions":{"WhiteBalance":"Night","GainRed":9,)"
                        R"("GainBlue":0,"GainGreen":0,"ColorTemperatureLevel":0,"Other":1},)"
                        R"("NormalOptions":{"WhiteBalance":"Sunny"},"Brightness":40})",
                        b.written()))
        << b.written();

    // A period outside 0-2 reads zeros with the period echoed and writes nothing of its own.
    auto odd = sized<tagNET_VIDEOIN_WHITEBALANCE_INFO>(7);
    odd.nGainBlue = 5;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_WHITEBALANCE, 0, &odd, 1, false));
    EXPECT_EQ(7, odd.emCfgType);
    EXPECT_EQ(0, odd.nGainBlue);
    b.t.tables["VideoInOptions"] = R"({"NightOptions":{"X":1}})";
    odd.nGainRed = 3;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_WHITEBALANCE, 0, &odd, 1, true));
    EXPECT_EQ(R"({"NightOptions":{"X":1}})", b.written());

    // Switching mode: the six times travel only with mode 2.
    b.t.tables["VideoInOptions"] = R"({"NightOptions":{"SwitchMode":1,"SunriseHour":6}})";
    auto mode = sized<tagNET_VIDEOIN_SWITCH_MODE_INFO>();
    mode.nSunsetHour = 4;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_SWITCH_MODE, 0, &mode, 1, false));
    EXPECT_EQ(1, mode.emSwitchMode);
    EXPECT_EQ(0, mode.nSunriseHour);
    EXPECT_EQ(0, mode.nSunsetHour);
    mode = {sizeof mode, 2, 7, 8, 9, 19, 20, 21};
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_SWITCH_MODE, 0, &mode, 1, true));
    EXPECT_TRUE(jqEqual(R"({"NightOptions":{"SwitchMode":2,"SunriseHour":7,"SunriseMinute":8,"SunriseSecond":9,)"
                        R"("SunsetHour":19,"SunsetMinute":20,"SunsetSecond":21}})",
                        b.written()))
        << b.written();

    // The preview table keeps every period in a sub-object: 3D denoise off
    // for the day leaves the estimation as read.
    b.t.tables["VideoInPreviewOptions"] =
        R"({"TridimDenoise":true,"DayOptions":{"TridimDenoise":1,"TridimEstimation":30},"NightOptions":{}})";
    auto denoise = sized<tagNET_VIDEOIN_3D_DENOISE_INFO>(0);
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_3D_DENOISE, 0, &denoise, 1, false));
    EXPECT_EQ(2, denoise.emDenoiseMode);
    EXPECT_EQ(30, denoise.nDenoiseLevel);
    denoise.emDenoiseMode = 1;
    denoise.nDenoiseLevel = 99;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_3D_DENOISE, 0, &denoise, 1, true));
    EXPECT_TRUE(jqEqual(R"({"TridimDenoise":false,"DayOptions":{"TridimDenoise":0,"TridimEstimation":30},"NightOptions":{}})",
                        b.written()))
        << b.written();

    // Sharpness writes only in mode 1; a read always reports mode 1, level 0.
    b.t.tables["VideoInPreviewOptions"] = R"({"NightOptions":{"EEMode":4}})";
    auto sharp = sized<tagNET_VIDEOIN_SHARPNESS_INFO>(1);
    sharp.nLevel = 3;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_SHARPNESS, 0, &sharp, 1, false));
    EXPECT_EQ(1, sharp.emSharpnessMode);
    EXPECT_EQ(4, sharp.nSharpness);
    EXPECT_EQ(0, sharp.nLevel);
    sharp.emSharpnessMode = 2;
    sharp.nSharpness = 6;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_SHARPNESS, 0, &sharp, 1, true));
    EXPECT_EQ(R"({"NightOptions":{"EEMode":4}})", b.written());
    b.d.expectRequestsAcceptedByJq();
}

TEST(DevNewConfigVideoInOptions, GammaTitlesShutterAndImageStops)
{
    VideoInBench b;
    b.t.tables["VideoInPreviewOptions"] = R"({"NormalOptions":{"GammaMode":3}})";
    tagNET_VIDEOIN_COLOR_INFO colour{sizeof colour, 2, 11, 12, 13, 0};
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_COLOR, 0, &colour, 1, false));
    EXPECT_EQ(3, colour.nGamma);
    EXPECT_EQ(11, colour.nBrightness);
    EXPECT_EQ(13, colour.nSaturation);
    colour.nGamma = 5;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_COLOR, 0, &colour, 1, true));
    EXPECT_TRUE(jqEqual(R"({"NormalOptions":{"GammaMode":5,"Snapshot":{"GammaMode":5}}})", b.written()));

    b.t.tables["VideoIn"] = R"({"Name":"Gate","RemoteName":"x","Port":1})";
    auto title = sized<tagNET_ENCODE_CHANNELTITLE_INFO>();
    ASSERT_EQ(0, b.run(NET_EM_CFG_ENCODE_CHANNELTITLE, 0, &title, 1, false));
    EXPECT_STREQ("Gate", title.szChannelName);
    strcpy(title.szChannelName, "Yard");
    ASSERT_EQ(0, b.run(NET_EM_CFG_ENCODE_CHANNELTITLE, 0, &title, 1, true));
    EXPECT_TRUE(jqEqual(R"({"Name":"Yard","RemoteName":"Yard","Port":1})", b.written()));

    b.t.tables["VideoInOptions"] = R"({"AutoSyncPhase":false,"ExternalSyncPhaseShutter":[{"Shutter":2.5,"Phase":3}]})";
    auto shutter = sized<tagNET_VIDEOIN_EXPOSURE_SHUTTER_INFO>();
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_EXPOSURE_SHUTTER, 0, &shutter, 1, false));
    EXPECT_EQ(0.0f, shutter.fShutter) << "taken only with the automatic phase";
    shutter = {sizeof shutter, 1, 0.5f, 7};
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_EXPOSURE_SHUTTER, 0, &shutter, 1, true));
    EXPECT_TRUE(jqEqual(R"({"AutoSyncPhase":true,"ExternalSyncPhaseShutter":[{"Shutter":0.5,"Phase":7}]})", b.written()));

    // All channels of image settings: an unknown period stops the read there.
    b.t.tables["VideoInOptions"] = R"([{"Mirror":true},{"NightOptions":{"Flip":true}},{"Mirror":true},{"Mirror":true}])";
    tagNET_VIDEOIN_IMAGE_INFO four[4] = {sized<tagNET_VIDEOIN_IMAGE_INFO>(0), sized<tagNET_VIDEOIN_IMAGE_INFO>(1),
                                         sized<tagNET_VIDEOIN_IMAGE_INFO>(5), sized<tagNET_VIDEOIN_IMAGE_INFO>(0)};
    ncfgtest::SdkLogFile log;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_IMAGE, -1, four, 4, false));
    EXPECT_EQ(1, four[0].bMirror);
    EXPECT_EQ(1, four[1].bFlip);
    EXPECT_EQ(0, four[2].bMirror);
    EXPECT_EQ(0, four[3].bMirror) << "later structures stay untouched";
    EXPECT_NE(std::string::npos, log.fresh().find("This emCfgType is unknow"));
    // The write leaves that entry and goes on with the others.
    four[0].bMirror = 0;
    four[3].bFlip = 1;
    ASSERT_EQ(0, b.run(NET_EM_CFG_VIDEOIN_IMAGE, -1, four, 4, true));
    EXPECT_TRUE(jqEqual(R"([{"Mirror":false,"Flip":false,"Rotate90":0},{"NightOptions":{"Mirror":false,"Flip":true,)"
                        R"("Rotate90":0}},{"Mirror":true},{"Mirror":false,"Flip":true,"Rotate90":0}])",
                        b.written()))
        << b.written();
}

TEST(DevNewConfigVideoInOptions, RefusalsWriteNothing)
{
    VideoInBench b;
    b.t.tables["VideoInOptions"] = R"([{"Mirror":true},{"Mirror":true},{"Mirror":true}])";
    tagNET_VIDEOIN_IMAGE_INFO two[2] = {sized<tagNET_VIDEOIN_IMAGE_INFO>(), sized<tagNET_VIDEOIN_IMAGE_INFO>()};
    for (bool set : {false, true}) EXPECT_EQ(kBadParam, b.run(NET_EM_CFG_VIDEOIN_IMAGE, -1, two, 2, set));
    EXPECT_EQ(0, two[0].bMirror);

    // 1305 belongs to the family but has no conversion here.
    EXPECT_EQ(kBadParam, b.run(NET_EM_CFG_VIDEOIN_IMAGEENHANCEMENT, 0, two, 1, true));

    // A written text as long as the buffer is refused before it is sent.
    const std::string name(255, 'n');
    b.t.tables["VideoIn"] = R"({"Pad":")" + std::string(8192 - 300, 'p') + R"("})";
    auto title = sized<tagNET_ENCODE_CHANNELTITLE_INFO>();
    memset(title.szChannelName, 'n', 255);
    EXPECT_EQ(kBadParam, b.run(NET_EM_CFG_ENCODE_CHANNELTITLE, 0, &title, 1, true));
    for (const std::string& sent : configRequests(*b.d.responder))
        EXPECT_NE("configManager.setConfig", ncfgtest::methodOf(sent));

    // The all-channels buffer of an absurd channel count is refused, not wrapped.
    auto* device = reinterpret_cast<afk_device_s*>(b.d.sdk.device);
    auto* own = device->channelcount;
    device->channelcount = [](afk_device_s*) { return 0x7fffffff; };
    const size_t before = configRequests(*b.d.responder).size();
    EXPECT_EQ(static_cast<int>(0x80000001), b.run(NET_EM_CFG_VIDEOIN_IMAGE, -1, two, 2, false));
    EXPECT_EQ(before, configRequests(*b.d.responder).size());
    device->channelcount = own;
}
