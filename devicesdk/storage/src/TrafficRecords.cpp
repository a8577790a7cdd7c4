// The traffic record sets' readers, writers and size-versioned copies.
#include <cstddef>
#include <cstring>

#include "RecordJson.h"
#include "TrafficListTables.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using JValue = DuzADE::Json::Value;
using namespace recordjson;
using namespace trafficlist;

// The writer's authority texts (the reader uses the JSON helpers' own tables).
const char* const kWriterAuthorities[] = {"Unknown", "OpenGate"};

// A helper's row, or 0 when no row matches.
void readRow(const JValue& value, int& member, void (*lookUp)(const JValue&, int&))
{
    member = 0;
    lookUp(value, member);
}

void readAuthorities(const JValue& list, tagNET_TRAFFIC_LIST_RECORD& rec)
{
    const unsigned int n = list.isArray() || list.isObject() ? list.size() : 0;
    // A lone entry travels as the list itself (the writer sends one object).
    // The record holds 16: further entries are dropped.
    const unsigned int count = n < kMaxAuthorityTypes ? n : kMaxAuthorityTypes;
    for (unsigned int j = 0; j < count; ++j) {
        const JValue& entry = n == 1 ? list : list[j];
        tagNET_AUTHORITY_TYPE& authority = rec.stuAuthorityTypes[j];
        authority.dwSize = sizeof authority;
        if (!CheckedJson::Has(entry, "OpenGate")) continue;
        authority.bAuthorityEnable = jsonread::truthy(entry["OpenGate"]) ? 1 : 0;
        authority.emAuthorityType = 1;
        ++rec.nAuthorityNum;
    }
}

} // namespace

bool CReqFindNextDBRecord::ParseTrafficListRecord(const DuzADE::Json::Value& v, tagNET_TRAFFIC_LIST_RECORD& rec,
                                                  _EM_NET_RECORD_TYPE kind)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (Present(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (Present(v, "MasterOfCar")) readText(v["MasterOfCar"], rec.szMasterOfCar);
    if (Present(v, "PlateNumber")) readText(v["PlateNumber"], rec.szPlateNumber, 16);
    if (Present(v, "BeginTime")) JsonTime::parse<NET_TIME>(v["BeginTime"], rec.stuBeginTime);
    if (Present(v, "CancelTime")) JsonTime::parse<NET_TIME>(v["CancelTime"], rec.stuCancelTime);
    if (kind == EM_RECORD_TRAFFIC_BLACK_LIST && CheckedJson::Has(v, "ControlledType")) {
        const JValue& control = v["ControlledType"];
        for (size_t row = 0; row < sizeof kControlTypes / sizeof *kControlTypes; ++row)
            if (control == JValue(kControlTypes[row])) {
                rec.emControlType = static_cast<int>(row);
                break;
            }
    }
    if (kind == EM_RECORD_TRAFFIC_RED_LIST && CheckedJson::Has(v, "AuthorityList")) readAuthorities(v["AuthorityList"], rec);
    if (v["PlateColor"].isString()) readRow(v["PlateColor"], rec.emPlateColor, GetJsonPlateColorType);
    if (Present(v, "PlateType")) readRow(v["PlateType"], rec.emPlateType, GetJsonPlateType);
    if (Present(v, "VehicleType")) readRow(v["VehicleType"], rec.emVehicleType, GetJsonVehicleType);
    if (Present(v, "VehicleColor")) readRow(v["VehicleColor"], rec.emVehicleColor, GetJsonVehicleColorType);
    return true;
}

bool CReqFindNextDBRecord::ParseTrafficFlowInfo(DuzADE::Json::Value v, tagNET_RECORD_TRAFFIC_FLOW_STATE* rec)
{
    if (!rec || v.isNull()) return false;
    const struct {
        const char* key;
        int tagNET_RECORD_TRAFFIC_FLOW_STATE::*member;
    } integers[] = {
        {"RecNo", &tagNET_RECORD_TRAFFIC_FLOW_STATE::nRecNo},
        {"Channel", &tagNET_RECORD_TRAFFIC_FLOW_STATE::nChannel},
        {"Lane", &tagNET_RECORD_TRAFFIC_FLOW_STATE::nLane},
        {"Vehicles", &tagNET_RECORD_TRAFFIC_FLOW_STATE::nVehicles},
        {"LargeVehicles", &tagNET_RECORD_TRAFFIC_FLOW_STATE::nLargeVehicles},
        {"MediumVehicles", &tagNET_RECORD_TRAFFIC_FLOW_STATE::nMediumVehicles},
        {"SmallVehicles", &tagNET_RECORD_TRAFFIC_FLOW_STATE::nSmallVehicles},
    };
    const struct {
        const char* key;
        float tagNET_RECORD_TRAFFIC_FLOW_STATE::*member;
    } reals[] = {
        {"AverageSpeed", &tagNET_RECORD_TRAFFIC_FLOW_STATE::fAverageSpeed},
        {"TimeOccupyRatio", &tagNET_RECORD_TRAFFIC_FLOW_STATE::fTimeOccupyRatio},
        {"SpaceOccupyRatio", &tagNET_RECORD_TRAFFIC_FLOW_STATE::fSpaceOccupyRatio},
        {"SpaceHeadway", &tagNET_RECORD_TRAFFIC_FLOW_STATE::fSpaceHeadway},
        {"TimeHeadway", &tagNET_RECORD_TRAFFIC_FLOW_STATE::fTimeHeadway},
        {"BackOfQueue", &tagNET_RECORD_TRAFFIC_FLOW_STATE::fBackOfQueue},
    };
    for (const auto& field : integers)
        if (CheckedJson::Has(v, field.key)) rec->*field.member = CheckedJson::IntOr(v[field.key]);
    for (const auto& field : reals)
        if (CheckedJson::Has(v, field.key)) rec->*field.member = CheckedJson::FloatOr(v[field.key]);
    return true;
}

namespace {

using Tag = tagNET_RECORD_ELECTRONICSTAG_INFO;
const struct {
    const char* key;
    int Tag::*member;
} kTagIntegers[] = {
    {"CardType", &Tag::emCardType},
    {"CardProvince", &Tag::emCardProvince},
    {"CarType", &Tag::emCarType},
    {"Power", &Tag::nPower},
    {"Displacement", &Tag::nDisplacement},
    {"AntennaID", &Tag::nAntennaID},
    {"PlateType", &Tag::emPlateType},
    {"InspectionFlag", &Tag::nInspectionFlag},
    {"MandatoryRetirement", &Tag::nMandatoryRetirement},
    {"CarColor", &Tag::emCarColor},
    {"ApprovedCapacity", &Tag::nApprovedCapacity},
    {"ApprovedTotalQuality", &Tag::nApprovedTotalQuality},
    {"UseProperty", &Tag::nUseProperty},
};

} // namespace

bool CReqFindNextDBRecord::ParseEleTagInfo(const DuzADE::Json::Value& v, tagNET_RECORD_ELECTRONICSTAG_INFO& rec)
{
    if (v.isNull()) return false;
    if (Present(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (Present(v, "Match")) rec.bMatch = CheckedJson::IntOr(v["Match"]) == 1 ? 1 : 0;
    if (Present(v, "DevID")) rec.nDevID = CheckedJson::UIntOr(v["DevID"]);
    if (Present(v, "CardID")) readText(v["CardID"], rec.szCardID, 15);
    if (Present(v, "PlateNumber")) readText(v["PlateNumber"], rec.szPlateNumber, 31);
    if (Present(v, "ProductionDate")) readText(v["ProductionDate"], rec.szProductionDate, 15);
    if (Present(v, "InspectionValidity")) readText(v["InspectionValidity"], rec.szInspectionValidity, 15);
    for (const auto& field : kTagIntegers)
        if (Present(v, field.key)) rec.*field.member = CheckedJson::IntOr(v[field.key]);
    if (Present(v, "ThroughTime"))
        rec.stuThroughTime = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::WholeOr<int64_t>(v["ThroughTime"], 0)));
    return true;
}

void CReqRecordUpdaterPacket::PacketNetTrafficListRecord(DuzADE::Json::Value& v, const tagNET_TRAFFIC_LIST_RECORD& rec,
                                                         _EM_NET_RECORD_TYPE kind)
{
    writeText(v["MasterOfCar"], rec.szMasterOfCar);
    writeText(v["PlateNumber"], rec.szPlateNumber);
    v["PlateType"] = rowText(kPlateTypes, rec.emPlateType);
    v["PlateColor"] = rowText(kPlateColors, rec.emPlateColor);
    v["VehicleType"] = rowText(kVehicleTypes, rec.emVehicleType);
    v["VehicleColor"] = rowText(kVehicleColors, rec.emVehicleColor);
    JsonTime::pack<NET_TIME>(v["BeginTime"], rec.stuBeginTime);
    JsonTime::pack<NET_TIME>(v["CancelTime"], rec.stuCancelTime);
    if (kind == EM_RECORD_TRAFFIC_BLACK_LIST) v["ControlledType"] = rowText(kControlTypes, rec.emControlType);
    if (kind != EM_RECORD_TRAFFIC_RED_LIST) return;
    // The record holds 16 entries, whatever the count claims.
    const int count = rec.nAuthorityNum < kMaxAuthorityTypes ? rec.nAuthorityNum : kMaxAuthorityTypes;
    for (int i = 0; i < count; ++i) {
        const tagNET_AUTHORITY_TYPE& authority = rec.stuAuthorityTypes[i];
        v["AuthorityList"][rowText(kWriterAuthorities, authority.emAuthorityType)] = authority.bAuthorityEnable != 0;
    }
}

void CReqRecordUpdaterPacket::PacketNetRecordTrafficFlowState(DuzADE::Json::Value& v,
                                                              const tagNET_RECORD_TRAFFIC_FLOW_STATE& rec)
{
    v["Channel"] = rec.nChannel;
    v["Lane"] = rec.nLane;
    v["Vehicles"] = rec.nVehicles;
    v["AverageSpeed"] = static_cast<double>(rec.fAverageSpeed);
    v["TimeOccupyRatio"] = static_cast<double>(rec.fTimeOccupyRatio);
    v["SpaceOccupyRatio"] = static_cast<double>(rec.fSpaceOccupyRatio);
    v["SpaceHeadway"] = static_cast<double>(rec.fSpaceHeadway);
    v["TimeHeadway"] = static_cast<double>(rec.fTimeHeadway);
    v["LargeVehicles"] = rec.nLargeVehicles;
    v["MediumVehicles"] = rec.nMediumVehicles;
    v["SmallVehicles"] = rec.nSmallVehicles;
    v["BackOfQueue"] = static_cast<double>(rec.fBackOfQueue);
}

void CReqRecordUpdaterPacket::PacketEleTagInfo(DuzADE::Json::Value& v, const tagNET_RECORD_ELECTRONICSTAG_INFO& rec)
{
    v["Match"] = rec.bMatch == 1 ? 1 : 0;
    v["DevID"] = rec.nDevID;
    writeText(v["CardID"], rec.szCardID);
    writeText(v["PlateNumber"], rec.szPlateNumber);
    writeText(v["ProductionDate"], rec.szProductionDate);
    writeText(v["InspectionValidity"], rec.szInspectionValidity);
    for (const auto& field : kTagIntegers) v[field.key] = rec.*field.member;
    v["ThroughTime"] = static_cast<::Json::Int64>(GetUTCTimebyNetTime(rec.stuThroughTime));
}

bool InterfaceParamConvert(const tagNET_AUTHORITY_TYPE* source, tagNET_AUTHORITY_TYPE* destination)
{
    return PackedCopy(source, destination, &tagNET_AUTHORITY_TYPE::emAuthorityType,
                      &tagNET_AUTHORITY_TYPE::bAuthorityEnable);
}

bool InterfaceParamConvert(const tagNET_TRAFFIC_LIST_RECORD* source, tagNET_TRAFFIC_LIST_RECORD* destination)
{
    using R = tagNET_TRAFFIC_LIST_RECORD;
    if (!PackedCopy(source, destination, &R::nRecNo, &R::szMasterOfCar, &R::szPlateNumber, &R::emPlateType,
                    &R::emPlateColor, &R::emVehicleType, &R::emVehicleColor, &R::stuBeginTime, &R::stuCancelTime,
                    &R::nAuthorityNum))
        return false;
    const size_t head = offsetof(R, stuAuthorityTypes);
    if (source->dwSize < head + 4 || destination->dwSize < head + 4) return true;
    const uint32_t fromStep = source->stuAuthorityTypes[0].dwSize, toStep = destination->stuAuthorityTypes[0].dwSize;
    const size_t fromEnd = head + kMaxAuthorityTypes * size_t(fromStep), toEnd = head + kMaxAuthorityTypes * size_t(toStep);
    if (fromStep == 0 || toStep == 0 || source->dwSize < fromEnd || destination->dwSize < toEnd) return true;
    // Each side steps by its own entry size, so entries are reached byte-wise.
    const char* from = reinterpret_cast<const char*>(source) + head;
    char* to = reinterpret_cast<char*>(destination) + head;
    for (int i = 0; i < kMaxAuthorityTypes; ++i) {
        tagNET_AUTHORITY_TYPE a{}, b{};
        memcpy(&a, from + i * size_t(fromStep), fromStep < sizeof a ? fromStep : sizeof a);
        memcpy(&b, to + i * size_t(toStep), toStep < sizeof b ? toStep : sizeof b);
        a.dwSize = fromStep < sizeof a ? fromStep : sizeof a;
        const uint32_t toSize = b.dwSize;
        b.dwSize = toStep < sizeof b ? toStep : sizeof b;
        InterfaceParamConvert(&a, &b);
        b.dwSize = toSize;
        memcpy(to + i * size_t(toStep), &b, toStep < sizeof b ? toStep : sizeof b);
    }
    if (source->dwSize >= fromEnd + sizeof(int) && destination->dwSize >= toEnd + sizeof(int))
        memcpy(reinterpret_cast<char*>(destination) + toEnd, reinterpret_cast<const char*>(source) + fromEnd,
               sizeof(int));
    return true;
}

bool InterfaceParamConvert(const tagNET_RECORD_TRAFFIC_FLOW_STATE* source,
                           tagNET_RECORD_TRAFFIC_FLOW_STATE* destination)
{
    using F = tagNET_RECORD_TRAFFIC_FLOW_STATE;
    return PackedCopy(source, destination, &F::nRecNo, &F::nChannel, &F::nLane, &F::nVehicles, &F::fAverageSpeed,
                      &F::fTimeOccupyRatio, &F::fSpaceOccupyRatio, &F::fSpaceHeadway, &F::fTimeHeadway,
                      &F::nLargeVehicles, &F::nMediumVehicles, &F::nSmallVehicles, &F::fBackOfQueue);
}

bool InterfaceParamConvert(const tagNET_RECORD_ELECTRONICSTAG_INFO* source,
                           tagNET_RECORD_ELECTRONICSTAG_INFO* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}
