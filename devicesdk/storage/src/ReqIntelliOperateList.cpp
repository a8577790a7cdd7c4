#include "storage/ReqIntelliOperateList.h"

#include <array>
#include <cstring>
#include <string>

#include "RecordJson.h"
#include "TrafficListTables.h"
#include "CheckedJson.h"

namespace {

using Value = DuzADE::Json::Value;
using recordjson::writeText;

template <size_t N>
using Table = std::array<std::string, N>;

template <size_t N>
Table<N> tableOf(const char* const (&rows)[N])
{
    Table<N> table;
    for (size_t i = 0; i < N; ++i) table[i] = rows[i];
    return table;
}

// The updater's plate types, with "OfficialCar" written without its blank.
Table<25> olderPlateTypes()
{
    Table<25> table = tableOf(trafficlist::kPlateTypes);
    table[15] = "OfficialCar";
    return table;
}

// The updater's vehicle types, with "Unknown" first and no trailing blanks.
Table<37> olderVehicleTypes()
{
    Table<37> table = tableOf(trafficlist::kVehicleTypes);
    table[0] = "Unknown";
    for (std::string& row : table)
        while (!row.empty() && row.back() == ' ') row.pop_back();
    return table;
}

const Table<25> kOlderPlateTypes = olderPlateTypes();
const Table<10> kOlderPlateColors = tableOf(trafficlist::kPlateColors);
const Table<37> kOlderVehicleTypes = olderVehicleTypes();
const Table<11> kOlderVehicleColors = tableOf(trafficlist::kVehicleColors);
const Table<5> kOlderControlTypes = tableOf(trafficlist::kControlTypes);
const Table<2> kOlderAuthorities{"Unknow", "OpenGate"};

// A value outside the table, negatives too, writes the first row.
template <size_t N>
const std::string& olderRow(const Table<N>& table, long long value)
{
    return value >= 0 && value < static_cast<long long>(N) ? table[static_cast<size_t>(value)] : table[0];
}

// The record of an insert or update block.
const tagNET_TRAFFIC_LIST_RECORD* recordOf(const void* block)
{
    return static_cast<const NET_INSERT_RECORD_INFO*>(block)->pRecordInfo;
}

} // namespace

CReqIntelliOperateList::CReqIntelliOperateList()
{
    m_nRespondType = -1;
    m_nResult = static_cast<uint32_t>(-1);
}

int CReqIntelliOperateList::OperationCodeOf(int operateType)
{
    switch (operateType) {
    case 0: return kInsert;
    case 1: return kUpdate;
    case 2: return kRemove;
    default: return 0;
    }
}

void CReqIntelliOperateList::SetOperateInfo(int operationCode, const tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD* in,
                                            tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* out)
{
    m_nRequestType = operationCode;
    m_pIn = in;
    m_pOut = out;
}

void CReqIntelliOperateList::PacketJsonStr(Value& v, const tagNET_TRAFFIC_LIST_RECORD* rec)
{
    if (!rec) return;
    writeText(v["PlateNumber"], rec->szPlateNumber);
    writeText(v["MasterOfCar"], rec->szMasterOfCar);
    v["PlateColor"] = olderRow(kOlderPlateColors, rec->emPlateColor);
    v["PlateType"] = olderRow(kOlderPlateTypes, rec->emPlateType);
    v["VehicleType"] = olderRow(kOlderVehicleTypes, rec->emVehicleType);
    v["VehicleColor"] = olderRow(kOlderVehicleColors, rec->emVehicleColor);
    JsonTime::pack<NET_TIME>(v["BeginTime"], rec->stuBeginTime);
    JsonTime::pack<NET_TIME>(v["CancelTime"], rec->stuCancelTime);
    const int list = m_pIn ? m_pIn->emRecordType : 0;
    if (list == EM_RECORD_TRAFFIC_BLACK_LIST) v["ControlledType"] = olderRow(kOlderControlTypes, rec->emControlType);
    if (list != EM_RECORD_TRAFFIC_RED_LIST) return;
    // The count is taken as unsigned; the record holds 16 entries.
    const unsigned int claimed = static_cast<unsigned int>(rec->nAuthorityNum);
    const unsigned int count = claimed < kMaxAuthorityTypes ? claimed : kMaxAuthorityTypes;
    for (unsigned int i = 0; i < count; ++i) {
        const tagNET_AUTHORITY_TYPE& authority = rec->stuAuthorityTypes[i];
        v["AuthorityList"][olderRow(kOlderAuthorities, authority.emAuthorityType)] = authority.bAuthorityEnable != 0;
    }
}

char* CReqIntelliOperateList::Serialize(int& len)
{
    len = 0;
    if (!m_pIn || !m_pIn->pstOperateInfo) return nullptr;
    Value root;
    Value& params = root["params"];
    switch (m_nRequestType) {
    case kRemove:
        root["method"] = "RecordUpdater.remove";
        params["recno"] = static_cast<const NET_REMOVE_RECORD_INFO*>(m_pIn->pstOperateInfo)->nRecordNo;
        break;
    case kUpdate: {
        root["method"] = "RecordUpdater.update";
        const tagNET_TRAFFIC_LIST_RECORD* rec = recordOf(m_pIn->pstOperateInfo);
        if (rec) params["recno"] = rec->nRecNo;
        PacketJsonStr(params["record"], rec);
        break;
    }
    case kInsert:
        root["method"] = "RecordUpdater.insert";
        PacketJsonStr(params["record"], recordOf(m_pIn->pstOperateInfo));
        break;
    default: root.removeMember("params");
    }
    root["object"] = m_nObject;
    root["id"] = static_cast<unsigned int>(m_nRequestId);
    root["session"] = m_nSession;
    m_strRequest = DuzADE::Json::WriteFastText(root);
    len = static_cast<int>(m_strRequest.size());
    return &m_strRequest[0];
}

int CReqIntelliOperateList::Deserialize(const char* text, int len)
{
    if (!text) return 0;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    Value parsed;
    if (!DuzADE::Json::ReadText(text, length, parsed) || !parsed.isObject()) return 0;
    const Value& root = parsed;
    if (m_nRequestType != kInsert && m_nRequestType != kUpdate && m_nRequestType != kRemove) return 1;
    if (!root.isMember("result")) return 1;
    m_nRespondType = 0;
    m_nResult = root["result"].isBool() && CheckedJson::BoolOr(root["result"]) ? 1 : 0;
    if (m_nRequestType != kInsert) return 1;
    if (!m_pOut) return 0;
    m_pOut->nRecordNo = CheckedJson::IntOr(root["params"]["recno"]);
    return 1;
}

bool CReqIntelliOperateList::InterfaceParamConvert(const tagNET_CTRL_RECORDSET_PARAM* source,
                                                   tagNET_CTRL_RECORDSET_PARAM* destination)
{
    return ::InterfaceParamConvert(source, destination);
}
