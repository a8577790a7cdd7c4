// Synchronous record queries: binary passes of at most sixteen entries on a
// search channel, or the device's media-file search; the list form used by
// find contexts, playback and download; record existence, month status and
// the earliest record per channel.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Platform/SdkLog.h"
#include "RecordInternal.h"
#include "devicesdk/DeviceStateSdk.h"
#include "manager/Manager.h"
#include "manager/ReceiveData.h"
#include "media/record/FileOPerate.h"
#include "media/record/MediaFileFind.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrinterface.h"
#include "CheckedText.h"
#include "devicesdk/RecordSearchSdk.h"

using namespace recordmdl;


namespace {

bool entryValid(const NET_RECORDFILE_INFO& entry)
{
    return CompareTime(entry.starttime, entry.endtime) <= 0;
}

bool overlaps(const NET_RECORDFILE_INFO& entry, const NET_TIME& start, const NET_TIME& end)
{
    return CompareTime(entry.starttime, end) <= 0 && CompareTime(entry.endtime, start) >= 0;
}

void traceInverted(const NET_RECORDFILE_INFO& e)
{
    const NET_TIME& s = e.starttime;
    const NET_TIME& t = e.endtime;
    SDK_LOG(LOG_LEVEL_WARNING, 0, "Record file start time(%d-%d-%d %d:%d:%d) is less than end time(%d-%d-%d %d:%d:%d)",
            s.dwYear, s.dwMonth, s.dwDay, s.dwHour, s.dwMinute, s.dwSecond, t.dwYear, t.dwMonth, t.dwDay, t.dwHour,
            t.dwMinute, t.dwSecond);
}

void freeList(std::list<NET_RECORDFILE_INFO*>& files)
{
    for (NET_RECORDFILE_INFO* file : files) delete file;
    files.clear();
}


// Words of a card text joined by "&&".
std::vector<std::string> cardWords(const char* card)
{
    std::vector<std::string> words;
    const std::string text = card ? card : "";
    size_t from = 0;
    for (;;) {
        const size_t at = text.find("&&", from);
        words.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 2;
    }
    return words;
}

template <size_t N>
void copyWord(char (&field)[N], const std::string& word)
{
    snprintf(field, N, "%s", word.c_str());
}

} // namespace

// The record types' JSON conditions: media type, event codes and flags.
int CSearchRecordAndPlayBack::InitFindFileCondition(NET_IN_MEDIA_QUERY_FILE& condition, int nChannelId,
                                                    int nRecordFileType, const NET_TIME* start, const NET_TIME* end,
                                                    int nSearchOption, char* pchCardid)
{
    struct Row {
        int type;
        int media;
        std::vector<int> events;
        std::vector<int> flags;
    };
    static const Row kRows[] = {
        {CLIENT_RECORD_FILE_ALL, CLIENT_MEDIA_TYPE_VIDEO, {}, {}},
        {CLIENT_RECORD_FILE_LOCAL_ALARM, CLIENT_MEDIA_TYPE_VIDEO, {285}, {3}},
        {CLIENT_RECORD_FILE_MOTION, CLIENT_MEDIA_TYPE_VIDEO, {284}, {3}},
        {CLIENT_RECORD_FILE_ALARM_OR_MOTION, CLIENT_MEDIA_TYPE_VIDEO, {285, 284}, {3}},
        {CLIENT_RECORD_FILE_PICTURE, CLIENT_MEDIA_TYPE_PICTURE, {}, {}},
        {CLIENT_RECORD_FILE_ANALYSE, CLIENT_MEDIA_TYPE_VIDEO, {512}, {3}},
        {CLIENT_RECORD_FILE_MARKED, CLIENT_MEDIA_TYPE_VIDEO, {}, {2}},
        {CLIENT_RECORD_FILE_POS, CLIENT_MEDIA_TYPE_VIDEO, {371}, {3}}};
    condition.nChannelID = nChannelId;
    if (start) condition.stuStartTime = *start;
    if (end) condition.stuEndTime = *end;
    condition.byVideoStream = static_cast<uint8_t>(nSearchOption);
    if (nRecordFileType == CLIENT_RECORD_FILE_CARD || nRecordFileType == CLIENT_RECORD_FILE_CARD_CONDITION ||
        nRecordFileType == CLIENT_RECORD_FILE_CARD_FIELDS) {
        if (!pchCardid) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid prm, cardid:%p", static_cast<void*>(pchCardid));
            return code(CLIENT_ERR_INVALID_PARAM);
        }
        condition.emFlagList[0] = 14;
        condition.nFlagCount = 1;
        NET_RECORD_CARD_INFO& card = condition.stuCardInfo;
        card.dwSize = sizeof card;
        const std::vector<std::string> words = cardWords(pchCardid);
        if (nRecordFileType == CLIENT_RECORD_FILE_CARD_FIELDS) {
            card.emType = 1;
            for (const std::string& word : words) {
                if (card.nFieldCount >= 16) break;
                copyWord(card.szFields[card.nFieldCount++], word);
            }
            return 0;
        }
        card.emType = 0;
        copyWord(card.szCardNo, words[0]);
        if (words.size() > 1) card.emTradeType = CheckedText::IntOf(words[1].c_str());
        if (words.size() > 2) copyWord(card.szAmount, words[2]);
        if (words.size() > 3) card.nError = CheckedText::IntOf(words[3].c_str());
        if (words.size() > 4) copyWord(card.szChangeAllowance, words[4]);
        return 0;
    }
    for (const Row& row : kRows) {
        if (row.type != nRecordFileType) continue;
        condition.nMediaType = row.media;
        for (int event : row.events) condition.nEventList[condition.nEventCount++] = event;
        for (int flag : row.flags) condition.emFlagList[condition.nFlagCount++] = flag;
        return 0;
    }
    SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "The device does not support current operation");
    return code(CLIENT_ERR_NOT_OFFERED);
}

int CSearchRecordAndPlayBack::UpdateFindFileCondition(const int& setting, int& nRecordFileType)
{
    if (setting == 3) nRecordFileType = CLIENT_RECORD_FILE_MOTION;
    else if (setting == 2) nRecordFileType = CLIENT_RECORD_FILE_LOCAL_ALARM;
    return 0;
}

int CSearchRecordAndPlayBack::QueryRecordFileInfoFunc(void*, unsigned char* data, unsigned int length, void* status,
                                                      void* user)
{
    auto* wait = static_cast<receivedata_s*>(user);
    if (!wait) return -1;
    const intptr_t state = reinterpret_cast<intptr_t>(status);
    if (static_cast<int>(state) == kDeviceVerifyError) {
        wait->result = kDeviceVerifyError;
        SetEventEx(wait->hRecEvt);
        return -1;
    }
    if (wait->datalen) *wait->datalen = state == 1 ? static_cast<int>(length) : static_cast<int>(length / kEntryBytes);
    if (length <= static_cast<unsigned int>(wait->maxlen) && (data || length == 0)) {
        if (length) memcpy(wait->data, data, length);
        wait->result = 0;
        SetEventEx(wait->hRecEvt);
        return 1;
    }
    SetEventEx(wait->hRecEvt);
    return -1;
}

int CSearchRecordAndPlayBack::queryPass(afk_device_s* device, const afk_query_record_s& query, bool continued,
                                        int waittime, NET_RECORDFILE_INFO* out, int& count, int subType, int outBytes,
                                        bool raw)
{
    count = 0;
    receivedata_s wait;
    wait.data = reinterpret_cast<char*>(out);
    wait.maxlen = outBytes;
    wait.datalen = &count;
    wait.result = -1;
    int mark = continued && CachedFunctionInfo(device).continues() ? 1 : 0;
    device->set_info(device, 24, &mark);
    afk_search_channel_param_s param{};
    param.fnCallback = &QueryRecordFileInfoFunc;
    param.pUser = &wait;
    param.nValue = query.nChannel;
    param.nSearchType = 0;
    param.query = query;
    param.nRequestValue = subType;
    param.bRawDelivery = raw ? 1 : 0;
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, 2, &param, &error);
    if (!channel) {
        SDK_LOG(LOG_LEVEL_ERROR, error, "Open channel failed when query record file");
        return error ? error : code(CLIENT_ERR_TIMEOUT);
    }
    const int waited = WaitForSingleObjectEx(wait.hRecEvt, static_cast<unsigned int>(waittime));
    channel->close(channel);
    ResetEventEx(wait.hRecEvt);
    if (waited != 0) return code(CLIENT_ERR_TIMEOUT);
    if (wait.result == kDeviceVerifyError) return code(CLIENT_ERR_DEVICE_BUSY);
    if (wait.result != 0) return code(CLIENT_ERR_BAD_REPLY);
    return 0;
}

int CSearchRecordAndPlayBack::cardCheck(int type, const char* card, int maxLength) const
{
    if (type != CLIENT_RECORD_FILE_CARD && type != CLIENT_RECORD_FILE_CARD_CONDITION &&
        type != CLIENT_RECORD_FILE_CARD_FIELDS)
        return 0;
    if (!card || static_cast<int>(strlen(card)) > maxLength) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Failed to query record by card: card is null or too long");
        return code(CLIENT_ERR_INVALID_PARAM);
    }
    return 0;
}

int CSearchRecordAndPlayBack::QueryRecordFile(long lLoginID, int nChannelId, int nRecordFileType, NET_TIME* time_start,
                                              NET_TIME* time_end, char* pchCardid, NET_RECORDFILE_INFO* pFileInfo,
                                              int maxlen, int* pFileCount, int waittime, uint32_t bTime,
                                              uint32_t bQuick)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    auto fail = [this](unsigned int error) {
        m_pManager->SetLastError(error);
        return 0;
    };
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", static_cast<void*>(device));
        return fail(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!time_start || !time_end || !pFileInfo || !pFileCount) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param, p1:%p, p2:%p, p3:%p, p4:%p", static_cast<void*>(time_start),
                static_cast<void*>(time_end), static_cast<void*>(pFileInfo), static_cast<void*>(pFileCount));
        return fail(CLIENT_ERR_INVALID_PARAM);
    }
    if (CompareTime(*time_start, *time_end) > 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Begin time is larger than end time.");
        return fail(CLIENT_ERR_INVALID_PARAM);
    }
    m_pManager->GetPicInPicAblity(device, 3000);
    const FunctionInfo ability = ReadFunctionInfo(*m_pManager, device);
    int cardProtocol = 0;
    if (nRecordFileType == CLIENT_RECORD_FILE_PICTURE_BY_CARD && !SearchRecordProtocol(lLoginID)) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x9000004F, "Use query picture by card type, but protocol not supported");
        return fail(CLIENT_ERR_NOT_OFFERED);
    }
    if (nRecordFileType == CLIENT_RECORD_FILE_PICTURE_BY_CARD || nRecordFileType == CLIENT_RECORD_FILE_PICTURE)
        cardProtocol = SearchRecordProtocol(lLoginID) ? 1 : 0;
    const int capacity = std::max(maxlen, 0) / kEntryBytes;

    if (ability.jsonSearch()) {
        std::list<NET_RECORDFILE_INFO*> found;
        const int wanted = bQuick ? std::min(capacity, kPassEntries) : capacity;
        const int result = QueryRecordFileV3(device, nChannelId, nRecordFileType, time_start, time_end, pchCardid,
                                             waittime, bTime, found, wanted, 0);
        if (result < 0) {
            SDK_LOG(LOG_LEVEL_ERROR, result, "Failed to query record by json method");
            return fail(static_cast<unsigned int>(result));
        }
        *pFileCount = static_cast<int>(found.size());
        int copied = 0;
        for (NET_RECORDFILE_INFO* entry : found) {
            if (copied >= std::min(capacity, wanted)) break;
            memcpy(&pFileInfo[copied++], entry, sizeof *entry);
        }
        // The count never promises more than the caller's array received.
        *pFileCount = copied;
        freeList(found);
        return 1;
    }

    if (nRecordFileType == CLIENT_RECORD_FILE_POS) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000017, "sdk not support");
        return fail(CLIENT_ERR_NOT_SUPPORTED);
    }
    if (const int bad = cardCheck(nRecordFileType, pchCardid, 256)) return fail(static_cast<unsigned int>(bad));
    if (nRecordFileType == CLIENT_RECORD_FILE_PICTURE_BY_CARD && pchCardid && strlen(pchCardid) > 20)
        return fail(CLIENT_ERR_INVALID_PARAM);
    *pFileCount = 0;
    afk_query_record_s query = MakeQuery(nChannelId, nRecordFileType, *time_start, *time_end, pchCardid, bTime,
                                         DeviceInt(device, 33), ability.extendedRecord());
    int count = 0;
    for (bool first = true;; first = false) {
        query.bTime = (bQuick || maxlen <= count * kEntryBytes + kPassBytes) ? 1 : 0;
        NET_RECORDFILE_INFO pass[kPassEntries];
        int received = 0;
        const int result = queryPass(device, query, !first, waittime, pass, received, cardProtocol);
        if (result != 0) {
            SDK_LOG(LOG_LEVEL_ERROR, result, "Failed to query record, err:%d", result);
            return fail(static_cast<unsigned int>(result));
        }
        if (received == 0) return 1;
        bool outside = false;
        for (int i = 0; i < std::min(received, kPassEntries); ++i) {
            const NET_RECORDFILE_INFO& entry = pass[i];
            if (!overlaps(entry, *time_start, *time_end)) {
                const NET_TIME &a = entry.starttime, &b = entry.endtime, &c = *time_start, &d = *time_end;
                SDK_LOG(LOG_LEVEL_WARNING, 0,
                        "[CSearchRecordAndPlayBack::QueryRecordFile] -- Record file start time(%d-%d-%d %d:%d:%d), end "
                        "time(%d-%d-%d %d:%d:%d), but Search start time(%d-%d-%d %d:%d:%d), end time(%d-%d-%d %d:%d:%d)",
                        a.dwYear, a.dwMonth, a.dwDay, a.dwHour, a.dwMinute, a.dwSecond, b.dwYear, b.dwMonth, b.dwDay,
                        b.dwHour, b.dwMinute, b.dwSecond, c.dwYear, c.dwMonth, c.dwDay, c.dwHour, c.dwMinute,
                        c.dwSecond, d.dwYear, d.dwMonth, d.dwDay, d.dwHour, d.dwMinute, d.dwSecond);
                outside = true;
                continue;
            }
            if (!entryValid(entry)) {
                traceInverted(entry);
                continue;
            }
            if ((count + 1) * kEntryBytes > maxlen) {
                SDK_LOG(LOG_LEVEL_ERROR, 0x90000016, "Insufficient out buffer to save record!");
                m_pManager->SetLastError(CLIENT_ERR_BUFFER_TOO_SMALL);
                return 1;
            }
            memcpy(&pFileInfo[count], &entry, sizeof entry);
            *pFileCount = ++count;
            query.stStartTime = NextSecond(entry.endtime);
        }
        if (bQuick || received < kPassEntries || outside) return 1;
    }
}

int CSearchRecordAndPlayBack::Process_QueryRecordfile(afk_device_s* device, int nChannelId, int nRecordFileType,
                                                      NET_TIME* time_start, NET_TIME* time_end, char* pchCardid,
                                                      int waittime, uint32_t bTime,
                                                      std::list<NET_RECORDFILE_INFO*>& lstRecordFile, int bPlayback)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Error device handle=%p", static_cast<void*>(device));
        return code(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!time_start || !time_end) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param. time_start:%p, time_end:%p", static_cast<void*>(time_start),
                static_cast<void*>(time_end));
        return code(CLIENT_ERR_INVALID_PARAM);
    }
    if (CompareTime(*time_start, *time_end) > 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param. The start time is greater than end time.");
        return code(CLIENT_ERR_INVALID_PARAM);
    }
    const long login = reinterpret_cast<long>(device);
    if (nRecordFileType == CLIENT_RECORD_FILE_PICTURE_BY_CARD && !SearchRecordProtocol(login)) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x9000004F, "The device does not support query picture by card.");
        return code(CLIENT_ERR_NOT_OFFERED);
    }
    freeList(lstRecordFile);
    const int option = DeviceInt(device, 33);
    const int setting = DeviceInt(device, 77);
    const FunctionInfo ability = ReadFunctionInfo(*m_pManager, device);
    if (ability.jsonSearch()) {
        int type = nRecordFileType;
        int filter = 0;
        if (bPlayback && setting != 0) {
            UpdateFindFileCondition(setting, type);
            filter = setting;
        }
        return QueryRecordFileV3(device, nChannelId, type, time_start, time_end, pchCardid, waittime, bTime,
                                 lstRecordFile, -1, filter);
    }
    if (nRecordFileType == CLIENT_RECORD_FILE_CARD || nRecordFileType == CLIENT_RECORD_FILE_CARD_CONDITION ||
        nRecordFileType == CLIENT_RECORD_FILE_CARD_FIELDS) {
        if (!pchCardid || strlen(pchCardid) > 256) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000001,
                    "Invalid param. cardid is NULL or the length of cardid is too long. cardid:%p, strlen(cardid):%d",
                    static_cast<void*>(pchCardid), pchCardid ? static_cast<int>(strlen(pchCardid)) : 0);
            return code(CLIENT_ERR_INVALID_PARAM);
        }
    }
    if (nRecordFileType == CLIENT_RECORD_FILE_PICTURE_BY_CARD && pchCardid && strlen(pchCardid) > 20) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param. The length of cardid is too long. strlen(cardid):%d",
                static_cast<int>(strlen(pchCardid)));
        return code(CLIENT_ERR_INVALID_PARAM);
    }
    afk_query_record_s query = MakeQuery(nChannelId, nRecordFileType, *time_start, *time_end, pchCardid, bTime, option,
                                         ability.extendedRecord());
    const int cardProtocol =
        (nRecordFileType == CLIENT_RECORD_FILE_PICTURE_BY_CARD || nRecordFileType == CLIENT_RECORD_FILE_PICTURE) &&
                SearchRecordProtocol(login) ? 1 : 0;
    int result = 0;
    for (bool first = true;; first = false) {
        NET_RECORDFILE_INFO pass[kPassEntries];
        int received = 0;
        result = queryPass(device, query, !first, waittime, pass, received, cardProtocol);
        if (result != 0) {
            if (result == code(CLIENT_ERR_TIMEOUT))
                SDK_LOG(LOG_LEVEL_ERROR, result, "Protocol error it may result from network timeout.");
            else
                SDK_LOG(LOG_LEVEL_ERROR, result,
                        "Error occurs when verify returned data. The result of receivedata is error.");
            break;
        }
        if (lstRecordFile.size() > static_cast<size_t>(kMaxListEntries)) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000015, "The size of lstRecordFile is larger than 5000");
            result = code(CLIENT_ERR_BAD_REPLY);
            break;
        }
        bool after = false;
        for (int i = 0; i < std::min(received, kPassEntries) && result == 0; ++i) {
            const NET_RECORDFILE_INFO& entry = pass[i];
            if (CompareTime(entry.starttime, *time_end) > 0) {
                after = true;
                continue;
            }
            if (!entryValid(entry)) {
                traceInverted(entry);
                continue;
            }
            query.stStartTime = NextSecond(entry.endtime);
            if (bPlayback && setting != 0 && entry.nRecordFileType != setting - 1) continue;
            auto* owned = new (std::nothrow) NET_RECORDFILE_INFO(entry);
            if (!owned) {
                SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Failed to malloc memory, size: %d", kEntryBytes);
                result = code(CLIENT_ERR_NO_MEMORY);
                break;
            }
            lstRecordFile.push_back(owned);
        }
        if (result != 0 || received < kPassEntries || after) break;
    }
    if (result != 0) {
        freeList(lstRecordFile);
        return result;
    }
    if (ability.continues()) SortRecordFileList(lstRecordFile);
    return 0;
}

int CSearchRecordAndPlayBack::QueryRecordFileV3(afk_device_s* device, int nChannelId, int nRecordFileType,
                                                NET_TIME* time_start, NET_TIME* time_end, char* pchCardid,
                                                int waittime, uint32_t bTime,
                                                std::list<NET_RECORDFILE_INFO*>& lstRecordFile, int nMaxCount,
                                                int nFileType)
{
    std::unique_ptr<NET_IN_MEDIA_QUERY_FILE> condition(new (std::nothrow) NET_IN_MEDIA_QUERY_FILE());
    if (!condition) return code(CLIENT_ERR_NO_MEMORY);
    condition->dwSize = sizeof *condition;
    const int built = InitFindFileCondition(*condition, nChannelId, nRecordFileType, time_start, time_end,
                                            DeviceInt(device, 33), pchCardid);
    if (built != 0) return built;
    auto* files = dynamic_cast<CFileOPerate*>(m_pManager->Module(ModuleSlot::FileOPerate));
    if (!files) return code(CLIENT_ERR_NOT_SUPPORTED);
    // A count below 1 asks for everything, up to the list limit.
    const int limit = nMaxCount >= 1 ? nMaxCount : kMaxListEntries;
    return files->FindRecordFile(reinterpret_cast<long>(device), condition.get(), lstRecordFile, limit, waittime,
                                 bTime, nFileType);
}

int CSearchRecordAndPlayBack::SearchRecordProtocol(long lLoginID)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", static_cast<void*>(device));
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    const int cached = DeviceInt(device, 3);
    if (cached != -1) return cached == 3 ? 1 : 0;
    char answer[4] = {};
    int returned = 0;
    if (m_pManager->ModuleHooks().QuerySystemInfo(lLoginID, 25, answer, sizeof answer, &returned, 3000) < 0) return 0;
    int value = returned == 4 && answer[0] == 1 ? 3 : 0;
    device->set_info(device, 3, &value);
    return value == 3 ? 1 : 0;
}

int CSearchRecordAndPlayBack::QueryRecordTime(long lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                              NET_TIME* tmEnd, char* pchCardid, uint32_t* bResult, int waittime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    auto fail = [this](unsigned int error) {
        m_pManager->SetLastError(error);
        return 0;
    };
    if (m_pManager->IsDeviceValid(device, 0) < 0) return fail(CLIENT_ERR_INVALID_HANDLE);
    if (!tmStart || !tmEnd || !bResult || CompareTime(*tmStart, *tmEnd) > 0) return fail(CLIENT_ERR_INVALID_PARAM);
    if (ReadFunctionInfo(*m_pManager, device).jsonSearch()) {
        std::list<NET_RECORDFILE_INFO*> found;
        const int result =
            QueryRecordFileV3(device, nChannelId, nRecordFileType, tmStart, tmEnd, pchCardid, waittime, 1, found, 1, 0);
        if (result < 0) return fail(static_cast<unsigned int>(result));
        *bResult = found.empty() ? 0 : 1;
        freeList(found);
        return 1;
    }
    if (nRecordFileType == CLIENT_RECORD_FILE_CARD && (!pchCardid || strlen(pchCardid) > 59))
        return fail(CLIENT_ERR_INVALID_PARAM);
    afk_query_record_s query =
        MakeQuery(nChannelId, nRecordFileType, *tmStart, *tmEnd, pchCardid, 1, DeviceInt(device, 33), false);
    query.bTime = 1;
    NET_RECORDFILE_INFO pass[kPassEntries];
    int received = 0;
    const int result = queryPass(device, query, false, waittime, pass, received);
    if (result != 0) return fail(static_cast<unsigned int>(result));
    if (received == 0) {
        *bResult = 0;
        return 1;
    }
    if (CompareTime(pass[0].starttime, *tmEnd) < 0) {
        *bResult = 1;
        return 1;
    }
    return fail(0xFFFFFFFF);
}

int CSearchRecordAndPlayBack::QueryRecordStatus(long lLoginID, int nChannelId, int nRecordFileType, NET_TIME* pMonth,
                                                char* pchCardid, NET_RECORD_STATUS* pRecordStatus, int waittime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    auto fail = [this](unsigned int error) {
        m_pManager->SetLastError(error);
        return 0;
    };
    if (m_pManager->IsDeviceValid(device, 0) < 0) return fail(CLIENT_ERR_INVALID_HANDLE);
    if (!pMonth || !pRecordStatus) return fail(CLIENT_ERR_INVALID_PARAM);
    if (nRecordFileType == CLIENT_RECORD_FILE_CARD && (!pchCardid || strlen(pchCardid) > 59))
        return fail(CLIENT_ERR_INVALID_PARAM);
    const NET_TIME month{pMonth->dwYear, pMonth->dwMonth, 1, 0, 0, 0};
    afk_query_record_s query = MakeQuery(nChannelId, nRecordFileType, month, month, pchCardid, 0, 0, false);
    int received = 0;
    const int result = queryPass(device, query, false, waittime, reinterpret_cast<NET_RECORDFILE_INFO*>(pRecordStatus),
                                 received, 0, static_cast<int>(sizeof *pRecordStatus), true);
    if (result != 0) return fail(static_cast<unsigned int>(result));
    return 1;
}

int CSearchRecordAndPlayBack::QueryFurthestRecordTime(long lLoginID, int nRecordFileType, char* pchCardid,
                                                      NET_FURTHEST_RECORD_TIME* pFurthrestTime, int nWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    auto fail = [this](unsigned int error) {
        m_pManager->SetLastError(error);
        return 0;
    };
    if (!pFurthrestTime) return fail(CLIENT_ERR_INVALID_PARAM);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return fail(CLIENT_ERR_INVALID_HANDLE);
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const bool extension = pFurthrestTime->pFurthestTimeEx &&
                           pFurthrestTime->nBufLen >= static_cast<uint32_t>(channels) * sizeof(NET_TIME);
    QXDEV_RECORDING_TIME_RANGE state{};
    int returned = 0;
    if (m_pManager->ModuleHooks().QueryDevState(reinterpret_cast<long>(device), 22, reinterpret_cast<char*>(&state),
                                                sizeof state, &returned, nWaitTime) < 0 ||
        returned != static_cast<int>(sizeof state))
        return 0;
    NET_TIME range[2] = {state.stuStart, state.stuEnd};
    pFurthrestTime->nChnCount = channels;
    const bool json = ReadFunctionInfo(*m_pManager, device).jsonSearch();
    for (int channel = 0; channel < channels; ++channel) {
        if (channel >= 16 && !extension) break;
        NET_TIME earliest{};
        if (json) {
            std::list<NET_RECORDFILE_INFO*> found;
            if (QueryRecordFileV3(device, channel, nRecordFileType, &range[0], &range[1], pchCardid, nWaitTime, 0,
                                  found, 1, 0) >= 0 &&
                !found.empty())
                earliest = found.front()->starttime;
            freeList(found);
        } else {
            NET_RECORDFILE_INFO one{};
            int count = 0;
            if (QueryRecordFile(lLoginID, channel, nRecordFileType, &range[0], &range[1], pchCardid, &one, sizeof one,
                                &count, nWaitTime, 0, 1) &&
                count > 0)
                earliest = one.starttime;
        }
        if (channel < 16) pFurthrestTime->stuFurthestTime[channel] = earliest;
        if (extension) pFurthrestTime->pFurthestTimeEx[channel] = earliest;
    }
    return 1;
}
