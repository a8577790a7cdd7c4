#include "storage/LogRequests.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "rpc/NameTable.h"
#include "rpc/ParamConvert.h"

namespace {

const char* const kLogTypes[] = {"All", "System", "Config", "Storage", "Event", "All", "Account", "Log.Clear", "Play"};

bool allZero(const NET_TIME& time)
{
    static const NET_TIME zero{};
    return memcmp(&time, &zero, sizeof time) == 0;
}

bool resultTrue(const DuzADE::Json::Value& root) { return jsonread::truthy(root["result"]); }

} // namespace

bool CReqLogResult::OnDeserialize(const DuzADE::Json::Value& root) { return resultTrue(root); }

const char* CReqQueryLogStart::ConvertLogTypeToString(int type) { return nametable::at(kLogTypes, type, "All"); }

void CReqQueryLogStart::SetRequestInfo(const tagReqPublicParam& param, const tagNET_QUERYLOG_CONDITION& condition)
{
    IREQ::SetRequestInfo(param);
    m_condition = condition;
    m_condition.szLogType[sizeof m_condition.szLogType - 1] = '\0';
}

bool CReqQueryLogStart::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& condition = root["params"]["condition"];
    if (!allZero(m_condition.stuStartTime) && !allZero(m_condition.stuEndTime)) {
        JsonTime::pack(condition["StartTime"], m_condition.stuStartTime);
        JsonTime::pack(condition["EndTime"], m_condition.stuEndTime);
    }
    condition["Translate"] = true;
    if (m_condition.nStartNum != 0) condition["StartNo"] = static_cast<unsigned int>(m_condition.nStartNum);
    if (strcasecmp(m_condition.szLogType, "All") != 0) {
        DuzADE::Json::Value type;
        SetJsonString(type, m_condition.szLogType, true);
        condition["Types"].append(type);
    }
    return true;
}

bool CReqQueryLogStart::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (resultTrue(root)) m_nToken = CheckedJson::UIntOr(root["params"]["token"]);
    return true;
}

void CReqQueryLog::SetRequestInfo(const tagReqPublicParam& param, unsigned int token, unsigned int count)
{
    IREQ::SetRequestInfo(param);
    m_nToken = token;
    m_nCount = count;
}

bool CReqQueryLog::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["token"] = m_nToken;
    root["params"]["count"] = m_nCount;
    return true;
}

bool CReqQueryLog::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& items = root["params"]["items"];
    if (!resultTrue(root) || !items.isArray()) return false;
    const int n = std::min(static_cast<int>(items.size()), m_out.nMaxCount);
    m_out.nRetCount = std::max(0, n);
    if (!m_out.pstuLogInfo) return n <= 0;
    for (int i = 0; i < n; ++i) {
        const DuzADE::Json::Value& item = items[i];
        tagNET_LOG_INFO record{};
        record.dwSize = sizeof record;
        record.stuLogMsg.dwSize = sizeof record.stuLogMsg;
        GetJsonString(item["User"], record.szUserName, sizeof record.szUserName, true);
        GetJsonString(item["Type"], record.szLogType, sizeof record.szLogType, true);
        JsonTime::parse(item["Time"], record.stuTime);
        const std::string detail = ConvertUtf8ToAnsi(item["Detail"].toStyledString());
        strncpy(record.stuLogMsg.szLogMessage, detail.c_str(), sizeof record.stuLogMsg.szLogMessage - 1);
        _ParamConvert(record, m_out.pstuLogInfo[i]);
    }
    return true;
}

bool CReqLogToken::OnSerialize(DuzADE::Json::Value& root)
{
    root["params"]["token"] = m_nToken;
    return true;
}

bool CReqQueryLogStop::OnDeserialize(const DuzADE::Json::Value& root) { return resultTrue(root); }

bool CReqLogGetCount::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (resultTrue(root)) m_nCount = CheckedJson::UIntOr(root["params"]["count"]);
    return true;
}
