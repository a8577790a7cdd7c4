// Member mappings of the snapshot mode, the car and coach numbers, the
// supplementary lighting schedule, global media packing, stereo
// calibration, the speed radar and the intercom user.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "JsonMapping.h"
#include "JsonValueRules.h"
#include "newconfig/CalibrationPlanConverters.h"
#include "rpc/LegacyTimeSection.h"
#include "rpc/JsonShapes.h"
#include "rpc/JsonValueTables.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "newconfig/OperateType.h"
#include "newconfig/VideoInValues.h"

using DuzADE::Json::Value;
using jsonrules::readText;
using jsonrules::writeBool;
using jsonrules::writeText;

namespace {

const char* const kSnapFormats[] = {"", "MainFormat", "ExtraFormat", "Extra2Format", "Extra3Format"};
const char* const kRadarProtocol = "Velkor";
const int kScheduleRows = 8, kScheduleSections = 6;

void decodeSnapMode(const Value& entry, tagNET_SNAP_MODE& info)
{
    info.nSnapMode = CheckedJson::IntOr(entry["Mode"]);
    info.nDirectStorageMode = static_cast<uint32_t>(CheckedJson::IntOr(entry["DirectStorageMode"]));
}
void encodeSnapMode(Value& entry, const tagNET_SNAP_MODE& info)
{
    entry["Mode"] = info.nSnapMode;
    entry["DirectStorageMode"] = info.nDirectStorageMode;
}

void decodeCarCoach(const Value& entry, tagNET_DEV_CAR_COACH_INFO& info)
{
    readText(entry["CarNo"], info.szCarNo);
    readText(entry["CoachNo"], info.szCoachNo);
}
void encodeCarCoach(Value& entry, const tagNET_DEV_CAR_COACH_INFO& info)
{
    writeText(entry["CarNo"], info.szCarNo);
    writeText(entry["CoachNo"], info.szCoachNo);
}

// The switches are written under other names than they are read.
void decodeSupplyLighting(const Value& entry, tagNET_YUEQING_SUPPLYLIGHTING_INFO& info)
{
    info.bTimeEnable = CheckedJson::BoolOr(entry["TimeEnable"]);
    info.bManualEnable = CheckedJson::BoolOr(entry["ManualEnable"]);
    const Value& rows = entry["TimeSection"];
    if (!rows.isArray()) return;
    // A section text that does not parse ends the read; what follows stays 0.
    for (unsigned int row = 0; row < rows.size() && row < kScheduleRows; ++row) {
        const Value& line = rows[row];
        for (unsigned int col = 0; line.isArray() && col < line.size() && col < kScheduleSections; ++col)
            if (!TimeSection::parse(line[col], info.stuTimeSection[row][col])) return;
    }
}
void encodeSupplyLighting(Value& entry, const tagNET_YUEQING_SUPPLYLIGHTING_INFO& info)
{
    writeBool(entry["RecordEnable"], info.bTimeEnable);
    writeBool(entry["RecordCloudEnable"], info.bManualEnable);
    Value& rows = entry["TimeSection"];
    for (unsigned int row = 0; row < kScheduleRows; ++row)
        for (unsigned int col = 0; col < kScheduleSections; ++col)
            TimeSection::pack(rows[row][col], info.stuTimeSection[row][col]);
}

void decodeMediaGlobal(const Value& entry, tagNET_MEDIA_GLOBAL_INFO& info)
{
    info.nPacketType = CheckedJson::IntOr(entry["PacketType"]);
    info.byPacketLength = static_cast<unsigned char>(CheckedJson::UIntOr(entry["PacketLength"]) & 0xff);
    info.nPacketSize = CheckedJson::UIntOr(entry["PacketSize"]);
    info.bLogRecord = CheckedJson::BoolOr(entry["LogRecord"]);
    info.bLogEncode = CheckedJson::BoolOr(entry["LogEncode"]);
    info.emSnapFormatAs = jsonrules::readEnum(entry["SnapFormatAs"], kSnapFormats);
}
// "LogEncode" is only read.
void encodeMediaGlobal(Value& entry, const tagNET_MEDIA_GLOBAL_INFO& info)
{
    entry["PacketType"] = info.nPacketType;
    entry["PacketLength"] = static_cast<int>(info.byPacketLength);
    entry["PacketSize"] = info.nPacketSize;
    writeBool(entry["LogRecord"], info.bLogRecord);
    jsonrules::writeEnum(entry["SnapFormatAs"], kSnapFormats, info.emSnapFormatAs);
}

void decodeStereo(const Value& entry, tagNET_STEREO_CALIBRATE_INFO& info)
{
    info.nCameraHeight = CheckedJson::IntOr(entry["CameraHeight"]);
    info.fCameraAngle = CheckedJson::FloatOr(entry["CameraAngle"]);
}

void decodeVthUser(const Value& entry, tagNET_CFG_VTH_PASSWORD_INFO& info) { readText(entry["User"], info.szUser); }
void encodeVthUser(Value& entry, const tagNET_CFG_VTH_PASSWORD_INFO& info) { writeText(entry["User"], info.szUser); }

// The "Config" speed members: which items travel depends on the two
// switches (item 1 of the small-car members always, item 0 with the
// low-speed trigger; the medium and big car members with the size limit).
template <class Visit>
void radarSpeeds(int lowSpeed, int bySize, Visit&& visit)
{
    visit("SmallCarTriggerSpeed", &tagDEV_RADAR_CONFIG::nSmallCarTriggerSpeed, 1);
    visit("SmallCarSpeedLimit", &tagDEV_RADAR_CONFIG::nSmallCarSpeedLimit, 1);
    if (lowSpeed) {
        visit("SmallCarTriggerSpeed", &tagDEV_RADAR_CONFIG::nSmallCarTriggerSpeed, 0);
        visit("SmallCarSpeedLimit", &tagDEV_RADAR_CONFIG::nSmallCarSpeedLimit, 0);
    }
    if (!bySize) return;
    visit("MediumCarSpeedLimit", &tagDEV_RADAR_CONFIG::nMediumCarSpeedLimit, 1);
    visit("MediumCarTriggerSpeed", &tagDEV_RADAR_CONFIG::nMediumCarTriggerSpeed, 1);
    visit("BigCarSpeedLimit", &tagDEV_RADAR_CONFIG::nBigCarSpeedLimit, 1);
    visit("BigCarTriggerSpeed", &tagDEV_RADAR_CONFIG::nBigCarTriggerSpeed, 1);
    if (!lowSpeed) return;
    visit("MediumCarSpeedLimit", &tagDEV_RADAR_CONFIG::nMediumCarSpeedLimit, 0);
    visit("BigCarSpeedLimit", &tagDEV_RADAR_CONFIG::nBigCarSpeedLimit, 0);
}

using RadarPair = int (tagDEV_RADAR_CONFIG::*)[2];

void decodeRadar(const Value& entry, tagDEV_RADAR_CONFIG& info)
{
    info.bEnable = CheckedJson::BoolOr(entry["Enable"]);
    info.nAddress = CheckedJson::IntOr(entry["Address"]);
    info.nPort = CheckedJson::IntOr(entry["Port"]);
    info.nPreSpeedWait = CheckedJson::IntOr(entry["PreSpeedWait"]);
    info.nDelaySpeedWait = CheckedJson::IntOr(entry["DelaySpeedWait"]);
    ParseCommAttr(entry["Attribute"], info.stuCommAttr);
    const Value& config = entry["Config"];
    info.nAngle = CheckedJson::IntOr(config["Angle"]);
    info.nDetectMode = config["DetectMode"].isNull() ? -1 : CheckedJson::IntOr(config["DetectMode"]);
    info.nSensitivity = CheckedJson::IntOr(config["Sensitivity"]);
    readText(config["Name"], info.szName);
    info.bLowSpeedTrigger = CheckedJson::BoolOr(config["LowSpeedTrigger"]);
    info.bSpeedLimitForSize = CheckedJson::BoolOr(config["SpeedLimitForSize"]);
    auto read = [&](const char* name, RadarPair pair, unsigned int item) {
        (info.*pair)[item] = CheckedJson::IntOr(config[name][item]);
    };
    radarSpeeds(info.bLowSpeedTrigger, info.bSpeedLimitForSize, read);
    char protocol[64];
    readText(entry["ProtocolName"], protocol);
    info.nProtocol = strcmp(protocol, kRadarProtocol) == 0 ? 1 : 0;
}

void encodeRadar(Value& entry, const tagDEV_RADAR_CONFIG& info)
{
    writeBool(entry["Enable"], info.bEnable);
    entry["Address"] = info.nAddress;
    entry["Port"] = info.nPort;
    entry["PreSpeedWait"] = info.nPreSpeedWait;
    entry["DelaySpeedWait"] = info.nDelaySpeedWait;
    PacketCommAttr(info.stuCommAttr, entry["Attribute"]);
    if (info.nProtocol != 1) return;
    entry["ProtocolName"] = kRadarProtocol;
    Value& config = entry["Config"];
    config["Angle"] = info.nAngle;
    config["DetectMode"] = info.nDetectMode;
    config["Sensitivity"] = info.nSensitivity;
    writeText(config["Name"], info.szName);
    writeBool(config["LowSpeedTrigger"], info.bLowSpeedTrigger);
    writeBool(config["SpeedLimitForSize"], info.bSpeedLimitForSize);
    auto write = [&](const char* name, RadarPair pair, unsigned int item) { config[name][item] = (info.*pair)[item]; };
    radarSpeeds(info.bLowSpeedTrigger, info.bSpeedLimitForSize, write);
}

void decodePlans(const Value& plans, tagNET_OSD_NUMBER_STATPLAN& info) { ParseStatPlanInfo(plans, info); }
void encodePlans(Value& plans, const tagNET_OSD_NUMBER_STATPLAN& info) { PacketStatPlanInfo(plans, info); }

// The matrices of one table: an object is element 0, an array gives item i
// to element i for as many as both the caller's room and the entries reach.
unsigned int matricesToConvert(const tagNET_MULTI_SENSOR_INFO& info, unsigned int entries)
{
    const unsigned int room = static_cast<unsigned int>(info.nMaxNum);
    return room < entries ? room : entries;
}
void decodeMatrices(const Value& table, unsigned int entries, void* working)
{
    auto& info = *static_cast<tagNET_MULTI_SENSOR_INFO*>(working);
    if (!info.pstuMatrixElement) return;
    if (table.isObject()) {
        // An array the caller gives no room in is never written.
        if (info.nMaxNum != 0) GetCalibrateMatrixJsonInfo(table, info.pstuMatrixElement);
        info.nRetNum = info.nMaxNum != 0 ? static_cast<int>(entries) : 0;
    } else if (table.isArray()) {
        const unsigned int n = matricesToConvert(info, entries);
        for (unsigned int i = 0; i < n; ++i) GetCalibrateMatrixJsonInfo(table[i], info.pstuMatrixElement + i);
        info.nRetNum = static_cast<int>(n);
    }
    info.nMaxNum = 0;
}
void encodeMatrices(Value& table, unsigned int entries, const void* working)
{
    const auto& info = *static_cast<const tagNET_MULTI_SENSOR_INFO*>(working);
    if (!info.pstuMatrixElement) return;
    if (table.isObject()) {
        if (info.nMaxNum > 0) SetCalibrateMatrixJsonInfo(table, info.pstuMatrixElement[0]);
        return;
    }
    if (!table.isArray()) return;
    const unsigned int n = info.nMaxNum > 0 ? matricesToConvert(info, entries) : 0;
    for (unsigned int i = 0; i < n; ++i) SetCalibrateMatrixJsonInfo(table[i], info.pstuMatrixElement[i]);
}
bool hasNoMatrixArray(const void* working)
{
    return static_cast<const tagNET_MULTI_SENSOR_INFO*>(working)->pstuMatrixElement == nullptr;
}

JsonMapping matrixMapping()
{
    JsonMapping m{NET_EM_CFG_CALIBRATE_MATRIX, EntryShape::Whole, true, sizeof(tagNET_MULTI_SENSOR_INFO),
                  nullptr, nullptr};
    m.getStart = GetStart::FromCaller;
    m.decodeTable = decodeMatrices;
    m.encodeTable = encodeMatrices;
    m.refuses = hasNoMatrixArray;
    return m;
}

const JsonMapping kDeviceRows[] = {
    makeJsonMapping<tagNET_OSD_NUMBER_STATPLAN, decodePlans, encodePlans>(NET_EM_CFG_OSD_NUMBER_STATPLAN,
                                                                          EntryShape::List, true),
    matrixMapping(),
    makeJsonMapping<tagNET_SNAP_MODE, decodeSnapMode, encodeSnapMode>(NET_EM_CFG_SNAP_MODE, EntryShape::Object, true),
    makeJsonMapping<tagNET_DEV_CAR_COACH_INFO, decodeCarCoach, encodeCarCoach>(NET_EM_CFG_DEV_CAR_COACH,
                                                                               EntryShape::Object, false),
    makeJsonMapping<tagNET_YUEQING_SUPPLYLIGHTING_INFO, decodeSupplyLighting, encodeSupplyLighting>(
        NET_EM_CFG_YUEQING_SUPPLYLIGHTING, EntryShape::Object, false),
    makeJsonMapping<tagNET_MEDIA_GLOBAL_INFO, decodeMediaGlobal, encodeMediaGlobal>(NET_EM_CFG_MEDIA_GLOBAL,
                                                                                    EntryShape::Object, false),
    makeReadOnlyJsonMapping<tagNET_STEREO_CALIBRATE_INFO, decodeStereo>(NET_EM_CFG_STEREO_CALIBRATE,
                                                                        EntryShape::Object, true),
    makeJsonMapping<tagDEV_RADAR_CONFIG, decodeRadar, encodeRadar>(NET_EM_CFG_RADAR, EntryShape::Object, false),
    makeJsonMapping<tagNET_CFG_VTH_PASSWORD_INFO, decodeVthUser, encodeVthUser>(NET_EM_CFG_VTH_PASSWORD,
                                                                                EntryShape::Object, false),
};

} // namespace

JsonMappingList deviceMappings() { return {kDeviceRows, sizeof kDeviceRows / sizeof kDeviceRows[0]}; }
