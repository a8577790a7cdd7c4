#include "rpc/PtzConfigSerializers.h"

#include <algorithm>

#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

namespace {

const char* const strPtzAction[] = {"", "Scan", "Preset", "Pattern", "Tour"};
const char* const kShapes[] = {"", "Rect", "Polygon"};
const int kMosaicGrades[] = {0, 8, 16, 24, 32}; // types 1..5
const int kAuto = -1;
const int kColorSize = 20;

} // namespace

bool serialize(const tagCFG_PTZ_POWERUP_INFO& in, DuzADE::Json::Value& value)
{
    value["Enable"] = in.bEnable != 0;
    value["Function"] = in.nFunction == kAuto ? "Auto" : nametable::nameOfCode(strPtzAction, in.nFunction);
    value["PatternId"] = in.nPatternId;
    value["PresetId"] = in.nPresetId;
    value["ScanId"] = in.nScanId;
    value["TourId"] = in.nTourId;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_PTZ_POWERUP_INFO& out)
{
    out.bEnable = jsonread::truthy(value["Enable"]);
    const std::string function = CheckedJson::StringOrBoolText(value["Function"]);
    out.nFunction = function == "Auto" ? kAuto : nametable::codeOfName(strPtzAction, function);
    out.nPatternId = CheckedJson::IntOr(value["PatternId"]);
    out.nPresetId = CheckedJson::IntOr(value["PresetId"]);
    out.nScanId = CheckedJson::IntOr(value["ScanId"]);
    out.nTourId = CheckedJson::IntOr(value["TourId"]);
    return true;
}

void SetMosaicType(DuzADE::Json::Value& mask, int type)
{
    if (type >= 1 && type <= 5) mask["Mosaic"] = kMosaicGrades[type - 1];
}

void GetMosaicType(const DuzADE::Json::Value& mask, int& type)
{
    if (!CheckedJson::Has(mask, "Mosaic")) return;
    const int grade = CheckedJson::IntOr(mask["Mosaic"]);
    const int* found = std::find(std::begin(kMosaicGrades), std::end(kMosaicGrades), grade);
    type = found == std::end(kMosaicGrades) ? 0 : static_cast<int>(found - kMosaicGrades) + 1;
}

void SetShapeType(DuzADE::Json::Value& mask, int type)
{
    if (type == 1 || type == 2) mask["ShapeType"]["ShapeType"] = kShapes[type];
}

void GetShapeType(const DuzADE::Json::Value& mask, int& type)
{
    type = nametable::codeOfName(kShapes, CheckedJson::StringOrBoolText(mask["ShapeType"]["ShapType"]));
}

bool serialize(const tagCFG_PRIVACY_MASKING_INFO& in, DuzADE::Json::Value& value)
{
    const int count = std::min(in.nMaskingNum, 64);
    for (int i = 0; i < count; ++i) {
        const tagCFG_PRIVACY_MASKING& mask = in.stuMasking[i];
        DuzADE::Json::Value& entry = value.subscript(i);
        entry["Enable"] = mask.bEnable != 0;
        for (int k = 0; k < 3; ++k) entry["Position"].subscript(k) = static_cast<double>(mask.fPosition[k]);
        SetShapeType(entry, mask.emShapeType);
        SetJsonRect(entry["Rect"], mask.stuRect);
        DuzADE::Json::Value& polygon = entry["Polygon"];
        for (int k = 0; k < std::min(mask.nPolygonPoint, 20); ++k) {
            polygon.subscript(k).subscript(0) = mask.stuPolygon[k].nX;
            polygon.subscript(k).subscript(1) = mask.stuPolygon[k].nY;
        }
        if (mask.stuColor.nStructSize == kColorSize)
            JsonColor::pack(entry["Color"], mask.stuColor);
        else
            entry["Color"] = DuzADE::Json::Value();
        SetMosaicType(entry, mask.emMosaicType);
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_PRIVACY_MASKING_INFO& out)
{
    if (!value.isArray() || value.size() > 64) return false;
    out.nMaskingNum = static_cast<int>(value.size());
    for (int i = 0; i < out.nMaskingNum; ++i) {
        const DuzADE::Json::Value& entry = value.subscript(i);
        tagCFG_PRIVACY_MASKING& mask = out.stuMasking[i];
        mask.bEnable = entry["Enable"].isBool() && CheckedJson::BoolOr(entry["Enable"]);
        const DuzADE::Json::Value& postion = entry["Postion"];
        if (postion.isArray() && postion.size() == 3)
            for (int k = 0; k < 3; ++k) mask.fPosition[k] = CheckedJson::FloatOr(entry["Position"].subscript(k));
        GetShapeType(entry, mask.emShapeType);
        GetJsonRect(entry["Rect"], mask.stuRect);
        const DuzADE::Json::Value& polygon = entry["Polygon"];
        if (CheckedJson::Has(entry, "Polygon"))
            ParsePolygonPoints(polygon, polygon.isArray() ? std::min(static_cast<int>(polygon.size()), 20) : 0,
                               mask.stuPolygon, &mask.nPolygonPoint);
        if (mask.stuColor.nStructSize == kColorSize) JsonColor::parse(entry["Color"], mask.stuColor);
        GetMosaicType(entry, mask.emMosaicType);
    }
    return true;
}
