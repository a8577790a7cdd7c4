// What every rule type's parser and packer shares: the copy of the common
// fields into the type's structure, and the general packer that writes them
// back into the rule object. Both reach the fields by member name, since
// each rule structure places them differently.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "AnalyseJson.h"
#include "BoundedText.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/SdkLog.h"
#include "Utils/NameTables.h"
#include "codec/AnalyseRules.h"
#include "rpc/JsonShapes.h"

// Log records of the rule codec name it as their source.
#define RULE_LOG(...)                                           \
    do {                                                        \
        SetBasicInfo("VideoAnalyseConfig", __LINE__, LOG_LEVEL_INFO); \
        SDKLogTraceOut(0, __VA_ARGS__);                         \
    } while (0)

namespace rulecommon {

template <class T, class = void>
struct HasTrackEnable : std::false_type {};
template <class T>
struct HasTrackEnable<T, std::void_t<decltype(std::declval<T&>().bTrackEnable)>> : std::true_type {};

using analysejson::flagOf;

// The common fields into a rule structure; a 32-bit enable flag widens.
template <class T>
void copyGeneral(T& rule, const tagCFG_RULE_GENERAL_INFO& general)
{
    memcpy(rule.szRuleName, general.szRuleName, sizeof rule.szRuleName);
    rule.bRuleEnable = general.bRuleEnable;
    rule.nObjectTypeNum = general.nObjectTypeNum;
    memcpy(rule.szObjectTypes, general.szObjectTypes, sizeof rule.szObjectTypes);
    rule.nPtzPresetId = general.nPtzPresetId;
    memcpy(&rule.stuEventHandler, &general.stuEventHandler, sizeof rule.stuEventHandler);
    memcpy(rule.stuTimeSection, general.stuTimeSection, sizeof rule.stuTimeSection);
    if constexpr (HasTrackEnable<T>::value) rule.bTrackEnable = general.bTrackEnable;
}

// The alarm name of a rule's code as a rule object carries it.
std::string ruleTypeText(unsigned int code);
// The scene class text of an index, empty outside 1..25.
const char* sceneClassText(int index);

} // namespace rulecommon

// Writes "Name", "Enable", "PtzPresetId", "ObjectTypes", "Type", "Class",
// "Id" and, with `withHandler`, "EventHandler" with the rule's 7 x 10
// "TimeSection". Always 1.
template <class T>
unsigned int PacketAnalyseRuleGeneral(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                      DuzADE::Json::Value& ruleObject, const T& rule, unsigned int withHandler)
{
    setText(ruleObject["Name"], rule.szRuleName);
    ruleObject["Enable"] = rulecommon::flagOf(rule.bRuleEnable);
    ruleObject["PtzPresetId"] = rule.nPtzPresetId;
    // The structure holds 16 object types, whatever its count says.
    const int objectTypes = std::clamp(rule.nObjectTypeNum, 0, kMaxObjectTypes);
    for (int i = 0; i < objectTypes; ++i) setText(ruleObject["ObjectTypes"].subscript(i), rule.szObjectTypes[i]);
    ruleObject["Type"] = rulecommon::ruleTypeText(code);
    ruleObject["Class"] = rulecommon::sceneClassText(comm.emClassType);
    ruleObject["Id"] = static_cast<unsigned int>(comm.bRuleId);
    if (withHandler) {
        DuzADE::Json::Value& handler = ruleObject["EventHandler"];
        BuildEventHandletoF6Str(&rule.stuEventHandler, handler);
        SetJsonTimeSchedule<tagCFG_TIME_SECTION>(handler["TimeSection"], &rule.stuTimeSection[0][0], kRuleDays,
                                                 kRuleSectionsPerDay);
    }
    return 1;
}
