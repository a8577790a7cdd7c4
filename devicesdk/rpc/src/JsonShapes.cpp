#include "rpc/JsonShapes.h"

#include <cstdio>

namespace {
void packInts(DuzADE::Json::Value& value, std::initializer_list<int> numbers)
{
    int i = 0;
    for (int n : numbers) value.subscript(i++) = n;
}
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
        out[i].nX = point.subscript(0).asInt();
        out[i].nY = point.subscript(1).asInt();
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
bool JsonRect::pack<tagNET_RECT>(DuzADE::Json::Value& value, const tagNET_RECT& rect)
{
    packInts(value, {rect.nLeft, rect.nTop, rect.nRight, rect.nBottom});
    return true;
}

bool GetJsonRect(const DuzADE::Json::Value& value, QX_RECT_REGION& rect)
{
    rect = {};
    if (!value.isArray() || value.size() != 4) return false;
    int64_t* fields[4] = {&rect.nLeft, &rect.nTop, &rect.nRight, &rect.nBottom};
    for (int i = 0; i < 4; ++i) {
        const DuzADE::Json::Value& element = value.subscript(i);
        // Numbers outside 32 bits keep their low 32 bits instead of throwing.
        *fields[i] = element.isNumeric() ? static_cast<int32_t>(element.asLargestInt()) : 0;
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
    snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", section.dwRecordMask, section.nBeginHour,
             section.nBeginMin, section.nBeginSec, section.nEndHour, section.nEndMin, section.nEndSec);
    value = text;
    return true;
}
