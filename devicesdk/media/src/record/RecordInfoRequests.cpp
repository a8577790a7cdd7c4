#include "RecordInfoRequests.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "RecordInternal.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "CheckedJson.h"

namespace {
const size_t kMaxChannels = 256;
const size_t kMaxSlots = 2048;
const char* const kAccuracy[] = {"Day", "Hour", "5Minutes"};

using DuzADE::Json::Value;

} // namespace

bool CReqStorageAttachRecordInfo::OnSerialize(Value& root)
{
    root["params"]["Interval"] = m_in.nInterval;
    root["params"]["Delay"] = m_in.nDelay;
    return true;
}

// Every text of the subscription comes here: the answer to the attach (it
// decides the attach's outcome through the last error) and the notices,
// queued for the record-update thread so no caller code runs on the
// receive thread.
bool CReqStorageAttachRecordInfo::OnDeserialize(const Value& root)
{
    m_nLastError = 0;
    // A notice carries no "result" (a null one counts as none).
    const Value& result = root["result"];
    if (!result.isNull()) {
        if (!result.isBool() || !CheckedJson::BoolOr(result)) m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
        m_nRespondType = 1;
        return false;
    }
    if (!m_target.queue || !m_target.mutex) {
        m_nLastError = -1;
        return false;
    }
    const Value& method = root["method"];
    if (CheckedJson::TextOr(method) != "client.notifyRecordInfo") {
        m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
        return false;
    }
    m_nRespondType = 2;
    const Value& info = root["params"]["info"];
    if (!info.isArray() || info.empty()) return false;
    auto* notice = new (std::nothrow) RecordInfoNotice;
    const int count = static_cast<int>(info.size());
    if (notice) notice->entries.reset(new (std::nothrow) tagNET_CB_RECORD_INFO[static_cast<size_t>(count)]);
    if (!notice || !notice->entries) {
        delete notice;
        m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
        return false;
    }
    notice->count = count;
    notice->login = m_lLogin;
    notice->attach = m_lAttach;
    notice->callback = m_in.cbRecordInfo;
    notice->user = m_in.dwUser;
    for (int i = 0; i < count; ++i) {
        const Value& entry = info[static_cast<Value::ArrayIndex>(i)];
        tagNET_CB_RECORD_INFO& record = notice->entries[static_cast<size_t>(i)];
        memset(&record, 0, sizeof record);
        record.dwSize = sizeof record;
        record.nChannel = CheckedJson::IntOr(entry["Channel"]);
        GetJsonString(entry["FileName"], record.szFileName, sizeof record.szFileName, true);
        record.nType = CheckedJson::UIntOr(entry["Type"]);
        record.bDeleted = CheckedJson::TextOr(entry["State"]) == "Deleted" ? 1 : 0;
    }
    m_target.mutex->Lock();
    m_target.queue->push_back(notice);
    m_target.mutex->UnLock();
    if (m_target.event) SetEventEx(*m_target.event);
    return true;
}

char* CReqGetBitmap::Serialize(int& len)
{
    len = 0;
    Value root;
    root["method"] = "storage.getBitmap";
    root["session"] = static_cast<unsigned int>(m_param.nSessionId);
    root["id"] = static_cast<unsigned int>(m_param.nRequestId);
    root["object"] = m_param.nObjectId;
    Value& params = root["params"];
    JsonTime::pack(params["startTime"], m_in.stuStartTime);
    JsonTime::pack(params["endTime"], m_in.stuEndTime);
    params["channelList"] = Value(::Json::arrayValue);
    for (size_t i = 0; i < kMaxChannels && m_in.nChannels[i] != 0; ++i) params["channelList"].append(m_in.nChannels[i]);
    if (m_in.emAccuracy >= 0 && m_in.emAccuracy <= 2) params["accuracy"] = kAccuracy[m_in.emAccuracy];
    return recordmdl::NewRequestText(root, len);
}

int CReqGetBitmap::Deserialize(const char* text, int len)
{
    if (!text || len < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    Value root;
    if (!DuzADE::Json::ReadText(text, strnlen(text, static_cast<size_t>(len)), root))
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_bitmaps.clear();
    const Value& result = root["result"];
    if (!result.isBool() || !CheckedJson::BoolOr(result)) return static_cast<int>(ParseErrorCode(root));
    const Value& infos = root["params"]["bitmapInfos"];
    if (!infos.isArray()) return 0;
    try {
        for (Value::ArrayIndex i = 0; i < infos.size(); ++i) {
            const Value& entry = infos[i];
            if (entry.isNull()) continue;
            tagQX_BITMAP_INFO record{};
            record.dwSize = sizeof record;
            record.nChannel = CheckedJson::IntOr(entry["Channel"]);
            const Value& bitmap = entry["Bitmap"];
            ParseBitmap(CheckedJson::StringOrBoolText(bitmap), &record);
            m_bitmaps.push_back(record);
        }
    } catch (const std::bad_alloc&) {
        m_bitmaps.clear();
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return 0;
}

void CReqGetBitmap::ParseBitmap(const std::string& text, tagQX_BITMAP_INFO* info)
{
    const size_t slots = std::min(text.size(), kMaxSlots);
    info->nBitNum = static_cast<int>(slots);
    for (size_t i = 0; i < slots; ++i) {
        const uint8_t bit = static_cast<uint8_t>(1u << (i % 8));
        if (text[i] == '1')
            info->byBitmap[i / 8] |= bit;
        else
            info->byBitmap[i / 8] &= static_cast<uint8_t>(~bit);
    }
}

bool CReqSpeakSelectPlay::OnSerialize(Value& root)
{
    if (!m_pszPath) return false;
    Value& params = root["params"];
    params["path"] = m_pszPath;
    params["type"] = Value(::Json::arrayValue);
    if (m_dwOutput & 1) params["type"].append("MicOut");
    if (m_dwOutput & 2) params["type"].append("Speaker");
    return true;
}
