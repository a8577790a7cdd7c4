// Reading and writing the "Config" members the non-traffic rule types share:
// enumerations by name, point lists, trigger positions and size filters.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include "AnalyseJson.h"
#include "ConfigText.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "codec/RuleGeometry.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonShapes.h"

namespace ruleshape {

using Value = DuzADE::Json::Value;

using analysejson::presentMember;
using configtext::fitting;
using configtext::readInt;

// The position of a name among `words` without regard to case; the field
// is left as it was for an unknown name.
template <class Field, size_t N>
void readWord(const Value& config, const char* name, Field& field, const char* const (&words)[N])
{
    const Value* value = presentMember(config, name);
    if (!value) return;
    const int index = analysejson::wordIndex(*value, words);
    if (index >= 0) field = static_cast<Field>(index);
}

// Written only for a value of the list.
template <class Field, size_t N>
void writeWord(Value& config, const char* name, Field field, const char* const (&words)[N])
{
    if (field >= 0 && static_cast<size_t>(field) < N) config[name] = words[static_cast<size_t>(field)];
}

// A point list through the shared reader, which restarts the count.
inline void readLine(const Value& config, const char* name, tagCFG_POLYLINE* points, int& count)
{
    if (const Value* list = presentMember(config, name))
        ParsePolygonPoints<tagCFG_POLYLINE>(*list, fitting(*list, 20), points, &count);
}

// A point list read in place: the count grows from where it stands.
template <class Point>
void readPointsInline(const Value& config, const char* name, Point* points, int& count, int capacity = 20)
{
    const Value* list = presentMember(config, name);
    if (!list) return;
    const int n = fitting(*list, capacity);
    for (int i = 0; i < n; ++i) {
        const Value& point = list->subscript(i);
        if (!point.isArray() || point.size() < 2) continue;
        points[i].nX = CheckedJson::IntOr(point.subscript(0));
        points[i].nY = CheckedJson::IntOr(point.subscript(1));
        ++count;
    }
}

// Written by hand: the member exists only when there are points.
template <class Point>
void writePointsInline(Value& config, const char* name, const Point* points, int count, int capacity = 20)
{
    const int n = std::min(count, capacity);
    for (int i = 0; i < n; ++i) {
        Value& point = config[name].subscript(i);
        point.subscript(0) = points[i].nX;
        point.subscript(1) = points[i].nY;
    }
}

// Through the shared writer: the member stands, null when empty.
template <class Point>
void writeLine(Value& config, const char* name, const Point* points, int count)
{
    Value& list = config[name];
    PacketPolygonPoints<Point>(points, std::clamp(count, 0, 20), list);
}

inline void readTriggers(const Value& config, int& count, unsigned char* codes)
{
    const Value* list = presentMember(config, "TriggerPosition");
    if (!list) return;
    count = 0;
    ParseTriggerPosition(*list, fitting(*list, kMaxTriggerPositions), codes, &count);
}

inline void writeTriggers(Value& config, int count, const unsigned char* codes)
{
    PacketTriggerPosition(codes, count, config["TriggerPosition"]);
}

inline void readSizeFilter(const Value& config, int& enabled, tagCFG_SIZEFILTER_INFO& filter)
{
    const Value* value = presentMember(config, "SizeFilter");
    if (!value) return;
    enabled = 1;
    ParseSizeFilter(*value, &filter);
}

inline void writeSizeFilter(Value& config, int enabled, const tagCFG_SIZEFILTER_INFO& filter)
{
    PacketSizeFilter(&filter, config["SizeFilter"], static_cast<unsigned int>(enabled));
}

} // namespace ruleshape
