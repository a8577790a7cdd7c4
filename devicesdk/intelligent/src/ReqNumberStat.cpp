#include "intelligent/ReqNumberStat.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "ReplyResult.h"
#include "Platform/SdkLog.h"
#include "rpc/PackedCopy.h"
#include "CheckedJson.h"
#include "CheckedText.h"

using DuzADE::Json::Value;

namespace {

const int kRecordSize = sizeof(NUMBERSTAT_RECORD);

void readTime(const Value& value, NET_TIME& time)
{
    if (!value.isString()) return;
    const std::string text = CheckedJson::TextOr(value);
    CReqNumberStat::ConvertString2Time(text.c_str(), static_cast<int>(text.size()), &time);
}

} // namespace

CReqNumberStat::CReqNumberStat() : m_stuOutput{sizeof(__NET_OUT_DOFINDNUMBERSTAT), 0, nullptr, 0}
{
    m_nRespondType = -1;
}

CReqNumberStat::~CReqNumberStat() { delete[] m_stuOutput.pstuNumberStat; }

char* CReqNumberStat::Serialize(int& len)
{
    len = 0;
    return nullptr;
}

int CReqNumberStat::Deserialize(const char* text, int len)
{
    if (!text || len <= 0) return 0;
    Value root;
    if (!DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root) || !root.isObject()) return 0;
    switch (m_nSubType) {
    case numberstat::kStartFind:
        if (TakeReplyResult(root, 0, m_nRespondType, m_nResult) && root["params"]["token"].isUInt()) {
            m_nToken = CheckedJson::UIntOr(root["params"]["token"]);
            m_nTotalCount = CheckedJson::IntOr(root["params"]["totalCount"]);
        }
        return 1;
    case numberstat::kDoFind:
        if (TakeReplyResult(root, 1, m_nRespondType, m_nResult)) ParseFindNumberStatInfo(root);
        return 1;
    case numberstat::kStopFind:
        TakeReplyResult(root, 0, m_nRespondType, m_nResult);
        return 1;
    default:
        return 0;
    }
}

int CReqNumberStat::ParseFindNumberStatInfo(const Value& root)
{
    const Value& params = root["params"];
    int found = CheckedJson::IntOr(params["found"]);
    // Only the records the reply carries are kept: a count beyond them would
    // make the device choose the size of an allocation.
    const Value& info = params["info"];
    const int carried = info.isArray() ? static_cast<int>(info.size()) : 0;
    if (found > carried) found = carried;
    if (found <= 0) return 0;
    delete[] m_stuOutput.pstuNumberStat;
    m_stuOutput.pstuNumberStat = new (std::nothrow) NUMBERSTAT_RECORD[found]();
    if (!m_stuOutput.pstuNumberStat) {
        m_stuOutput.nCount = 0;
        m_stuOutput.nBufferLen = 0;
        return -1;
    }
    m_stuOutput.nCount = found;
    m_stuOutput.nBufferLen = static_cast<uint32_t>(found) * kRecordSize;
    for (int i = 0; i < found; ++i) {
        const Value& element = info[static_cast<unsigned int>(i)];
        NUMBERSTAT_RECORD& record = m_stuOutput.pstuNumberStat[i];
        record.dwSize = kRecordSize;
        CheckedJson::ToWhole(element["Channel"], record.nChannelID);
        if (element["RuleName"].isString()) {
            std::string name = CheckedJson::TextOr(element["RuleName"]);
            // The field holds the name's first 32 bytes, without room for a
            // terminator when the name is that long.
            if (name.size() > 127) name.resize(127);
            memcpy(record.szRuleName, name.data(), std::min(name.size(), sizeof record.szRuleName));
        }
        readTime(element["StartTime"], record.stuStartTime);
        readTime(element["EndTime"], record.stuEndTime);
        const std::pair<const char*, int*> counters[] = {
            {"EnteredSubtotal", &record.nEnteredSubTotal},
            {"ExitedSubtotal", &record.nExitedSubtotal},
            {"AvgInside", &record.nAvgInside},
            {"MaxInside", &record.nMaxInside},
            {"EnteredWithHelmet", &record.nEnteredWithHelmet},
            {"EnteredWithoutHelmet", &record.nEnteredWithoutHelmet},
            {"ExitedWithHelmet", &record.nExitedWithHelmet},
            {"ExitedWithoutHelmet", &record.nExitedWithoutHelmet},
        };
        for (const auto& counter : counters)
            CheckedJson::ToWhole(element[counter.first], *counter.second);
    }
    return 1;
}

int CReqNumberStat::ConvertString2Time(const char* text, int len, NET_TIME* time)
{
    if (!text || len <= 0 || !time) return -1;
    const std::string whole(text, strnlen(text, static_cast<size_t>(len)));
    const size_t blank = whole.rfind(' ');
    const std::string date = blank == std::string::npos ? whole : whole.substr(0, blank);
    const std::string clock = blank == std::string::npos ? std::string() : whole.substr(blank + 1);
    // Each part is read from the right, one number per separator.
    auto fromRight = [](const std::string& part, char separator, unsigned int* fields[3]) {
        std::string rest = part;
        for (int i = 0; i < 3; ++i) {
            const size_t at = rest.rfind(separator);
            *fields[i] = CheckedText::CastWhole<unsigned int>(rest.c_str() + (at == std::string::npos ? 0 : at + 1));
            if (at == std::string::npos) break;
            rest.resize(at);
        }
    };
    unsigned int* dateFields[3] = {&time->dwDay, &time->dwMonth, &time->dwYear};
    unsigned int* clockFields[3] = {&time->dwSecond, &time->dwMinute, &time->dwHour};
    fromRight(date, '-', dateFields);
    if (!clock.empty()) fromRight(clock, ':', clockFields);
    return 0;
}

int CReqNumberStat::ConvertFindInParam(const __NET_IN_FINDNUMBERSTAT* from, __NET_IN_FINDNUMBERSTAT* to)
{
    using S = __NET_IN_FINDNUMBERSTAT;
    PackedCopy(from, to, &S::nChannelID, &S::stStartTime, &S::stEndTime, &S::nGranularityType, &S::nWaitTime);
    return 1;
}

int CReqNumberStat::ConvertFindOutParam(const __NET_OUT_FINDNUMBERSTAT* from, __NET_OUT_FINDNUMBERSTAT* to)
{
    PackedCopy(from, to, &__NET_OUT_FINDNUMBERSTAT::dwTotalCount);
    return 1;
}

int CReqNumberStat::ConvertDoFindInParam(const __NET_IN_DOFINDNUMBERSTAT* from, __NET_IN_DOFINDNUMBERSTAT* to)
{
    using S = __NET_IN_DOFINDNUMBERSTAT;
    PackedCopy(from, to, &S::nBeginNumber, &S::nCount, &S::nWaitTime);
    return 1;
}

int CReqNumberStat::ConvertDoFindOutParam(const __NET_OUT_DOFINDNUMBERSTAT* parsed, __NET_OUT_DOFINDNUMBERSTAT* out)
{
    if (!parsed || !out) return 0;
    if (out->nBufferLen == 0) {
        SDK_LOG(0, static_cast<int>(0x90000001), " pOutput->nBufferLen == 0");
        return 0;
    }
    if (!out->pstuNumberStat) return 1;
    const uint32_t recordSize = out->pstuNumberStat[0].dwSize;
    if (recordSize == 0) {
        SDK_LOG(0, static_cast<int>(0x90000001), "pOutput->pstuNumberStat[0].dwSize == 0");
        return 0;
    }
    const uint32_t room = out->nBufferLen / (recordSize > kRecordSize ? recordSize : kRecordSize);
    const int count = parsed->pstuNumberStat ? parsed->nCount : 0;
    out->nCount = static_cast<int>(static_cast<uint32_t>(count) < room ? static_cast<uint32_t>(count) : room);
    for (int i = 0; i < out->nCount; ++i) {
        // The SDK's own stride: a caller whose records are larger sees them
        // packed at the start of its buffer, all inside its length.
        auto* target = reinterpret_cast<NUMBERSTAT_RECORD*>(reinterpret_cast<char*>(out->pstuNumberStat) +
                                                            static_cast<size_t>(i) * kRecordSize);
        const uint32_t keep = target->dwSize;
        *target = parsed->pstuNumberStat[i];
        target->dwSize = keep;
    }
    return 1;
}
