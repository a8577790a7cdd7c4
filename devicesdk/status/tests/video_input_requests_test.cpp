// The video input object's requests: their texts checked with jq, the basic
// and extended capability replies with the edge cases of their tables, the
// size rule of the nested copy, and the extended query run per block name
// over the scripted stand-in device.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "JqRequest.h"
#include "RequestText.h"
#include "StatusDevice.h"
#include "status/VideoInputRequests.h"

using devsdktest::jqRequestIs;
using devsdktest::replyTo;
using devsdktest::requestText;

namespace {

const tagReqPublicParam kVideoInputObject{5, 4 * 256 + 43, 31};

std::string withCaps(const std::string& name, const std::string& block)
{
    return R"({"result":true,"params":{"caps":{")" + name + "\":" + block + "}}}";
}

} // namespace

TEST(VideoInputRequests, TextsOfTheFourRequests)
{
    CReqDevVideoInInstance instance;
    instance.SetRequestInfo({5, 299, 0}, 2);
    EXPECT_TRUE(jqRequestIs(requestText(instance), R"({"method":"devVideoInput.factory.instance","params":{"channel":2}})"));
    CReqDevVideoInInstance unset;
    EXPECT_TRUE(jqRequestIs(requestText(unset), R"({"method":"devVideoInput.factory.instance","params":{"channel":0}})"));
    CReqDevVideoInDestroy destroy;
    destroy.SetRequestInfo(kVideoInputObject);
    EXPECT_TRUE(jqRequestIs(requestText(destroy), R"({"method":"devVideoInput.destroy","object":31,"params":null})"));
    CReqDevVideoInGetCaps caps;
    caps.SetRequestInfo(kVideoInputObject);
    EXPECT_TRUE(jqRequestIs(requestText(caps), R"({"method":"devVideoInput.getCaps","object":31,"params":null})"));
    CReqDevVideoInGetCapsEx ex;
    ex.SetRequestInfo(kVideoInputObject, "NoSuchBlock");
    EXPECT_TRUE(jqRequestIs(requestText(ex), R"({"method":"devVideoInput.getCapsEx","object":31,"params":{"Name":"NoSuchBlock"}})"));

    // An instance reply of 0 or of no number gives no object.
    for (const char* reply : {R"({"result":0})", R"({"result":"7"})", R"({"result":true})"}) {
        CReqDevVideoInInstance failed;
        EXPECT_NE(0, replyTo(failed, reply)) << reply;
    }
    CReqDevVideoInInstance made;
    EXPECT_EQ(0, replyTo(made, R"({"result":77})"));
    EXPECT_EQ(77u, made.GetRequestInfo().nObjectId);
}

TEST(VideoInputRequests, BasicCapabilities)
{
    struct Case {
        const char* reply;
        int code;
        uint32_t adapter;
        int gain;
    };
    for (const Case& c : {
             Case{R"({"result":true,"params":{"caps":{"SignalType":["HDMI","SDI","Composite"],"Gain":3}}})", 0, 0x12, 3},
             Case{R"({"result":true,"params":{"caps":{"SignalType":["CVBS","Dual-Link"]}}})", 0, 0x101, 0},
             Case{R"({"result":true,"params":{"caps":{"SignalType":[]}}})", 0, 0, 0},
             Case{R"({"result":true,"params":{"caps":{"SignalType":"HDMI","Gain":"9"}}})", 0, 0, 0},
             Case{R"({"result":true,"params":{}})", 0, 0, 0},
             Case{R"({"params":{"caps":{"SignalType":["SDI"]}}})", static_cast<int>(0x80000015), 0, 0},
         }) {
        CReqDevVideoInGetCaps request;
        EXPECT_EQ(c.code, replyTo(request, c.reply)) << c.reply;
        if (c.code != 0) continue;
        EXPECT_EQ(sizeof(tagQX_VIDEO_IN_CAPS), request.GetCapsInfo().dwSize);
        EXPECT_EQ(c.adapter, request.GetCapsInfo().dwAdapterType) << c.reply;
        EXPECT_EQ(c.gain, request.GetCapsInfo().nGain) << c.reply;
    }
    CReqDevVideoInGetCaps full;
    ASSERT_EQ(0, replyTo(full, R"({"result":true,"params":{"caps":{"AutofocusPeak":1,"ElectricFocus":2,"SyncFocus":3,
        "SetColor":4,"Gain":5,"Phase":6}}})"));
    const tagQX_VIDEO_IN_CAPS& caps = full.GetCapsInfo();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), (std::vector<int>{caps.nAutofocusPeak, caps.nElectricFocus,
                                                                   caps.nSyncFocus, caps.nSetColor, caps.nGain,
                                                                   caps.nPhase}));
    CReqDevVideoInGetCaps refused;
    EXPECT_NE(0, replyTo(refused, R"({"result":false,"error":{"code":268959743}})"));
}

TEST(VideoInputRequests, FishEyeAndImageControlBlocks)
{
    CReqDevVideoInGetCapsEx fish;
    fish.SetRequestInfo(kVideoInputObject, "VideoInFishEye");
    ASSERT_EQ(0, replyTo(fish, withCaps("VideoInFishEye", R"({"MountMode":["CeilMode","WallMode","FloorMode","Sky",
        "CeilMode","WallMode"],"CalibrateMode":["Normal","Original","panorama"],"EPtzCmd":["ShowRegion","ZoomIn","Jump"],
        "Type":"ChipAndPlugin "})")));
    const auto* f = static_cast<const tagNET_OUT_VIDEOIN_FISHEYE_CAPS*>(fish.GetCaps());
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(sizeof *f, f->dwSize);
    EXPECT_EQ(4, f->nMountModeNum);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 0}), std::vector<int>(f->emMountMode, f->emMountMode + 4));
    EXPECT_EQ(3, f->nCalibrateModeNum);
    EXPECT_EQ((std::vector<int>{8, 1, 0}), std::vector<int>(f->emCalibrateMode, f->emCalibrateMode + 3));
    EXPECT_EQ((std::vector<int>{11, 1, 0}), std::vector<int>(f->emEPtzCmd, f->emEPtzCmd + 3));
    EXPECT_EQ(3, f->emType);
    for (const char* type : {R"("ChipAndPlugin")", R"("chip")", "5"}) {
        CReqDevVideoInGetCapsEx other;
        other.SetRequestInfo(kVideoInputObject, "VideoInFishEye");
        ASSERT_EQ(0, replyTo(other, withCaps("VideoInFishEye", std::string(R"({"Type":)") + type + "}")));
        EXPECT_EQ(0, static_cast<const tagNET_OUT_VIDEOIN_FISHEYE_CAPS*>(other.GetCaps())->emType) << type;
    }

    CReqDevVideoInGetCapsEx image;
    image.SetRequestInfo(kVideoInputObject, "VideoImageControl");
    ASSERT_EQ(0, replyTo(image, withCaps("VideoImageControl",
                                         R"({"Support":true,"Mirror":false,"Flip":1,"Freeze":true,"Stable":3})")));
    const auto* i = static_cast<const tagNET_OUT_VIDEO_IMAGECONTROL_CAPS*>(image.GetCaps());
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0, 1, 3}),
              (std::vector<int>{i->bSupport, i->bMirror, i->bFlip, i->bRotate90, i->bFreeze, i->nStable}));

    // A name outside the table is sent, answered without reading, and
    // names no block; names compare with case.
    for (const char* name : {"NoSuchBlock", "videoinfisheye"}) {
        CReqDevVideoInGetCapsEx unknown;
        unknown.SetRequestInfo(kVideoInputObject, name);
        EXPECT_EQ(0, replyTo(unknown, withCaps(name, R"({"Support":true})")));
        EXPECT_EQ(nullptr, unknown.GetCaps()) << name;
    }
    CReqDevVideoInGetCapsEx refused;
    refused.SetRequestInfo(kVideoInputObject, "VideoInFishEye");
    EXPECT_NE(0, replyTo(refused, R"({"result":false,"params":{"caps":{"VideoInFishEye":{"Type":"Chip"}}}})"));
    EXPECT_EQ(0, static_cast<const tagNET_OUT_VIDEOIN_FISHEYE_CAPS*>(refused.GetCaps())->emType);
}

namespace {

template <class Block>
const Block& parsed(CReqDevVideoInGetCapsEx& request, const char* name, const std::string& block)
{
    request.SetRequestInfo(kVideoInputObject, name);
    EXPECT_EQ(0, replyTo(request, withCaps(name, block))) << block;
    return *static_cast<const Block*>(request.GetCaps());
}

std::string texts(const char* text, int count)
{
    std::string list = "[";
    for (int i = 0; i < count; ++i) list += std::string(i ? "," : "") + "\"" + text + "\"";
    return list + "]";
}

template <size_t N>
std::vector<int> first(const int (&values)[N], int count)
{
    return std::vector<int>(values, values + count);
}

} // namespace

TEST(VideoInputRequests, PictureAdjustmentBlocks)
{
    {
        CReqDevVideoInGetCapsEx r;
        const auto& e = parsed<tagNET_OUT_VIDEOIN_EXPOSURE_CAPS>(r, "VideoInExposure", R"({"Support":true,
            "Modes":["Auto","Shutter","Night",""],"AntiFlicker":{"Support":true,"SupportList":["60Hz","Indoor"]},
            "Compensation":[-5,5],"Value1":[0.5,2.25],"Speed":{"Manual":[1,2,3],"ShutterNTSC":[7]},
            "SlowSpeed":{"Ntsc":[9,8]},"Iris":[1,100],"RecoveryTime":1})");
        EXPECT_EQ(4, e.nModeNum);
        EXPECT_EQ((std::vector<int>{0, 8, 9, 3}), first(e.emModes, 4));
        EXPECT_EQ((std::vector<int>{2, 3}), first(e.emAntiFlicker, e.nAntiFlickerNum));
        EXPECT_EQ(-5, e.nCompensationMin);
        EXPECT_EQ(5, e.nCompensationMax);
        EXPECT_FLOAT_EQ(2.25f, e.fValue1Max);
        EXPECT_EQ((std::vector<int>{1, 2, 3}), first(e.stuSpeed.anManual, e.stuSpeed.nManualNum));
        EXPECT_EQ((std::vector<int>{7}), first(e.stuSpeed.anShutterNTSC, e.stuSpeed.nShutterNTSCNum));
        EXPECT_EQ(0, e.stuSpeed.nManual50HzNum);
        EXPECT_EQ((std::vector<int>{9, 8}), first(e.stuSlowSpeed.anNtsc, e.stuSlowSpeed.nNtscNum));
        EXPECT_EQ(100, e.nIrisMax);
        EXPECT_EQ(1, e.bRecoveryTime);
        CReqDevVideoInGetCapsEx ten;
        EXPECT_EQ(8, (parsed<tagNET_OUT_VIDEOIN_EXPOSURE_CAPS>(ten, "VideoInExposure",
                                                              R"({"Modes":)" + texts("Gain", 10) + "}").nModeNum));
    }
    {
        CReqDevVideoInGetCapsEx r;
        const auto& d = parsed<tagNET_OUT_VIDEOIN_DENOISE_CAPS>(r, "VideoInDenoise", R"({"2D":{"LevelRange":[1,9],
            "MaxRAWLevel":4},"3D":{"SupportTypes":["Manual","Manul","Off"],"DenoiseGroup":[[1,2,3],[],[9]],
            "3DAutoType":{"AutoLevel":[2,6]},"DenoiseScheme":2},"DenoiseAlgorithm1":{"Support":true,
            "TnfLevelRange":[0,3],"SupportTypes":["Auto"]}})");
        // No "2D"."Support": its range is not read.
        EXPECT_EQ(0, d.stu2D.nLevelMax);
        EXPECT_EQ(4, d.stu2D.nMaxRAWLevel);
        EXPECT_EQ((std::vector<int>{0, 3, 1}), first(d.stu3D.emSupportTypes, d.stu3D.nSupportTypeNum));
        EXPECT_EQ(2, d.stu3D.nDenoiseGroupNum);
        EXPECT_EQ((std::vector<int>{1, 2, 3}),
                  first(d.stu3D.stuDenoiseGroup[0].anValue, d.stu3D.stuDenoiseGroup[0].nValueNum));
        EXPECT_EQ(0, d.stu3D.stuDenoiseGroup[1].nValueNum);
        EXPECT_EQ(6, d.stu3D.nAutoLevelMax);
        EXPECT_EQ(2, d.stu3D.nDenoiseScheme);
        EXPECT_EQ(1, d.bAlgorithm1Support);
        EXPECT_EQ(3, d.nTnfLevelMax);
        EXPECT_EQ((std::vector<int>{2}), first(d.emAlgorithm1Types, d.nAlgorithm1TypeNum));
    }
    {
        CReqDevVideoInGetCapsEx r;
        const auto& b = parsed<tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS>(r, "VideoInBacklight", R"({"Modes":["SSA","Off","x"],
            "BacklightMode":["Region"],"WideDynamicRange":120,"SSAIntensity":["ManualIntensity"],
            "GlareInhibition":["Fpga","Default"]})");
        EXPECT_EQ((std::vector<int>{5, 1, 0}), first(b.emModes, b.nModeNum));
        EXPECT_EQ((std::vector<int>{2}), first(b.emBacklightMode, b.nBacklightModeNum));
        EXPECT_EQ(120, b.nWideDynamicRange);
        EXPECT_EQ((std::vector<int>{3}), first(b.emSSAIntensity, b.nSSAIntensityNum));
        EXPECT_EQ((std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0}), first(b.emGlareInhibition, 8));
    }
    {
        CReqDevVideoInGetCapsEx r;
        const auto& w = parsed<tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS>(r, "VideoInWhiteBalance",
                                                                    R"({"Modes":)" + texts("StreetLamp", 20) + "}");
        EXPECT_EQ(16, w.nModeNum);
        EXPECT_EQ(23, w.emModes[15]);
        CReqDevVideoInGetCapsEx some;
        EXPECT_EQ((std::vector<int>{1, 15, 0}),
                  first(parsed<tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS>(some, "VideoInWhiteBalance",
                                                                     R"({"Modes":["Disable","ATW","auto"]})").emModes, 3));
    }
    {
        CReqDevVideoInGetCapsEx r;
        const auto& n = parsed<tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS>(r, "VideoInDayNight", R"({"Support":true,
            "Type":["Mechanism"],"Modes":["IO","Color"],"SensitivityRange":[1,7],"DelayRange":[2,30]})");
        EXPECT_EQ((std::vector<int>{2}), first(n.emTypes, n.nTypeNum));
        EXPECT_EQ((std::vector<int>{7, 1}), first(n.emModes, n.nModeNum));
        EXPECT_EQ(30, n.nDelayMax);
    }
    {
        CReqDevVideoInGetCapsEx r;
        const auto& z = parsed<tagNET_OUT_VIDEOIN_ZOOM_CAPS>(r, "VideoInZoom",
                                                            R"({"Support":true,"SpeedRange":[1,8],"ZoomLimitRange":[3]})");
        EXPECT_EQ((std::vector<int>{1, 1, 8, 0, 3, 0}),
                  (std::vector<int>{z.bSupport, z.nSpeedMin, z.nSpeedMax, z.bDigitalZoomSupport, z.nZoomLimitMin,
                                    z.nZoomLimitMax}));
    }
    {
        CReqDevVideoInGetCapsEx r;
        const auto& f = parsed<tagNET_OUT_VIDEOIN_FOCUS_CAPS>(r, "VideoInFocus", R"({"Modes":["Manual","Assist"],
            "FocusLimitSelectMode":["Auto"],"Sensitivity":2,"Focus":["AutoTrace","AutoTrace "]})");
        EXPECT_EQ((std::vector<int>{4, 1}), first(f.emModes, f.nModeNum));
        EXPECT_EQ((std::vector<int>{2}), first(f.emLimitModes, f.nLimitModeNum));
        EXPECT_EQ(1, f.bSensitivity);
        EXPECT_EQ((std::vector<int>{0, 1}), first(f.emFocusTypes, f.nFocusTypeNum));
    }
    {
        CReqDevVideoInGetCapsEx r;
        const auto& s = parsed<tagNET_OUT_VIDEOIN_SHARPNESS_CAPS>(r, "VideoInSharpness", R"({"Modes":["Manual"],
            "Sharpness":[0,100],"Restrain":{"Support":true,"Level":[1,5]}})");
        EXPECT_EQ((std::vector<int>{2}), first(s.emModes, s.nModeNum));
        EXPECT_EQ((std::vector<int>{0, 100, 1, 1, 5}), (std::vector<int>{s.nSharpnessMin, s.nSharpnessMax,
                                                                       s.bRestrainSupport, s.nRestrainLevelMin,
                                                                       s.nRestrainLevelMax}));
    }
    {
        CReqDevVideoInGetCapsEx r;
        const auto& c = parsed<tagNET_OUT_VIDEOIN_COLOR_CAPS>(r, "VideoInColor", R"({"Hue":true,"Style":{"Support":true,
            "SupportList":["Flamboyant","Gentle"]},"GrayScale":{"Support":true,"Value":[[0,255],[16,235]]}})");
        EXPECT_EQ(1, c.bHue);
        EXPECT_EQ((std::vector<int>{3, 1}), first(c.stuStyle.emSupportList, c.stuStyle.nSupportListNum));
        EXPECT_EQ(2, c.stuGrayScale.nValueNum);
        EXPECT_EQ(235, c.stuGrayScale.stuValue[1].nMax);
    }
    // A caps object without the named block leaves it as constructed.
    CReqDevVideoInGetCapsEx absent;
    const auto& empty = parsed<tagNET_OUT_VIDEOIN_COLOR_CAPS>(absent, "VideoInColor", "null");
    tagNET_OUT_VIDEOIN_COLOR_CAPS zero{};
    zero.dwSize = sizeof zero;
    EXPECT_EQ(0, memcmp(&zero, &empty, sizeof zero));
}

TEST(VideoInputRequests, NestedCapabilitiesCopyOnlyWhenBothSidesHoldThem)
{
    tagQX_OUT_GET_VIDEO_IN_CAPS source{};
    source.dwSize = sizeof source;
    source.stuCaps = {sizeof(tagQX_VIDEO_IN_CAPS), 0x12, 1, 2, 3, 4, 5, 6};
    struct Case {
        uint32_t outer;
        uint32_t inner;
        bool copied;
    };
    for (const Case& c : {Case{sizeof source, sizeof(tagQX_VIDEO_IN_CAPS), true},
                          Case{sizeof source, 0, true},
                          Case{sizeof source - 4, sizeof(tagQX_VIDEO_IN_CAPS), false},
                          Case{12, 8, true}}) {
        tagQX_OUT_GET_VIDEO_IN_CAPS target{};
        target.dwSize = c.outer;
        target.stuCaps.dwSize = c.inner;
        EXPECT_TRUE(InterfaceParamConvert(&source, &target));
        EXPECT_EQ(c.copied ? 0x12u : 0u, target.stuCaps.dwAdapterType) << c.outer << " " << c.inner;
        // An inner size of 8 stops after the signal bits.
        if (c.inner == 8) {
            EXPECT_EQ(0, target.stuCaps.nAutofocusPeak);
        }
    }
}

namespace {

using statustest::Device;

template <class In, class Out>
Out askType(Device& d, int type, int channel)
{
    In in{sizeof in, channel};
    Out out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(0, d.config.GetDevCaps(d.login, type, &in, &out, 5000)) << type;
    return out;
}

} // namespace

TEST(VideoInputRequests, ExtendedCapabilitiesAnsweredPerBlockName)
{
    Device d;
    d.script.offer({"devVideoInput.factory.instance", "devVideoInput.getCapsEx", "devVideoInput.destroy"});
    d.script.answerJson("devVideoInput.factory.instance", R"({"result":66})");
    d.script.answerJson("devVideoInput.getCapsEx", R"({"result":true,"params":{"caps":{
        "VideoInFishEye":{"MountMode":["WallMode"]},"VideoImageControl":{"Stable":4},
        "VideoInExposure":{"Modes":["Iris"]},"VideoInDenoise":{"Support":true},"VideoInBacklight":{"Modes":["Off","SSA"]},
        "VideoInWhiteBalance":{"Modes":["Auto","Sunny","Home"]},"VideoInDayNight":{"DelayRange":[1,4]},
        "VideoInZoom":{"SpeedRange":[1,5]},"VideoInFocus":{"Modes":["SemiAuto"]},"VideoInSharpness":{"Sharpness":[0,6]},
        "VideoInColor":{"Gamma":true}}}})");
    d.script.answerJson("devVideoInput.destroy", R"({"result":true})");
    d.script.start();

    EXPECT_EQ(2, (askType<tagNET_IN_VIDEOIN_FISHEYE_CAPS, tagNET_OUT_VIDEOIN_FISHEYE_CAPS>(d, 3, 1).emMountMode[0]));
    EXPECT_EQ(4, (askType<tagNET_IN_VIDEO_IMAGECONTROL_CAPS, tagNET_OUT_VIDEO_IMAGECONTROL_CAPS>(d, 16, 1).nStable));
    EXPECT_EQ(5, (askType<tagNET_IN_VIDEOIN_EXPOSURE_CAPS, tagNET_OUT_VIDEOIN_EXPOSURE_CAPS>(d, 17, 1).emModes[0]));
    EXPECT_EQ(1, (askType<tagNET_IN_VIDEOIN_DENOISE_CAPS, tagNET_OUT_VIDEOIN_DENOISE_CAPS>(d, 18, 1).bSupport));
    EXPECT_EQ(2, (askType<tagNET_IN_VIDEOIN_BACKLIGHT_CAPS, tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS>(d, 19, 1).nModeNum));
    EXPECT_EQ(3, (askType<tagNET_IN_VIDEOIN_WHITEBALANCE_CAPS, tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS>(d, 20, 1).nModeNum));
    EXPECT_EQ(4, (askType<tagNET_IN_VIDEOIN_DAYNIGHT_CAPS, tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS>(d, 21, 1).nDelayMax));
    EXPECT_EQ(5, (askType<tagNET_IN_VIDEOIN_ZOOM_CAPS, tagNET_OUT_VIDEOIN_ZOOM_CAPS>(d, 22, 1).nSpeedMax));
    EXPECT_EQ(3, (askType<tagNET_IN_VIDEOIN_FOCUS_CAPS, tagNET_OUT_VIDEOIN_FOCUS_CAPS>(d, 23, 1).emModes[0]));
    EXPECT_EQ(6, (askType<tagNET_IN_VIDEOIN_SHARPNESS_CAPS, tagNET_OUT_VIDEOIN_SHARPNESS_CAPS>(d, 24, 1).nSharpnessMax));
    EXPECT_EQ(1, (askType<tagNET_IN_VIDEOIN_COLOR_CAPS, tagNET_OUT_VIDEOIN_COLOR_CAPS>(d, 25, 7).bGamma));

    const auto asked = d.script.sentOf("devVideoInput.getCapsEx");
    const char* names[] = {"VideoInFishEye", "VideoImageControl", "VideoInExposure", "VideoInDenoise",
                           "VideoInBacklight", "VideoInWhiteBalance", "VideoInDayNight", "VideoInZoom",
                           "VideoInFocus", "VideoInSharpness", "VideoInColor"};
    ASSERT_EQ(11u, asked.size());
    for (size_t i = 0; i < asked.size(); ++i)
        EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteFastText(asked[i].first),
                                std::string(R"({"method":"devVideoInput.getCapsEx","object":66,"params":{"Name":")") +
                                    names[i] + "\"}}"));
    const auto instances = d.script.sentOf("devVideoInput.factory.instance");
    ASSERT_EQ(11u, instances.size());
    EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteFastText(instances.back().first),
                            R"({"method":"devVideoInput.factory.instance","params":{"channel":7}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return d.script.sentOf("devVideoInput.destroy").size() == 11; }));
}

TEST(VideoInputRequests, ExtendedCapabilityRefusals)
{
    tagNET_IN_VIDEOIN_ZOOM_CAPS in{sizeof in, 0};
    tagNET_OUT_VIDEOIN_ZOOM_CAPS out{};
    out.dwSize = sizeof out;
    {
        Device d;
        d.script.offer({"devVideoInput.factory.instance", "devVideoInput.destroy"});
        d.script.start();
        EXPECT_EQ(static_cast<int>(0x8000004f), d.config.GetDevCaps(d.login, 22, &in, &out, 5000));
        in.dwSize = 0;
        EXPECT_EQ(static_cast<int>(0x80000007), d.config.GetDevCaps(d.login, 22, &in, &out, 5000));
        EXPECT_TRUE(d.script.sentOf("devVideoInput.factory.instance").empty());
    }
    Device listed;
    listed.script.offer({"devVideoInput.factory.instance", "devVideoInput.getCapsEx", "devVideoInput.destroy"});
    listed.script.answerJson("devVideoInput.factory.instance", R"({"result":0})");
    listed.script.start();
    in.dwSize = sizeof in;
    EXPECT_EQ(static_cast<int>(0x80000181), listed.config.GetDevCaps(listed.login, 22, &in, &out, 5000));
    EXPECT_TRUE(listed.script.sentOf("devVideoInput.getCapsEx").empty());
}
