#include "codec/OwnSerializers.h"

#include <algorithm>
#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"

using configtext::present;

namespace {

const char* const s_strGpsMode[] = {"", "GPS", "BEIDOU", "GLONASS", "MIX"};
const char* const s_strTransferPlatform[] = {"", "Halvex", "JTBB"};

template <size_t N>
int codeOf(const char* const (&names)[N], const DuzADE::Json::Value& value)
{
    const int found = nametable::find(names, CheckedJson::StringOrBoolText(value));
    return found < 0 ? 0 : found;
}

// Only indexes past the empty first entry name something; all else is "".
template <size_t N>
const char* nameFrom1(const char* const (&names)[N], int code)
{
    return code >= 1 ? nametable::at(names, code) : "";
}

template <size_t N>
void readCodes(const DuzADE::Json::Value& list, const char* const (&names)[N], int* codes, int capacity, int& count)
{
    count = static_cast<int>(std::min<unsigned>(list.size(), static_cast<unsigned>(capacity)));
    for (int j = 0; j < count; ++j) codes[j] = codeOf(names, list.subscript(j));
}

template <size_t N>
void writeCodes(DuzADE::Json::Value& object, const char* member, const char* const (&names)[N], const int* codes,
                int capacity, int count)
{
    // No entries, no member.
    const unsigned n = std::min(static_cast<unsigned>(count), static_cast<unsigned>(capacity));
    for (unsigned j = 0; j < n; ++j) object[member].subscript(static_cast<int>(j)) = nameFrom1(names, codes[j]);
}

} // namespace

bool deserialize(const DuzADE::Json::Value& table, tagCFG_GPS_INFO_ALL& out)
{
    out.nCfgNum = static_cast<int>(std::min(table.size(), 16u));
    for (int i = 0; i < out.nCfgNum; ++i) {
        const DuzADE::Json::Value& module = table.subscript(i);
        tagCFG_GPS_INFO& gps = out.stuGpsInfo[i];
        gps.bEnable = jsonread::truthy(module["Enable"]);
        gps.bSyncTime = jsonread::truthy(module["SyncTime"]);
        gps.nSampleInterval = CfgAsInt(module["SampleInterval"]);
        gps.nNotifyInterval = CfgAsInt(module["NotifyInterval"]);
        gps.nSaveDays = CfgAsInt(module["SaveDays"]);
        gps.bShowLocation = jsonread::truthy(module["ShowLocation"]);
        gps.emCurMode = codeOf(s_strGpsMode, module["CurMode"]);
        readCodes(module["SupportModes"], s_strGpsMode, gps.emSupportModes, 5, gps.nSupportModeNum);
        GetJsonString(module["CurModule"], gps.szCurModule, sizeof gps.szCurModule, true);
        readCodes(module["TransferPlatform"], s_strTransferPlatform, gps.emTransferPlatform, 3,
                  gps.nTransferPlatformNum);
    }
    return true;
}

bool serialize(const tagCFG_GPS_INFO_ALL& in, DuzADE::Json::Value& target)
{
    const unsigned n = std::min(static_cast<unsigned>(in.nCfgNum), 16u);
    for (unsigned i = 0; i < n; ++i) {
        const tagCFG_GPS_INFO& gps = in.stuGpsInfo[i];
        DuzADE::Json::Value& module = target.subscript(static_cast<int>(i));
        module["Enable"] = gps.bEnable != 0;
        module["SampleInterval"] = gps.nSampleInterval;
        module["NotifyInterval"] = gps.nNotifyInterval;
        module["SyncTime"] = gps.bSyncTime != 0;
        module["CurMode"] = nameFrom1(s_strGpsMode, gps.emCurMode);
        writeCodes(module, "SupportModes", s_strGpsMode, gps.emSupportModes, 5, gps.nSupportModeNum);
        setText(module["CurModule"], gps.szCurModule);
        module["ShowLocation"] = gps.bShowLocation != 0;
        module["SaveDays"] = gps.nSaveDays;
        writeCodes(module, "TransferPlatform", s_strTransferPlatform, gps.emTransferPlatform, 3,
                   gps.nTransferPlatformNum);
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& element, tagCFG_VTO_BASIC_INFO& out)
{
    if (present(element, "Number")) GetJsonString(element["Number"], out.szNumber, sizeof out.szNumber, true);
    const int deviceType = CfgAsInt(element["DeviceType"]);
    out.emDeviceType = present(element, "DeviceType") && deviceType >= 1 && deviceType <= 3 ? deviceType : 0;
    const int type = CfgAsInt(element["Type"]);
    out.emType = present(element, "Type") && type >= 1 && type <= 2 ? type : 0;
    if (present(element, "AnalogVersion"))
        GetJsonString(element["AnalogVersion"], out.szAnalogVersion, sizeof out.szAnalogVersion, true);
    if (present(element, "FaceDetect")) out.bFaceDetect = jsonread::truthy(element["FaceDetect"]);
    if (present(element, "Position")) out.nPosition = CfgAsInt(element["Position"]);
    return true;
}

bool serialize(const tagCFG_VTO_BASIC_INFO& in, DuzADE::Json::Value& target)
{
    setText(target["Number"], in.szNumber);
    target["DeviceType"] = in.emDeviceType;
    target["Type"] = in.emType;
    setText(target["AnalogVersion"], in.szAnalogVersion);
    target["FaceDetect"] = in.bFaceDetect != 0;
    target["Position"] = in.nPosition;
    return true;
}

bool deserialize(const DuzADE::Json::Value& element, tagCFG_WORK_TIME_INFO& out)
{
    out.bEnable = jsonread::truthy(element["Enable"]);
    GetJsonTime(element["WorkTimeStart"], out.stuWorkTimeStart);
    GetJsonTime(element["WorkTimeEnd"], out.stuWorkTimeEnd);
    out.dwOutTimeStart = CheckedJson::UIntOr(element["OutTimeStart"]);
    out.dwOutTimeEnd = CheckedJson::UIntOr(element["OutTimeEnd"]);
    return true;
}

bool serialize(const tagCFG_WORK_TIME_INFO& in, DuzADE::Json::Value& target)
{
    target["Enable"] = in.bEnable == 1;
    SetJsonTime(target["WorkTimeStart"], in.stuWorkTimeStart);
    SetJsonTime(target["WorkTimeEnd"], in.stuWorkTimeEnd);
    target["OutTimeStart"] = in.dwOutTimeStart;
    target["OutTimeEnd"] = in.dwOutTimeEnd;
    return true;
}

bool deserialize(const DuzADE::Json::Value& element, tagCFG_WIFI_SEARCH_INFO& out)
{
    if (element.isArray() || element.isNull()) return false;
    out.bEnable = jsonread::truthy(element["Enable"]);
    out.nPeriod = CfgAsInt(element["Period"]);
    out.bOptimizNotification = jsonread::truthy(element["OptimizNotification"]);
    return true;
}

bool serialize(const tagCFG_WIFI_SEARCH_INFO& in, DuzADE::Json::Value& target)
{
    target["Enable"] = in.bEnable == 1;
    target["Period"] = in.nPeriod;
    target["OptimizNotification"] = in.bOptimizNotification == 1;
    return true;
}

bool deserialize(const DuzADE::Json::Value& element, tagCFG_LOCATION_VER_INFO& out)
{
    out.nVersion = CheckedJson::UIntOr(element["Version"]);
    return true;
}

bool serialize(const tagCFG_LOCATION_VER_INFO& in, DuzADE::Json::Value& target)
{
    target["Version"] = in.nVersion;
    return true;
}

bool deserialize(const DuzADE::Json::Value& element, tagCFG_LIGHTINGSCHEDULE_INFO& out)
{
    return GetJsonTimeSchedule(element["TimeSchedule"], out.stuTimeSchedule);
}

bool serialize(const tagCFG_LIGHTINGSCHEDULE_INFO& in, DuzADE::Json::Value& target)
{
    return SetJsonTimeSchedule(target["TimeSchedule"], in.stuTimeSchedule);
}
