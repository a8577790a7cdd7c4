#include "RecordMarkJson.h"

#include <cstring>
#include "CheckedJson.h"

namespace {

// A number the reply gave, or 0 for anything that is not one that fits.
int32_t numberOf(const DuzADE::Json::Value& value)
{
    return value.isConvertibleTo(::Json::intValue) && !value.isBool() ? CheckedJson::IntOr(value) : 0;
}

NET_TIME secondsOf(const NET_TIME_EX& time)
{
    return NET_TIME{time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond};
}

} // namespace

bool serialize(const MarkByName& in, DuzADE::Json::Value& params)
{
    params["fileName"] = std::string(in.szFileName, strnlen(in.szFileName, sizeof in.szFileName));
    params["flag"] = in.bMark != 0;
    return true;
}

bool serialize(const tagNET_IN_SET_MARK_FILE_BY_TIME& in, DuzADE::Json::Value& params)
{
    DuzADE::Json::Value& condition = params["condition"];
    JsonTime::pack(condition["StartTime"], secondsOf(in.stuStartTime));
    JsonTime::pack(condition["EndTime"], secondsOf(in.stuEndTime));
    condition["Flag"] = in.bFlag != 0;
    condition["Channel"].append(in.nChannel);
    return true;
}

bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_SET_MARK_FILE_BY_TIME&)
{
    return true;
}

bool deserialize(const DuzADE::Json::Value&, tagNET_OUT_SET_MARK_FILE&)
{
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_MARK_INFO& out)
{
    if (!params.isObject()) return true;
    const DuzADE::Json::Value& info = params["Info"];
    if (!info.isObject()) return true;
    out.nTotalSpace = numberOf(info["TotalSpace"]);
    out.nMarkSpace = numberOf(info["MarkSpace"]);
    return true;
}
