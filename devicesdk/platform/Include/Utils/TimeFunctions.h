// Date and time arithmetic on NET_TIME, the devices' packed time, record-file
// conversion and sorting, resolution and response words, UTF-8 tail cutting.
#pragma once

#include <cstdint>
#include <list>

// NET_TIME is the exported interface's own.
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/NetworkConfigSdk.h"

typedef _QXDEVTIME qxtime;
static_assert(sizeof(_QXDEVTIME) == 4, "one packed word");

static_assert(sizeof(NET_OUT_MEDIA_QUERY_FILE) == 29024, "the record callers size their arrays by");

struct NET_RECORD {
    NET_RECORDFILE_INFO* info;
};

typedef int _CAPTURE_SIZE;

bool operator>=(const NET_TIME& a, const NET_TIME& b);
bool operator>(const NET_TIME& a, const NET_TIME& b);
bool operator<(const NET_TIME& a, const NET_TIME& b);
bool operator<=(const NET_TIME& a, const NET_TIME& b);
bool IsTimeValid(NET_TIME first, NET_TIME second);
unsigned GetMonthDays(const unsigned& year, const unsigned& month);
int GetOffsetTime(NET_TIME from, NET_TIME to);
NET_TIME GetSeekTimeByOffsetTime(const NET_TIME& time, unsigned seconds);
long GetUTCByTime(int year, int month, int day, int hour, int minute, int second);
void ConvertNetTimeToQXDEVTIME(const NET_TIME& time, _QXDEVTIME& packed);
int ConvertTimeType(char* text, int length, _QXDEVTIME* out);
bool operator>=(const qxtime& a, const qxtime& b);
int Convert3GDateType(char* text, int length, QX_3G_TIMESECT* out);

int GetRecordType(const NET_OUT_MEDIA_QUERY_FILE* file);
int IsMarkedRecord(const NET_OUT_MEDIA_QUERY_FILE* file);
int MediaFileToRecordInfo(const NET_OUT_MEDIA_QUERY_FILE* file, NET_RECORDFILE_INFO* out, const NET_TIME& start,
                          const NET_TIME& end, unsigned clip, int type);
bool operator<(const NET_RECORD& a, const NET_RECORD& b);
void SortRecordFileList(std::list<NET_RECORDFILE_INFO*>& list);

int UtilParseResolution(const char* word);
const char* UtilPacketResolution(_CAPTURE_SIZE code);
int ParseDynamicResponseCode(const char* word);

int Cut_UTF8_Tail(unsigned char* text, int limit);
