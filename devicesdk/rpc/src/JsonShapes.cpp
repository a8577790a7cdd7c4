#include "rpc/JsonShapes.h"

#include <cstdio>
#include <string>

#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace {
void packInts(DuzADE::Json::Value& value, std::initializer_list<int> numbers)
{
    int i = 0;
    for (int n : numbers) value.subscript(i++) = n;
}

// An array of exactly `count` elements, read as integers into `fields`.
bool parseInts(const DuzADE::Json::Value& value, std::initializer_list<int*> fields)
{
    if (!value.isArray() || value.size() != fields.size()) return false;
    int i = 0;
    for (int* field : fields) *field = CheckedJson::IntOr(value.subscript(i++));
    return true;
}

const char kSectionFormat[] = "%d %02d:%02d:%02d-%02d:%02d:%02d";
} // namespace

template <>
unsigned int ParsePolygonPoints<tagCFG_POLYLINE>(const DuzADE::Json::Value& points, int count, tagCFG_POLYLINE* out,
                                                 int* pointCount)
{
    if (!out || !pointCount) return 0;
    *pointCount = 0;
    for (int i = 0; i < count; ++i) {
        const DuzADE::Json::Value& point = points.subscript(i);
        if (point.isNull() || !point.isArray() || point.size() < 2) continue;
        ++*pointCount;
        out[i].nX = CheckedJson::IntOr(point.subscript(0));
        out[i].nY = CheckedJson::IntOr(point.subscript(1));
    }
    return 1;
}

template <>
bool JsonColor::pack<AV_CFG_Color>(DuzADE::Json::Value& value, const AV_CFG_Color& color)
{
    packInts(value, {color.nRed, color.nGreen, color.nBlue, color.nAlpha});
    return true;
}

template <>
bool JsonColor::pack<tagCFG_RGBA>(DuzADE::Json::Value& value, const tagCFG_RGBA& color)
{
    packInts(value, {color.nRed, color.nGreen, color.nBlue, color.nAlpha});
    return true;
}

template <>
bool JsonRect::pack<tagNET_RECT>(DuzADE::Json::Value& value, const tagNET_RECT& rect)
{
    packInts(value, {rect.nLeft, rect.nTop, rect.nRight, rect.nBottom});
    return true;
}

template <>
bool JsonColor::parse<AV_CFG_Color>(const DuzADE::Json::Value& value, AV_CFG_Color& color)
{
    return parseInts(value, {&color.nRed, &color.nGreen, &color.nBlue, &color.nAlpha});
}

template <>
bool JsonColor::parse<AV_CFG_Rect>(const DuzADE::Json::Value& value, AV_CFG_Rect& rect)
{
    return parseInts(value, {&rect.nLeft, &rect.nTop, &rect.nRight, &rect.nBottom});
}

template <>
bool JsonRect::pack<AV_CFG_Rect>(DuzADE::Json::Value& value, const AV_CFG_Rect& rect)
{
    packInts(value, {rect.nLeft, rect.nTop, rect.nRight, rect.nBottom});
    return true;
}

template <>
bool JsonColor::pack<tagQX_COLOR_RGBA>(DuzADE::Json::Value& value, const tagQX_COLOR_RGBA& color)
{
    packInts(value, {color.nRed, color.nGreen, color.nBlue, color.nAlpha});
    return true;
}

template <>
bool JsonColor::parse<tagQX_COLOR_RGBA>(const DuzADE::Json::Value& value, tagQX_COLOR_RGBA& color)
{
    return parseInts(value, {&color.nRed, &color.nGreen, &color.nBlue, &color.nAlpha});
}

bool GetJsonPoint(const DuzADE::Json::Value& value, QX_POINT& point)
{
    if (!value.isArray() || value.size() != 2) return false;
    point.nx = static_cast<int16_t>(CheckedJson::IntOr(value.subscript(0)));
    point.ny = static_cast<int16_t>(CheckedJson::IntOr(value.subscript(1)));
    return true;
}

bool SetJsonPoint(DuzADE::Json::Value& value, const QX_POINT& point)
{
    value = DuzADE::Json::Value(::Json::arrayValue);
    packInts(value, {point.nx, point.ny});
    return true;
}

bool GetJsonColor(const DuzADE::Json::Value& value, unsigned int& color)
{
    int parts[4];
    if (!parseInts(value, {&parts[0], &parts[1], &parts[2], &parts[3]})) return false;
    color = (parts[0] & 0xff) | (parts[1] & 0xff) << 8 | (parts[2] & 0xff) << 16 | static_cast<unsigned int>(parts[3]) << 24;
    return true;
}

bool SetJsonColor(DuzADE::Json::Value& value, unsigned int color)
{
    packInts(value, {static_cast<int>(color & 0xff), static_cast<int>(color >> 8 & 0xff),
                     static_cast<int>(color >> 16 & 0xff), static_cast<int>(color >> 24)});
    return true;
}

bool GetJsonRect(const DuzADE::Json::Value& value, QX_RECT_REGION& rect)
{
    rect = {};
    if (!value.isArray() || value.size() != 4) return false;
    int64_t* fields[4] = {&rect.nLeft, &rect.nTop, &rect.nRight, &rect.nBottom};
    for (int i = 0; i < 4; ++i) {
        const DuzADE::Json::Value& element = value.subscript(i);
        // Numbers outside 32 bits keep their low 32 bits instead of throwing
        // (reals beyond 64 bits read as 0).
        const uint64_t bits = element.isUInt64() ? CheckedJson::UInt64Or(element)
                                                 : static_cast<uint64_t>(CheckedJson::WholeOr<int64_t>(element, 0));
        *fields[i] = static_cast<int32_t>(static_cast<uint32_t>(bits));
    }
    return true;
}

bool SetJsonRect(DuzADE::Json::Value& value, const QX_RECT_REGION& rect)
{
    packInts(value, {static_cast<int32_t>(rect.nLeft), static_cast<int32_t>(rect.nTop), static_cast<int32_t>(rect.nRight),
                     static_cast<int32_t>(rect.nBottom)});
    return true;
}

template <>
bool TimeSection::pack<tagCFG_TIME_SECTION>(DuzADE::Json::Value& value, const tagCFG_TIME_SECTION& section)
{
    char text[128];
    snprintf(text, sizeof text, kSectionFormat, section.dwRecordMask, section.nBeginHour,
             section.nBeginMin, section.nBeginSec, section.nEndHour, section.nEndMin, section.nEndSec);
    value = text;
    return true;
}

template <>
bool TimeSection::parse<tagCFG_TIME_SECTION>(const DuzADE::Json::Value& value, tagCFG_TIME_SECTION& section)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    return sscanf(text.c_str(), kSectionFormat, &section.dwRecordMask, &section.nBeginHour, &section.nBeginMin,
                  &section.nBeginSec, &section.nEndHour, &section.nEndMin, &section.nEndSec) == 7;
}

template <>
bool SetJsonTimeSchedule<tagCFG_TIME_SECTION>(DuzADE::Json::Value& value, const tagCFG_TIME_SECTION* sections,
                                              int rows, int cols)
{
    if (!sections || rows <= 0 || cols <= 0) return false;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            TimeSection::pack(value.subscript(row).subscript(col), sections[row * cols + col]);
    return true;
}
