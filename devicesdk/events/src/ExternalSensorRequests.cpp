#include "events/ExternalSensorRequests.h"

#include <algorithm>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/ClearPointList.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"


namespace {

bool sensorResultTrue(const DuzADE::Json::Value& root)
{
    return CheckedJson::Has(root, "result") && jsonread::truthy(root["result"]);
}

} // namespace

void CReqStartFindExternalSensor::SetRequestInfo(const tagReqPublicParam& header,
                                                 const tagNET_IN_STARTFIND_EXTERNALSENSOR& in)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
}

bool CReqStartFindExternalSensor::OnSerialize(DuzADE::Json::Value& root)
{
    static const char* const kGranularity[] = {"", "Hour", "Day", "Month"};
    DuzADE::Json::Value& condition = root["params"]["condition"];
    JsonTime::pack(condition["StartTime"], m_stuIn.stuStartTime);
    JsonTime::pack(condition["EndTime"], m_stuIn.stuEndTime);
    const int g = m_stuIn.emGranularity;
    condition["Granularity"] = g >= 1 && g <= 3 ? kGranularity[g] : "";
    condition["VideoChannel"] = m_stuIn.nVideoChannel;
    condition["Index"] = m_stuIn.nIndex;
    condition["RecordHour"] = m_stuIn.nRecordHour;
    return true;
}

bool CReqStartFindExternalSensor::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!sensorResultTrue(root)) return false;
    const DuzADE::Json::Value& params = root["params"];
    if (CheckedJson::Has(params, "token")) m_stuOut.nToken = CheckedJson::UIntOr(params["token"]);
    if (CheckedJson::Has(params, "totalCount")) m_stuOut.nTotalCount = CheckedJson::IntOr(params["totalCount"]);
    return true;
}

CReqDoFindExternalSensor::~CReqDoFindExternalSensor()
{
    ClearPointList(m_lstInfo);
}

void CReqDoFindExternalSensor::SetRequestInfo(const tagReqPublicParam& header,
                                              const tagNET_IN_DOFIND_EXTERNALSENSOR& in)
{
    IREQ::SetRequestInfo(header);
    m_stuIn = in;
}

bool CReqDoFindExternalSensor::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["token"] = m_stuIn.nToken;
    root["params"]["begin"] = m_stuIn.nBeginNumber;
    root["params"]["count"] = m_stuIn.nCount;
    return true;
}

bool CReqDoFindExternalSensor::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!sensorResultTrue(root) || !CheckedJson::Has(root, "params")) return false;
    const DuzADE::Json::Value& params = root["params"];
    const int found = CheckedJson::IntOr(params["found"]);
    if (found == 0) return true;
    ClearPointList(m_lstInfo);
    const DuzADE::Json::Value& info = params["info"];
    if (!info.isArray()) return false;
    // A negative count reads as a huge unsigned one: the whole list.
    const unsigned n = std::min(static_cast<unsigned>(found), info.size());
    for (unsigned i = 0; i < n; ++i) {
        auto* record = new (std::nothrow) tagNET_EXTERNALSENSOR_INFO{};
        if (!record) continue;
        const DuzADE::Json::Value& v = info[i];
        record->nVideoChannel = CheckedJson::IntOr(v["VideoChannel"]);
        record->nIndex = CheckedJson::IntOr(v["Index"]);
        JsonTime::parse(v["RecordTime"], record->stuRecordTime);
        record->dbData = CheckedJson::DoubleOr(v["Data"]);
        m_lstInfo.push_back(record);
    }
    return true;
}

void CReqDoFindExternalSensor::GetRecordList(tagNET_OUT_DOFIND_EXTERNALSENSOR& out) const
{
    out.nFound = 0;
    if (!out.pstuInfo || out.nMaxNum <= 0) return;
    for (const tagNET_EXTERNALSENSOR_INFO* record : m_lstInfo) {
        if (out.nFound >= out.nMaxNum) break;
        out.pstuInfo[out.nFound++] = *record;
    }
}

void CReqStopFindExternalSensor::SetRequestInfo(const tagReqPublicParam& header, uint32_t token)
{
    IREQ::SetRequestInfo(header);
    m_nToken = token;
}

bool CReqStopFindExternalSensor::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["token"] = m_nToken;
    return true;
}

bool CReqStopFindExternalSensor::OnDeserialize(const DuzADE::Json::Value& root)
{
    return jsonread::truthy(root["result"]);
}
