#include "rpc/TrafficRadarSerializers.h"

#include <cstddef>
#include <iterator>

#include "rpc/JsonRead.h"
#include "rpc/FixedText.h"

namespace {

// The speed pairs: which member, which field, and which switch carries it.
enum class Carried { Always, LowSpeed, ForSize, LowSpeedAndSize };
struct SpeedBound {
    const char* member;
    int index;
    int tagCFG_VELKOR_RADAR::*field;
    Carried when;
};
const SpeedBound kBounds[] = {
    {"SmallCarTriggerSpeed", 1, &tagCFG_VELKOR_RADAR::nSmallTriggerUp, Carried::Always},
    {"SmallCarSpeedLimit", 1, &tagCFG_VELKOR_RADAR::nSmallLimitUp, Carried::Always},
    {"SmallCarTriggerSpeed", 0, &tagCFG_VELKOR_RADAR::nSmallTriggerLow, Carried::LowSpeed},
    {"SmallCarSpeedLimit", 0, &tagCFG_VELKOR_RADAR::nSmallLimitLow, Carried::LowSpeed},
    {"MediumCarSpeedLimit", 1, &tagCFG_VELKOR_RADAR::nMediumLimitUp, Carried::ForSize},
    {"MediumCarTriggerSpeed", 1, &tagCFG_VELKOR_RADAR::nMediumTriggerUp, Carried::ForSize},
    {"BigCarSpeedLimit", 1, &tagCFG_VELKOR_RADAR::nBigLimitUp, Carried::ForSize},
    {"BigCarTriggerSpeed", 1, &tagCFG_VELKOR_RADAR::nBigTriggerUp, Carried::ForSize},
    {"MediumCarSpeedLimit", 0, &tagCFG_VELKOR_RADAR::nMediumLimitLow, Carried::LowSpeedAndSize},
    {"BigCarSpeedLimit", 0, &tagCFG_VELKOR_RADAR::nBigLimitLow, Carried::LowSpeedAndSize},
};

bool carried(const tagCFG_VELKOR_RADAR& radar, Carried when)
{
    switch (when) {
    case Carried::Always: return true;
    case Carried::LowSpeed: return radar.bLowSpeed != 0;
    case Carried::ForSize: return radar.bSpeedForSize != 0;
    case Carried::LowSpeedAndSize: return radar.bLowSpeed != 0 && radar.bSpeedForSize != 0;
    }
    return false;
}

// The blue member is spelled so on the wire.
const char* const kRadarLightColors[] = {"Red", "Yellow", "Bule", "Green", "Purple", "White"};
const struct {
    const char* space;
    const char* state;
    tagCFG_PARK_SPACE_LIGHT_STATE tagCFG_PARK_SPACE_OUT_LIGHT_INFO::*group;
} kLightGroups[] = {
    {"NormalSpace", "SpaceFree", &tagCFG_PARK_SPACE_OUT_LIGHT_INFO::stuNormalFree},
    {"NormalSpace", "SpaceFull", &tagCFG_PARK_SPACE_OUT_LIGHT_INFO::stuNormalFull},
    {"NormalSpace", "SpaceOrder", &tagCFG_PARK_SPACE_OUT_LIGHT_INFO::stuNormalOrder},
    {"SpecialSpace", "SpaceFree", &tagCFG_PARK_SPACE_OUT_LIGHT_INFO::stuSpecialFree},
    {"SpecialSpace", "SpaceFull", &tagCFG_PARK_SPACE_OUT_LIGHT_INFO::stuSpecialFull},
    {"SpecialSpace", "SpaceOrder", &tagCFG_PARK_SPACE_OUT_LIGHT_INFO::stuSpecialOrder},
};

} // namespace

bool serialize(const tagCFG_VELKOR_RADAR& in, DuzADE::Json::Value& value)
{
    value["Angle"] = in.nAngle;
    value["DetectMode"] = in.nDetectMode;
    value["Sensitivity"] = in.nSensitivity;
    packFixedText(value["Name"], in.szName);
    value["LowSpeedTrigger"] = in.bLowSpeed != 0;
    value["SpeedLimitForSize"] = in.bSpeedForSize != 0;
    for (const SpeedBound& bound : kBounds)
        if (carried(in, bound.when)) value[bound.member].subscript(bound.index) = in.*bound.field;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_VELKOR_RADAR& out)
{
    out.nAngle = CheckedJson::IntOr(value["Angle"]);
    out.nSensitivity = CheckedJson::IntOr(value["Sensitivity"]);
    out.nDetectMode = value["DetectMode"].isNull() ? -1 : CheckedJson::IntOr(value["DetectMode"]);
    readFixedText(value["Name"], out.szName);
    out.bLowSpeed = jsonread::truthy(value["LowSpeedTrigger"]);
    out.bSpeedForSize = jsonread::truthy(value["SpeedLimitForSize"]);
    for (const SpeedBound& bound : kBounds)
        if (carried(out, bound.when)) out.*bound.field = CheckedJson::IntOr(value[bound.member].subscript(bound.index));
    return true;
}

bool serialize(const tagCFG_PARK_SPACE_OUT_LIGHT_INFO& in, DuzADE::Json::Value& value)
{
    for (const auto& group : kLightGroups)
        for (size_t c = 0; c < std::size(kRadarLightColors); ++c)
            value[group.space][group.state][kRadarLightColors[c]] = (in.*group.group).nState[c];
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_PARK_SPACE_OUT_LIGHT_INFO& out)
{
    for (const auto& group : kLightGroups)
        for (size_t c = 0; c < std::size(kRadarLightColors); ++c)
            (out.*group.group).nState[c] = CheckedJson::IntOr(value[group.space][group.state][kRadarLightColors[c]]);
    return true;
}
