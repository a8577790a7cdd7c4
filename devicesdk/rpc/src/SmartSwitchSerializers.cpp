#include "rpc/SmartSwitchSerializers.h"

#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;

namespace {

void writeSerial(const char (&sn)[32], Value& params)
{
    SetJsonString(params["SN"], std::string(sn, strnlen(sn, sizeof sn)).c_str(), true);
}

} // namespace

bool serialize(const tagNET_IN_SMART_SWITCH_INFO& in, Value& params)
{
    writeSerial(in.szSN, params);
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_SMART_SWITCH_INFO& out)
{
    const Value& info = jsonread::member(params, "info");
    if (info.isNull()) return false;
    out.bOnOrOff = jsonread::toBool(jsonread::member(info, "OnOrOff")) ? 1 : 0;
    out.dPower = jsonread::toDouble(jsonread::member(info, "Power"));
    out.dEQTotal = jsonread::toDouble(jsonread::member(info, "EQTotal"));
    out.dEQToday = jsonread::toDouble(jsonread::member(info, "EQToday"));
    const Value& month = jsonread::member(info, "EQMonth");
    if (month.isArray()) {
        const unsigned int days = month.size() < kSmartSwitchMonthDays ? month.size() : kSmartSwitchMonthDays;
        for (unsigned int i = 0; i < days; ++i) out.adEQMonth[i] = jsonread::toDouble(month[i]);
    }
    return true;
}

bool serialize(const tagNET_IN_CONTROL_SMART_SWITCH& in, Value& params)
{
    writeSerial(in.szSN, params);
    params["Cmd"] = in.bOn ? "On" : "Off";
    params["Delay"] = in.nDelay;
    return true;
}
