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
    const Value& info = CheckedJson::Member(params, "info");
    if (info.isNull()) return false;
    out.bOnOrOff = jsonread::truthy(CheckedJson::Member(info, "OnOrOff")) ? 1 : 0;
    out.dPower = CheckedJson::DoubleOr(CheckedJson::Member(info, "Power"));
    out.dEQTotal = CheckedJson::DoubleOr(CheckedJson::Member(info, "EQTotal"));
    out.dEQToday = CheckedJson::DoubleOr(CheckedJson::Member(info, "EQToday"));
    const Value& month = CheckedJson::Member(info, "EQMonth");
    if (month.isArray()) {
        const unsigned int days = month.size() < kSmartSwitchMonthDays ? month.size() : kSmartSwitchMonthDays;
        for (unsigned int i = 0; i < days; ++i) out.adEQMonth[i] = CheckedJson::DoubleOr(month[i]);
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
