// The device's operation log over the search channel, in its binary record
// form or its text form, and its GPS log as raw bytes; devices that offer
// the log service are read through it instead.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ConfigExLogCodes.h"
#include "DeviceLogWait.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "config/DevConfig.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"
#include "CheckedText.h"

using namespace cfgexlog;

namespace {

const int kSearchChannelKind = 2;
const int kLogSearch = 1;
const int kTextMode = 2;
const int kGpsMode = 3;
const int kAbilityRecord = 59;
const int kLogServiceByte = 252;
const int kTextLogFlag = 19;
const int kRecordSize = 16;
const intptr_t kLastBinaryReply = -1;
const intptr_t kTextReply = -2;
const intptr_t kBodyOffset = 32;
const intptr_t kMoreRecordsByte = 13;

void endQuery(LogWait& query)
{
    query.ended = true;
    query.wait.result = 1;
    SetEventEx(query.wait.hRecEvt);
}

using cfgexwords::le32;

_QXDEVTIME deviceTime(uint32_t packed)
{
    _QXDEVTIME time;
    memcpy(&time, &packed, sizeof time);
    return time;
}

void binaryReply(LogWait& query, const unsigned char* body, unsigned int length, bool last)
{
    int records = static_cast<int>(length / kRecordSize);
    if (query.skip > 0) {
        if (records > query.skip) {
            body += static_cast<size_t>(query.skip) * kRecordSize;
            records -= query.skip;
            query.remaining -= query.skip;
            query.skip = 0;
        } else {
            query.skip -= records;
            query.remaining -= records;
            if (query.skip == 0 || last) endQuery(query);
            return;
        }
    }
    const int room = query.length / static_cast<int>(sizeof(QX_DEVLOG_ENTRY)) - *query.count;
    const int count = std::min({records, room, query.remaining});
    if (count < 1) {
        endQuery(query);
        return;
    }
    auto* entries = reinterpret_cast<QX_DEVLOG_ENTRY*>(query.buffer) + *query.count;
    for (int i = 0; i < count; ++i) {
        const unsigned char* record = body + static_cast<size_t>(i) * kRecordSize;
        entries[i].nLogType = record[4] | record[5] << 8;
        entries[i].stuOperateTime = deviceTime(le32(record));
        entries[i].bySource = 1;
        memcpy(entries[i].szContext, record, kRecordSize);
    }
    *query.count += count;
    query.remaining -= count;
    if (last) endQuery(query);
}

// The value of `key` in one record's lines; empty when absent or too long.
std::string value(const std::string& record, const char* key, size_t limit)
{
    std::vector<char> text(limit + 1, 0);
    if (!GetProtocolValue(record.c_str(), key, "\r\n", text.data(), static_cast<int>(text.size()))) return {};
    return std::string(text.data());
}

// A text within 1 to `limit` characters, converted to local text; left out otherwise.
void putText(const std::string& record, const char* key, size_t limit, char* into, size_t room)
{
    const std::string utf8 = value(record, key, limit);
    if (utf8.empty()) return;
    Change_Utf8_Assic(reinterpret_cast<const unsigned char*>(utf8.c_str()), into, static_cast<int>(room));
}

_QXDEVTIME recordTime(const std::string& record, const char* key)
{
    const std::string text = value(record, key, 63);
    int parts[6] = {};
    int read = 0;
    size_t at = 0;
    while (read < 7 && at <= text.size() && !text.empty()) {
        const size_t slash = text.find('/', at);
        if (read < 6) parts[read] = CheckedText::IntOf(text.substr(at, slash == std::string::npos ? std::string::npos : slash - at).c_str());
        ++read;
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    if (read != 6) return deviceTime(0);
    const NET_TIME time{static_cast<uint32_t>(parts[0]), static_cast<uint32_t>(parts[1]), static_cast<uint32_t>(parts[2]),
                        static_cast<uint32_t>(parts[3]), static_cast<uint32_t>(parts[4]), static_cast<uint32_t>(parts[5])};
    return deviceTime(packDeviceTime(time));
}

template <class Entry>
void commonFields(const std::string& record, Entry& entry, const char* timeKey)
{
    entry.nLogType = CheckedText::IntOf(value(record, "Type:", 63).c_str());
    putText(record, "Username:", 15, entry.szOperator, sizeof entry.szOperator);
    entry.stuOperateTime = recordTime(record, timeKey);
    putText(record, "Context:", 63, entry.szContext, sizeof entry.szContext);
}

void textReply(LogWait& query, const char* body, unsigned int length)
{
    if (length == 0) {
        *query.count = 0;
        endQuery(query);
        return;
    }
    std::vector<std::string> records;
    const std::string text(body, strnlen(body, length));
    for (size_t at = 0;;) {
        const size_t bar = text.find('|', at);
        // Each record ends its last line, so every key reads to a line end.
        records.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at) + "\r\n");
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    int written = 0;
    if (query.form == 1) {
        auto* entries = reinterpret_cast<QX_DEVLOG_DETAIL_ENTRY*>(query.buffer);
        written = std::min<int>(static_cast<int>(records.size()), query.length / static_cast<int>(sizeof *entries));
        for (int i = 0; i < written; ++i) {
            commonFields(records[static_cast<size_t>(i)], entries[i], "\r\nTime:");
            putText(records[static_cast<size_t>(i)], "Operation:", 31, entries[i].szOperation, sizeof entries[i].szOperation);
            putText(records[static_cast<size_t>(i)], "DetailContext:", 4095, entries[i].szDetailContext,
                    sizeof entries[i].szDetailContext);
        }
    } else if (query.form == 0) {
        auto* entries = reinterpret_cast<QX_DEVLOG_ENTRY*>(query.buffer);
        written = std::min<int>(static_cast<int>(records.size()), query.length / static_cast<int>(sizeof *entries));
        for (int i = 0; i < written; ++i) commonFields(records[static_cast<size_t>(i)], entries[i], "Time:");
    }
    *query.count = written;
    endQuery(query);
}

// Runs one search until its callback ends it or the wait runs out.
int runSearch(afk_device_s* device, afk_search_channel_param_s& param, LogWait& query, int waittime)
{
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kSearchChannelKind, &param, &error);
    if (!channel) return error;
    const bool answered = WaitForSingleObjectEx(query.wait.hRecEvt, static_cast<unsigned int>(waittime)) == 0;
    channel->close(channel);
    ResetEventEx(query.wait.hRecEvt);
    return answered ? query.wait.result : static_cast<int>(CLIENT_ERR_TIMEOUT);
}

} // namespace

int CDevConfigEx::QueryDeviceLogWaitFunc(void* channel, unsigned char* body, unsigned int length, void* form,
                                         void* user)
{
    auto* query = static_cast<LogWait*>(user);
    if (!query) return -1;
    if (!query->count || !query->buffer) {
        SetEventEx(query->wait.hRecEvt);
        return -1;
    }
    if (!channel || query->ended) return 1;
    const auto value = reinterpret_cast<intptr_t>(form);
    if (value == kTextReply)
        textReply(*query, reinterpret_cast<const char*>(body), body ? length : 0);
    else if (value == kLastBinaryReply || value > 0)
        binaryReply(*query, body, body ? length : 0, value == kLastBinaryReply);
    return 1;
}

int CDevConfigEx::QueryDeviceLog(long lLoginID, _QUERY_DEVICE_LOG_PARAM* pQueryParam, char* pLogBuffer,
                                 int nLogBufferLen, int* pRecLogNum, int waittime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || !pQueryParam || !pLogBuffer || !pRecLogNum || nLogBufferLen <= 0 || waittime <= 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    unsigned char ability[2048] = {};
    device->get_info(device, kAbilityRecord, ability);
    if (ability[kLogServiceByte] & 1) {
        // The log service reports its failure as the last error.
        if (QueryLog(lLoginID, pQueryParam, pLogBuffer, nLogBufferLen, pRecLogNum, waittime) == 1) return 1;
        return static_cast<int>(m_pManager->GetLastError());
    }
    std::vector<char> functions(2048, 0);
    int returned = 0;
    CDevConfig* legacy = legacyget::LegacyModule(m_pManager);
    const bool textForm = legacy &&
                          legacy->GetDevFunctionInfo(device, 26, functions.data(), 2048, &returned, waittime) >= 0 &&
                          returned > 0 && le32(reinterpret_cast<unsigned char*>(functions.data()) + kTextLogFlag * 4) != 0;
    char condition[512] = {};
    if (textForm) {
        const NET_TIME& b = pQueryParam->stuStartTime;
        const NET_TIME& e = pQueryParam->stuEndTime;
        int used = snprintf(condition, sizeof condition,
                            "Type:%d\r\nUsername:%s\r\nStartTime:%d/%d/%d/%d/%d/%d\r\nEndTime:%d/%d/%d/%d/%d/%d\r\n"
                            "StRecordNum:%d\r\nEdRecordNum:%d\r\n",
                            pQueryParam->emLogType, "", b.dwYear, b.dwMonth, b.dwDay, b.dwHour, b.dwMinute, b.dwSecond,
                            e.dwYear, e.dwMonth, e.dwDay, e.dwHour, e.dwMinute, e.dwSecond, pQueryParam->nStartNum,
                            pQueryParam->nEndNum);
        if (pQueryParam->channelid != 0)
            snprintf(condition + used, sizeof condition - static_cast<size_t>(used), "Channel:%u\r\n",
                     pQueryParam->channelid);
    }
    *pRecLogNum = 0;
    memset(pLogBuffer, 0, static_cast<size_t>(nLogBufferLen));
    LogWait query;
    query.buffer = pLogBuffer;
    query.length = nLogBufferLen;
    query.count = pRecLogNum;
    query.skip = pQueryParam->nStartNum;
    query.remaining = pQueryParam->nEndNum;
    query.form = pQueryParam->nLogStuType;
    query.wait.result = -1;
    afk_search_channel_param_s param{};
    param.fnCallback = &CDevConfigEx::QueryDeviceLogWaitFunc;
    param.pUser = &query;
    param.nSearchType = kLogSearch;
    param.nSubType = textForm ? kTextMode : 0;
    param.nRequestValue = textForm ? pQueryParam->emLogType : 0;
    param.pText = textForm ? condition : nullptr;
    param.nTextLength = textForm ? static_cast<int>(strlen(condition)) : 0;
    return runSearch(device, param, query, waittime);
}

int CDevConfigEx::QueryGPSLogWaitFunc(void* channel, unsigned char* body, unsigned int length, void* form,
                                      void* user)
{
    auto* query = static_cast<LogWait*>(user);
    if (!query) return -1;
    // Only a GPS reply passes the address of its more-records byte, header
    // byte 13, which lies just before its body; any other reply passes a
    // plain number, which is never read through.
    const bool gpsReply =
        body && reinterpret_cast<intptr_t>(form) == reinterpret_cast<intptr_t>(body) - kBodyOffset + kMoreRecordsByte;
    if (channel && gpsReply && body && query->buffer && length <= static_cast<unsigned int>(query->length)) {
        memcpy(query->buffer, body, length);
        *query->count = static_cast<int>(length);
        *query->more = *static_cast<unsigned char*>(form);
        query->wait.result = 0;
    }
    SetEventEx(query->wait.hRecEvt);
    return 1;
}

int CDevConfigEx::QueryGPSLog(long lLoginID, _QUERY_GPS_LOG_PARAM* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                              int* pRecLogNum, int* bContinue, int waittime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || !pQueryParam || !pLogBuffer || !pRecLogNum || !bContinue || nLogBufferLen <= 0 || waittime <= 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    unsigned char body[32] = {};
    const uint32_t start = packDeviceTime(pQueryParam->stuStartTime);
    const uint32_t end = packDeviceTime(pQueryParam->stuEndTime);
    const uint32_t number = static_cast<uint32_t>(pQueryParam->nStartNum);
    for (int i = 0; i < 4; ++i) {
        body[i] = static_cast<unsigned char>(start >> (8 * i));
        body[4 + i] = static_cast<unsigned char>(end >> (8 * i));
        body[8 + i] = static_cast<unsigned char>(number >> (8 * i));
    }
    *pRecLogNum = 0;
    *bContinue = 0;
    memset(pLogBuffer, 0, static_cast<size_t>(nLogBufferLen));
    LogWait query;
    query.buffer = pLogBuffer;
    query.length = nLogBufferLen;
    query.count = pRecLogNum;
    query.more = bContinue;
    query.wait.result = -1;
    afk_search_channel_param_s param{};
    param.fnCallback = &CDevConfigEx::QueryGPSLogWaitFunc;
    param.pUser = &query;
    param.nSearchType = kLogSearch;
    param.nSubType = kGpsMode;
    param.pText = reinterpret_cast<const char*>(body);
    param.nTextLength = sizeof body;
    return runSearch(device, param, query, waittime);
}
