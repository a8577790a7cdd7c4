#include "events/ReqListenPosition.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <strings.h>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "manager/Manager.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"


namespace {


// The first bytes of a text into a field, terminated only when shorter.
template <size_t N>
void copyByLength(const std::string& text, char (&field)[N])
{
    memcpy(field, text.data(), std::min(text.size(), N));
}

_QXDEVTIME deviceTime(const DuzADE::Json::Value& detail)
{
    _QXDEVTIME packed{};
    if (!CheckedJson::Has(detail, "UTC")) return packed;
    const NET_TIME_EX time = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::WholeOr<int64_t>(detail["UTC"], 0)));
    CReqListenPosition::TransTimeStr(&time, &packed);
    return packed;
}

uint32_t degrees(const DuzADE::Json::Value& detail, const char* name)
{
    return CheckedJson::Has(detail, name) ? static_cast<uint32_t>(TransLongitudetoUInt(detail[name])) : 0;
}

uint32_t number(const DuzADE::Json::Value& detail, const char* name)
{
    return CheckedJson::Has(detail, name) ? CheckedJson::UIntOr(detail[name]) : 0;
}

template <class Record>
Record* newRecord(int code)
{
    return static_cast<Record*>(CManager::NewAlarmBuffer(code, sizeof(Record)));
}

void* overspeed(const DuzADE::Json::Value& d, uint8_t offline, int& size)
{
    auto* r = newRecord<ALARM_SPEED_LIMIT>(CLIENT_EVENT_OVERSPEED_EVENT);
    if (!r) return nullptr;
    if (CheckedJson::Has(d, "Type")) copyByLength(CheckedJson::StringOrBoolText(d["Type"]), r->szType);
    r->dwSpeedLimit = number(d, "LimitSpeed");
    r->dwCurSpeed = number(d, "Speed");
    r->dwLongitude = degrees(d, "Longitude");
    r->dwLatitude = degrees(d, "Latitude");
    r->stuTime = deviceTime(d);
    r->bOffline = offline;
    size = sizeof *r;
    return r;
}

void* driverCheck(const DuzADE::Json::Value& d, uint8_t offline, int& size)
{
    auto* r = newRecord<ALARM_DRIVER_CHECK_INFO>(CLIENT_EVENT_DRIVER_CHECK_EVENT);
    if (!r) return nullptr;
    strcpy(r->szEvent, "DriverCheck");
    if (CheckedJson::Has(d, "Type")) copyByLength(CheckedJson::StringOrBoolText(d["Type"]), r->szType);
    if (CheckedJson::Has(d, "DriverNo")) copyByLength(CheckedJson::StringOrBoolText(d["DriverNo"]), r->szDriverNo);
    r->stuTime = deviceTime(d);
    r->bOffline = offline;
    size = sizeof *r;
    return r;
}

// Each word of an array to its byte, at most 16; the count is the kept number.
template <size_t N>
int words(const DuzADE::Json::Value& list, const char* const (&names)[N], const uint8_t (&values)[N], uint8_t (&out)[16])
{
    if (!list.isArray()) return 0;
    const int count = static_cast<int>(std::min(list.size(), 16u));
    for (int i = 0; i < count; ++i) {
        const std::string word = CheckedJson::StringOrBoolText(list[static_cast<unsigned>(i)]);
        for (size_t k = 0; k < N; ++k)
            if (strcasecmp(word.c_str(), names[k]) == 0) out[i] = values[k];
    }
    return count;
}

void* enclosure(const DuzADE::Json::Value& d, uint8_t offline, int& size)
{
    static const char* const kTypes[] = {"LimitSpeed", "DriveAllow", "ForbidDrive", "LoadGoods", "UploadGoods"};
    static const uint8_t kTypeBits[] = {1, 2, 4, 8, 16};
    static const char* const kActions[] = {"DriveIn", "DriveOut", "Overspeed", "SpeedClear"};
    static const uint8_t kActionValues[] = {0, 1, 2, 3};
    auto* r = newRecord<ALARM_ENCLOSURE_INFO>(CLIENT_EVENT_ENCLOSURE_EVENT);
    if (!r) return nullptr;
    if (CheckedJson::Has(d, "Type")) r->nTypeCount = words(d["Type"], kTypes, kTypeBits, r->bType);
    r->nAlarmCount = words(d["Action"], kActions, kActionValues, r->bAlarm);
    if (CheckedJson::Has(d, "DriverNo")) copyByLength(ConvertUtf8ToAnsi(CheckedJson::StringOrBoolText(d["DriverNo"])), r->szDriverNo);
    r->dwEnclosureID = number(d, "EnclosureID");
    r->dwLimitSpeed = number(d, "LimitSpeed");
    r->dwCurrentSpeed = number(d, "Speed");
    if (CheckedJson::Has(d, "UTC")) {
        const NET_TIME_EX t = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::WholeOr<int64_t>(d["UTC"], 0)));
        r->stuTime = {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
    }
    r->dwLongitude = degrees(d, "Longitude");
    r->dwLatitude = degrees(d, "Latitude");
    r->bOffline = offline;
    size = sizeof *r;
    return r;
}

void* gpsStatus(const DuzADE::Json::Value& d, uint8_t offline, int& size)
{
    auto* r = newRecord<_NET_GPS_STATUS_INFO>(CLIENT_EVENT_GPS_STATUS);
    if (!r) return nullptr;
    ParseGPSStatusInfo(d, r);
    r->bOffline = offline;
    size = sizeof *r;
    return r;
}

// The record of a position element's code, or null for another code.
void* buildRecord(int code, const DuzADE::Json::Value& detail, uint8_t offline, int& size)
{
    switch (code) {
    case CLIENT_EVENT_OVERSPEED_EVENT: return overspeed(detail, offline, size);
    case CLIENT_EVENT_DRIVER_CHECK_EVENT: return driverCheck(detail, offline, size);
    case CLIENT_EVENT_ENCLOSURE_EVENT: return enclosure(detail, offline, size);
    case CLIENT_EVENT_GPS_STATUS: return gpsStatus(detail, offline, size);
    }
    return nullptr;
}

} // namespace

void CReqListenPosition::TransTimeStr(const NET_TIME_EX* time, _QXDEVTIME* packed)
{
    if (!time || !packed) return;
    packed->year = (time->dwYear - 2000) & 63;
    packed->month = time->dwMonth & 15;
    packed->day = time->dwDay & 31;
    packed->hour = time->dwHour & 31;
    packed->minute = time->dwMinute & 63;
    packed->second = time->dwSecond & 63;
}

char* CReqListenPosition::Serialize(int& len)
{
    DuzADE::Json::Value root;
    if (m_nRequestType == kPositionAttach) {
        root["method"] = "PositionManager.attachUniformInfo";
        root["object"] = m_nObject;
        root["params"]["object"] = m_nObject;
        root["params"]["proc"] = m_nSession;
        root["id"] = static_cast<unsigned int>(m_nRequestId);
        root["session"] = m_nSession;
    } else if (m_nRequestType == kPositionInstance) {
        root["method"] = "PositionManager.factory.instance";
        root["params"] = DuzADE::Json::Value();
        root["id"] = static_cast<unsigned int>(m_nRequestId);
        root["session"] = m_nSession;
    }
    // The request writer's form, members by name, with its closing line feed.
    m_strRequest = DuzADE::Json::WriteFastText(root);
    len = static_cast<int>(m_strRequest.size());
    return &m_strRequest[0];
}

int CReqListenPosition::Deserialize(const char* text, int)
{
    DuzADE::Json::Value root;
    if (!text || !DuzADE::Json::ReadText(text, strlen(text), root)) return 0;
    if (m_nRequestType == kPositionInstance) {
        if (CheckedJson::Has(root, "result")) m_nResult = CheckedJson::UIntOr(root["result"]);
        return 1;
    }
    if (m_nRequestType != kPositionAttach) return 0;
    if (root["result"].isBool() && CheckedJson::BoolOr(root["result"])) {
        m_nRespondType = 0;
        m_nResult = 1;
        return 1;
    }
    m_nRespondType = 1;
    const DuzADE::Json::Value& method = root["method"];
    if (strcasecmp(CheckedJson::TextOr(method).c_str(), "client.notifyPostionUniformInfo") != 0) return 0;
    const DuzADE::Json::Value& params = root["params"];
    const DuzADE::Json::Value& list = params["infoList"];
    if (!list.isArray()) return 0;
    const DuzADE::Json::Value& listId = params["infoListID"];
    const int infoListId = listId.isUInt() ? static_cast<int>(CheckedJson::UIntOr(listId)) : CheckedJson::IntOr(listId);
    CosIndependent* names = CosIndependent::GetCosIndependentInstance();
    bool appended = false;
    for (unsigned i = 0; i < list.size(); ++i) {
        const DuzADE::Json::Value& element = list[i];
        auto* entry = new (std::nothrow) __EVENT_DATA{};
        if (!entry) continue;
        entry->nEventType = names->EventStrToCode(CheckedJson::StringOrBoolText(element["Type"]).c_str());
        entry->nEventID = infoListId;
        const DuzADE::Json::Value& realTime = element["RealTime"];
        const uint8_t offline = !realTime.isNull() && !jsonread::truthy(realTime) ? 1 : 0;
        int size = 0;
        void* record = CheckedJson::Has(element, "Detail") ? buildRecord(entry->nEventType, element["Detail"], offline, size) : nullptr;
        if (!record) {
            delete entry;
            continue;
        }
        entry->pEventData = record;
        entry->nDataLen = size;
        AddEventData(entry);
        appended = true;
    }
    return appended ? 1 : 0;
}

void CReqListenPosition::DelEventData(__EVENT_DATA* entry)
{
    if (!entry) return;
    switch (entry->nEventType) {
    case CLIENT_EVENT_OVERSPEED_EVENT:
    case CLIENT_EVENT_DRIVER_CHECK_EVENT:
    case CLIENT_EVENT_ENCLOSURE_EVENT:
    case CLIENT_EVENT_GPS_STATUS:
        // Allocated as single objects by the alarm queue's allocator.
        operator delete(entry->pEventData);
        entry->pEventData = nullptr;
    }
}
