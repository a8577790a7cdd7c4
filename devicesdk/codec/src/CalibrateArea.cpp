#include "codec/CalibrateArea.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "AnalyseJson.h"
#include "rpc/JsonRead.h"

namespace {

constexpr int kCalibratePoints = 20;
constexpr int kAreaStaffs = 20;

using Value = DuzADE::Json::Value;

// "Groud" is the word devices use; "Ground" is not an area type.
const char* const kAreaTypes[] = {"", "Groud", "Horizontal", "Vertical", "Any"};
const char* const kStaffTypes[] = {"", "Horizontal", "Vertical", "Any", "Cross"};
const char* const kMethods[] = {"", "Scene", "Lane", "Plate"};

using analysejson::presentMember;

// The position of the text among `words` without regard to case; the field
// keeps its value for any other text.
template <size_t N>
void readType(const Value& value, int& field, const char* const (&words)[N])
{
    const int index = analysejson::wordIndex(value, words);
    if (index >= 0) field = index;
}

template <size_t N>
void writeType(Value& object, int type, const char* const (&words)[N])
{
    if (type >= 1 && type < static_cast<int>(N)) object["Type"] = words[type];
}

bool readPair(const Value& value, int& x, int& y)
{
    if (!value.isArray() || value.size() < 2) return false;
    x = CheckedJson::IntOr(value.subscript(0));
    y = CheckedJson::IntOr(value.subscript(1));
    return true;
}

void writePair(Value& value, int x, int y)
{
    value.subscript(0) = x;
    value.subscript(1) = y;
}

// Points keep their JSON index; the count counts the entries that are not null.
template <class Point>
void readPoints(const Value& list, Point* points, int& count)
{
    count = 0;
    const int n = std::min<int>(list.isArray() ? static_cast<int>(list.size()) : 0, kCalibratePoints);
    for (int k = 0; k < n; ++k) {
        const Value& point = list.subscript(k);
        if (point.isNull()) continue;
        ++count;
        readPair(point, points[k].nX, points[k].nY);
    }
}

template <class Point>
void writePoints(Value& area, const char* name, const Point* points, int count)
{
    const int n = std::clamp(count, 0, kCalibratePoints);
    for (int k = 0; k < n; ++k) writePair(area[name].subscript(k), points[k].nX, points[k].nY);
}

void readStaffs(const Value& list, tagCFG_CALIBRATEAREA_INFO& area)
{
    area.nStaffNum = std::min<int>(list.isArray() ? static_cast<int>(list.size()) : 0, kAreaStaffs);
    for (int i = 0; i < area.nStaffNum; ++i) {
        const Value& entry = list.subscript(i);
        if (entry.isNull()) continue;
        tagCFG_STAFF& staff = area.stuStaffs[i];
        if (const Value* start = presentMember(entry, "Start")) readPair(*start, staff.stuStartLocation.nX, staff.stuStartLocation.nY);
        if (const Value* end = presentMember(entry, "End")) readPair(*end, staff.stuEndLocation.nX, staff.stuEndLocation.nY);
        if (const Value* length = presentMember(entry, "Length")) staff.nLenth = CheckedJson::FloatOr(*length);
        if (const Value* type = presentMember(entry, "Type")) readType(*type, staff.emType, kStaffTypes);
    }
}

void readArea(const Value& entry, tagCFG_CALIBRATEAREA_INFO& area)
{
    if (const Value* line = presentMember(entry, "Line")) readPoints(*line, area.stuLine, area.nLinePoint);
    if (const Value* length = presentMember(entry, "Length")) area.fLenth = CheckedJson::FloatOr(*length);
    if (const Value* method = presentMember(entry, "Method")) {
        const std::string text = CheckedJson::StringOrBoolText(*method);
        area.emMethod = 0;
        for (size_t i = 0; i < std::size(kMethods); ++i)
            if (text == kMethods[i]) area.emMethod = static_cast<int>(i);
    }
    if (const Value* outline = presentMember(entry, "Area")) readPoints(*outline, area.stuArea, area.nAreaPoint);
    if (const Value* staffs = presentMember(entry, "Staffs")) readStaffs(*staffs, area);
    if (const Value* type = presentMember(entry, "Type")) readType(*type, area.emType, kAreaTypes);
}

void writeArea(Value& object, const tagCFG_CALIBRATEAREA_INFO& area)
{
    writePoints(object, "Line", area.stuLine, area.nLinePoint);
    object["Length"] = static_cast<double>(area.fLenth);
    object["Method"] = area.emMethod >= 1 && area.emMethod <= 3 ? kMethods[area.emMethod] : "";
    writePoints(object, "Area", area.stuArea, area.nAreaPoint);
    const int staffs = std::clamp(area.nStaffNum, 0, kAreaStaffs);
    for (int i = 0; i < staffs; ++i) {
        const tagCFG_STAFF& staff = area.stuStaffs[i];
        Value& entry = object["Staffs"].subscript(i);
        writePair(entry["Start"], staff.stuStartLocation.nX, staff.stuStartLocation.nY);
        writePair(entry["End"], staff.stuEndLocation.nX, staff.stuEndLocation.nY);
        entry["Length"] = static_cast<double>(staff.nLenth);
        writeType(entry, staff.emType, kStaffTypes);
    }
    writeType(object, area.emType, kAreaTypes);
}

} // namespace

void parseCalibrateArea(const Value& areas, tagCFG_CALIBRATEAREA_INFO* out, int capacity, unsigned int* count)
{
    if (capacity <= 0 || !out || !count || !areas.isArray()) return;
    *count = 0;
    const int n = std::min<int>(static_cast<int>(areas.size()), capacity);
    for (int d = 0; d < n; ++d) {
        const Value& entry = areas.subscript(d);
        if (entry.isNull()) continue;
        ++*count;
        readArea(entry, out[d]);
    }
}

void PacketCalibrateArea(Value& parent, const tagCFG_CALIBRATEAREA_INFO* areas, int count, unsigned int number)
{
    if (!areas || count <= 0) return;
    char name[32] = "CalibrateArea";
    if (number != 0) snprintf(name, sizeof name, "CalibrateArea%u", number);
    Value& list = parent[name];
    for (int d = 0; d < count; ++d) writeArea(list.subscript(d), areas[d]);
}
