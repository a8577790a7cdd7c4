#include "Utils/TimeFunctions.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "Platform/StringFunctions.h"
#include "Platform/log_interface.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/SdkCodes.h"

namespace {

int dateKey(const NET_TIME& t)
{
    return static_cast<int>(t.dwYear * 10000 + t.dwMonth * 100 + t.dwDay);
}

int timeKey(const NET_TIME& t)
{
    return static_cast<int>(t.dwHour * 10000 + t.dwMinute * 100 + t.dwSecond);
}

time_t localSeconds(int year, int month, int day, int hour, int minute, int second)
{
    tm broken{};
    broken.tm_year = year - 1900;
    broken.tm_mon = month - 1;
    broken.tm_mday = day;
    broken.tm_hour = hour;
    broken.tm_min = minute;
    broken.tm_sec = second;
    broken.tm_isdst = -1;
    return mktime(&broken);
}

bool sameTime(const NET_TIME& a, const NET_TIME& b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

NET_TIME unpack(const qxtime& packed)
{
    NET_TIME t{packed.year + 2000u, packed.month, packed.day, packed.hour, packed.minute, packed.second};
    if (packed.hour == 24) {
        t.dwHour = 23;
        t.dwMinute = 59;
        t.dwSecond = 59;
    }
    return t;
}

struct ResolutionRow {
    const char* word;
    int code;
};

const ResolutionRow kResolutions[] = {
    {"D1", 0},         {"HD1", 1},        {"BCIF", 2},       {"2CIF", 2},       {"CIF", 3},        {"QCIF", 4},
    {"VGA", 5},        {"QVGA", 6},       {"SVCD", 7},       {"QQVGA", 8},      {"SVGA", 9},       {"XVGA", 10},
    {"WXGA", 11},      {"SXGA", 12},      {"WSXGA", 13},     {"UXGA", 14},      {"WUXGA", 15},     {"ND1", 16},
    {"720", 17},       {"1080", 18},      {"1_3M", 19},      {"1280x960", 19},  {"2_5M", 20},      {"1872x1408", 20},
    {"5M", 21},        {"3744x1408", 21}, {"3M", 22},        {"2048x1536", 22}, {"5_0M", 23},      {"2432x2048", 23},
    {"1_2M", 24},      {"1216x1024", 24}, {"1408x1024", 25}, {"3296x2472", 26}, {"5_1M", 27},      {"2560x1920", 27},
    {"960H", 28},      {"DV720P", 29},    {"2560x1600", 30}, {"2336x1752", 31}, {"2592x2048", 32}, {"960x540", 33},
    {"640x352", 34},   {"640x400", 35},   {"320x192", 36},   {"320x176", 37},
};
static_assert(sizeof kResolutions / sizeof kResolutions[0] == 46, "the resolution table has 46 rows");

} // namespace

bool operator>=(const NET_TIME& a, const NET_TIME& b)
{
    if (dateKey(a) != dateKey(b)) return dateKey(a) > dateKey(b);
    return timeKey(a) >= timeKey(b);
}

bool operator>(const NET_TIME& a, const NET_TIME& b)
{
    if (dateKey(a) != dateKey(b)) return dateKey(a) > dateKey(b);
    return timeKey(a) > timeKey(b);
}

bool operator<(const NET_TIME& a, const NET_TIME& b)
{
    return b > a;
}

bool operator<=(const NET_TIME& a, const NET_TIME& b)
{
    return b >= a;
}

bool IsTimeValid(NET_TIME first, NET_TIME second)
{
    return first.dwYear && first.dwMonth && first.dwDay && second.dwYear && second.dwMonth && second.dwDay;
}

unsigned GetMonthDays(const unsigned& year, const unsigned& month)
{
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 0 || month > 12) return 0;
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return days[month - 1];
}

int GetOffsetTime(NET_TIME from, NET_TIME to)
{
    const time_t a = localSeconds(static_cast<int>(from.dwYear), static_cast<int>(from.dwMonth),
                                  static_cast<int>(from.dwDay), static_cast<int>(from.dwHour),
                                  static_cast<int>(from.dwMinute), static_cast<int>(from.dwSecond));
    const time_t b = localSeconds(static_cast<int>(to.dwYear), static_cast<int>(to.dwMonth), static_cast<int>(to.dwDay),
                                  static_cast<int>(to.dwHour), static_cast<int>(to.dwMinute),
                                  static_cast<int>(to.dwSecond));
    return static_cast<int>(static_cast<uint32_t>(b - a));
}

NET_TIME GetSeekTimeByOffsetTime(const NET_TIME& time, unsigned seconds)
{
    NET_TIME result{};
    unsigned carry = seconds + time.dwSecond;
    result.dwSecond = carry % 60;
    carry = carry / 60 + time.dwMinute;
    result.dwMinute = carry % 60;
    carry = carry / 60 + time.dwHour;
    result.dwHour = carry % 24;
    unsigned day = time.dwDay + carry / 24;
    unsigned month = time.dwMonth;
    unsigned year = time.dwYear;
    for (unsigned length; (length = GetMonthDays(year, month)) != 0 && day > length;) {
        day -= length;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    result.dwYear = year;
    result.dwMonth = month;
    result.dwDay = day;
    return result;
}

long GetUTCByTime(int year, int month, int day, int hour, int minute, int second)
{
    return static_cast<long>(localSeconds(year, month, day, hour, minute, second));
}

void ConvertNetTimeToQXDEVTIME(const NET_TIME& time, _QXDEVTIME& packed)
{
    packed.year = (time.dwYear - 2000) & 0x3F;
    packed.month = time.dwMonth & 0xF;
    packed.day = time.dwDay & 0x1F;
    packed.hour = time.dwHour & 0x1F;
    packed.minute = time.dwMinute & 0x3F;
    packed.second = time.dwSecond & 0x3F;
}

namespace {

// Reads six numbers of `format` from at most `length` bytes of text.
bool readSix(const char* text, int length, const char* format, int (&values)[6])
{
    char copy[128];
    const size_t used = static_cast<size_t>(length) < sizeof copy - 1 ? static_cast<size_t>(length) : sizeof copy - 1;
    memcpy(copy, text, used);
    copy[used] = '\0';
    return sscanf(copy, format, &values[0], &values[1], &values[2], &values[3], &values[4], &values[5]) == 6;
}

} // namespace

int ConvertTimeType(char* text, int length, _QXDEVTIME* out)
{
    int v[6];
    if (!text || !out || length <= 0 || !readSix(text, length, "%d-%d-%d %d:%d:%d", v)) return -1;
    out->year = static_cast<uint32_t>(v[0]) & 0x3F;
    out->month = static_cast<uint32_t>(v[1]) & 0xF;
    out->day = static_cast<uint32_t>(v[2]) & 0x1F;
    out->hour = static_cast<uint32_t>(v[3]) & 0x1F;
    out->minute = static_cast<uint32_t>(v[4]) & 0x3F;
    out->second = static_cast<uint32_t>(v[5]) & 0x3F;
    return 0;
}

bool operator>=(const qxtime& a, const qxtime& b)
{
    return unpack(a) >= unpack(b);
}

int Convert3GDateType(char* text, int length, QX_3G_TIMESECT* out)
{
    int v[6];
    if (!text || !out || length <= 0 || !readSix(text, length, "%d:%d:%d-%d:%d:%d", v)) return -1;
    uint8_t* bytes = &out->beginHour;
    for (int i = 0; i < 6; ++i) bytes[i] = static_cast<uint8_t>(v[i] & 0xFF);
    return 0;
}

int GetRecordType(const NET_OUT_MEDIA_QUERY_FILE* file)
{
    if (!file) return 0;
    if (file->byFileType == CLIENT_MEDIA_FILE_JPG) return CLIENT_FOUND_RECORD_PICTURE;
    if (file->byFileType != CLIENT_MEDIA_FILE_KAV || file->nEventCount <= 0) return CLIENT_FOUND_RECORD_ORDINARY;
    int type = CLIENT_FOUND_RECORD_OTHER_EVENT;
    const int events = file->nEventCount < 256 ? file->nEventCount : 256;
    for (int i = 0; i < events; ++i) {
        const uint32_t code = file->nEventLists[i];
        if (code == EVENT_IVS_VIDEO_MOTION) type = CLIENT_FOUND_RECORD_MOTION;
        else if (code == EVENT_IVS_ALARM_LOCAL) type = CLIENT_FOUND_RECORD_LOCAL_ALARM;
        else if (code == EVENT_IVS_POS) type = CLIENT_FOUND_RECORD_POS;
        else continue;
        break;
    }
    const int flags = file->nFlagCount < 128 ? file->nFlagCount : 128;
    for (int i = 0; i < flags; ++i)
        if (file->nFlagLists[i] == 14) return CLIENT_FOUND_RECORD_CARD; // Card
    return type;
}

int IsMarkedRecord(const NET_OUT_MEDIA_QUERY_FILE* file)
{
    if (!file) return 0;
    const int flags = file->nFlagCount < 128 ? file->nFlagCount : 128;
    for (int i = 0; i < flags; ++i)
        if (file->nFlagLists[i] == 2) return 1;
    return 0;
}

int MediaFileToRecordInfo(const NET_OUT_MEDIA_QUERY_FILE* file, NET_RECORDFILE_INFO* out, const NET_TIME& start,
                          const NET_TIME& end, unsigned clip, int type)
{
    if (!file || !out) return 0;
    if (!(end >= file->stuStartTime) || !(file->stuEndTime >= start)) return 0;
    if (file->stuStartTime > file->stuEndTime) {
        const NET_TIME& s = file->stuStartTime;
        const NET_TIME& e = file->stuEndTime;
        SetBasicInfo(__FILE__, __LINE__, LOG_LEVEL_ERROR);
        SDKLogTraceOut(static_cast<int>(0x90030009), "record start %u-%u-%u %u:%u:%u is after its end %u-%u-%u %u:%u:%u",
                       s.dwYear, s.dwMonth, s.dwDay, s.dwHour, s.dwMinute, s.dwSecond, e.dwYear, e.dwMonth, e.dwDay,
                       e.dwHour, e.dwMinute, e.dwSecond);
        return 0;
    }
    memset(out, 0, sizeof *out);
    out->ch = static_cast<uint32_t>(file->nChannelID);
    snprintf(out->filename, sizeof out->filename, "%.*s", 123,
             std::string(file->szFilePath, strnlen(file->szFilePath, sizeof file->szFilePath)).c_str());
    out->size = file->nFileSize / 1024;
    out->starttime = file->stuStartTime;
    out->endtime = file->stuEndTime;
    out->driveno = file->nDriveNo;
    out->startcluster = file->nCluster;
    out->nRecordFileType = static_cast<uint8_t>(GetRecordType(file));
    out->bImportantRecID = static_cast<uint8_t>(IsMarkedRecord(file));
    out->bHint = file->byPartition;
    // The stream numbers run from CLIENT_RECORD_STREAM_MAIN, the record types from CLIENT_RECTYPE_MAIN.
    out->bRecType = static_cast<uint8_t>(
        file->byVideoStream >= CLIENT_RECORD_STREAM_MAIN && file->byVideoStream <= CLIENT_RECORD_STREAM_EXTRA3
            ? file->byVideoStream - CLIENT_RECORD_STREAM_MAIN + CLIENT_RECTYPE_MAIN
            : CLIENT_RECTYPE_UNKNOWN);
    if (clip) {
        if (out->starttime < start) out->starttime = start;
        if (out->endtime > end) out->endtime = end;
        if (out->nRecordFileType != CLIENT_FOUND_RECORD_PICTURE && sameTime(out->starttime, out->endtime)) return 0;
    }
    return type == 0 || type == out->nRecordFileType + 1 ? 1 : 0;
}

bool operator<(const NET_RECORD& a, const NET_RECORD& b)
{
    return a.info->starttime < b.info->starttime;
}

void SortRecordFileList(std::list<NET_RECORDFILE_INFO*>& list)
{
    std::list<NET_RECORD> records;
    for (NET_RECORDFILE_INFO* info : list) records.push_back({info});
    records.sort(); // std::list::sort is a stable merge sort
    list.clear();
    for (const NET_RECORD& record : records) list.push_back(record.info);
}

int UtilParseResolution(const char* word)
{
    if (!word) return 255;
    for (const ResolutionRow& row : kResolutions)
        if (_stricmp(word, row.word) == 0) return row.code;
    return 255;
}

const char* UtilPacketResolution(_CAPTURE_SIZE code)
{
    for (const ResolutionRow& row : kResolutions)
        if (row.code == code) return row.word;
    return "Original";
}

int ParseDynamicResponseCode(const char* word)
{
    static const ResolutionRow kResponses[] = {{"OK", 0},           {"InValidAuthority", 1}, {"Error", 4},
                                               {"Read_Limit", 13},  {"PreviewOpened", 14},   {"CompressOpened", 15}};
    if (!word) return -1;
    for (const ResolutionRow& row : kResponses)
        if (_stricmp(word, row.word) == 0) return row.code;
    return -1;
}

int Cut_UTF8_Tail(unsigned char* text, int limit)
{
    if (!text || limit < 0) return -1;
    const size_t length = strlen(reinterpret_cast<char*>(text));
    if (limit > 0 && length < static_cast<size_t>(limit)) return 0;
    const size_t window = limit > 0 ? static_cast<size_t>(limit) : length;
    if (window == 0) return 0;
    size_t looked = 0;
    for (size_t at = window; at > 0 && looked < 8; --at) {
        ++looked;
        const unsigned char byte = text[at - 1];
        if (byte < 0xC0) continue;
        const int after = static_cast<int>(window - at);
        int ones = 0;
        for (unsigned char bits = byte; bits & 0x80; bits = static_cast<unsigned char>(bits << 1)) ++ones;
        if (after < ones - 1) memset(text + at - 1, 0, static_cast<size_t>(after) + 1);
        return after;
    }
    return static_cast<int>(looked);
}
