#include "intelligent/ReqParkingControlFind.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

const char* const kCardTypes[] = {"", "All", "Temp", "Long", "Admin", "BlackList"};
const char* const kFlags[] = {"Normal", "Abnormal", "ALL"};

} // namespace

int CardTypeOf(const char* text)
{
    for (int type = 2; type <= 5; ++type)
        if (text && strcmp(text, kCardTypes[type]) == 0) return type;
    return 0;
}

void ParseCarPassItem(const Value& item, tagNET_CAR_PASS_ITEM& record)
{
    record = tagNET_CAR_PASS_ITEM();
    record.dwSize = sizeof record;
    if (!item.isObject()) return;
    if (item["Time"].isString()) JsonTime::parse(item["Time"], record.stuTime);
    if (item.isMember("CardNo")) record.dwCardNo = CheckedJson::UIntOr(item["CardNo"]);
    record.emCardType = CardTypeOf(CheckedJson::TextPtr(item["CardType"]));
    if (item["Flag"].isString()) record.emFlag = CheckedJson::TextOr(item["Flag"]) == "Normal" ? 0 : 1;
}

bool CReqParkingControlStartFind::OnSerialize(Value& root)
{
    if (m_in.nSearchCount < 1 || m_in.nSearchCount > 100) return false;
    Value& condition = root["params"]["condition"];
    condition["SearchCount"] = m_in.bSearchCount ? Value(m_in.nSearchCount) : Value();
    condition["StartTime"] = Value();
    condition["EndTime"] = Value();
    if (m_in.bBeginTime) JsonTime::pack(condition["StartTime"], m_in.stuBegin);
    if (m_in.bEndTime) JsonTime::pack(condition["EndTime"], m_in.stuEnd);
    const bool knownType = m_in.emCardType >= 1 && m_in.emCardType <= 5;
    condition["CardType"] = m_in.bCardType && knownType ? Value(kCardTypes[m_in.emCardType]) : Value();
    const bool knownFlag = m_in.emFlag >= 0 && m_in.emFlag <= 2;
    condition["Flag"] = m_in.bFlag && knownFlag ? Value(kFlags[m_in.emFlag]) : Value();
    return true;
}

bool CReqParkingControlStartFind::OnDeserialize(const Value& root)
{
    const Value& params = root["params"];
    if (CheckedJson::Has(params, "token")) m_nToken = CheckedJson::IntOr(params["token"]);
    if (CheckedJson::Has(params, "totalCount")) m_nTotalCount = CheckedJson::IntOr(params["totalCount"]);
    return jsonread::truthy(root["result"]);
}

void CReqParkingControlStartFind::InterfaceParamConvert(const tagNET_IN_PARKING_CONTROL_START_FIND_PARAM* from,
                                                        tagNET_IN_PARKING_CONTROL_START_FIND_PARAM* to)
{
    using S = tagNET_IN_PARKING_CONTROL_START_FIND_PARAM;
    PackedCopy(from, to, &S::bSearchCount, &S::nSearchCount, &S::bBeginTime, &S::stuBegin, &S::bEndTime, &S::stuEnd,
               &S::bCardType, &S::emCardType, &S::bFlag, &S::emFlag);
}

void CReqParkingControlStartFind::InterfaceParamConvert(const tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM* from,
                                                        tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM* to)
{
    PackedCopy(from, to, &tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM::nTotalCount);
}

CReqParkingControlDoFind::~CReqParkingControlDoFind()
{
    dropRecords();
}

void CReqParkingControlDoFind::dropRecords()
{
    for (tagNET_CAR_PASS_ITEM* record : m_records) delete record;
    m_records.clear();
}

bool CReqParkingControlDoFind::OnSerialize(Value& root)
{
    root["params"]["count"] = m_nCount;
    root["params"]["token"] = m_nToken;
    return true;
}

bool CReqParkingControlDoFind::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(root["result"])) return false;
    const Value& params = root["params"];
    const unsigned int found = params.isObject() ? CheckedJson::UIntOr(params["found"]) : 0;
    if (found == 0) return true;
    if (!CheckedJson::Has(params, "items")) return false;
    dropRecords();
    const Value& items = params["items"];
    const unsigned int count = items.isArray() ? std::min(found, items.size()) : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* record = new (std::nothrow) tagNET_CAR_PASS_ITEM;
        if (!record) continue;
        ParseCarPassItem(items[i], *record);
        m_records.push_back(record);
    }
    return true;
}

void CReqParkingControlDoFind::GetRecordList(tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM& out)
{
    out.nRetCount = 0;
    if (!out.pstuResult || out.nMaxCount <= 0) return;
    // The caller's array lies at the SDK's element size; each element's own
    // size decides which fields it receives.
    int handed = 0;
    for (tagNET_CAR_PASS_ITEM* record : m_records) {
        if (handed == out.nMaxCount) break;
        InterfaceParamConvert(record, &out.pstuResult[handed++]);
    }
    out.nRetCount = handed;
    dropRecords();
}

void CReqParkingControlDoFind::InterfaceParamConvert(const tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* from,
                                                     tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* to)
{
    PackedCopy(from, to, &tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM::nCount);
}

void CReqParkingControlDoFind::InterfaceParamConvert(const tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* from,
                                                     tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* to)
{
    using O = tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM;
    PackedCopy(from, to, &O::pstuResult, &O::nMaxCount, &O::nRetCount);
}

void CReqParkingControlDoFind::InterfaceParamConvert(const tagNET_CAR_PASS_ITEM* from, tagNET_CAR_PASS_ITEM* to)
{
    using I = tagNET_CAR_PASS_ITEM;
    PackedCopy(from, to, &I::stuTime, &I::dwCardNo, &I::emCardType, &I::emFlag);
}

bool CReqParkingControlStopFind::OnSerialize(Value& root)
{
    root["params"]["token"] = m_nToken;
    return true;
}

bool CReqParkingControlStopFind::OnDeserialize(const Value& root)
{
    return jsonread::truthy(root["result"]);
}
