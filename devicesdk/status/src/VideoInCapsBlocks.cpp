// The nine picture-adjustment blocks of the extended capability reply.
#include "status/VideoInputRequests.h"

#include "VideoInCapsReading.h"
#include "rpc/WhiteBalanceModes.h"

using namespace vicaps;

namespace {

// These two tables have no empty first entry: a text outside them gives
// the value after their last entry.
const char* const kExposureModes[] = {"Auto", "LowNoise", "LowMotionBlur", "", "Manual",
                                      "Iris", "ManualFixed", "Gain", "Shutter"};
const char* const kAntiFlicker[] = {"Outdoor", "50Hz", "60Hz"};
// "Manul" is the device's own spelling.
const char* const kDenoiseTypes[] = {"", "Off", "Auto", "Manul"};
const char* const kBacklightModes[] = {"", "Off", "Backlight", "WideDynamic", "GlareInhibition", "SSA"};
const char* const kBacklightRegions[] = {"", "Default", "Region"};
const char* const kSsaIntensity[] = {"", "Disable", "AutoIntensity", "ManualIntensity"};
const char* const kGlareInhibition[] = {"", "Default", "Fpga"};
const char* const kDayNightTypes[] = {"", "Electron", "Mechanism"};
const char* const kDayNightModes[] = {"", "Color", "Brightness", "BlackWhite", "Photoresistor", "Gain", "AlarmInput",
                                      "IO"};
const char* const kFocusModes[] = {"", "Assist", "Auto", "SemiAuto", "Manual"};
const char* const kFocusLimitModes[] = {"", "Manual", "Auto"};
// With the trailing blank devices send.
const char* const kFocusTypes[] = {"", "AutoTrace "};
const char* const kSharpnessModes[] = {"", "Auto", "Manual"};
const char* const kColorStyles[] = {"", "Gentle", "Standard", "Flamboyant"};

void realRange(const Value& value, float& low, float& high)
{
    if (!present(value)) return;
    low = jsonread::toFloat(entry(value, 0));
    high = jsonread::toFloat(entry(value, 1));
}

} // namespace

void CReqDevVideoInGetCapsEx::ParseVideoInExposure(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_EXPOSURE_CAPS& b = m_stuExposure;
    flag(member(caps, "Support"), b.bSupport);
    textList(member(caps, "Modes"), b.nModeNum, b.emModes, kExposureModes, 9);
    const Value& antiFlicker = member(caps, "AntiFlicker");
    flag(member(antiFlicker, "Support"), b.bAntiFlickerSupport);
    textList(member(antiFlicker, "SupportList"), b.nAntiFlickerNum, b.emAntiFlicker, kAntiFlicker, 3);
    range(member(caps, "Compensation"), b.nCompensationMin, b.nCompensationMax);
    flag(member(caps, "SupportGainUpperLimit"), b.bSupportGainUpperLimit);
    range(member(caps, "Gain"), b.nGainMin, b.nGainMax);
    flag(member(caps, "SupportSlowAutoExposure"), b.bSupportSlowAutoExposure);
    range(member(caps, "SlowAutoExposure"), b.nSlowAutoExposureMin, b.nSlowAutoExposureMax);
    flag(member(caps, "SlowShutter"), b.bSlowShutter);
    realRange(member(caps, "Value1"), b.fValue1Min, b.fValue1Max);
    realRange(member(caps, "Value2"), b.fValue2Min, b.fValue2Max);
    const Value& speed = member(caps, "Speed");
    numberList(member(speed, "Manual"), b.stuSpeed.nManualNum, b.stuSpeed.anManual);
    numberList(member(speed, "Manual50Hz"), b.stuSpeed.nManual50HzNum, b.stuSpeed.anManual50Hz);
    numberList(member(speed, "Manual60Hz"), b.stuSpeed.nManual60HzNum, b.stuSpeed.anManual60Hz);
    numberList(member(speed, "ShutterPAL"), b.stuSpeed.nShutterPALNum, b.stuSpeed.anShutterPAL);
    numberList(member(speed, "ShutterNTSC"), b.stuSpeed.nShutterNTSCNum, b.stuSpeed.anShutterNTSC);
    const Value& slow = member(caps, "SlowSpeed");
    numberList(member(slow, "Pal"), b.stuSlowSpeed.nPalNum, b.stuSlowSpeed.anPal);
    numberList(member(slow, "Ntsc"), b.stuSlowSpeed.nNtscNum, b.stuSlowSpeed.anNtsc);
    flag(member(caps, "IrisAuto"), b.bIrisAuto);
    range(member(caps, "Iris"), b.nIrisMin, b.nIrisMax);
    flag(member(caps, "SupportIrisRange"), b.bSupportIrisRange);
    flag(member(caps, "DoubleExposure"), b.bDoubleExposure);
    flag(member(caps, "RecoveryTime"), b.bRecoveryTime);
}

void CReqDevVideoInGetCapsEx::ParseVideoInDenoise(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_DENOISE_CAPS& b = m_stuDenoise;
    flag(member(caps, "Support"), b.bSupport);
    const Value& two = member(caps, "2D");
    if (present(member(two, "Support"))) {
        flag(member(two, "Support"), b.stu2D.bSupport);
        range(member(two, "LevelRange"), b.stu2D.nLevelMin, b.stu2D.nLevelMax);
    }
    number(member(two, "MaxRAWLevel"), b.stu2D.nMaxRAWLevel);
    const Value& three = member(caps, "3D");
    flag(member(three, "Support"), b.stu3D.bSupport);
    textList(member(three, "SupportTypes"), b.stu3D.nSupportTypeNum, b.stu3D.emSupportTypes, kDenoiseTypes);
    range(member(three, "LevelRange"), b.stu3D.nLevelMin, b.stu3D.nLevelMax);
    range(member(member(three, "3DAutoType"), "AutoLevel"), b.stu3D.nAutoLevelMin, b.stu3D.nAutoLevelMax);
    const Value& groups = member(three, "DenoiseGroup");
    if (present(groups)) {
        b.stu3D.nDenoiseGroupNum = listCount(groups, 2);
        for (int i = 0; i < b.stu3D.nDenoiseGroupNum; ++i)
            numberList(groups[i], b.stu3D.stuDenoiseGroup[i].nValueNum, b.stu3D.stuDenoiseGroup[i].anValue);
    }
    number(member(three, "DenoiseScheme"), b.stu3D.nDenoiseScheme);
    const Value& algorithm = member(caps, "DenoiseAlgorithm1");
    if (!present(algorithm)) return;
    flag(member(algorithm, "Support"), b.bAlgorithm1Support);
    range(member(algorithm, "TnfLevelRange"), b.nTnfLevelMin, b.nTnfLevelMax);
    range(member(algorithm, "SnfLevelRange"), b.nSnfLevelMin, b.nSnfLevelMax);
    textList(member(algorithm, "SupportTypes"), b.nAlgorithm1TypeNum, b.emAlgorithm1Types, kDenoiseTypes);
}

void CReqDevVideoInGetCapsEx::ParseVideoInBacklight(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS& b = m_stuBacklight;
    flag(member(caps, "Support"), b.bSupport);
    textList(member(caps, "Modes"), b.nModeNum, b.emModes, kBacklightModes);
    textList(member(caps, "BacklightMode"), b.nBacklightModeNum, b.emBacklightMode, kBacklightRegions);
    number(member(caps, "WideDynamicRange"), b.nWideDynamicRange);
    textList(member(caps, "SSAIntensity"), b.nSSAIntensityNum, b.emSSAIntensity, kSsaIntensity);
    int glareCount = 0;
    textList(member(caps, "GlareInhibition"), glareCount, b.emGlareInhibition, kGlareInhibition);
}

void CReqDevVideoInGetCapsEx::ParseVideoInWhiteBalance(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS& b = m_stuWhiteBalance;
    flag(member(caps, "Support"), b.bSupport);
    textList(member(caps, "Modes"), b.nModeNum, b.emModes, videoin::kWhiteBalanceModes);
}

void CReqDevVideoInGetCapsEx::ParseVideoInDayNight(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS& b = m_stuDayNight;
    flag(member(caps, "Support"), b.bSupport);
    textList(member(caps, "Type"), b.nTypeNum, b.emTypes, kDayNightTypes);
    textList(member(caps, "Modes"), b.nModeNum, b.emModes, kDayNightModes);
    range(member(caps, "SensitivityRange"), b.nSensitivityMin, b.nSensitivityMax);
    range(member(caps, "DelayRange"), b.nDelayMin, b.nDelayMax);
}

void CReqDevVideoInGetCapsEx::ParseVideoInZoom(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_ZOOM_CAPS& b = m_stuZoom;
    flag(member(caps, "Support"), b.bSupport);
    range(member(caps, "SpeedRange"), b.nSpeedMin, b.nSpeedMax);
    flag(member(caps, "DigitalZoomSupport"), b.bDigitalZoomSupport);
    range(member(caps, "ZoomLimitRange"), b.nZoomLimitMin, b.nZoomLimitMax);
}

void CReqDevVideoInGetCapsEx::ParseVideoInFocus(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_FOCUS_CAPS& b = m_stuFocus;
    flag(member(caps, "Support"), b.bSupport);
    textList(member(caps, "Modes"), b.nModeNum, b.emModes, kFocusModes);
    textList(member(caps, "FocusLimitSelectMode"), b.nLimitModeNum, b.emLimitModes, kFocusLimitModes);
    flag(member(caps, "SupportFocusRegion"), b.bSupportFocusRegion);
    flag(member(caps, "Sensitivity"), b.bSensitivity);
    flag(member(caps, "IRCorrection"), b.bIRCorrection);
    flag(member(caps, "FocusLimit"), b.bFocusLimit);
    textList(member(caps, "Focus"), b.nFocusTypeNum, b.emFocusTypes, kFocusTypes);
}

void CReqDevVideoInGetCapsEx::ParseVideoInSharpness(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_SHARPNESS_CAPS& b = m_stuSharpness;
    flag(member(caps, "Support"), b.bSupport);
    textList(member(caps, "Modes"), b.nModeNum, b.emModes, kSharpnessModes);
    range(member(caps, "Sharpness"), b.nSharpnessMin, b.nSharpnessMax);
    const Value& restrain = member(caps, "Restrain");
    flag(member(restrain, "Support"), b.bRestrainSupport);
    range(member(restrain, "Level"), b.nRestrainLevelMin, b.nRestrainLevelMax);
}

void CReqDevVideoInGetCapsEx::ParseVideoInColor(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_COLOR_CAPS& b = m_stuColor;
    flag(member(caps, "Support"), b.bSupport);
    flag(member(caps, "Brightness"), b.bBrightness);
    flag(member(caps, "Contrast"), b.bContrast);
    flag(member(caps, "Saturation"), b.bSaturation);
    flag(member(caps, "Hue"), b.bHue);
    flag(member(caps, "Gamma"), b.bGamma);
    flag(member(caps, "ChromaSuppress"), b.bChromaSuppress);
    const Value& style = member(caps, "Style");
    flag(member(style, "Support"), b.stuStyle.bSupport);
    textList(member(style, "SupportList"), b.stuStyle.nSupportListNum, b.stuStyle.emSupportList, kColorStyles);
    const Value& gray = member(caps, "GrayScale");
    flag(member(gray, "Support"), b.stuGrayScale.bSupport);
    const Value& values = member(gray, "Value");
    if (!present(values)) return;
    b.stuGrayScale.nValueNum = listCount(values, 8);
    for (int i = 0; i < b.stuGrayScale.nValueNum; ++i)
        range(values[i], b.stuGrayScale.stuValue[i].nMin, b.stuGrayScale.stuValue[i].nMax);
}
