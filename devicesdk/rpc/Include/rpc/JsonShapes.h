// Small shapes shared by the serializers: polygon points, colours,
// rectangles and schedule time sections, to and from their JSON forms.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"

struct tagCFG_POLYLINE {
    int nX;
    int nY;
};
struct AV_CFG_Color {
    int nStructSize;
    int nRed;
    int nGreen;
    int nBlue;
    int nAlpha;
};
struct tagNET_RECT {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
};
struct QX_RECT_REGION {
    int64_t nLeft;
    int64_t nTop;
    int64_t nRight;
    int64_t nBottom;
};
struct tagCFG_TIME_SECTION {
    int dwRecordMask;
    int nBeginHour;
    int nBeginMin;
    int nBeginSec;
    int nEndHour;
    int nEndMin;
    int nEndSec;
};

// [[x, y], ...]: element i fills point i when it holds two values (a skipped
// element leaves its slot as it was); 0 without an output or count.
template <class Point>
unsigned int ParsePolygonPoints(const DuzADE::Json::Value& points, int count, Point* out, int* pointCount);
template <>
unsigned int ParsePolygonPoints<tagCFG_POLYLINE>(const DuzADE::Json::Value& points, int count, tagCFG_POLYLINE* out,
                                                 int* pointCount);

struct JsonColor {
    template <class Color>
    static bool pack(DuzADE::Json::Value& value, const Color& color);
};
template <>
bool JsonColor::pack<AV_CFG_Color>(DuzADE::Json::Value& value, const AV_CFG_Color& color);

struct JsonRect {
    template <class Rect>
    static bool pack(DuzADE::Json::Value& value, const Rect& rect);
};
template <>
bool JsonRect::pack<tagNET_RECT>(DuzADE::Json::Value& value, const tagNET_RECT& rect);

// Clears the rectangle; false unless the value is an array of four.
bool GetJsonRect(const DuzADE::Json::Value& value, QX_RECT_REGION& rect);
bool SetJsonRect(DuzADE::Json::Value& value, const QX_RECT_REGION& rect);

// "mask hh:mm:ss-hh:mm:ss"
struct TimeSection {
    template <class Section>
    static bool pack(DuzADE::Json::Value& value, const Section& section);
};
template <>
bool TimeSection::pack<tagCFG_TIME_SECTION>(DuzADE::Json::Value& value, const tagCFG_TIME_SECTION& section);
