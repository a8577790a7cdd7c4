// Small shapes shared by the serializers: polygon points, colours,
// rectangles and schedule time sections, to and from their JSON forms.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
// QX_RECT_REGION (QX_RECT) and tagCFG_TIME_SECTION are the exported
// interface's own.
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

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
    // An array of exactly four fills the four components (the size member
    // untouched); anything else changes nothing and answers false.
    template <class Color>
    static bool parse(const DuzADE::Json::Value& value, Color& color);
};
template <>
bool JsonColor::pack<AV_CFG_Color>(DuzADE::Json::Value& value, const AV_CFG_Color& color);
template <>
bool JsonColor::pack<tagCFG_RGBA>(DuzADE::Json::Value& value, const tagCFG_RGBA& color);
template <>
bool JsonColor::parse<AV_CFG_Color>(const DuzADE::Json::Value& value, AV_CFG_Color& color);
template <>
bool JsonColor::parse<AV_CFG_Rect>(const DuzADE::Json::Value& value, AV_CFG_Rect& rect);
template <>
bool JsonColor::pack<tagQX_COLOR_RGBA>(DuzADE::Json::Value& value, const tagQX_COLOR_RGBA& color);
template <>
bool JsonColor::parse<tagQX_COLOR_RGBA>(const DuzADE::Json::Value& value, tagQX_COLOR_RGBA& color);

struct JsonRect {
    template <class Rect>
    static bool pack(DuzADE::Json::Value& value, const Rect& rect);
    // An array of exactly four fills the rectangle; anything else changes
    // nothing and answers false. One body for every rectangle of four
    // signed integers left, top, right, bottom.
    template <class Rect>
    static bool parse(const DuzADE::Json::Value& value, Rect& rect)
    {
        if (!value.isArray() || value.size() != 4) return false;
        rect.nLeft = CheckedJson::IntOr(value.subscript(0));
        rect.nTop = CheckedJson::IntOr(value.subscript(1));
        rect.nRight = CheckedJson::IntOr(value.subscript(2));
        rect.nBottom = CheckedJson::IntOr(value.subscript(3));
        return true;
    }
};
template <>
bool JsonRect::pack<tagNET_RECT>(DuzADE::Json::Value& value, const tagNET_RECT& rect);
template <>
bool JsonRect::pack<AV_CFG_Rect>(DuzADE::Json::Value& value, const AV_CFG_Rect& rect);

// Clears the rectangle; false unless the value is an array of four.
bool GetJsonRect(const DuzADE::Json::Value& value, QX_RECT_REGION& rect);
bool SetJsonRect(DuzADE::Json::Value& value, const QX_RECT_REGION& rect);
// [x, y]: false unless an array of two; each cut to 16 bits.
bool GetJsonPoint(const DuzADE::Json::Value& value, QX_POINT& point);
bool SetJsonPoint(DuzADE::Json::Value& value, const QX_POINT& point);
// [red, green, blue, alpha] to and from one word, red in the lowest byte.
bool GetJsonColor(const DuzADE::Json::Value& value, unsigned int& color);
bool SetJsonColor(DuzADE::Json::Value& value, unsigned int color);

// "mask hh:mm:ss-hh:mm:ss"
struct TimeSection {
    template <class Section>
    static bool pack(DuzADE::Json::Value& value, const Section& section);
    // False unless all seven numbers were read.
    template <class Section>
    static bool parse(const DuzADE::Json::Value& value, Section& section);
};
template <>
bool TimeSection::pack<tagCFG_TIME_SECTION>(DuzADE::Json::Value& value, const tagCFG_TIME_SECTION& section);
template <>
bool TimeSection::parse<tagCFG_TIME_SECTION>(const DuzADE::Json::Value& value, tagCFG_TIME_SECTION& section);

// Rows of sections as [[text, ...], ...]: element [row][col] for every row
// below `rows` and column below `cols`; false for no array or no rows/cols.
template <class Section>
bool SetJsonTimeSchedule(DuzADE::Json::Value& value, const Section* sections, int rows, int cols);
template <>
bool SetJsonTimeSchedule<tagCFG_TIME_SECTION>(DuzADE::Json::Value& value, const tagCFG_TIME_SECTION* sections,
                                              int rows, int cols);
