#include "codec/TrafficGlobal.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "BoundedText.h"
#include "ConfigText.h"
#include "ZeroedTableFrame.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::present;

namespace {

// Codes travel as the device wrote them; texts (and a few codes) through
// the character-set conversion.
enum class FieldKind { Code, Text };

struct CodeField {
    const char* name;
    size_t offset;
    size_t size;
    FieldKind kind;
};

#define FIELD(json, field, kind) {json, offsetof(CFG_VIOLATIONCODE_INFO, field), sizeof(CFG_VIOLATIONCODE_INFO::field), kind}
#define CODE(json, field) FIELD(json, field, FieldKind::Code)
#define TEXT(json, field) FIELD(json, field, FieldKind::Text)
const CodeField kCodeFields[] = {
    CODE("Retrograde", szRetrograde), TEXT("RetrogradeDesc", szRetrogradeDesc),
    TEXT("RetrogradeShowName", szRetrogradeShowName),
    CODE("RetrogradeHighway", szRetrogradeHighway), TEXT("RetrogradeHighwayDesc", szRetrogradeHighwayDesc),
    CODE("RunRedLight", szRunRedLight), TEXT("RunRedLightDesc", szRunRedLightDesc),
    CODE("CrossLane", szCrossLane), TEXT("CrossLaneDesc", szCrossLaneDesc), TEXT("CrossLaneShowName", szCrossLaneShowName),
    CODE("TurnLeft", szTurnLeft), TEXT("TurnLeftDesc", szTurnLeftDesc),
    CODE("TurnRight", szTurnRight), TEXT("TurnRightDesc", szTurnRightDesc),
    CODE("U-Turn", szUTurn), TEXT("U-TurnDesc", szUTurnDesc), TEXT("U-TurnShowName", szUTurnShowName),
    CODE("Jam", szJam), TEXT("JamDesc", szJamDesc),
    CODE("Parking", szParking), TEXT("ParkingDesc", szParkingDesc), TEXT("ParkingShowName", szParkingShowName),
    CODE("OverSpeed", szOverSpeed), TEXT("OverSpeedDesc", szOverSpeedDesc),
    CODE("OverSpeedHighway", szOverSpeedHighway), TEXT("OverSpeedHighwayDesc", szOverSpeedHighwayDesc),
    CODE("UnderSpeed", szUnderSpeed), TEXT("UnderSpeedDesc", szUnderSpeedDesc),
    CODE("OverLine", szOverLine), TEXT("OverLineDesc", szOverLineDesc), TEXT("OverLineShowName", szOverLineShowName),
    CODE("OverYellowLine", szOverYellowLine), TEXT("OverYellowLineDesc", szOverYellowLineDesc),
    CODE("YellowInRoute", szYellowInRoute), TEXT("YellowInRouteDesc", szYellowInRouteDesc),
    CODE("WrongRoute", szWrongRoute), TEXT("WrongRouteDesc", szWrongRouteDesc),
    CODE("DrivingOnShoulder", szDrivingOnShoulder), TEXT("DrivingOnShoulderDesc", szDrivingOnShoulderDesc),
    CODE("Passing", szPassing), TEXT("PassingDesc", szPassingDesc),
    CODE("NoPassing", szNoPassing), TEXT("NoPassingDesc", szNoPassingDesc),
    CODE("FakePlate", szFakePlate), TEXT("FakePlateDesc", szFakePlateDesc),
    CODE("ParkingSpaceParking", szParkingSpaceParking), TEXT("ParkingSpaceParkingDesc", szParkingSpaceParkingDesc),
    CODE("ParkingSpaceNoParking", szParkingSpaceNoParking),
    TEXT("ParkingSpaceNoParkingDesc", szParkingSpaceNoParkingDesc),
    TEXT("WithoutSafeBelt", szWithoutSafeBelt), TEXT("WithoutSafeBeltShowName", szWithoutSafeBeltShowName),
    TEXT("WithoutSafeBeltDesc", szWithoutSafeBeltDesc),
    TEXT("DriverSmoking", szDriverSmoking), TEXT("DriverSmokingShowName", szDriverSmokingShowName),
    TEXT("DriverSmokingDesc", szDriverSmokingDesc),
    TEXT("DriverCalling", szDriverCalling), TEXT("DriverCallingShowName", szDriverCallingShowName),
    TEXT("DriverCallingDesc", szDriverCallingDesc),
    CODE("Backing", szBacking), TEXT("BackingShowName", szBackingShowName), TEXT("BackingDesc", szBackingDesc),
    CODE("VehicleInBusRoute", szVehicleInBusRoute), TEXT("VehicleInBusRouteShowName", szVehicleInBusRouteShowName),
    TEXT("VehicleInBusRouteDesc", szVehicleInBusRouteDesc),
    TEXT("PedestrianRunRedLight", szPedestrianRunRedLight),
    TEXT("PedestrianRunRedLightShowName", szPedestrianRunRedLightShowName),
    TEXT("PedestrianRunRedLightDesc", szPedestrianRunRedLightDesc),
};
#undef TEXT
#undef CODE
#undef FIELD

struct TierField {
    const char* name;
    tagOVERSPEED_INFO (CFG_VIOLATIONCODE_INFO::*tiers)[5];
};
const TierField kTierFields[] = {
    {"OverSpeedConfig", &CFG_VIOLATIONCODE_INFO::stOverSpeedConfig},
    {"OverSpeedHighwayConfig", &CFG_VIOLATIONCODE_INFO::stOverSpeedHighwayConfig},
    {"UnderSpeedConfig", &CFG_VIOLATIONCODE_INFO::stUnderSpeedConfig},
};

const char* const kTransferPolicies[] = {"", "RealtimePriority", "SequencePriority"};

// A code as the device sent it: a string cut to 15 characters, a boolean as
// its word, anything else empty.
void readCode(const Value& value, char* field, size_t size)
{
    memset(field, 0, size);
    const std::string text = CheckedJson::StringOrBoolText(value);
    memcpy(field, text.data(), std::min(text.size(), size - 1));
}

void readViolationCodes(const Value& codes, CFG_VIOLATIONCODE_INFO& info)
{
    char* base = reinterpret_cast<char*>(&info);
    for (const CodeField& field : kCodeFields) {
        const Value& value = CheckedJson::Member(codes, field.name);
        if (value.isNull()) continue;
        if (field.kind == FieldKind::Code)
            readCode(value, base + field.offset, field.size);
        else
            GetJsonString(value, base + field.offset, static_cast<int>(field.size), true);
    }
    for (const TierField& field : kTierFields) {
        const Value& tiers = CheckedJson::Member(codes, field.name);
        if (tiers.isNull()) continue;
        const unsigned int count = tiers.isArray() ? std::min(tiers.size(), 5u) : 0;
        for (unsigned int i = 0; i < count; ++i) {
            tagOVERSPEED_INFO& tier = (info.*field.tiers)[i];
            const Value& band = CheckedJson::Member(tiers[i], "SpeedingPercentage");
            if (band.isArray() && !band[0u].isNull()) tier.nSpeedingPercentage[0] = CheckedJson::IntOr(band[0u]);
            if (band.isArray() && !band[1u].isNull()) tier.nSpeedingPercentage[1] = CheckedJson::IntOr(band[1u]);
            const Value& code = CheckedJson::Member(tiers[i], "Code");
            if (!code.isNull()) readCode(code, tier.szCode, sizeof tier.szCode);
            GetJsonString(CheckedJson::Member(tiers[i], "Description"), tier.szDescription, sizeof tier.szDescription, true);
        }
    }
}

void writeViolationCodes(const CFG_VIOLATIONCODE_INFO& info, Value& codes)
{
    const char* base = reinterpret_cast<const char*>(&info);
    for (const CodeField& field : kCodeFields)
        setBoundedText(codes[field.name], base + field.offset, field.size, field.kind == FieldKind::Text);
    for (const TierField& field : kTierFields) parseSpeedingPercentage(codes[field.name], info.*field.tiers);
}

void readGlobalTable(const Value& table, CFG_TRAFFICGLOBAL_INFO& info)
{
    readViolationCodes(CheckedJson::Member(table, "ViolationCode"), info.stViolationCode);
    if (present(table, "EnableRedList")) info.bEnableRedList = jsonread::truthy(CheckedJson::Member(table, "EnableRedList")) ? 1 : 0;
    const Value& priority = CheckedJson::Member(table, "Priority");
    if (priority.isArray()) {
        info.bHasPriority = 1;
        info.nPriorityNum = static_cast<int>(std::min(priority.size(), 256u));
        for (int i = 0; i < info.nPriorityNum; ++i) configtext::read(priority[i], info.szPriority[i]);
    }
    if (present(table, "NamingFormat")) {
        info.bHasNamingFormat = 1;
        configtext::read(CheckedJson::Member(CheckedJson::Member(table, "NamingFormat"), "Format"), info.szNamingFormat);
    }
    if (present(table, "VideoNamingFormat")) {
        info.bHasVideoNamingFormat = 1;
        configtext::read(CheckedJson::Member(CheckedJson::Member(table, "VideoNamingFormat"), "Format"), info.szVideoNamingFormat);
    }
    if (present(table, "Calibration")) {
        const Value& calibration = CheckedJson::Member(table, "Calibration");
        info.bHasCalibration = 1;
        configtext::read(CheckedJson::Member(calibration, "Unit"), info.szCalibrationUnit);
        configtext::read(CheckedJson::Member(calibration, "Certificate"), info.szCalibrationCertificate);
        const Value& period = CheckedJson::Member(calibration, "PeriodOfValidity");
        if (period.isArray() && period.size() == 2) {
            for (unsigned int k = 0; k < 2; ++k) {
                info.stPeriodOfValidity[k].nStructSize = sizeof(tagCFG_NET_TIME);
                JsonTime::parse(period[k], info.stPeriodOfValidity[k]);
            }
        }
    }
    if (present(table, "Address")) {
        info.bHasAddress = 1;
        configtext::read(CheckedJson::Member(table, "Address"), info.szAddress);
    }
    if (present(table, "TransferPolicy")) {
        info.bHasTransferPolicy = 1;
        char text[64] = {};
        GetJsonString(CheckedJson::Member(table, "TransferPolicy"), text, sizeof text, false);
        info.emTransferPolicy = _stricmp(text, kTransferPolicies[1]) == 0   ? EM_TRAFFIC_TRANSFER_REALTIME
                                : _stricmp(text, kTransferPolicies[2]) == 0 ? EM_TRAFFIC_TRANSFER_SEQUENCE
                                                                             : EM_TRAFFIC_TRANSFER_UNKNOWN;
    }
    if (present(table, "EnableBlackList")) {
        info.bHasEnableBlackList = 1;
        info.bEnableBlackList = jsonread::truthy(CheckedJson::Member(table, "EnableBlackList")) ? 1 : 0;
    }
    if (present(table, "MixModeConfig")) {
        info.bHasMixMode = 1;
        ParseMixModeConfig(CheckedJson::Member(table, "MixModeConfig"), &info.stMixMode);
    }
    if (present(table, "SupportModeMaskConfig")) {
        info.bHasSupportModeMask = 1;
        ParseCheckMask(CheckedJson::Member(table, "SupportModeMaskConfig"), &info.stSupportModeMask);
    }
    if (present(table, "ViolationTimeSchedule")) {
        info.bHasViolationTimeSchedule = 1;
        ParseViolationTimeSchedule(CheckedJson::Member(table, "ViolationTimeSchedule"), &info.stViolationTimeSchedule);
    }
    if (present(table, "IsEnableLightState")) {
        info.bHasLightState = 1;
        const Value& enable = CheckedJson::Member(CheckedJson::Member(table, "IsEnableLightState"), "Enable");
        if (!enable.isNull()) info.bEnableLightState = jsonread::truthy(enable) ? 1 : 0;
    }
}

void writeGlobalTable(const CFG_TRAFFICGLOBAL_INFO& info, Value& root)
{
    writeViolationCodes(info.stViolationCode, root["ViolationCode"]);
    root["EnableRedList"] = info.bEnableRedList == 1;
    if (info.bHasPriority == 1) {
        const unsigned int count = std::min(static_cast<unsigned int>(info.nPriorityNum), 256u);
        for (unsigned int i = 0; i < count; ++i) setText(root["Priority"][i], info.szPriority[i]);
    }
    if (info.bHasNamingFormat == 1) setText(root["NamingFormat"]["Format"], info.szNamingFormat);
    if (info.bHasVideoNamingFormat == 1) setText(root["VideoNamingFormat"]["Format"], info.szVideoNamingFormat);
    if (info.bHasCalibration == 1) {
        Value& calibration = root["Calibration"];
        setText(calibration["Unit"], info.szCalibrationUnit);
        setText(calibration["Certificate"], info.szCalibrationCertificate);
        for (unsigned int k = 0; k < 2; ++k) {
            Value& time = calibration["PeriodOfValidity"][k];
            if (info.stPeriodOfValidity[k].nStructSize == static_cast<int>(sizeof(tagCFG_NET_TIME)))
                JsonTime::pack(time, info.stPeriodOfValidity[k]);
        }
    }
    if (info.bHasAddress == 1) setText(root["Address"], info.szAddress);
    if (info.bHasTransferPolicy == 1 && (info.emTransferPolicy == 1 || info.emTransferPolicy == 2))
        root["TransferPolicy"] = kTransferPolicies[info.emTransferPolicy];
    if (info.bHasEnableBlackList == 1) root["EnableBlackList"] = info.bEnableBlackList == 1;
    if (info.bHasMixMode == 1) PacketMixModeConfig(root["MixModeConfig"], &info.stMixMode);
    if (info.bHasSupportModeMask == 1) PacketCheckMask(root["SupportModeMaskConfig"], &info.stSupportModeMask);
    if (info.bHasViolationTimeSchedule == 1)
        PacketViolationTimeSchedule(root["ViolationTimeSchedule"], &info.stViolationTimeSchedule);
    if (info.bHasLightState == 1) root["IsEnableLightState"]["Enable"] = info.bEnableLightState == 1;
}

} // namespace

int VideoAnalyze_IntellectiveTrafficGlobal_Parse(const char* json, void* out, unsigned int outSize, unsigned int*)
{
    return zeroedtable::parse<CFG_TRAFFICGLOBAL_INFO>(json, out, outSize, readGlobalTable);
}

int VideoAnalyze_IntellectiveTrafficGlobal_Packet(const void* in, unsigned int inSize, char* json,
                                                  unsigned int outSize)
{
    return zeroedtable::pack<CFG_TRAFFICGLOBAL_INFO>(in, inSize, json, outSize, writeGlobalTable);
}
