// What every per-code record builder of the intelligent events receives (one
// event's data and shared values, and the call's context), the small readers
// they share, and the one table that pairs each code's record with the
// buffers it owns, so building and freeing cannot disagree.
#pragma once

#include <algorithm>
#include <cstring>
#include <new>

#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/JsonRead.h"

struct RealPictureEvent {
    DuzADE::Json::Value data; // null when the event came without "Data"
    EVENT_GENERAL_INFO general;
    uint8_t action; // 0 pulse, 1 start, 2 stop
    int bIsExistAlarmRecord;
    char szAlarmRecordPath[256];
    unsigned int nAlarmRecordSize;
    unsigned int nEventCount;
    int nSourceIndex;
    char szSourceDevice[260];
    double dInitialUTC;
    QX_EVENT_FILE_INFO& fileInfo; // the call's working copy
    QX_RESOLUTION_INFO resolution;
    unsigned int flags;
    const tagPARAM_EX& paths;
    int elementIndex = 0; // the element's own "Index", beside its "Data"
};

struct RealPictureCode {
    unsigned int code;
    // Allocates, fills and appends the record, or frees the node.
    void (*build)(CReqRealPicture& self, RealPictureEvent& event, __LOADPICTURE_ALARM_DATA* node);
    // Frees what the record owns, then the record.
    void (*release)(CReqRealPicture& self, void* record);
};

// The row of `code`, or null for a code that builds no record.
const RealPictureCode* FindRealPictureCode(unsigned int code);

namespace realpicture {

using CheckedJson::Present;

// A number member, only when present; an 8- or 16-bit field keeps the low
// bits of its signed value.
template <class T>
void readInt(const DuzADE::Json::Value& data, const char* name, T& field)
{
    if (Present(data, name)) field = static_cast<T>(CheckedJson::IntOr(data[name]));
}

// A group id is unsigned when the device wrote it so, else signed.
inline unsigned int readGroupId(const DuzADE::Json::Value& value)
{
    return value.isUInt() ? CheckedJson::UIntOr(value) : static_cast<unsigned int>(CheckedJson::IntOr(value));
}

// A text member of at most `keep` characters, only when present: the field
// is cleared over its whole width first.
template <size_t N>
void readText(const DuzADE::Json::Value& value, const char* name, char (&field)[N], size_t keep = N - 1)
{
    if (!Present(value, name)) return;
    memset(field, 0, N);
    GetJsonString(value[name], field, static_cast<int>(std::min(keep + 1, N)), true);
}

// A text member taken only when the device wrote a text.
template <size_t N>
void textOnly(const DuzADE::Json::Value& data, const char* name, char (&field)[N])
{
    if (data[name].isString()) readText(data, name, field);
}

// A citizen's sex in the records' numbering: the device's 1 and 2 as they
// are, its 9 as 3, anything else (or no number) 0.
inline int citizenSex(const DuzADE::Json::Value& sex)
{
    if (!sex.isIntegral()) return 0;
    switch (CheckedJson::IntOr(sex)) {
    case 1: return 1;
    case 2: return 2;
    case 9: return 3;
    default: return 0;
    }
}

// A text member read even when absent (the field then stays empty).
template <size_t N>
void readTextAlways(const DuzADE::Json::Value& value, const char* name, char (&field)[N])
{
    memset(field, 0, N);
    GetJsonString(value[name], field, static_cast<int>(N), true);
}

// The standard head: channel, name (at most 127 characters), PTS, UTC and
// event id of the event's general information.
template <class Record>
void copyHead(const RealPictureEvent& event, Record& record)
{
    record.nChannelID = event.general.nChannelID;
    memcpy(record.szName, event.general.szName, sizeof(record.szName) - 1);
    record.PTS = event.general.PTS;
    record.UTC = event.general.UTC;
    record.nEventID = static_cast<int>(event.general.nEventID);
}

// A PTS kept in whole seconds, truncated toward zero; beyond the field it
// reads 0 rather than overflowing.
inline int truncatedPts(double pts)
{
    return pts > -2147483649.0 && pts < 2147483648.0 ? static_cast<int>(pts) : 0;
}

// The head of records whose PTS is whole seconds.
template <class Record>
void copyHeadWholeSeconds(const RealPictureEvent& event, Record& record)
{
    record.nChannelID = event.general.nChannelID;
    memcpy(record.szName, event.general.szName,
           std::min(sizeof(record.szName), sizeof(event.general.szName)) - 1);
    record.PTS = truncatedPts(event.general.PTS);
    record.UTC = event.general.UTC;
    record.nEventID = static_cast<int>(event.general.nEventID);
}

// The same head with the name taken from "Data" (at most `keep` characters).
template <class Record>
void copyHeadDataName(const RealPictureEvent& event, Record& record, size_t keep = 127)
{
    copyHead(event, record);
    memset(record.szName, 0, sizeof(record.szName));
    readText(event.data, "Name", record.szName, keep);
}

// Up to N points of a list; an element of fewer than two values keeps its
// place as a zero point that is not counted. Answers the count.
template <size_t N>
int ReadPointList(const DuzADE::Json::Value& list, QX_POINT (&points)[N])
{
    const unsigned int n = std::min<unsigned int>(list.size(), N);
    int counted = 0;
    for (unsigned int i = 0; i < n; ++i) {
        const DuzADE::Json::Value& point = list[i];
        if (point.isNull() || point.size() < 2) continue;
        points[i] = {static_cast<int16_t>(CheckedJson::IntOr(point[0u])), static_cast<int16_t>(CheckedJson::IntOr(point[1u]))};
        ++counted;
    }
    return counted;
}

// At most 16 objects of "Objects"; answers how many.
inline int ReadObjectList(const DuzADE::Json::Value& data, QX_MSG_OBJECT (&objects)[16])
{
    if (!Present(data, "Objects")) return 0;
    const DuzADE::Json::Value& list = data["Objects"];
    const unsigned int n = std::min(list.size(), 16u);
    for (unsigned int i = 0; i < n; ++i) ParseStrtoObject(list[i], &objects[i]);
    return static_cast<int>(n);
}

inline void Colour(CReqRealPicture& self, const DuzADE::Json::Value& text, QX_MSG_OBJECT& object)
{
    bool valid = false;
    self.ColorToDword(object.rgbaMainColor, CheckedJson::StringOrBoolText(text).c_str(), valid);
    object.bColor = valid ? 1 : 0;
}

// "TrafficCar" into the record's car, completing its plate and vehicle
// objects; its group data changes the record only.
template <class Record>
void TrafficCarStep(CReqRealPicture& self, const DuzADE::Json::Value& data, Record& record)
{
    if (!Present(data, "TrafficCar")) return;
    DuzADE::Json::Value car = data["TrafficCar"];
    ParseStrtoTrafficCar(car, &record.stTrafficCar);
    if (Present(car, "PlateNumber")) {
        memset(record.stuObject.szText, 0, sizeof(record.stuObject.szText));
        const char* plate = record.stTrafficCar.szPlateNumber;
        memcpy(record.stuObject.szText, plate, strnlen(plate, sizeof(record.stTrafficCar.szPlateNumber)));
    }
    if (Present(car, "PlateColor")) Colour(self, car["PlateColor"], record.stuObject);
    if (Present(car, "PlateType")) readText(car, "PlateType", record.stuObject.szObjectSubType, 63);
    if (Present(car, "VehicleColor")) Colour(self, car["VehicleColor"], record.stuVehicle);
    if (Present(car, "GroupID")) record.stuFileInfo.nGroupId = CheckedJson::UIntOr(car["GroupID"]);
    if (Present(car, "CountInGroup")) record.stuFileInfo.bCount = static_cast<uint8_t>(CheckedJson::IntOr(car["CountInGroup"]));
    if (Present(car, "IndexInGroup")) record.stuFileInfo.bIndex = static_cast<uint8_t>(CheckedJson::IntOr(car["IndexInGroup"]));
}

void logRecordFailure(size_t size);

} // namespace realpicture
