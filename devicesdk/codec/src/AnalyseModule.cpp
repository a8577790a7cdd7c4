#include "codec/AnalyseModuleInfo.h"

#include "AnalyseJson.h"
#include "SceneFields.h"
#include "Utils/PasswordUtils.h"
#include "codec/RuleGeometry.h"
#include "codec/SpecialDetectProperty.h"

using DuzADE::Json::Value;
using analysejson::kMeasureModes;
using analysejson::kModuleBackgrounds;
using analysejson::kModuleFilterTypes;
using namespace scenefields;

namespace {

// A given member is present; its text's index in the table (without regard
// to case) sets the field, any other text leaves it.
template <size_t N>
void readWord(const Value& value, const char* const (&table)[N], bool& present, unsigned char& field)
{
    if (!given(value)) return;
    present = true;
    const std::string text = CheckedJson::StringOrBoolText(value);
    for (size_t i = 0; i < N; ++i)
        if (_stricmp(text.c_str(), table[i]) == 0) {
            field = static_cast<unsigned char>(i);
            return;
        }
}

// The count is the length cut to 20, whether or not each element held a point.
void readRegion(const Value& region, tagCFG_POLYLINE* points, int& count)
{
    count = fitting(region, kScenePointMax);
    for (int i = 0; i < count; ++i) {
        const Value& point = region.subscript(i);
        if (!point.isArray() || point.size() < 2) continue;
        points[i].nX = CheckedJson::IntOr(point.subscript(0));
        points[i].nY = CheckedJson::IntOr(point.subscript(1));
    }
}

void readFlag(const Value& value, bool& present, bool& field)
{
    if (!given(value)) return;
    present = true;
    field = jsonread::truthy(value);
}

void readByte(const Value& value, bool& present, unsigned char& field)
{
    if (!given(value)) return;
    present = true;
    field = static_cast<unsigned char>(CheckedJson::IntOr(value));
}

// [width, height] with at least two entries.
void readSize(const Value& value, bool& present, tagCFG_SIZE& size)
{
    if (!given(value)) return;
    present = true;
    if (!value.isArray() || value.size() < 2) return;
    size.nWidth = CheckedJson::FloatOr(value.subscript(0));
    size.nHeight = CheckedJson::FloatOr(value.subscript(1));
}

// [width, height] where a missing element reads 0.
void readLimitSize(const Value& value, bool& present, tagCFG_SIZE& size)
{
    if (!given(value)) return;
    present = true;
    size.nWidth = CheckedJson::FloatOr(value.subscript(0));
    size.nHeight = CheckedJson::FloatOr(value.subscript(1));
}

template <class T>
void readNumber(const Value& value, bool& present, T& field)
{
    if (!given(value)) return;
    present = true;
    field = static_cast<T>(CheckedJson::DoubleOr(value));
}

void readSizeFilter(const Value& filter, tagCFG_MODULE_INFO& info)
{
    readFlag(filter["BySize"], info.abBySize, info.bBySize);
    readWord(filter["Type"], kModuleFilterTypes, info.bFilterTypeEnable, info.nFilterType);
    readSize(filter["MinSize"], info.bFilterMinSizeEnable, info.stuFilterMinSize);
    readSize(filter["MaxSize"], info.bFilterMaxSizeEnable, info.stuFilterMaxSize);
    readWord(filter["MeasureMode"], kMeasureModes, info.bMeasureModeEnable, info.bMeasureMode);
    if (given(filter["CalibrateBoxs"])) ParseCalibrateBox(filter["CalibrateBoxs"], info.stuCalibrateBoxs, info.nCalibrateBoxNum);
    if (given(filter["AreaCalibrateBoxs"]))
        ParseCalibrateBox(filter["AreaCalibrateBoxs"], info.stuAreaCalibrateBox, info.nAreaCalibrateBoxNum);
    if (given(filter["RatioCalibrateBoxs"]))
        ParseCalibrateBox(filter["RatioCalibrateBoxs"], info.stuRatioCalibrateBoxs, info.nRatioCalibrateBoxs);
    if (given(filter["ByArea"])) {
        readFlag(filter["ByArea"], info.abByArea, info.bByArea);
        readNumber(filter["MinArea"], info.abMinArea, info.nMinArea);
        readNumber(filter["MaxArea"], info.abMaxArea, info.nMaxArea);
        readLimitSize(filter["MinAreaSize"], info.abMinAreaSize, info.stuMinAreaSize);
        readLimitSize(filter["MaxAreaSize"], info.abMaxAreaSize, info.stuMaxAreaSize);
    }
    if (given(filter["ByRatio"])) {
        readFlag(filter["ByRatio"], info.abByRatio, info.bByRatio);
        readNumber(filter["MinRatio"], info.abMinRatio, info.dMinRatio);
        readNumber(filter["MaxRatio"], info.abMaxRatio, info.dMaxRatio);
        readLimitSize(filter["MinRatioSize"], info.abMinRatioSize, info.stuMinRatioSize);
        readLimitSize(filter["MaxRatioSize"], info.abMaxRatioSize, info.stuMaxRatioSize);
    }
}

void readSpecialRegions(const Value& regions, tagCFG_MODULE_INFO& info)
{
    info.nSpecailDetectNum = fitting(regions, 10);
    for (int i = 0; i < info.nSpecailDetectNum; ++i) {
        const Value& region = regions.subscript(i);
        tagCFG_SPECIALDETECT_INFO& special = info.stSpecialDetectRegions[i];
        const Value& points = region["SpecialRegion"];
        if (given(points)) readPoints(points, fitting(points, kScenePointMax), special.stDetectRegion, special.nDetectNum);
        const Value& properties = region["Property"];
        if (given(properties))
            ParseSpecialDetectPropertys(properties, fitting(properties, 4), special.nPropertys, &special.nPropertyNum);
    }
}

} // namespace

bool ParseSingleModule(const Value& module, tagCFG_MODULE_INFO& info)
{
    if (given(module["Type"])) readText(module["Type"], info.szModuleType);
    if (given(module["ObjectType"])) readText(module["ObjectType"], info.szObjectType);
    if (given(module["PtzPresetId"])) info.nPtzPresetId = CheckedJson::IntOr(module["PtzPresetId"]);
    bool present = false;
    readFlag(module["AntiDisturbance"], present, info.bAntiDisturbance);
    readFlag(module["Backlight"], present, info.bBacklight);
    readFlag(module["Shadow"], present, info.bShadow);
    readFlag(module["SnapShot"], present, info.bSnapShot);
    readFlag(module["ContourAssistantTrack"], present, info.bContourAssistantTrack);
    if (given(module["Sensitivity"])) info.bSensitivity = static_cast<unsigned char>(CheckedJson::UIntOr(module["Sensitivity"]));

    readRegion(module["DetectRegion"], info.stuDetectRegion, info.nDetectRegionPoint);
    const Value& excluded = module["ExcludeRegion"];
    info.nExcludeRegionNum = fitting(excluded, 10);
    for (int i = 0; i < info.nExcludeRegionNum; ++i) {
        const Value& region = excluded.subscript(i);
        if (given(region))
            readPoints(region, fitting(region, kScenePointMax), info.stuExcludeRegion[i].stuPolygon,
                       info.stuExcludeRegion[i].nPointNum);
    }
    readRegion(module["TrackRegion"], info.stuTrackRegion, info.nTrackRegionPoint);

    readWord(module["Backgroud"], kModuleBackgrounds, info.bBackgroudEnable, info.bBackgroud);
    readByte(module["Accuracy"], info.bAccuracy, info.byAccuracy);
    readByte(module["MovingStep"], info.bMovingStep, info.byMovingStep);
    readByte(module["ScalingFactor"], info.bScalingFactor, info.byScalingFactor);
    if (given(module["DetectBalance"])) {
        info.nDetectBalance = CheckedJson::IntOr(module["DetectBalance"]);
        info.abDetectBalance = true;
    }
    if (given(module["SizeFilter"])) readSizeFilter(module["SizeFilter"], info);

    const Value& filters = module["ObjectFilter"];
    if (given(filters)) {
        info.nObjectFilterNum = fitting(filters, 16);
        for (int i = 0; i < info.nObjectFilterNum; ++i) {
            const Value& filter = filters.subscript(i);
            tagCFG_OBJECT_SIZEFILTER_INFO& object = info.stObjectFilter[i];
            if (given(filter["ObjectType"])) parseJsonNodeToStr(filter["ObjectType"], object.szObjectType, 128);
            if (given(filter["SizeFilter"])) ParseSizeFilter(filter["SizeFilter"], &object.stSizeFilter);
        }
    }
    const Value& imageSize = module["ObjectImageSize"];
    if (given(imageSize)) {
        info.bObjectImageSize = 1;
        if (given(imageSize["Width"])) info.stObjectImageSize.nWidth = static_cast<float>(CheckedJson::UIntOr(imageSize["Width"]));
        if (given(imageSize["Height"]))
            info.stObjectImageSize.nHeight = static_cast<float>(CheckedJson::UIntOr(imageSize["Height"]));
        if (!given(imageSize["Width"]) || !given(imageSize["Height"])) info.bObjectImageSize = 0;
    }
    if (given(module["SpecialDetectRegion"])) readSpecialRegions(module["SpecialDetectRegion"], info);

    const Value& attributes = module["Attributes"];
    if (given(attributes)) {
        info.nAttributeNum = fitting(attributes, 16);
        for (int i = 0; i < info.nAttributeNum; ++i) {
            const Value& attribute = attributes.subscript(i);
            if (!given(attribute)) continue;
            const std::string text = CheckedJson::StringOrBoolText(attribute);
            const size_t length = std::min<size_t>(text.size(), sizeof info.szAttributes[i] - 1);
            memcpy(info.szAttributes[i], text.data(), length);
            info.szAttributes[i][length] = '\0';
        }
    }
    const Value& categories = module["Category"];
    if (categories.isArray()) {
        info.nCategoryNum = fitting(categories, 128);
        for (int i = 0; i < info.nCategoryNum; ++i) info.emCategoryType[i] = ParseCategoryFromJson(categories.subscript(i));
    }
    if (given(module["PlateAnalyseMode"])) {
        info.abPlateAnalyseMode = 1;
        info.nPlateAnalyseMode = CheckedJson::IntOr(module["PlateAnalyseMode"]);
    }
    return true;
}
