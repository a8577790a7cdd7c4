#include "peripheral/ScadaFindRequests.h"

#include "FieldCopy.h"
#include "PeripheralJson.h"
#include "rpc/JsonTime.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

const char* const kFindPointTypes[] = {"", "ALL", "YC", "YX", "YT", "YK"};

} // namespace

void CReqStartFindSCADA::SetRequestInfo(const tagReqPublicParam& stuPublic, const tagNET_IN_SCADA_START_FIND& stuIn)
{
    IREQ::SetRequestInfo(stuPublic);
    m_stuIn = stuIn;
}

bool CReqStartFindSCADA::OnSerialize(Value& root)
{
    Value& condition = root["params"]["condition"];
    JsonTime::pack(condition["StartTime"], m_stuIn.stuStartTime);
    condition["EndTime"] = Value();
    if (m_stuIn.bEndTimeValid) JsonTime::pack(condition["EndTime"], m_stuIn.stuEndTime);
    pjson::putText(condition["DeviceId"], m_stuIn.szDeviceID);
    pjson::putText(condition["ID"], m_stuIn.szID);
    return true;
}

bool CReqStartFindSCADA::OnDeserialize(const Value& root)
{
    const Value& params = CheckedJson::Member(root, "params");
    if (CheckedJson::Has(params, "token")) m_nToken = CheckedJson::IntOr(params["token"]);
    if (CheckedJson::Has(params, "totalCount")) m_nTotalCount = CheckedJson::IntOr(params["totalCount"]);
    return jsonread::truthy(CheckedJson::Member(root, "result"));
}

void CReqDoFindSCADA::SetRequestInfo(const tagReqPublicParam& stuPublic, int nCount, unsigned int nToken,
                                     unsigned int nBeginNumber)
{
    IREQ::SetRequestInfo(stuPublic);
    m_nCount = nCount;
    m_nToken = nToken;
    m_nBeginNumber = nBeginNumber;
}

int CReqDoFindSCADA::TransStr2EmType(const char* szType)
{
    const int row = szType ? nametable::find(kFindPointTypes, szType) : -1;
    return row > 0 ? row : 0;
}

bool CReqDoFindSCADA::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["count"] = m_nCount;
    params["token"] = static_cast<int>(m_nToken);
    params["beginNumber"] = static_cast<int>(m_nBeginNumber);
    return true;
}

bool CReqDoFindSCADA::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result"))) return false;
    const Value& params = CheckedJson::Member(root, "params");
    const unsigned int found = CheckedJson::UIntOr(CheckedJson::Member(params, "found"));
    if (found == 0) return true;
    if (!CheckedJson::Has(params, "info")) return false;
    const Value& info = params["info"];
    const unsigned int available = info.isArray() ? info.size() : 0;
    const unsigned int count = found < available ? found : available;
    for (unsigned int i = 0; i < count; ++i) {
        const Value& entry = info[i];
        tagNET_SCADA_POINT_BY_ID_INFO record{};
        record.dwSize = sizeof record;
        const Value& type = CheckedJson::Member(entry, "Type");
        if (type.isString()) record.emPointType = TransStr2EmType(CheckedJson::TextPtr(type));
        if (CheckedJson::Has(entry, "ID")) pjson::getText(entry["ID"], record.szID);
        switch (record.emPointType) {
        case EM_NET_SCADA_POINT_TYPE_YC:
            if (CheckedJson::Has(entry, "MeasuredVal")) record.fMeasuredVal = CheckedJson::FloatOr(entry["MeasuredVal"]);
            break;
        case EM_NET_SCADA_POINT_TYPE_YX:
            if (CheckedJson::Has(entry, "MeasuredVal")) record.nMeasuredVal = CheckedJson::IntOr(entry["MeasuredVal"]);
            break;
        case EM_NET_SCADA_POINT_TYPE_YT:
            if (CheckedJson::Has(entry, "SetupVal")) record.fSetupVal = CheckedJson::FloatOr(entry["SetupVal"]);
            break;
        case EM_NET_SCADA_POINT_TYPE_YK:
            if (CheckedJson::Has(entry, "SetupVal")) record.nSetupVal = CheckedJson::IntOr(entry["SetupVal"]);
            break;
        default: break;
        }
        if (CheckedJson::Has(entry, "Status")) record.emStatus = CheckedJson::IntOr(entry["Status"]);
        const Value& time = CheckedJson::Member(entry, "RecordTime");
        if (time.isString()) JsonTime::parse(time, record.stuRecordTime);
        m_lstRecords.push_back(record);
    }
    return true;
}

void CReqStopFindSCADA::SetRequestInfo(const tagReqPublicParam& stuPublic, unsigned int nToken)
{
    IREQ::SetRequestInfo(stuPublic);
    m_nToken = static_cast<int>(nToken);
}

bool CReqStopFindSCADA::OnSerialize(Value& root)
{
    root["params"]["token"] = m_nToken;
    return true;
}

bool CReqStopFindSCADA::OnDeserialize(const Value& root)
{
    return jsonread::truthy(CheckedJson::Member(root, "result"));
}

bool InterfaceParamConvert(const tagNET_IN_SCADA_START_FIND* s, tagNET_IN_SCADA_START_FIND* d)
{
    using T = tagNET_IN_SCADA_START_FIND;
    return CopyFields(s, d, &T::stuStartTime, &T::bEndTimeValid, &T::stuEndTime, &T::szDeviceID, &T::szID);
}
bool InterfaceParamConvert(const tagNET_OUT_SCADA_START_FIND* s, tagNET_OUT_SCADA_START_FIND* d)
{
    return CopyFields(s, d, &tagNET_OUT_SCADA_START_FIND::nTotalCount);
}
bool InterfaceParamConvert(const tagNET_IN_SCADA_DO_FIND* s, tagNET_IN_SCADA_DO_FIND* d)
{
    using T = tagNET_IN_SCADA_DO_FIND;
    return CopyFields(s, d, &T::nStartNo, &T::nCount);
}
bool InterfaceParamConvert(const tagNET_OUT_SCADA_DO_FIND* s, tagNET_OUT_SCADA_DO_FIND* d)
{
    using T = tagNET_OUT_SCADA_DO_FIND;
    return CopyFields(s, d, &T::nRetNum, &T::pstuInfo, &T::nMaxNum);
}
