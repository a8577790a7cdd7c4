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
    low = CheckedJson::FloatOr(entry(value, 0));
    high = CheckedJson::FloatOr(entry(value, 1));
}

} // namespace

void CReqDevVideoInGetCapsEx::ParseVideoInExposure(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_EXPOSURE_CAPS& b = m_stuExposure;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    textList(CheckedJson::Member(caps, "Modes"), b.nModeNum, b.emModes, kExposureModes, 9);
    const Value& antiFlicker = CheckedJson::Member(caps, "AntiFlicker");
    flag(CheckedJson::Member(antiFlicker, "Support"), b.bAntiFlickerSupport);
    textList(CheckedJson::Member(antiFlicker, "SupportList"), b.nAntiFlickerNum, b.emAntiFlicker, kAntiFlicker, 3);
    range(CheckedJson::Member(caps, "Compensation"), b.nCompensationMin, b.nCompensationMax);
    flag(CheckedJson::Member(caps, "SupportGainUpperLimit"), b.bSupportGainUpperLimit);
    range(CheckedJson::Member(caps, "Gain"), b.nGainMin, b.nGainMax);
    flag(CheckedJson::Member(caps, "SupportSlowAutoExposure"), b.bSupportSlowAutoExposure);
    range(CheckedJson::Member(caps, "SlowAutoExposure"), b.nSlowAutoExposureMin, b.nSlowAutoExposureMax);
    flag(CheckedJson::Member(caps, "SlowShutter"), b.bSlowShutter);
    realRange(CheckedJson::Member(caps, "Value1"), b.fValue1Min, b.fValue1Max);
    realRange(CheckedJson::Member(caps, "Value2"), b.fValue2Min, b.fValue2Max);
    const Value& speed = CheckedJson::Member(caps, "Speed");
    numberList(CheckedJson::Member(speed, "Manual"), b.stuSpeed.nManualNum, b.stuSpeed.anManual);
    numberList(CheckedJson::Member(speed, "Manual50Hz"), b.stuSpeed.nManual50HzNum, b.stuSpeed.anManual50Hz);
    numberList(CheckedJson::Member(speed, "Manual60Hz"), b.stuSpeed.nManual60HzNum, b.stuSpeed.anManual60Hz);
    numberList(CheckedJson::Member(speed, "ShutterPAL"), b.stuSpeed.nShutterPALNum, b.stuSpeed.anShutterPAL);
    numberList(CheckedJson::Member(speed, "ShutterNTSC"), b.stuSpeed.nShutterNTSCNum, b.stuSpeed.anShutterNTSC);
    const Value& slow = CheckedJson::Member(caps, "SlowSpeed");
    numberList(CheckedJson::Member(slow, "Pal"), b.stuSlowSpeed.nPalNum, b.stuSlowSpeed.anPal);
    numberList(CheckedJson::Member(slow, "Ntsc"), b.stuSlowSpeed.nNtscNum, b.stuSlowSpeed.anNtsc);
    flag(CheckedJson::Member(caps, "IrisAuto"), b.bIrisAuto);
    range(CheckedJson::Member(caps, "Iris"), b.nIrisMin, b.nIrisMax);
    flag(CheckedJson::Member(caps, "SupportIrisRange"), b.bSupportIrisRange);
    flag(CheckedJson::Member(caps, "DoubleExposure"), b.bDoubleExposure);
    flag(CheckedJson::Member(caps, "RecoveryTime"), b.bRecoveryTime);
}

void CReqDevVideoInGetCapsEx::ParseVideoInDenoise(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_DENOISE_CAPS& b = m_stuDenoise;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    const Value& two = CheckedJson::Member(caps, "2D");
    if (present(CheckedJson::Member(two, "Support"))) {
        flag(CheckedJson::Member(two, "Support"), b.stu2D.bSupport);
        range(CheckedJson::Member(two, "LevelRange"), b.stu2D.nLevelMin, b.stu2D.nLevelMax);
    }
    number(CheckedJson::Member(two, "MaxRAWLevel"), b.stu2D.nMaxRAWLevel);
    const Value& three = CheckedJson::Member(caps, "3D");
    flag(CheckedJson::Member(three, "Support"), b.stu3D.bSupport);
    textList(CheckedJson::Member(three, "SupportTypes"), b.stu3D.nSupportTypeNum, b.stu3D.emSupportTypes, kDenoiseTypes);
    range(CheckedJson::Member(three, "LevelRange"), b.stu3D.nLevelMin, b.stu3D.nLevelMax);
    range(CheckedJson::Member(CheckedJson::Member(three, "3DAutoType"), "AutoLevel"), b.stu3D.nAutoLevelMin, b.stu3D.nAutoLevelMax);
    const Value& groups = CheckedJson::Member(three, "DenoiseGroup");
    if (present(groups)) {
        b.stu3D.nDenoiseGroupNum = listCount(groups, 2);
        for (int i = 0; i < b.stu3D.nDenoiseGroupNum; ++i)
            numberList(groups[i], b.stu3D.stuDenoiseGroup[i].nValueNum, b.stu3D.stuDenoiseGroup[i].anValue);
    }
    number(CheckedJson::Member(three, "DenoiseScheme"), b.stu3D.nDenoiseScheme);
    const Value& algorithm = CheckedJson::Member(caps, "DenoiseAlgorithm1");
    if (!present(algorithm)) return;
    flag(CheckedJson::Member(algorithm, "Support"), b.bAlgorithm1Support);
    range(CheckedJson::Member(algorithm, "TnfLevelRange"), b.nTnfLevelMin, b.nTnfLevelMax);
    range(CheckedJson::Member(algorithm, "SnfLevelRange"), b.nSnfLevelMin, b.nSnfLevelMax);
    textList(CheckedJson::Member(algorithm, "SupportTypes"), b.nAlgorithm1TypeNum, b.emAlgorithm1Types, kDenoiseTypes);
}

void CReqDevVideoInGetCapsEx::ParseVideoInBacklight(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS& b = m_stuBacklight;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    textList(CheckedJson::Member(caps, "Modes"), b.nModeNum, b.emModes, kBacklightModes);
    textList(CheckedJson::Member(caps, "BacklightMode"), b.nBacklightModeNum, b.emBacklightMode, kBacklightRegions);
    number(CheckedJson::Member(caps, "WideDynamicRange"), b.nWideDynamicRange);
    textList(CheckedJson::Member(caps, "SSAIntensity"), b.nSSAIntensityNum, b.emSSAIntensity, kSsaIntensity);
    int glareCount = 0;
    textList(CheckedJson::Member(caps, "GlareInhibition"), glareCount, b.emGlareInhibition, kGlareInhibition);
}

void CReqDevVideoInGetCapsEx::ParseVideoInWhiteBalance(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS& b = m_stuWhiteBalance;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    textList(CheckedJson::Member(caps, "Modes"), b.nModeNum, b.emModes, videoin::kWhiteBalanceModes);
}

void CReqDevVideoInGetCapsEx::ParseVideoInDayNight(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS& b = m_stuDayNight;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    textList(CheckedJson::Member(caps, "Type"), b.nTypeNum, b.emTypes, kDayNightTypes);
    textList(CheckedJson::Member(caps, "Modes"), b.nModeNum, b.emModes, kDayNightModes);
    range(CheckedJson::Member(caps, "SensitivityRange"), b.nSensitivityMin, b.nSensitivityMax);
    range(CheckedJson::Member(caps, "DelayRange"), b.nDelayMin, b.nDelayMax);
}

void CReqDevVideoInGetCapsEx::ParseVideoInZoom(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_ZOOM_CAPS& b = m_stuZoom;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    range(CheckedJson::Member(caps, "SpeedRange"), b.nSpeedMin, b.nSpeedMax);
    flag(CheckedJson::Member(caps, "DigitalZoomSupport"), b.bDigitalZoomSupport);
    range(CheckedJson::Member(caps, "ZoomLimitRange"), b.nZoomLimitMin, b.nZoomLimitMax);
}

void CReqDevVideoInGetCapsEx::ParseVideoInFocus(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_FOCUS_CAPS& b = m_stuFocus;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    textList(CheckedJson::Member(caps, "Modes"), b.nModeNum, b.emModes, kFocusModes);
    textList(CheckedJson::Member(caps, "FocusLimitSelectMode"), b.nLimitModeNum, b.emLimitModes, kFocusLimitModes);
    flag(CheckedJson::Member(caps, "SupportFocusRegion"), b.bSupportFocusRegion);
    flag(CheckedJson::Member(caps, "Sensitivity"), b.bSensitivity);
    flag(CheckedJson::Member(caps, "IRCorrection"), b.bIRCorrection);
    flag(CheckedJson::Member(caps, "FocusLimit"), b.bFocusLimit);
    textList(CheckedJson::Member(caps, "Focus"), b.nFocusTypeNum, b.emFocusTypes, kFocusTypes);
}

void CReqDevVideoInGetCapsEx::ParseVideoInSharpness(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_SHARPNESS_CAPS& b = m_stuSharpness;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    textList(CheckedJson::Member(caps, "Modes"), b.nModeNum, b.emModes, kSharpnessModes);
    range(CheckedJson::Member(caps, "Sharpness"), b.nSharpnessMin, b.nSharpnessMax);
    const Value& restrain = CheckedJson::Member(caps, "Restrain");
    flag(CheckedJson::Member(restrain, "Support"), b.bRestrainSupport);
    range(CheckedJson::Member(restrain, "Level"), b.nRestrainLevelMin, b.nRestrainLevelMax);
}

void CReqDevVideoInGetCapsEx::ParseVideoInColor(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_COLOR_CAPS& b = m_stuColor;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    flag(CheckedJson::Member(caps, "Brightness"), b.bBrightness);
    flag(CheckedJson::Member(caps, "Contrast"), b.bContrast);
    flag(CheckedJson::Member(caps, "Saturation"), b.bSaturation);
    flag(CheckedJson::Member(caps, "Hue"), b.bHue);
    flag(CheckedJson::Member(caps, "Gamma"), b.bGamma);
    flag(CheckedJson::Member(caps, "ChromaSuppress"), b.bChromaSuppress);
    const Value& style = CheckedJson::Member(caps, "Style");
    flag(CheckedJson::Member(style, "Support"), b.stuStyle.bSupport);
    textList(CheckedJson::Member(style, "SupportList"), b.stuStyle.nSupportListNum, b.stuStyle.emSupportList, kColorStyles);
    const Value& gray = CheckedJson::Member(caps, "GrayScale");
    flag(CheckedJson::Member(gray, "Support"), b.stuGrayScale.bSupport);
    const Value& values = CheckedJson::Member(gray, "Value");
    if (!present(values)) return;
    b.stuGrayScale.nValueNum = listCount(values, 8);
    for (int i = 0; i < b.stuGrayScale.nValueNum; ++i)
        range(values[i], b.stuGrayScale.stuValue[i].nMin, b.stuGrayScale.stuValue[i].nMax);
}
