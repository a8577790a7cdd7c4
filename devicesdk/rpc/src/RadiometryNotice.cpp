#include "rpc/RadiometryNotice.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"

bool deserialize(const DuzADE::Json::Value& params, tagNET_RADIOMETRY_METADATA& out)
{
    using jsonread::member;
    using jsonread::toInt;
    const DuzADE::Json::Value& info = member(params, "dataInfo");
    if (!info.isObject()) return false;
    out.nLength = toInt(member(info, "Length"));
    out.nChannel = toInt(member(info, "Channel"));
    out.nHeight = toInt(member(info, "Height"));
    out.nWidth = toInt(member(info, "Width"));
    JsonTime::parse(member(info, "Time"), out.stTime);
    const std::string sensor = jsonread::toText(member(info, "sensorType"));
    memset(out.szSensorType, 0, sizeof out.szSensorType);
    memcpy(out.szSensorType, sensor.data(), std::min(sensor.size(), sizeof out.szSensorType - 1));
    const DuzADE::Json::Value& unzip = member(info, "Unzip");
    out.nUnzipParamR = toInt(member(unzip, "ParamR"));
    out.nUnzipParamB = toInt(member(unzip, "ParamB"));
    out.nUnzipParamF = toInt(member(unzip, "ParamF"));
    out.nUnzipParamO = toInt(member(unzip, "ParamO"));
    return true;
}
