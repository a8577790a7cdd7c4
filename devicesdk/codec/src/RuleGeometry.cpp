#include "codec/RuleGeometry.h"

#include <algorithm>
#include <iterator>

#include "AnalyseJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"

namespace {

using Value = DuzADE::Json::Value;

const char* const kRuleFilterTypes[] = {"ByLength", "ByArea", "ByWidthHeight"};
const char* const kTriggerPositions[] = {"Center", "LeftCenter", "TopCenter", "RightCenter", "BottomCenter"};

using analysejson::flagOf;
using analysejson::kMeasureModes;
using analysejson::presentMember;
using analysejson::wordIndex;
using analysejson::writeSize;

// Written only for a value of the list.
template <size_t N>
void setWord(Value& object, const char* name, unsigned int index, const char* const (&words)[N])
{
    if (index < N) object[name] = words[index];
}

// [width, height] when the array holds both; a short array leaves the size.
void readSizeIfWhole(const Value& value, tagCFG_SIZE& size)
{
    if (!value.isArray() || value.size() < 2) return;
    size.nWidth = CheckedJson::FloatOr(value.subscript(0));
    size.nHeight = CheckedJson::FloatOr(value.subscript(1));
}

// [width, height], a missing element read as 0.
void readSizeValue(const Value& value, tagCFG_SIZE& size)
{
    size.nWidth = CheckedJson::FloatOr(value.subscript(0));
    size.nHeight = CheckedJson::FloatOr(value.subscript(1));
}

// An optional number or size below an area or ratio switch: its flag and value.
template <class Field, class Read>
void readOptional(const Value& object, const char* name, bool& flag, Field& field, Read read)
{
    if (!presentMember(object, name)) return;
    flag = true;
    read(object[name], field);
}

void readFloat(const Value& value, float& field)
{
    field = CheckedJson::FloatOr(value);
}
void readRealValue(const Value& value, double& field)
{
    field = CheckedJson::DoubleOr(value);
}

} // namespace

int ParseSizeFilter(const Value& filter, tagCFG_SIZEFILTER_INFO* info)
{
    if (!info) return 0;
    if (presentMember(filter, "MeasureMode")) {
        info->bMeasureModeEnable = true;
        const int mode = wordIndex(filter["MeasureMode"], kMeasureModes);
        if (mode >= 0) info->bMeasureMode = static_cast<unsigned char>(mode);
    }
    if (presentMember(filter, "Type")) {
        info->bFilterTypeEnable = true;
        const int type = wordIndex(filter["Type"], kRuleFilterTypes);
        if (type >= 0) info->bFilterType = static_cast<unsigned char>(type);
    }
    if (presentMember(filter, "MinSize")) {
        info->bFilterMinSizeEnable = true;
        readSizeIfWhole(filter["MinSize"], info->stuFilterMinSize);
    }
    if (presentMember(filter, "MaxSize")) {
        info->bFilterMaxSizeEnable = true;
        readSizeIfWhole(filter["MaxSize"], info->stuFilterMaxSize);
    }
    if (presentMember(filter, "CalibrateBoxs"))
        ParseCalibrateBox(filter["CalibrateBoxs"], info->stuCalibrateBoxs, info->nCalibrateBoxNum);
    if (presentMember(filter, "AreaCalibrateBoxs"))
        ParseCalibrateBox(filter["AreaCalibrateBoxs"], info->stuAreaCalibrateBox, info->nAreaCalibrateBoxNum);
    if (presentMember(filter, "RatioCalibrateBoxs"))
        ParseCalibrateBox(filter["RatioCalibrateBoxs"], info->stuRatioCalibrateBox, info->nRatioCalibrateBoxs);
    // The area and ratio bounds count only below their switch.
    if (presentMember(filter, "ByArea")) {
        info->abByArea = true;
        info->bByArea = jsonread::truthy(filter["ByArea"]);
        readOptional(filter, "MinArea", info->abMinArea, info->nMinArea, readFloat);
        readOptional(filter, "MaxArea", info->abMaxArea, info->nMaxArea, readFloat);
        readOptional(filter, "MinAreaSize", info->abMinAreaSize, info->stuMinAreaSize, readSizeValue);
        readOptional(filter, "MaxAreaSize", info->abMaxAreaSize, info->stuMaxAreaSize, readSizeValue);
    }
    if (presentMember(filter, "ByRatio")) {
        info->abByRatio = true;
        info->bByRatio = jsonread::truthy(filter["ByRatio"]);
        readOptional(filter, "MinRatio", info->abMinRatio, info->dMinRatio, readRealValue);
        readOptional(filter, "MaxRatio", info->abMaxRatio, info->dMaxRatio, readRealValue);
        readOptional(filter, "MinRatioSize", info->abMinRatioSize, info->stuMinRatioSize, readSizeValue);
        readOptional(filter, "MaxRatioSize", info->abMaxRatioSize, info->stuMaxRatioSize, readSizeValue);
    }
    if (presentMember(filter, "BySize")) {
        info->abBySize = true;
        info->bBySize = jsonread::truthy(filter["BySize"]);
    }
    return 1;
}

int PacketSizeFilter(const tagCFG_SIZEFILTER_INFO* info, Value& filter, unsigned int enabled)
{
    if (!info || !enabled) return 0;
    if (flagOf(info->bMeasureModeEnable)) setWord(filter, "MeasureMode", info->bMeasureMode, kMeasureModes);
    if (flagOf(info->bFilterTypeEnable)) setWord(filter, "Type", info->bFilterType, kRuleFilterTypes);
    if (flagOf(info->bFilterMinSizeEnable)) writeSize(filter["MinSize"], info->stuFilterMinSize);
    if (flagOf(info->bFilterMaxSizeEnable)) writeSize(filter["MaxSize"], info->stuFilterMaxSize);
    PacketCalibrateBox(info->stuCalibrateBoxs, info->nCalibrateBoxNum, filter["CalibrateBoxs"]);
    PacketCalibrateBox(info->stuAreaCalibrateBox, info->nAreaCalibrateBoxNum, filter["AreaCalibrateBoxs"]);
    PacketCalibrateBox(info->stuRatioCalibrateBox, info->nRatioCalibrateBoxs, filter["RatioCalibrateBoxs"]);
    if (flagOf(info->abByArea)) filter["ByArea"] = flagOf(info->bByArea);
    if (flagOf(info->abMinArea)) filter["MinArea"] = static_cast<double>(info->nMinArea);
    if (flagOf(info->abMaxArea)) filter["MaxArea"] = static_cast<double>(info->nMaxArea);
    if (flagOf(info->abMinAreaSize)) writeSize(filter["MinAreaSize"], info->stuMinAreaSize);
    if (flagOf(info->abMaxAreaSize)) writeSize(filter["MaxAreaSize"], info->stuMaxAreaSize);
    if (flagOf(info->abByRatio)) filter["ByRatio"] = flagOf(info->bByRatio);
    if (flagOf(info->abMinRatio)) filter["MinRatio"] = info->dMinRatio;
    if (flagOf(info->abMaxRatio)) filter["MaxRatio"] = info->dMaxRatio;
    if (flagOf(info->abMinRatioSize)) writeSize(filter["MinRatioSize"], info->stuMinRatioSize);
    if (flagOf(info->abMaxRatioSize)) writeSize(filter["MaxRatioSize"], info->stuMaxRatioSize);
    if (flagOf(info->abBySize)) filter["BySize"] = flagOf(info->bBySize);
    return 1;
}

int ParseCalibrateBox(const Value& boxes, tagCFG_CALIBRATEBOX_INFO* out, int& count)
{
    if (!out) return 0;
    const int n = boxes.isArray() ? std::min<int>(static_cast<int>(boxes.size()), kMaxCalibrateBoxes) : 0;
    count = 0;
    for (int i = 0; i < n; ++i) {
        const Value& box = boxes.subscript(i);
        if (box.isNull()) continue;
        ++count;
        const Value& centre = box["CenterPoint"];
        if (centre.isArray() && centre.size() >= 2) {
            out[i].nX = CheckedJson::IntOr(centre.subscript(0));
            out[i].nY = CheckedJson::IntOr(centre.subscript(1));
        }
        out[i].fRatio = CheckedJson::FloatOr(box["Ratio"]);
    }
    return 1;
}

int PacketCalibrateBox(const tagCFG_CALIBRATEBOX_INFO* boxes, const int& count, Value& array)
{
    if (!boxes) return 0;
    const int n = std::clamp(count, 0, kMaxCalibrateBoxes);
    for (int i = 0; i < n; ++i) {
        Value& box = array.subscript(i);
        box["CenterPoint"].subscript(0) = boxes[i].nX;
        box["CenterPoint"].subscript(1) = boxes[i].nY;
        box["Ratio"] = static_cast<double>(boxes[i].fRatio);
    }
    return 1;
}

int ParseTriggerPosition(const Value& positions, int count, unsigned char* codes, int* used)
{
    if (!codes) return 0;
    for (int i = 0; i < count; ++i) {
        const Value& position = positions.subscript(i);
        if (position.isNull()) continue;
        if (used) ++*used;
        const int code = wordIndex(position, kTriggerPositions);
        if (code >= 0) codes[i] = static_cast<unsigned char>(code);
    }
    return 1;
}

int PacketTriggerPosition(const unsigned char* codes, int count, Value& positions)
{
    if (!codes) return 0;
    const int n = std::clamp(count, 0, kMaxTriggerPositions);
    for (int i = 0; i < n; ++i)
        if (codes[i] < std::size(kTriggerPositions)) positions.subscript(i) = kTriggerPositions[codes[i]];
    return 1;
}

namespace {

template <class Point>
unsigned int packPoints(const Point* points, int count, Value& array)
{
    if (!points) return 0;
    for (int i = 0; i < count; ++i) {
        Value& point = array.subscript(i);
        point.subscript(0) = points[i].nX;
        point.subscript(1) = points[i].nY;
    }
    return 1;
}

} // namespace

template <>
unsigned int PacketPolygonPoints<tagCFG_POLYLINE>(const tagCFG_POLYLINE* points, int count, Value& array)
{
    return packPoints(points, count, array);
}

template <>
unsigned int PacketPolygonPoints<tagCFG_POLYGON>(const tagCFG_POLYGON* points, int count, Value& array)
{
    return packPoints(points, count, array);
}
