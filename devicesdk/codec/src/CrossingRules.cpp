// Cross line, cross fence, cross region and climb rules: their "Config"
// members, with the common fields read and written by the rule frame.
#include "CrossingRules.h"

#include <cstring>

#include "RuleCommon.h"
#include "RuleShape.h"

using namespace ruleshape;

namespace {

const char* const kLineDirections[] = {"LeftToRight", "RightToLeft", "Both"};
const char* const kRegionDirections[] = {"Enter", "Leave", "Both"};
const char* const kRegionActions[] = {"Appear", "Disappear", "Inside", "Cross"};

// A rule that holds its sections off writes the handler's "TimeSection" as null.
void nullSectionsWhenDisabled(Value& ruleObject, int disabled, unsigned int withHandler)
{
    if (withHandler && disabled) ruleObject["EventHandler"]["TimeSection"] = Value();
}

} // namespace

int RuleParse_EVENT_IVS_CROSSLINEDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_CROSSLINE_INFO*>(out);
    memset(&rule, 0, sizeof rule);
    readLine(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    readWord(config, "Direction", rule.nDirection, kLineDirections);
    readInt(config, "TrackDuration", rule.nTrackDuration);
    readTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_CROSSLINEDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                            void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_CROSSLINE_INFO*>(in);
    ruleObject["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    nullSectionsWhenDisabled(ruleObject, rule.bDisableTimeSection, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    writeWord(config, "Direction", rule.nDirection, kLineDirections);
    config["TrackDuration"] = rule.nTrackDuration;
    writeTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}

int RuleParse_EVENT_IVS_CROSSFENCEDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_CROSSFENCEDETECTION_INFO*>(out);
    readLine(config, "UpstairsLine", rule.stuUpstairsLine, rule.nUpstairsLinePointNumber);
    readLine(config, "DownstairsLine", rule.stuDownstairsLine, rule.nDownstairsLinePointNumber);
    readTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    readWord(config, "Direction", rule.nDirection, kLineDirections);
    readInt(config, "TrackDuration", rule.nTrackDuration);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_CROSSFENCEDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                             void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_CROSSFENCEDETECTION_INFO*>(in);
    ruleObject["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeLine(config, "UpstairsLine", rule.stuUpstairsLine, rule.nUpstairsLinePointNumber);
    writeLine(config, "DownstairsLine", rule.stuDownstairsLine, rule.nDownstairsLinePointNumber);
    writeTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    writeWord(config, "Direction", rule.nDirection, kLineDirections);
    config["TrackDuration"] = rule.nTrackDuration;
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}

int RuleParse_EVENT_IVS_CROSSREGIONDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_CROSSREGION_INFO*>(out);
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readWord(config, "Direction", rule.nDirection, kRegionDirections);
    if (const Value* actions = presentMember(config, "Action")) {
        rule.nActionType = 0;
        const int n = fitting(*actions, kMaxRegionActions);
        for (int i = 0; i < n; ++i) {
            const Value& action = actions->subscript(i);
            if (action.isNull()) continue;
            ++rule.nActionType;
            const int known = analysejson::wordIndex(action, kRegionActions);
            if (known >= 0) rule.bActionType[i] = static_cast<unsigned char>(known);
        }
    }
    readInt(config, "MinTargets", rule.nMinTargets);
    readInt(config, "MaxTargets", rule.nMaxTargets);
    readInt(config, "MinDuration", rule.nMinDuration);
    readInt(config, "ReportInterval", rule.nReportInterval);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    readInt(config, "TrackDuration", rule.nTrackDuration);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_CROSSREGIONDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                              void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_CROSSREGION_INFO*>(in);
    ruleObject["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    nullSectionsWhenDisabled(ruleObject, rule.bDisableTimeSection, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    writeWord(config, "Direction", rule.nDirection, kRegionDirections);
    // The structure holds four actions, whatever its count says.
    const int actions = std::clamp(rule.nActionType, 0, kMaxRegionActions);
    for (int i = 0; i < actions; ++i)
        if (rule.bActionType[i] < std::size(kRegionActions)) config["Action"].subscript(i) = kRegionActions[rule.bActionType[i]];
    config["MinTargets"] = rule.nMinTargets;
    config["MaxTargets"] = rule.nMaxTargets;
    config["MinDuration"] = rule.nMinDuration;
    config["ReportInterval"] = rule.nReportInterval;
    config["TrackDuration"] = rule.nTrackDuration;
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}

int RuleParse_EVENT_IVS_CLIMBDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_CLIMBDETECTION_INFO*>(out);
    readLine(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_CLIMBDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                        void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_CLIMBDETECTION_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeLine(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}
