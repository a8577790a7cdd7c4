#include "status/VideoDetectRequests.h"

#include <string>

#include "rpc/VersionedCopy.h"

#include "StatusJson.h"
#include "VideoInCapsReading.h"
#include "CheckedJson.h"

using namespace vicaps;

namespace {

const char* const kDetectVersions[] = {"", "V1.0", "V3.0"};
const char* const kBlindVersions[] = {"", "FullScreenDetect", "MultiWindowDetect"};

template <size_t T>
int valueOf(const std::string& text, const char* const (&table)[T])
{
    for (size_t i = 1; i < T; ++i)
        if (text == table[i]) return static_cast<int>(i);
    return 0;
}

} // namespace

CReqDevVideoDetect::CReqDevVideoDetect() : IREQ("devVideoDetect.getCaps") { m_stuCaps.dwSize = sizeof m_stuCaps; }

int CReqDevVideoDetect::String2DetectEnum(const std::string& text) { return valueOf(text, kDetectVersions); }

int CReqDevVideoDetect::String2BlindEnum(const std::string& text) { return valueOf(text, kBlindVersions); }

bool CReqDevVideoDetect::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!statusjson::resultTrue(root)) return false;
    const Value& caps = CheckedJson::Member(CheckedJson::Member(root, "params"), "caps");
    tagNET_OUT_VIDEO_DETECT_CAPS& c = m_stuCaps;
    c.bSupportBlind = CheckedJson::IntOr(CheckedJson::Member(caps, "SupportBlind"));
    c.bSupportLoss = CheckedJson::IntOr(CheckedJson::Member(caps, "SupportLoss"));
    c.bSupportMotion = CheckedJson::IntOr(CheckedJson::Member(caps, "SupportMotion"));
    c.nMotionResult = CheckedJson::IntOr(CheckedJson::Member(caps, "MotionResult"));
    c.nMotionColumns = CheckedJson::UIntOr(CheckedJson::Member(caps, "MotionColumns"));
    c.nMotionRows = CheckedJson::UIntOr(CheckedJson::Member(caps, "MotionRows"));
    c.nMotionDetectWindow = CheckedJson::UIntOr(CheckedJson::Member(caps, "MotionDetectWindow"));
    c.nBlindColumns = CheckedJson::UIntOr(CheckedJson::Member(caps, "BlindColumns"));
    c.nBlindRows = CheckedJson::UIntOr(CheckedJson::Member(caps, "BlindRows"));
    c.nBlindDetectWindow = CheckedJson::UIntOr(CheckedJson::Member(caps, "BlindDetectWindow"));
    c.nPositionDetect = CheckedJson::IntOr(CheckedJson::Member(caps, "PositionDetect"));
    const Value& versions = CheckedJson::Member(caps, "DetectVersion");
    c.nDetectVersionNum = listCount(versions, 64);
    for (int i = 0; i < c.nDetectVersionNum; ++i) c.emDetectVersion[i] = String2DetectEnum(CheckedJson::StringOrBoolText(versions[i]));
    const Value& blind = CheckedJson::Member(caps, "BlindDetectVersion");
    c.nBlindDetectVersionNum = listCount(blind, 64);
    for (int i = 0; i < c.nBlindDetectVersionNum; ++i)
        c.emBlindDetectVersion[i] = String2BlindEnum(CheckedJson::StringOrBoolText(blind[i]));
    // Devices that do not say are taken to allow it.
    const Value& preset = CheckedJson::Member(caps, "MotionLinkPtzPreset");
    c.nMotionLinkPtzPreset = preset.isInt() || preset.isUInt() ? CheckedJson::IntOr(preset) : 1;
    c.nMotionLinkPtzTour = CheckedJson::IntOr(CheckedJson::Member(caps, "MotionLinkPtzTour"));
    c.nMotionLinkPtzPattern = CheckedJson::IntOr(CheckedJson::Member(caps, "MotionLinkPtzPattern"));
    c.nUnFocusDetect = CheckedJson::UIntOr(CheckedJson::Member(caps, "UnFocusDetect"));
    c.nAlarmDetect = CheckedJson::UIntOr(CheckedJson::Member(caps, "AlarmDetect"));
    c.nSupportMovedDetect = CheckedJson::IntOr(CheckedJson::Member(caps, "SupportMovedDetect"));
    return true;
}

#define FIELD(member) VERSIONED_MEMBER(T, member, false)

bool InterfaceParamConvert(const tagNET_IN_VIDEO_DETECT_CAPS* source, tagNET_IN_VIDEO_DETECT_CAPS* destination)
{
    using T = tagNET_IN_VIDEO_DETECT_CAPS;
    static const VersionedMember members[] = {FIELD(nChannel)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_VIDEO_DETECT_CAPS* source, tagNET_OUT_VIDEO_DETECT_CAPS* destination)
{
    using T = tagNET_OUT_VIDEO_DETECT_CAPS;
    static const VersionedMember members[] = {
        FIELD(bSupportBlind),         FIELD(bSupportLoss),          FIELD(bSupportMotion),
        FIELD(nMotionResult),         FIELD(nMotionColumns),        FIELD(nMotionRows),
        FIELD(nMotionDetectWindow),   FIELD(nBlindColumns),         FIELD(nBlindRows),
        FIELD(nBlindDetectWindow),    FIELD(nPositionDetect),       FIELD(nDetectVersionNum),
        FIELD(emDetectVersion),       FIELD(nBlindDetectVersionNum), FIELD(emBlindDetectVersion),
        FIELD(nMotionLinkPtzPreset),  FIELD(nMotionLinkPtzTour),    FIELD(nMotionLinkPtzPattern),
        FIELD(nUnFocusDetect),        FIELD(nAlarmDetect),          FIELD(nSupportMovedDetect)};
    return copyVersionedChecked(source, destination, members);
}
#undef FIELD
