#include "status/VideoDetectRequests.h"

#include <string>

#include "rpc/VersionedCopy.h"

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

uint32_t unsignedOf(const Value& value) { return jsonread::toUInt(value); }

} // namespace

CReqDevVideoDetect::CReqDevVideoDetect() : IREQ("devVideoDetect.getCaps") { m_stuCaps.dwSize = sizeof m_stuCaps; }

int CReqDevVideoDetect::String2DetectEnum(const std::string& text) { return valueOf(text, kDetectVersions); }

int CReqDevVideoDetect::String2BlindEnum(const std::string& text) { return valueOf(text, kBlindVersions); }

bool CReqDevVideoDetect::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!root["result"].isBool() || !CheckedJson::BoolOr(root["result"])) return false;
    const Value& caps = member(member(root, "params"), "caps");
    tagNET_OUT_VIDEO_DETECT_CAPS& c = m_stuCaps;
    c.bSupportBlind = jsonread::toInt(member(caps, "SupportBlind"));
    c.bSupportLoss = jsonread::toInt(member(caps, "SupportLoss"));
    c.bSupportMotion = jsonread::toInt(member(caps, "SupportMotion"));
    c.nMotionResult = jsonread::toInt(member(caps, "MotionResult"));
    c.nMotionColumns = unsignedOf(member(caps, "MotionColumns"));
    c.nMotionRows = unsignedOf(member(caps, "MotionRows"));
    c.nMotionDetectWindow = unsignedOf(member(caps, "MotionDetectWindow"));
    c.nBlindColumns = unsignedOf(member(caps, "BlindColumns"));
    c.nBlindRows = unsignedOf(member(caps, "BlindRows"));
    c.nBlindDetectWindow = unsignedOf(member(caps, "BlindDetectWindow"));
    c.nPositionDetect = jsonread::toInt(member(caps, "PositionDetect"));
    const Value& versions = member(caps, "DetectVersion");
    c.nDetectVersionNum = listCount(versions, 64);
    for (int i = 0; i < c.nDetectVersionNum; ++i) c.emDetectVersion[i] = String2DetectEnum(jsonread::toText(versions[i]));
    const Value& blind = member(caps, "BlindDetectVersion");
    c.nBlindDetectVersionNum = listCount(blind, 64);
    for (int i = 0; i < c.nBlindDetectVersionNum; ++i)
        c.emBlindDetectVersion[i] = String2BlindEnum(jsonread::toText(blind[i]));
    // Devices that do not say are taken to allow it.
    const Value& preset = member(caps, "MotionLinkPtzPreset");
    c.nMotionLinkPtzPreset = preset.isInt() || preset.isUInt() ? jsonread::toInt(preset) : 1;
    c.nMotionLinkPtzTour = jsonread::toInt(member(caps, "MotionLinkPtzTour"));
    c.nMotionLinkPtzPattern = jsonread::toInt(member(caps, "MotionLinkPtzPattern"));
    c.nUnFocusDetect = unsignedOf(member(caps, "UnFocusDetect"));
    c.nAlarmDetect = unsignedOf(member(caps, "AlarmDetect"));
    c.nSupportMovedDetect = jsonread::toInt(member(caps, "SupportMovedDetect"));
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
