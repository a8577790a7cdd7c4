#include "rpc/SmallConfigSerializers.h"

#include <algorithm>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"


namespace {

const char* const kSensorModes[] = {"", "TwoState", "FourState"};

// One enable flag and its number, as the call-forward entry pairs them.
struct ForwardMember {
    const char* enableName;
    const char* numberName;
    int tagCFG_CALLFORWARD_INFO::*enable;
    char (tagCFG_CALLFORWARD_INFO::*number)[32];
};
const ForwardMember kForwards[] = {
    {"AlwaysForwardEnable", "AlwaysForwardNumber", &tagCFG_CALLFORWARD_INFO::bAlwaysForwardEnable,
     &tagCFG_CALLFORWARD_INFO::szAlwaysForwardNumber},
    {"BusyForwardEnable", "BusyForwardNumber", &tagCFG_CALLFORWARD_INFO::bBusyForwardEnable,
     &tagCFG_CALLFORWARD_INFO::szBusyForwardNumber},
    {"NoAnswerForwardEnable", "NoAnswerForwardNumber", &tagCFG_CALLFORWARD_INFO::bNoAnswerForwardEnable,
     &tagCFG_CALLFORWARD_INFO::szNoAnswerForwardNumber},
};

} // namespace

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_AUDIO_ENCODE_CAPS& out)
{
    const DuzADE::Json::Value& caps = params["caps"];
    if (CheckedJson::Has(caps, "SupportSourceSelect")) out.bSupportSourceSelect = jsonread::truthy(caps["SupportSourceSelect"]);
    if (CheckedJson::Has(caps, "SourceType")) {
        const DuzADE::Json::Value& types = caps["SourceType"];
        out.nSourceTypeNum = types.isArray() ? static_cast<int>(std::min(types.size(), 32u)) : 0;
        for (int i = 0; i < out.nSourceTypeNum; ++i)
            GetJsonString(types.subscript(i), out.szSourceType[i], sizeof out.szSourceType[i], true);
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_IN_AUDIO_OUT_CAPS& out)
{
    const DuzADE::Json::Value& caps = params["caps"];
    if (CheckedJson::Has(caps, "Mic")) out.nMicNum = CheckedJson::IntOr(caps["Mic"]);
    if (CheckedJson::Has(caps, "LineIn")) out.nLineInNum = CheckedJson::IntOr(caps["LineIn"]);
    return true;
}

bool serialize(const tagCFG_NET_AUTO_ADAPT_ENCODE& in, DuzADE::Json::Value& value)
{
    value["MainFormat"].subscript(0)["IPSmooth"] = in.nMainIPSmooth;
    for (int i = 0; i < 4; ++i) {
        DuzADE::Json::Value& extra = value["ExtraFormat"].subscript(i);
        extra["IPSmooth"] = in.stuExtra[i].nIPSmooth;
        extra["AdaptEnable"] = in.stuExtra[i].bAdaptEnable ? 1 : 0;
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_NET_AUTO_ADAPT_ENCODE& out)
{
    out.nMainIPSmooth = CheckedJson::IntOr(value["MainFormat"].subscript(0)["IPSmooth"]);
    for (int i = 0; i < 4; ++i) {
        const DuzADE::Json::Value& extra = value["ExtraFormat"].subscript(i);
        out.stuExtra[i].nIPSmooth = CheckedJson::IntOr(extra["IPSmooth"]);
        out.stuExtra[i].bAdaptEnable = CheckedJson::IntOr(extra["AdaptEnable"]);
    }
    return true;
}

bool serialize(const tagCFG_CALLFORWARD_INFO& in, DuzADE::Json::Value& value)
{
    for (const ForwardMember& m : kForwards) {
        value[m.enableName] = in.*m.enable != 0;
        SetJsonString(value[m.numberName], std::string(in.*m.number, strnlen(in.*m.number, 32)).c_str(), true);
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_CALLFORWARD_INFO& out)
{
    for (const ForwardMember& m : kForwards) {
        out.*m.enable = jsonread::truthy(value[m.enableName]);
        GetJsonString(value[m.numberName], out.*m.number, 32, true);
    }
    return true;
}

bool serialize(const tagCFG_ALARMLAMP_INFO& in, DuzADE::Json::Value& value)
{
    if (static_cast<unsigned int>(in.emAlarmLamp) > 2) return false;
    value["Mode"] = in.emAlarmLamp;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_ALARMLAMP_INFO& out)
{
    const unsigned int mode = CheckedJson::UIntOr(value["Mode"]);
    out.emAlarmLamp = CheckedJson::Has(value, "Mode") && mode < 3 ? static_cast<int>(mode) : -1;
    return true;
}

bool serialize(const tagCFG_DEFENCE_ARMMODE_INFO& in, DuzADE::Json::Value& value)
{
    value["EnableDefenceArm"] = in.bEnableDefenceArm != 0;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_DEFENCE_ARMMODE_INFO& out)
{
    out.bEnableDefenceArm = jsonread::truthy(value["EnableDefenceArm"]);
    return true;
}

bool serialize(const tagCFG_LASER_DIST_MEASURE_INFO& in, DuzADE::Json::Value& value)
{
    value["Enable"] = in.bEnable != 0;
    value["EncodeBlend"] = in.bEncodeBlend != 0;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_LASER_DIST_MEASURE_INFO& out)
{
    out.bEnable = jsonread::truthy(value["Enable"]);
    out.bEncodeBlend = jsonread::truthy(value["EncodeBlend"]);
    return true;
}

bool serialize(const tagCFG_RADAR_SPEED_MEASURE_INFO& in, DuzADE::Json::Value& value)
{
    value["SpeedMeasureLimit"] = static_cast<double>(in.fSpeedMeasureLimit);
    value["SpeedUpperLimit"] = static_cast<double>(in.fSpeedUpperLimit);
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_RADAR_SPEED_MEASURE_INFO& out)
{
    out.fSpeedMeasureLimit = CheckedJson::FloatOr(value["SpeedMeasureLimit"]);
    out.fSpeedUpperLimit = CheckedJson::FloatOr(value["SpeedUpperLimit"]);
    return true;
}

bool serialize(const tagCFG_SENSORMODE_INFO& in, DuzADE::Json::Value& value)
{
    value["SensorMode"] = nametable::at(kSensorModes, in.emSensorMode);
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_SENSORMODE_INFO& out)
{
    out.emSensorMode = std::max(0, nametable::find(kSensorModes, CheckedJson::StringOrBoolText(value["SensorMode"])));
    return true;
}
