#include "intelligent/ReqTrafficFluxStat.h"

#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "ReplyResult.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;


CReqTrafficFluxStat::~CReqTrafficFluxStat() { DelFlowStatInfo(); }

char* CReqTrafficFluxStat::Serialize(int& len)
{
    len = 0;
    return nullptr;
}

int CReqTrafficFluxStat::Deserialize(const char* text, int len)
{
    if (!text || len <= 0) return 0;
    Value root;
    if (!DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) || !root.isObject()) return 0;
    switch (m_nSubType) {
    case fluxstat::kSubscription:
        if (!TakeReplyResult(root, 0, m_nRespondType, m_nResult)) {
            m_nRespondType = 1;
            ParseFluxStatInfo(root);
        }
        return 1;
    case fluxstat::kStartFind:
        if (TakeReplyResult(root, 0, m_nRespondType, m_nResult) && root["params"]["token"].isUInt())
            m_nToken = CheckedJson::UIntOr(root["params"]["token"]);
        return 1;
    case fluxstat::kDoFind:
        if (TakeReplyResult(root, 1, m_nRespondType, m_nResult)) ParseOldFluxStatInfo(root);
        return 1;
    case fluxstat::kStopFind:
        TakeReplyResult(root, 0, m_nRespondType, m_nResult);
        return 1;
    default:
        return 0;
    }
}

int CReqTrafficFluxStat::ParseFluxStatInfo(const Value& root)
{
    auto* event = new (std::nothrow) __EVENT_DATA{};
    auto* info = new (std::nothrow) tagALARM_TRAFFIC_FLUX_STAT_INFO{};
    if (!event || !info) {
        delete event;
        delete info;
        return -1;
    }
    const Value& entries = root["params"]["info"];
    const unsigned int count = entries.isArray() ? entries.size() : 0;
    info->nStatisticsCount = static_cast<int>(count < fluxstat::kMaxEntries ? count : fluxstat::kMaxEntries);
    for (int i = 0; i < info->nStatisticsCount; ++i)
        ParseTrafficStatInfo(entries[static_cast<unsigned int>(i)], &info->stuStatistics[i]);
    event->pEventData = info;
    event->nDataLen = sizeof *info;
    AddEventData(event);
    return 0;
}

int CReqTrafficFluxStat::ParseOldFluxStatInfo(const Value& root)
{
    const Value& params = root["params"];
    m_nFoundCount = CheckedJson::IntOr(params["found"]);
    // Only the entries the reply carries are kept: a count beyond them would
    // make the device choose the size of an allocation.
    const Value& entries = params["info"];
    const int carried = entries.isArray() ? static_cast<int>(entries.size()) : 0;
    if (m_nFoundCount > carried) m_nFoundCount = carried;
    if (m_nFoundCount <= 0) return 0;
    DelFlowStatInfo();
    m_pRecords = new (std::nothrow) tagQX_TRAFFICFLOWSTAT[m_nFoundCount]();
    if (!m_pRecords) {
        m_nFoundCount = 0;
        return -1;
    }
    for (int i = 0; i < m_nFoundCount; ++i) ParseTrafficStatInfo(entries[static_cast<unsigned int>(i)], &m_pRecords[i]);
    return 1;
}

void CReqTrafficFluxStat::DelFlowStatInfo()
{
    delete[] m_pRecords;
    m_pRecords = nullptr;
}

void CReqTrafficFluxStat::DelEventData(__EVENT_DATA* data)
{
    if (!data) return;
    delete static_cast<tagALARM_TRAFFIC_FLUX_STAT_INFO*>(data->pEventData);
    data->pEventData = nullptr;
}
