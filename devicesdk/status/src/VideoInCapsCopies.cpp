// The size-tolerant copies of the video input capability records: each
// field, array and nested group that both sizes cover.
#include "status/VideoInputCaps.h"

#include <cstddef>
#include <cstring>

#include "rpc/VersionedCopy.h"

#define FIELD(member) VERSIONED_MEMBER(T, member, false)

namespace {

// The inputs of the eleven extended types share their one field.
template <class In>
bool copyChannel(const In* source, In* destination)
{
    using T = In;
    static const VersionedMember members[] = {FIELD(nChannel)};
    return copyVersionedChecked(source, destination, members);
}

// The inner record's own size, 0 counting as its full size.
uint32_t innerSize(const tagQX_VIDEO_IN_CAPS& caps)
{
    return caps.dwSize ? caps.dwSize : static_cast<uint32_t>(sizeof caps);
}

} // namespace

#define CHANNEL_COPY(type) \
    bool InterfaceParamConvert(const type* source, type* destination) { return copyChannel(source, destination); }
CHANNEL_COPY(tagQX_IN_GET_VIDEO_IN_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_FISHEYE_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEO_IMAGECONTROL_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_EXPOSURE_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_DENOISE_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_BACKLIGHT_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_WHITEBALANCE_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_DAYNIGHT_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_ZOOM_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_FOCUS_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_SHARPNESS_CAPS)
CHANNEL_COPY(tagNET_IN_VIDEOIN_COLOR_CAPS)
#undef CHANNEL_COPY

#define MEMBER_COPY(type, ...)                                                 \
    bool InterfaceParamConvert(const type* source, type* destination)          \
    {                                                                          \
        using T = type;                                                        \
        static const VersionedMember members[] = {__VA_ARGS__};                \
        return copyVersionedChecked(source, destination, members);            \
    }

MEMBER_COPY(tagQX_VIDEO_IN_CAPS, FIELD(dwAdapterType), FIELD(nAutofocusPeak), FIELD(nElectricFocus),
            FIELD(nSyncFocus), FIELD(nSetColor), FIELD(nGain), FIELD(nPhase))
MEMBER_COPY(tagNET_OUT_VIDEOIN_FISHEYE_CAPS, FIELD(nMountModeNum), FIELD(emMountMode), FIELD(nCalibrateModeNum),
            FIELD(emCalibrateMode), FIELD(nEPtzCmdNum), FIELD(emEPtzCmd), FIELD(emType))
MEMBER_COPY(tagNET_OUT_VIDEO_IMAGECONTROL_CAPS, FIELD(bSupport), FIELD(bMirror), FIELD(bFlip), FIELD(bRotate90),
            FIELD(bFreeze), FIELD(nStable))
MEMBER_COPY(tagNET_OUT_VIDEOIN_EXPOSURE_CAPS, FIELD(bSupport), FIELD(nModeNum), FIELD(emModes),
            FIELD(bAntiFlickerSupport), FIELD(nAntiFlickerNum), FIELD(emAntiFlicker), FIELD(nCompensationMin),
            FIELD(nCompensationMax), FIELD(bSupportGainUpperLimit), FIELD(nGainMin), FIELD(nGainMax),
            FIELD(bSupportSlowAutoExposure), FIELD(nSlowAutoExposureMin), FIELD(nSlowAutoExposureMax),
            FIELD(bSlowShutter), FIELD(fValue1Min), FIELD(fValue1Max), FIELD(fValue2Min), FIELD(fValue2Max),
            FIELD(stuSpeed), FIELD(stuSlowSpeed), FIELD(bIrisAuto), FIELD(nIrisMin), FIELD(nIrisMax),
            FIELD(bSupportIrisRange), FIELD(bDoubleExposure), FIELD(bRecoveryTime))
MEMBER_COPY(tagNET_OUT_VIDEOIN_DENOISE_CAPS, FIELD(bSupport), FIELD(stu2D), FIELD(stu3D), FIELD(bAlgorithm1Support),
            FIELD(nTnfLevelMin), FIELD(nTnfLevelMax), FIELD(nSnfLevelMin), FIELD(nSnfLevelMax),
            FIELD(nAlgorithm1TypeNum), FIELD(emAlgorithm1Types))
MEMBER_COPY(tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS, FIELD(bSupport), FIELD(nModeNum), FIELD(emModes),
            FIELD(nBacklightModeNum), FIELD(emBacklightMode), FIELD(nWideDynamicRange), FIELD(nSSAIntensityNum),
            FIELD(emSSAIntensity), FIELD(emGlareInhibition))
MEMBER_COPY(tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS, FIELD(bSupport), FIELD(nModeNum), FIELD(emModes))
MEMBER_COPY(tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS, FIELD(bSupport), FIELD(nTypeNum), FIELD(emTypes), FIELD(nModeNum),
            FIELD(emModes), FIELD(nSensitivityMin), FIELD(nSensitivityMax), FIELD(nDelayMin), FIELD(nDelayMax))
MEMBER_COPY(tagNET_OUT_VIDEOIN_ZOOM_CAPS, FIELD(bSupport), FIELD(nSpeedMin), FIELD(nSpeedMax),
            FIELD(bDigitalZoomSupport), FIELD(nZoomLimitMin), FIELD(nZoomLimitMax))
MEMBER_COPY(tagNET_OUT_VIDEOIN_FOCUS_CAPS, FIELD(bSupport), FIELD(nModeNum), FIELD(emModes), FIELD(nLimitModeNum),
            FIELD(emLimitModes), FIELD(bSupportFocusRegion), FIELD(bSensitivity), FIELD(bIRCorrection),
            FIELD(bFocusLimit), FIELD(nFocusTypeNum), FIELD(emFocusTypes))
MEMBER_COPY(tagNET_OUT_VIDEOIN_SHARPNESS_CAPS, FIELD(bSupport), FIELD(nModeNum), FIELD(emModes),
            FIELD(nSharpnessMin), FIELD(nSharpnessMax), FIELD(bRestrainSupport), FIELD(nRestrainLevelMin),
            FIELD(nRestrainLevelMax))
MEMBER_COPY(tagNET_OUT_VIDEOIN_COLOR_CAPS, FIELD(bSupport), FIELD(bBrightness), FIELD(bContrast),
            FIELD(bSaturation), FIELD(bHue), FIELD(bGamma), FIELD(bChromaSuppress), FIELD(stuStyle),
            FIELD(stuGrayScale))
#undef MEMBER_COPY

// The inner capabilities travel only when both outer records reach 4 bytes
// past the inner record's own size; an outer size that stops before the
// inner size field leaves that field unread.
bool InterfaceParamConvert(const tagQX_OUT_GET_VIDEO_IN_CAPS* source, tagQX_OUT_GET_VIDEO_IN_CAPS* destination)
{
    if (!source || !destination || !source->dwSize || !destination->dwSize) return false;
    const size_t innerSizeEnd = offsetof(tagQX_OUT_GET_VIDEO_IN_CAPS, stuCaps) + sizeof(uint32_t);
    if (source->dwSize < innerSizeEnd || destination->dwSize < innerSizeEnd) return true;
    if (source->dwSize < innerSize(source->stuCaps) + 4 || destination->dwSize < innerSize(destination->stuCaps) + 4)
        return true;
    // Read no further than the source's own inner size.
    tagQX_VIDEO_IN_CAPS from{};
    const uint32_t inner = innerSize(source->stuCaps);
    memcpy(&from, &source->stuCaps, inner < sizeof from ? inner : sizeof from);
    from.dwSize = inner;
    destination->stuCaps.dwSize = innerSize(destination->stuCaps);
    InterfaceParamConvert(&from, &destination->stuCaps);
    return true;
}
#undef FIELD
