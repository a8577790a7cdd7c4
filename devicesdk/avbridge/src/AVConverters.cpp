#include "avbridge/AVDuzADEMgr.h"

#include <strings.h>

#include <cstring>
#include <ctime>

namespace {

// The four models of the access-control family that the library reports
// under serial type 12, in the order of their SDK device types.
const char* const kSerial12Models[] = {"ASC1201", "ASC1202", "ASC1204", "ASC2102"};
const int kSerial12Types[] = {52, 53, 54, 63};

AV_DUZADE::tagAV_Time fromTm(const tm& calendar)
{
    return {sizeof(AV_DUZADE::tagAV_Time), calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday,
            calendar.tm_hour, calendar.tm_min, calendar.tm_sec, 0};
}

} // namespace

int CAVDuzADEMgr::ConvertAVDeviceSerialToByte(int serialType, const char* szDevType)
{
    switch (serialType) {
    case 12:
        for (size_t i = 0; szDevType && i < sizeof(kSerial12Types) / sizeof(kSerial12Types[0]); ++i)
            if (strcasecmp(szDevType, kSerial12Models[i]) == 0) return kSerial12Types[i];
        return 55;
    case 13: return 56;
    case 14: return 58;
    case 15: return 59;
    case 16: return 61;
    case 17: return 62;
    default: return 0;
    }
}

AV_DUZADE::tagAV_Time CAVDuzADEMgr::ConvertNetTimeToAVTime(const NET_TIME* time)
{
    if (!time) return {sizeof(AV_DUZADE::tagAV_Time), 2000, 1, 1, 0, 0, 0, 0};
    return {sizeof(AV_DUZADE::tagAV_Time), static_cast<int>(time->dwYear), static_cast<int>(time->dwMonth),
            static_cast<int>(time->dwDay), static_cast<int>(time->dwHour), static_cast<int>(time->dwMinute),
            static_cast<int>(time->dwSecond), 0};
}

int CAVDuzADEMgr::ConvertNetTimeToAVTime(const NET_TIME* time, AV_DUZADE::tagAV_Time* out)
{
    if (!time || !out) return 0;
    const int reserved = out->nReserved;
    *out = ConvertNetTimeToAVTime(time);
    out->nReserved = reserved;
    return 1;
}

NET_TIME CAVDuzADEMgr::ConvertAVTimeToNetTime(const AV_DUZADE::tagAV_Time& time)
{
    NET_TIME out{};
    out.dwYear = time.nYear;
    out.dwMonth = time.nMonth;
    out.dwDay = time.nDay;
    out.dwHour = time.nHour;
    out.dwMinute = time.nMinute;
    out.dwSecond = time.nSecond;
    return out;
}

int CAVDuzADEMgr::ConvertAVTimeToNetTime(const AV_DUZADE::tagAV_Time& time, NET_TIME* out)
{
    if (!out) return 0;
    *out = ConvertAVTimeToNetTime(time);
    return 1;
}

AV_DUZADE::tagAV_Time CAVDuzADEMgr::ConvertLongToAVTime(long seconds)
{
    const time_t t = seconds;
    tm calendar{};
    localtime_r(&t, &calendar);
    return fromTm(calendar);
}

long CAVDuzADEMgr::ConvertAVTimeToLong(const AV_DUZADE::tagAV_Time& time)
{
    tm calendar{};
    calendar.tm_year = time.nYear - 1900;
    calendar.tm_mon = time.nMonth - 1;
    calendar.tm_mday = time.nDay;
    calendar.tm_hour = time.nHour;
    calendar.tm_min = time.nMinute;
    calendar.tm_sec = time.nSecond;
    calendar.tm_isdst = 0;
    return static_cast<long>(mktime(&calendar));
}

int CAVDuzADEMgr::ConvertAVTimeToQXDEVTIME(const AV_DUZADE::tagAV_Time& time, _QXDEVTIME* out)
{
    if (!out) return 0;
    out->second = time.nSecond & 0x3f;
    out->minute = time.nMinute & 0x3f;
    out->hour = time.nHour & 0x1f;
    out->day = time.nDay & 0x1f;
    out->month = time.nMonth & 0x0f;
    out->year = (time.nYear - 2000) & 0x3f;
    return 1;
}

unsigned int CAVDuzADEMgr::AVTimeDuration(const AV_DUZADE::tagAV_Time& a, const AV_DUZADE::tagAV_Time& b)
{
    const long first = ConvertAVTimeToLong(a);
    const long second = ConvertAVTimeToLong(b);
    return static_cast<unsigned int>(first > second ? first - second : second - first);
}

AV_DUZADE::tagAV_Time CAVDuzADEMgr::AVTimeAddSecond(const AV_DUZADE::tagAV_Time& time, unsigned int seconds)
{
    return ConvertLongToAVTime(ConvertAVTimeToLong(time) + static_cast<long>(seconds));
}

int CAVDuzADEMgr::ConvertRecordTypeToInt(int)
{
    return 0;
}

int CAVDuzADEMgr::ConvertIntToRecordType(int)
{
    return 0;
}

const char* CAVDuzADEMgr::ConvertLogType(int type)
{
    static const char* const kNames[] = {"All", "System", "Config", "Storage", "Event", "All", "Account",
                                         "Log.Clear", "Play"};
    return type >= 0 && type < static_cast<int>(sizeof(kNames) / sizeof(kNames[0])) ? kNames[type] : "All";
}
