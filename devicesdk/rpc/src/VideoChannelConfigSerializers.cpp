#include "rpc/VideoChannelConfigSerializers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ListCounts.h"
#include "rpc/JsonRead.h"
#include "rpc/LegacyOperationTypes.h"
#include "rpc/NameTable.h"

namespace {

const char* const strVideoInDayNightSwitchType[] = {"", "Electron", "Mechanism"};
const char* const strVideoInDayNightMode[] = {"", "Color", "Brightness", "BlackWhite", "Photoresistor",
                                              "Gain", "AlarmInput", "IO"};

template <size_t N>
int channelCodeOf(const char* const (&names)[N], const DuzADE::Json::Value& value)
{
    return nametable::codeOfName(names, CheckedJson::StringOrBoolText(value));
}

} // namespace

bool serialize(const tagCFG_VIDEOIN_DAYNIGHT_INFO& in, DuzADE::Json::Value& value)
{
    for (int i = 0; i < 3; ++i) {
        const tagCFG_VIDEOIN_DAYNIGHT_ENTRY& entry = in.stuSection[i];
        DuzADE::Json::Value& written = value.subscript(i);
        written["Type"] = nametable::nameOfCode(strVideoInDayNightSwitchType, entry.emSwitchType);
        written["Mode"] = nametable::nameOfCode(strVideoInDayNightMode, entry.emMode);
        written["Delay"] = entry.nDelay;
        written["Sensitivity"] = entry.nSensitivity;
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_VIDEOIN_DAYNIGHT_INFO& out)
{
    if (!value.isArray() || value.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        const DuzADE::Json::Value& read = value.subscript(i);
        tagCFG_VIDEOIN_DAYNIGHT_ENTRY& entry = out.stuSection[i];
        entry.emSwitchType = channelCodeOf(strVideoInDayNightSwitchType, read["Type"]);
        entry.emMode = channelCodeOf(strVideoInDayNightMode, read["Mode"]);
        entry.nDelay = CheckedJson::IntOr(read["Delay"]);
        entry.nSensitivity = CheckedJson::IntOr(read["Sensitivity"]);
    }
    return true;
}

bool serialize(const tagCFG_FREECOMBINATION_INFO& in, DuzADE::Json::Value& value)
{
    if (!in.pstuSplit) return false;
    if (in.nRetSplit <= 0) return true;
    const SplitModeNames* names = RegisteredSplitModeNames();
    if (!names || !names->ToText) return false;
    for (int i = 0; i < in.nRetSplit; ++i) {
        const tagCFG_FREECOMBINATION_SPLIT& split = in.pstuSplit[i];
        std::string name;
        if (!names->ToText(split.emSplitMode, name) || name.empty()) return false;
        DuzADE::Json::Value& windows = value[name];
        if (!split.pstuWindow || split.nRetWindow <= 0) continue;
        for (int j = 0; j < split.nRetWindow; ++j) {
            const tagCFG_FREECOMBINATION_WINDOW& window = split.pstuWindow[j];
            DuzADE::Json::Value& combination = windows.subscript(j)["Combination"];
            combination = DuzADE::Json::Value(::Json::arrayValue);
            if (!window.pnCombination) continue;
            for (int k = 0; k < window.nRetCombination; ++k) combination.append(window.pnCombination[k]);
        }
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_FREECOMBINATION_INFO& out)
{
    if (out.nMaxSplit == 0 || !out.pstuSplit || !value.isObject()) return false;
    const SplitModeNames* names = RegisteredSplitModeNames();
    const std::vector<std::string> members = value.getMemberNames();
    out.nRetSplit = listcounts::bounded(static_cast<int>(members.size()), out.nMaxSplit);
    for (int i = 0; i < out.nRetSplit; ++i) {
        tagCFG_FREECOMBINATION_SPLIT& split = out.pstuSplit[i];
        int mode = 0;
        if (names && names->ToMode) names->ToMode(members[i], mode);
        split.emSplitMode = mode;
        const DuzADE::Json::Value& windows = value[members[i]];
        split.nRetWindow = listcounts::bounded(windows.isArray() ? static_cast<int>(windows.size()) : 0, split.nMaxWindow);
        if (!split.pstuWindow || windows.isNull() || !windows.isArray()) continue;
        for (int j = 0; j < split.nRetWindow; ++j) {
            tagCFG_FREECOMBINATION_WINDOW& window = split.pstuWindow[j];
            const DuzADE::Json::Value& combination = windows.subscript(j)["Combination"];
            if (!combination.isArray()) continue;
            window.nRetCombination = listcounts::bounded(static_cast<int>(combination.size()), window.nMaxCombination);
            if (!window.pnCombination) {
                window.nRetCombination = 0;
                continue;
            }
            for (int k = 0; k < window.nRetCombination; ++k)
                window.pnCombination[k] = CheckedJson::IntOr(combination.subscript(k));
        }
    }
    return true;
}
