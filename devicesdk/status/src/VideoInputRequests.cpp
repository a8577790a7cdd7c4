#include "status/VideoInputRequests.h"

#include <cstring>

#include "StatusJson.h"
#include "VideoInCapsReading.h"
#include "CheckedJson.h"

using namespace vicaps;

namespace {

const char* const kSignalTypes[] = {"CVBS", "SDI", "VGA", "DVI", "HDMI",
                                    "YPBPR", "SFP", "HDCVI", "Dual-Link"};
const char* const kMountModes[] = {"", "CeilMode", "WallMode", "FloorMode"};
const char* const kCalibrateModes[] = {"", "Original", "Config", "Panorama", "DoublePanorama",
                                       "OriginalPlusThreeEPtzRegion", "Single", "FourEPtzRegion", "Normal"};
// The trailing blank of the last name is what devices send.
const char* const kDewarpPlaces[] = {"", "Chip", "Plugin", "ChipAndPlugin "};

template <class T>
void sized(T& block)
{
    memset(static_cast<void*>(&block), 0, sizeof block);
    block.dwSize = sizeof block;
}

} // namespace

const char* const vicaps::kFishEyeEPtzCommands[12] = {"",      "ZoomIn",      "ZoomOut",         "Up",   "Down",    "Left",
                                              "Right", "RotateClock", "RotateAntiClock", "Stop", "TapView", "ShowRegion"};

bool CReqDevVideoInGetCaps::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!statusjson::resultTrue(root)) return false;
    const Value& caps = CheckedJson::Member(CheckedJson::Member(root, "params"), "caps");
    sized(m_stuCaps);
    const Value& signals = CheckedJson::Member(caps, "SignalType");
    for (unsigned int i = 0; signals.isArray() && i < signals.size(); ++i) {
        const int bit = position(signals[i], kSignalTypes, -1);
        if (bit >= 0) m_stuCaps.dwAdapterType |= 1u << bit;
    }
    number(CheckedJson::Member(caps, "AutofocusPeak"), m_stuCaps.nAutofocusPeak);
    number(CheckedJson::Member(caps, "ElectricFocus"), m_stuCaps.nElectricFocus);
    number(CheckedJson::Member(caps, "SyncFocus"), m_stuCaps.nSyncFocus);
    number(CheckedJson::Member(caps, "SetColor"), m_stuCaps.nSetColor);
    number(CheckedJson::Member(caps, "Gain"), m_stuCaps.nGain);
    number(CheckedJson::Member(caps, "Phase"), m_stuCaps.nPhase);
    return true;
}

struct CReqDevVideoInGetCapsEx::Block {
    const char* name;
    void* (*address)(CReqDevVideoInGetCapsEx&);
    void (CReqDevVideoInGetCapsEx::*parse)(const DuzADE::Json::Value&);
};

CReqDevVideoInGetCapsEx::CReqDevVideoInGetCapsEx() : IREQ("devVideoInput.getCapsEx")
{
    sized(m_stuFishEye);
    sized(m_stuImageControl);
    sized(m_stuExposure);
    sized(m_stuDenoise);
    sized(m_stuBacklight);
    sized(m_stuWhiteBalance);
    sized(m_stuDayNight);
    sized(m_stuZoom);
    sized(m_stuFocus);
    sized(m_stuSharpness);
    sized(m_stuColor);
}

const CReqDevVideoInGetCapsEx::Block* CReqDevVideoInGetCapsEx::block() const
{
    using R = CReqDevVideoInGetCapsEx;
    static const Block blocks[] = {
        {"VideoInFishEye", [](R& r) -> void* { return &r.m_stuFishEye; }, &R::ParseVideoInFishEye},
        {"VideoImageControl", [](R& r) -> void* { return &r.m_stuImageControl; }, &R::ParseVideoImageControl},
        {"VideoInExposure", [](R& r) -> void* { return &r.m_stuExposure; }, &R::ParseVideoInExposure},
        {"VideoInDenoise", [](R& r) -> void* { return &r.m_stuDenoise; }, &R::ParseVideoInDenoise},
        {"VideoInBacklight", [](R& r) -> void* { return &r.m_stuBacklight; }, &R::ParseVideoInBacklight},
        {"VideoInWhiteBalance", [](R& r) -> void* { return &r.m_stuWhiteBalance; }, &R::ParseVideoInWhiteBalance},
        {"VideoInDayNight", [](R& r) -> void* { return &r.m_stuDayNight; }, &R::ParseVideoInDayNight},
        {"VideoInZoom", [](R& r) -> void* { return &r.m_stuZoom; }, &R::ParseVideoInZoom},
        {"VideoInFocus", [](R& r) -> void* { return &r.m_stuFocus; }, &R::ParseVideoInFocus},
        {"VideoInSharpness", [](R& r) -> void* { return &r.m_stuSharpness; }, &R::ParseVideoInSharpness},
        {"VideoInColor", [](R& r) -> void* { return &r.m_stuColor; }, &R::ParseVideoInColor},
    };
    for (const Block& b : blocks)
        if (m_strName == b.name) return &b;
    return nullptr;
}

void* CReqDevVideoInGetCapsEx::GetCaps()
{
    const Block* named = block();
    return named ? named->address(*this) : nullptr;
}

bool CReqDevVideoInGetCapsEx::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["Name"] = m_strName;
    return true;
}

bool CReqDevVideoInGetCapsEx::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!statusjson::resultTrue(root)) return false;
    if (const Block* named = block()) (this->*named->parse)(CheckedJson::Member(CheckedJson::Member(CheckedJson::Member(root, "params"), "caps"), named->name));
    return true;
}

void CReqDevVideoInGetCapsEx::ParseVideoInFishEye(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEOIN_FISHEYE_CAPS& b = m_stuFishEye;
    textList(CheckedJson::Member(caps, "MountMode"), b.nMountModeNum, b.emMountMode, kMountModes);
    textList(CheckedJson::Member(caps, "CalibrateMode"), b.nCalibrateModeNum, b.emCalibrateMode, kCalibrateModes);
    textList(CheckedJson::Member(caps, "EPtzCmd"), b.nEPtzCmdNum, b.emEPtzCmd, kFishEyeEPtzCommands);
    const Value& type = CheckedJson::Member(caps, "Type");
    if (present(type)) b.emType = position(type, kDewarpPlaces, 0);
}

void CReqDevVideoInGetCapsEx::ParseVideoImageControl(const DuzADE::Json::Value& caps)
{
    tagNET_OUT_VIDEO_IMAGECONTROL_CAPS& b = m_stuImageControl;
    flag(CheckedJson::Member(caps, "Support"), b.bSupport);
    flag(CheckedJson::Member(caps, "Mirror"), b.bMirror);
    flag(CheckedJson::Member(caps, "Flip"), b.bFlip);
    flag(CheckedJson::Member(caps, "Rotate90"), b.bRotate90);
    flag(CheckedJson::Member(caps, "Freeze"), b.bFreeze);
    number(CheckedJson::Member(caps, "Stable"), b.nStable);
}
