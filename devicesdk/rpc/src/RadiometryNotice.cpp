#include "rpc/RadiometryNotice.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"

bool deserialize(const DuzADE::Json::Value& params, tagNET_RADIOMETRY_METADATA& out)
{
    const DuzADE::Json::Value& info = CheckedJson::Member(params, "dataInfo");
    if (!info.isObject()) return false;
    out.nLength = CheckedJson::IntOr(CheckedJson::Member(info, "Length"));
    out.nChannel = CheckedJson::IntOr(CheckedJson::Member(info, "Channel"));
    out.nHeight = CheckedJson::IntOr(CheckedJson::Member(info, "Height"));
    out.nWidth = CheckedJson::IntOr(CheckedJson::Member(info, "Width"));
    JsonTime::parse(CheckedJson::Member(info, "Time"), out.stTime);
    const std::string sensor = CheckedJson::StringOrBoolText(CheckedJson::Member(info, "sensorType"));
    memset(out.szSensorType, 0, sizeof out.szSensorType);
    memcpy(out.szSensorType, sensor.data(), std::min(sensor.size(), sizeof out.szSensorType - 1));
    const DuzADE::Json::Value& unzip = CheckedJson::Member(info, "Unzip");
    out.nUnzipParamR = CheckedJson::IntOr(CheckedJson::Member(unzip, "ParamR"));
    out.nUnzipParamB = CheckedJson::IntOr(CheckedJson::Member(unzip, "ParamB"));
    out.nUnzipParamF = CheckedJson::IntOr(CheckedJson::Member(unzip, "ParamF"));
    out.nUnzipParamO = CheckedJson::IntOr(CheckedJson::Member(unzip, "ParamO"));
    return true;
}
