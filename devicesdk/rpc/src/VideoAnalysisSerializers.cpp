#include "rpc/VideoAnalysisSerializers.h"

#include <algorithm>

#include "Utils/NameTables.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/VideoAnalyseTexts.h"

namespace {

template <size_t N>
int codeOfValue(const char* const (&names)[N], const DuzADE::Json::Value& value)
{
    return nametable::codeOfName(names, CheckedJson::StringOrBoolText(value));
}

bool hasFour(const DuzADE::Json::Value& value)
{
    return value.isArray() && value.size() == 4;
}

} // namespace

bool serialize(const tagCFG_TRAFFIC_SNAP_MOSAIC_INFO& in, DuzADE::Json::Value& value)
{
    value["Enable"] = in.bEnable != 0;
    value["UploadNormalSnap"] = in.bUploadNormalSnap != 0;
    value["PicCompressRate"] = in.nPicCompressRate;
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_TRAFFIC_SNAP_MOSAIC_INFO& out)
{
    out.bEnable = jsonread::truthy(value["Enable"]);
    out.bUploadNormalSnap = jsonread::truthy(value["UploadNormalSnap"]);
    out.nPicCompressRate = CheckedJson::IntOr(value["PicCompressRate"]);
    return true;
}

bool serialize(const tagCFG_SCENE_SNAPSHOT_RULE_INFO& in, DuzADE::Json::Value& value)
{
    value = DuzADE::Json::Value(::Json::arrayValue);
    for (int p = 0; p < std::min(in.nPresetNum, 32); ++p) {
        const tagCFG_PRESET_SNAPSHOT& preset = in.stuPreset[p];
        DuzADE::Json::Value& entry = value.subscript(p);
        entry["PresetID"] = preset.nPresetID;
        DuzADE::Json::Value& rules = entry["SnapShotWithRule"];
        rules = DuzADE::Json::Value(::Json::arrayValue);
        for (int r = 0; r < std::min(preset.nRetSnapShotRuleNum, 32); ++r) {
            const tagCFG_SNAPSHOT_RULE& rule = preset.stuSnapShotRule[r];
            DuzADE::Json::Value& written = rules.subscript(r);
            char name[64] = {};
            CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(rule.dwRuleType, name, sizeof name);
            written["RuleType"] = name;
            written["RepeatInterval"] = rule.nRepeatInterval;
            for (int k = 0; k < 4; ++k) {
                written["SnapShotType"].subscript(k) = nametable::nameOfCode(VideoAnalyse::s_strSnapShotType, rule.emSnapShotType[k]);
                written["SingleInterval"].subscript(k) = rule.nSingleInterval[k];
            }
        }
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_SCENE_SNAPSHOT_RULE_INFO& out)
{
    if (!value.isArray()) return false;
    out.nPresetNum = std::min(static_cast<int>(value.size()), 32);
    for (int p = 0; p < out.nPresetNum; ++p) {
        const DuzADE::Json::Value& entry = value.subscript(p);
        tagCFG_PRESET_SNAPSHOT& preset = out.stuPreset[p];
        preset.nPresetID = CheckedJson::IntOr(entry["PresetID"]);
        const DuzADE::Json::Value& rules = entry["SnapShotWithRule"];
        preset.nRetSnapShotRuleNum = rules.isArray() ? std::min(static_cast<int>(rules.size()), 32) : 0;
        for (int r = 0; r < preset.nRetSnapShotRuleNum; ++r) {
            const DuzADE::Json::Value& read = rules.subscript(r);
            tagCFG_SNAPSHOT_RULE& rule = preset.stuSnapShotRule[r];
            rule.dwRuleType = AlarmTypeToInt(CheckedJson::StringOrBoolText(read["RuleType"]).c_str());
            rule.nRepeatInterval = CheckedJson::IntOr(read["RepeatInterval"]);
            if (!hasFour(read["SnapShotType"]) || !hasFour(read["SingleInterval"])) return false;
            for (int k = 0; k < 4; ++k) {
                rule.emSnapShotType[k] = codeOfValue(VideoAnalyse::s_strSnapShotType, read["SnapShotType"].subscript(k));
                rule.nSingleInterval[k] = CheckedJson::IntOr(read["SingleInterval"].subscript(k));
            }
        }
    }
    return true;
}
