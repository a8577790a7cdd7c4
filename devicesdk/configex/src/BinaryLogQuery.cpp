// A web page's log search ("log.startFind", "log.doFind", "log.stopFind")
// for devices that do not answer it themselves: the module keeps one search
// record per token, reads pages of the device's binary log and writes the
// reply texts the device would have sent.
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ConfigExLogCodes.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "rpc/JsonValueTables.h"
#include "Platform/StringFunctions.h"
#include "CheckedJson.h"

namespace {


using namespace cfgexlog;

const int kUnanswerable = -1;
// The detailed entries the device log query writes, back to back.
const size_t kEntrySize = sizeof(QX_DEVLOG_DETAIL_ENTRY);
const size_t kTimeAt = 4, kUserAt = 8, kUserSize = 84, kTypeAt = 92, kTypeSize = 32, kDetailAt = 124,
             kDetailSize = 4096;

std::string textAt(const char* entry, size_t at, size_t size)
{
    return std::string(entry + at, strnlen(entry + at, size));
}

DuzADE::Json::Value itemOf(const char* entry)
{
    DuzADE::Json::Value item;
    SetJsonString(item["Detail"], textAt(entry, kDetailAt, kDetailSize).c_str(), true);
    _QXDEVTIME time{};
    memcpy(&time, entry + kTimeAt, sizeof time);
    SetJsonTime(item["Time"], time);
    SetJsonString(item["Type"], textAt(entry, kTypeAt, kTypeSize).c_str(), true);
    SetJsonString(item["User"], textAt(entry, kUserAt, kUserSize).c_str(), true);
    return item;
}

// The registry's lock for one scope.
class Held {
public:
    explicit Held(QXMutex& lock) : m_lock(lock) { m_lock.Lock(); }
    ~Held() { m_lock.UnLock(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    QXMutex& m_lock;
};

// Copies the reply with its terminator when it fits: true.
bool put(const DuzADE::Json::Value& reply, char* out, unsigned int size)
{
    const std::string text = DuzADE::Json::WriteText(reply);
    if (text.size() >= size) return false;
    memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

} // namespace

int CDevConfigEx::QueryLogByBinary(long lLoginID, const char* szInBuffer, unsigned int dwInBufferSize,
                                   char* szOutBuffer, unsigned int dwOutBufferSize, int waittime)
{
    if (!szInBuffer || dwInBufferSize == 0 || !szOutBuffer || dwOutBufferSize == 0 ||
        strnlen(szInBuffer, dwInBufferSize) == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    DuzADE::Json::Value request;
    if (!DuzADE::Json::ReadText(szInBuffer, strnlen(szInBuffer, dwInBufferSize), request) || !request.isObject())
        return kUnanswerable;
    const std::string method = CheckedJson::TextOr(CheckedJson::Member(request, "method"));
    const DuzADE::Json::Value& params = CheckedJson::Member(request, "params");

    if (method == "log.startFind") {
        const DuzADE::Json::Value& condition = CheckedJson::Member(params, "condition");
        if (condition.isNull()) return kUnanswerable;
        std::unique_ptr<st_QueryLogByBinary_Info> record(new (std::nothrow) st_QueryLogByBinary_Info);
        if (!record) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        record->device = device;
        JsonTime::parse<NET_TIME>(CheckedJson::Member(condition, "StartTime"), record->query.stuStartTime);
        JsonTime::parse<NET_TIME>(CheckedJson::Member(condition, "EndTime"), record->query.stuEndTime);
        GetJsonLogType(CheckedJson::Member(condition, "Types"), record->nLogTypes, 10, record->nLogTypeCount);
        record->query.nStartNum = CheckedJson::IntOr(CheckedJson::Member(condition, "StartNo"));
        record->query.nLogStuType = 1;
        record->nToken = static_cast<uint32_t>(m_pManager->GetPacketSequence());
        DuzADE::Json::Value reply;
        reply["params"]["token"] = record->nToken;
        reply["result"] = true;
        if (!put(reply, szOutBuffer, dwOutBufferSize)) return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
        m_binaryLogQueries.lock.Lock();
        m_binaryLogQueries.items.push_back(record.release());
        m_binaryLogQueries.lock.UnLock();
        return 0;
    }

    if (method == "log.doFind") {
        const int count = CheckedJson::IntOr(CheckedJson::Member(params, "count"));
        if (count <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        const uint32_t token = CheckedJson::UIntOr(CheckedJson::Member(params, "token"));
        // Held while the device is asked: other searches wait for this page.
        Held hold(m_binaryLogQueries.lock);
        st_QueryLogByBinary_Info* record = nullptr;
        for (st_QueryLogByBinary_Info* candidate : m_binaryLogQueries.items)
            if (candidate->nToken == token && candidate->device == device) record = candidate;
        if (!record) return kUnanswerable;
        // The page must fit the device query's length and number fields.
        const long long bytes = static_cast<long long>(count) * static_cast<long long>(kEntrySize);
        const long long end = static_cast<long long>(record->query.nStartNum) + count;
        if (bytes > INT_MAX || end > INT_MAX) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        record->query.nEndNum = static_cast<int>(end);
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[static_cast<size_t>(bytes)]);
        if (!buffer) return static_cast<int>(CLIENT_ERR_NO_MEMORY);

        DuzADE::Json::Value reply;
        DuzADE::Json::Value& items = reply["params"]["items"];
        int found = 0, lastCount = 0;
        const int queries = record->nLogTypeCount > 0 ? record->nLogTypeCount : 1;
        for (int i = 0; i < queries; ++i) {
            record->query.emLogType = record->nLogTypeCount > 0 ? record->nLogTypes[i] : 0;
            lastCount = 0;
            if (QueryDeviceLog(lLoginID, &record->query, buffer.get(), static_cast<int>(bytes), &lastCount, waittime) < 0)
                lastCount = 0;
            // A failing query is not the page's failure: it adds nothing.
            if (lastCount < 0 || lastCount > count) lastCount = 0;
            for (int n = 0; n < lastCount; ++n) items.append(itemOf(buffer.get() + static_cast<size_t>(n) * kEntrySize));
            found += lastCount;
        }
        reply["params"]["found"] = found;
        reply["result"] = true;
        if (!put(reply, szOutBuffer, dwOutBufferSize)) return static_cast<int>(CLIENT_ERR_BUFFER_TOO_SMALL);
        record->query.nStartNum += lastCount;
        return 0;
    }

    if (method == "log.stopFind") {
        const uint32_t token = CheckedJson::UIntOr(CheckedJson::Member(params, "token"));
        st_QueryLogByBinary_Info* record = nullptr;
        m_binaryLogQueries.lock.Lock();
        for (auto it = m_binaryLogQueries.items.begin(); it != m_binaryLogQueries.items.end(); ++it)
            if ((*it)->nToken == token && (*it)->device == device) {
                record = *it;
                m_binaryLogQueries.items.erase(it);
                break;
            }
        m_binaryLogQueries.lock.UnLock();
        if (!record) return kUnanswerable;
        delete record;
        DuzADE::Json::Value reply;
        reply["result"] = true;
        return put(reply, szOutBuffer, dwOutBufferSize) ? 0 : kUnanswerable;
    }
    return kUnanswerable;
}
