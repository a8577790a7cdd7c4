#include "rpc/Request.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/DetectedObjects.h"
#include "CheckedJson.h"

namespace {

void freeArray(tagNET_ARRAY& array)
{
    delete[] array.pArray;
    array.pArray = nullptr;
}

// The number after the last `separator` of `rest` (or the whole of it), then
// `rest` cut before that separator. Leading digits only; none reads 0.
uint32_t takeLast(std::string& rest, char separator)
{
    const size_t at = rest.rfind(separator);
    const std::string piece = at == std::string::npos ? rest : rest.substr(at + 1);
    if (at != std::string::npos) rest.erase(at);
    return static_cast<uint32_t>(strtoul(piece.c_str(), nullptr, 10));
}

} // namespace

CRequest::~CRequest() = default;

void CRequest::DelEventData(__EVENT_DATA* data)
{
    if (!data) return;
    if (data->nEventType == kEventVideoDiagnosisResult) {
        auto* result = static_cast<tagNET_REALTIME_DIAGNOSIS_RESULT*>(data->pEventData);
        if (!result) return;
        if (tagNET_VIDEODIAGNOSIS_COMMON_INFO* common = result->pstDiagnosisCommonInfo) {
            for (tagNET_ARRAY* array : {&common->stProject, &common->stTask, &common->stProfile, &common->stDeviceID})
                freeArray(*array);
            delete common;
            result->pstDiagnosisCommonInfo = nullptr;
        }
        delete[] static_cast<char*>(result->pDiagnosisResult);
        delete result;
    } else if (data->nEventType == kEventTrafficFlowStat) {
        delete static_cast<tagNET_TRAFFICFLOWSTATINFO*>(data->pEventData);
    }
}

void CRequest::SetRequestInfo(const tagReqPublicParam& param)
{
    m_nSession = static_cast<uint32_t>(param.nSessionId);
    m_nObject = param.nObjectId;
    m_nRequestId = param.nRequestId;
}

void CRequest::AddEventData(__EVENT_DATA* data)
{
    m_csEventData.Lock();
    m_lstEventData.push_back(data);
    m_csEventData.UnLock();
}

std::string CRequest::NetTimeEx2Str(const NET_TIME& t)
{
    char text[128] = {};
    snprintf(text, sizeof text, "%.4d-%.2d-%.2d %.2d:%.2d:%.2d", static_cast<int>(t.dwYear), static_cast<int>(t.dwMonth),
             static_cast<int>(t.dwDay), static_cast<int>(t.dwHour), static_cast<int>(t.dwMinute),
             static_cast<int>(t.dwSecond));
    return text;
}

bool CRequest::getNetTimeFromStr(NET_TIME& t, const char* text)
{
    return text && JsonTime::parse(DuzADE::Json::Value(text), t);
}

int CRequest::ConvertString2Time(const char* text, int len, NET_TIME_EX* t)
{
    if (!text || len <= 0 || !t) return -1;
    const std::string whole(text, strnlen(text, static_cast<size_t>(len)));
    const size_t blank = whole.rfind(' ');
    std::string date = blank == std::string::npos ? whole : whole.substr(0, blank);
    std::string clock = blank == std::string::npos ? whole : whole.substr(blank + 1);
    t->dwDay = takeLast(date, '-');
    t->dwMonth = takeLast(date, '-');
    t->dwYear = takeLast(date, '-');
    t->dwSecond = takeLast(clock, ':');
    t->dwMinute = takeLast(clock, ':');
    t->dwHour = takeLast(clock, ':');
    return 0;
}

void CRequest::packetAssicToUtf8Jason(DuzADE::Json::Value& value, const char* text, int len)
{
    if (!text || len < 0) return;
    value = ConvertAnsiToUtf8(std::string(text, strnlen(text, static_cast<size_t>(len))));
}

void CRequest::parseUtf8JasonToAssic(DuzADE::Json::Value& value, char* out, int len)
{
    if (value.isNull() || !out || len < 0) return;
    const std::string text = ConvertUtf8ToAnsi(CheckedJson::StringOrBoolText(value));
    const size_t n = std::min(text.size(), static_cast<size_t>(len));
    memcpy(out, text.data(), n);
    out[n] = 0;
}

void CRequest::NetArrayInit(tagNET_ARRAY& array, int len)
{
    array.pArray = len > 0 ? new (std::nothrow) char[static_cast<size_t>(len)] : nullptr;
    if (!array.pArray) return;
    memset(array.pArray, 0, static_cast<size_t>(len));
    array.dwSize = sizeof array;
    array.dwArrayLen = static_cast<uint32_t>(len);
}
