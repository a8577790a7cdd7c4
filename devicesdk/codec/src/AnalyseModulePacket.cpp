// The module array of "VideoAnalyseModule": entry points, the array reader
// over the single-module reader, and the module writer.
#include "codec/AnalyseModule.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "AnalyseJson.h"
#include "BoundedText.h"
#include "ConfigText.h"
#include "codec/CodecFrame.h"
#include "codec/RuleGeometry.h"
#include "codec/SpecialDetectProperty.h"

using configtext::bounded;

namespace {

using Value = DuzADE::Json::Value;

constexpr int kMaxModules = 16;
constexpr int kPoints = 20;
constexpr int kMaxExcludeRegions = 10;
constexpr int kMaxObjectFilters = 16;
constexpr int kMaxSpecialRegions = 10;
constexpr int kMaxProperties = 4;
constexpr int kMaxAttributes = 16;
constexpr int kMaxCategories = 128;

template <size_t N>
void writeWordAt(Value& object, const char* name, unsigned int index, const char* const (&words)[N])
{
    if (index < N) object[name] = words[index];
}

using analysejson::kMeasureModes;
using analysejson::kModuleBackgrounds;
using analysejson::kModuleFilterTypes;
using analysejson::writeSize;

// Points written by hand: no member for no points.
void writeModulePoints(Value& module, const char* name, const tagCFG_POLYLINE* points, int count)
{
    for (int k = 0; k < bounded(count, kPoints); ++k) {
        module[name].subscript(k).subscript(0) = points[k].nX;
        module[name].subscript(k).subscript(1) = points[k].nY;
    }
}

void writeSizeFilter(Value& filter, const tagCFG_MODULE_INFO& m)
{
    if (m.bFilterTypeEnable) writeWordAt(filter, "Type", m.nFilterType, kModuleFilterTypes);
    if (m.bFilterMinSizeEnable) writeSize(filter["MinSize"], m.stuFilterMinSize);
    if (m.bFilterMaxSizeEnable) writeSize(filter["MaxSize"], m.stuFilterMaxSize);
    if (m.bMeasureModeEnable) writeWordAt(filter, "MeasureMode", m.bMeasureMode, kMeasureModes);
    PacketCalibrateBox(m.stuCalibrateBoxs, m.nCalibrateBoxNum, filter["CalibrateBoxs"]);
    PacketCalibrateBox(m.stuAreaCalibrateBox, m.nAreaCalibrateBoxNum, filter["AreaCalibrateBoxs"]);
    PacketCalibrateBox(m.stuRatioCalibrateBoxs, m.nRatioCalibrateBoxs, filter["RatioCalibrateBoxs"]);
    // The area and ratio bounds go out whatever was read into them.
    filter["ByArea"] = m.bByArea;
    filter["MinArea"] = static_cast<double>(m.nMinArea);
    filter["MaxArea"] = static_cast<double>(m.nMaxArea);
    writeSize(filter["MinAreaSize"], m.stuMinAreaSize);
    writeSize(filter["MaxAreaSize"], m.stuMaxAreaSize);
    filter["ByRatio"] = m.bByRatio;
    filter["MinRatio"] = m.dMinRatio;
    filter["MaxRatio"] = m.dMaxRatio;
    writeSize(filter["MinRatioSize"], m.stuMinRatioSize);
    writeSize(filter["MaxRatioSize"], m.stuMaxRatioSize);
    if (m.abBySize) filter["BySize"] = m.bBySize;
}

void writeModule(Value& module, const tagCFG_MODULE_INFO& m)
{
    setText(module["Type"], m.szModuleType);
    setText(module["ObjectType"], m.szObjectType);
    module["SnapShot"] = m.bSnapShot;
    module["Sensitivity"] = static_cast<unsigned int>(m.bSensitivity);
    module["PtzPresetId"] = m.nPtzPresetId;
    module["AntiDisturbance"] = m.bAntiDisturbance;
    module["Backlight"] = m.bBacklight;
    module["Shadow"] = m.bShadow;
    module["ContourAssistantTrack"] = m.bContourAssistantTrack;
    writeModulePoints(module, "DetectRegion", m.stuDetectRegion, m.nDetectRegionPoint);
    // An empty exclude region is skipped; the others keep their index.
    for (int j = 0; j < bounded(m.nExcludeRegionNum, kMaxExcludeRegions); ++j) {
        const tagCFG_REGION& region = m.stuExcludeRegion[j];
        for (int k = 0; k < bounded(region.nPointNum, kPoints); ++k) {
            Value& point = module["ExcludeRegion"].subscript(j).subscript(k);
            point.subscript(0) = region.stuPolygon[k].nX;
            point.subscript(1) = region.stuPolygon[k].nY;
        }
    }
    writeModulePoints(module, "TrackRegion", m.stuTrackRegion, m.nTrackRegionPoint);
    if (m.bBackgroudEnable) writeWordAt(module, "Backgroud", m.bBackgroud, kModuleBackgrounds);
    if (m.bAccuracy) module["Accuracy"] = static_cast<unsigned int>(m.byAccuracy);
    if (m.bMovingStep) module["MovingStep"] = static_cast<unsigned int>(m.byMovingStep);
    if (m.bScalingFactor) module["ScalingFactor"] = static_cast<unsigned int>(m.byScalingFactor);
    if (m.abDetectBalance) module["DetectBalance"] = m.nDetectBalance;
    writeSizeFilter(module["SizeFilter"], m);
    for (int j = 0; j < bounded(m.nObjectFilterNum, kMaxObjectFilters); ++j) {
        Value& filter = module["ObjectFilter"].subscript(j);
        setText(filter["ObjectType"], m.stObjectFilter[j].szObjectType);
        PacketSizeFilter(&m.stObjectFilter[j].stSizeFilter, filter["SizeFilter"], 1);
    }
    if (m.bObjectImageSize) {
        module["ObjectImageSize"]["Width"] = static_cast<double>(m.stObjectImageSize.nWidth);
        module["ObjectImageSize"]["Height"] = static_cast<double>(m.stObjectImageSize.nHeight);
    }
    for (int j = 0; j < bounded(m.nSpecailDetectNum, kMaxSpecialRegions); ++j) {
        const tagCFG_SPECIALDETECT_INFO& special = m.stSpecialDetectRegions[j];
        Value& region = module["SpecialDetectRegion"].subscript(j);
        PacketPolygonPoints(special.stDetectRegion, bounded(special.nDetectNum, kPoints), region["SpecialRegion"]);
        PacketSpecialDetectPropertys(special.nPropertys, bounded(special.nPropertyNum, kMaxProperties),
                                     region["Property"]);
    }
    for (int j = 0; j < bounded(m.nAttributeNum, kMaxAttributes); ++j)
        setText(module["Attributes"].subscript(j), m.szAttributes[j], false);
    for (int j = 0; j < bounded(m.nCategoryNum, kMaxCategories); ++j)
        PacketCategoryToJson(m.emCategoryType[j], module["Category"].subscript(j));
    if (m.abPlateAnalyseMode == 1) module["PlateAnalyseMode"] = m.nPlateAnalyseMode;
}

} // namespace

int PacketCategoryToJson(int category, Value& value)
{
    if (category >= 0 && category < _nTypeNumber) SetJsonString(value, szCategoryType[category], true);
    return 1;
}

int ParseAnalyseModules(const Value& modules, tagCFG_ANALYSEMODULES_INFO& info)
{
    // An object counts its members as modules and fills none of them.
    const int size = modules.isArray() || modules.isObject() ? static_cast<int>(modules.size()) : 0;
    info.nMoudlesNum = std::min(size, kMaxModules);
    for (int i = 0; i < info.nMoudlesNum; ++i) {
        const Value& module = modules.subscript(i);
        if (!module.isNull()) ParseSingleModule(module, info.stuModuleInfo[i]);
    }
    return 1;
}

int PacketAnalyseModules(Value& modules, const tagCFG_ANALYSEMODULES_INFO& info)
{
    modules = Value(::Json::arrayValue);
    for (int i = 0; i < bounded(info.nMoudlesNum, kMaxModules); ++i) writeModule(modules.subscript(i), info.stuModuleInfo[i]);
    return 1;
}

int VideoAnalyse_Module_Parse(const char* text, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!text || !out || outSize < sizeof(tagCFG_ANALYSEMODULES_INFO)) return 0;
    std::unique_ptr<tagCFG_ANALYSEMODULES_INFO> scratch(new (std::nothrow) tagCFG_ANALYSEMODULES_INFO);
    if (!scratch) return 0;
    memset(scratch.get(), 0, sizeof *scratch);
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(text, root, codecframe::Result::CheckedWhenPresent)) return 0;
    ParseAnalyseModules(codecframe::table(root), *scratch);
    if (retLen) *retLen = sizeof(tagCFG_ANALYSEMODULES_INFO);
    memcpy(out, scratch.get(), sizeof *scratch);
    return 1;
}

int VideoAnalyse_Module_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (inSize < sizeof(tagCFG_ANALYSEMODULES_INFO) || !in || !out) return 0;
    memset(out, 0, outSize);
    const auto& info = *static_cast<const tagCFG_ANALYSEMODULES_INFO*>(in);
    if (info.nMoudlesNum > kMaxModules) return 0;
    Value modules;
    PacketAnalyseModules(modules, info);
    return codecframe::copyText(modules, out, outSize) ? 1 : 0;
}
