#include "rpc/AdjustLightColor.h"

#include "rpc/JsonRead.h"
#include "rpc/VideoAnalyseTexts.h"

using DuzADE::Json::Value;

namespace VideoAnalyse {

bool deserialize(const Value& value, tagCFG_ADJUST_LIGHT_COLOR& color)
{
    color.bEnable = jsonread::truthy(value["Enable"]) ? 1 : 0;
    color.bVideoEnable = jsonread::truthy(value["VideoEnable"]) ? 1 : 0;
    color.nLevel = CheckedJson::IntOr(value["Level"]);
    color.nMode = CheckedJson::IntOr(value["Mode"]);
    const Value& levels = value["LevelSeparate"];
    if (!levels.isArray() || levels.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const Value& level = levels.subscript(i);
        color.stuLevelSeparate[i].emType = textToIndex(s_strAdjustLightType, CheckedJson::StringOrBoolText(level["Type"]));
        color.stuLevelSeparate[i].emTime = textToIndex(s_strAdjustLightTime, CheckedJson::StringOrBoolText(level["Time"]));
        color.stuLevelSeparate[i].nLevel = CheckedJson::IntOr(level["Level"]);
    }
    return true;
}

bool serialize(const tagCFG_ADJUST_LIGHT_COLOR& color, Value& value)
{
    value["Enable"] = color.bEnable != 0;
    value["VideoEnable"] = color.bVideoEnable != 0;
    value["Level"] = color.nLevel;
    value["Mode"] = color.nMode;
    Value& levels = value["LevelSeparate"];
    for (int i = 0; i < 4; ++i) {
        Value& level = levels.subscript(i);
        level["Type"] = indexToText(s_strAdjustLightType, color.stuLevelSeparate[i].emType);
        level["Time"] = indexToText(s_strAdjustLightTime, color.stuLevelSeparate[i].emTime);
        level["Level"] = color.stuLevelSeparate[i].nLevel;
    }
    return true;
}

} // namespace VideoAnalyse
