// Custody, classroom, duty and tracking rules: prisoner rising, getting out
// of bed, patrol, on duty, leaving the post, standing up, shooting score and
// the tracking rule.
#include "RuleCommon.h"
#include "RuleTypeCodecs.h"
#include "RuleTypeShape.h"
#include "codec/CfgHelpers.h"
#include "codec/SceneRuleTypes.h"

using namespace ruleshape;

namespace {

const char* const kLeaveModes[] = {"", "ByPatrol", "BySentry"};
constexpr int kPrisonRegionPoints = 10;

const char* const kLeaveTriggerModes[] = {"NoPerson", "Leave", "Static"};

// 1 to 3 by name, 0 for anything else, null included.
int leaveTriggerMode(const Value& name)
{
    return analysejson::wordIndex(name, kLeaveTriggerModes) + 1;
}

const char* leaveTriggerName(int mode)
{
    return mode >= 1 && mode <= 3 ? kLeaveTriggerModes[mode - 1] : "Unknown";
}

// Region and the two unsigned times that getting out of bed, patrol, on duty
// and leaving write the same way.
template <class T>
Value& writeDutyCommon(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, const T& rule,
                       unsigned int withHandler)
{
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["MinDuration"] = rule.nMinDuration;
    config["ReportInterval"] = rule.nReportInterval;
    return config;
}

} // namespace

int RuleParse_EVENT_IVS_PRISONERRISEDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_PRISONRISEDETECTION_INFO*>(out);
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint, kPrisonRegionPoints);
    readPair(config, "Direction", rule.stuDirection);
    readPair(config, "BedMiddleLine", rule.stuBedMiddleLine);
    readInt(config, "BedSide", rule.nBedSide);
    readInt(config, "MinDuration", rule.nMinDuration);
    readInt(config, "ReportInterval", rule.nReportInterval);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_PRISONERRISEDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                               void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_PRISONRISEDETECTION_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint, kPrisonRegionPoints);
    writePair(config, "Direction", rule.stuDirection);
    writePair(config, "BedMiddleLine", rule.stuBedMiddleLine);
    config["BedSide"] = rule.nBedSide;
    config["MinDuration"] = rule.nMinDuration;
    config["ReportInterval"] = rule.nReportInterval;
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}

int RuleParse_EVENT_IVS_GETOUTBEDDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_GETOUTBEDDETECTION_INFO*>(out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readLine(config, "AssisDectLine", rule.stuAssisDectLine, rule.nAssisDectLinePointNum);
    if (const Value* v = presentMember(config, "MinDuration")) rule.nMinDuration = static_cast<unsigned int>(CheckedJson::IntOr(*v));
    if (const Value* v = presentMember(config, "ReportInterval"))
        rule.nReportInterval = static_cast<unsigned int>(CheckedJson::IntOr(*v));
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_GETOUTBEDDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                            void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_GETOUTBEDDETECTION_INFO*>(in);
    // The line holds 20 points, whatever its count says.
    writeLine(writeDutyCommon(code, comm, ruleObject, rule, withHandler), "AssisDectLine", rule.stuAssisDectLine,
              rule.nAssisDectLinePointNum);
    return 1;
}

int RuleParse_EVENT_IVS_PATROLDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_PATROLDETECTION_INFO*>(out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readUInt(config, "MinDuration", rule.nMinDuration);
    readUInt(config, "ReportInterval", rule.nReportInterval);
    readUInt(config, "PatrolTime", rule.nPatrolTime);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_PATROLDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                         void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_PATROLDETECTION_INFO*>(in);
    Value& config = writeDutyCommon(code, comm, ruleObject, rule, withHandler);
    config["PatrolTime"] = rule.nPatrolTime;
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}

int RuleParse_EVENT_IVS_ONDUTYDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_ONDUTYDETECTION_INFO*>(out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readUIntTyped(config, "MinDuration", rule.nMinDuration);
    readUIntTyped(config, "ReportInterval", rule.nReportInterval);
    if (const Value* regions = presentMember(config, "TemplateRegion")) {
        const int n = fitting(*regions, kMaxTemplateRegions);
        for (int i = 0; i < n; ++i) {
            const Value& region = regions->subscript(i);
            if (!region.isArray() || region.size() < 2) continue;
            ++rule.nTemplateRegionPointPairNum;
            for (int j = 0; j < 2; ++j) {
                const Value& corner = region.subscript(j);
                if (!corner.isArray() || corner.size() < 2) continue;
                rule.stuTemplateRegion[i][j][0] = CheckedJson::UIntOr(corner.subscript(0));
                rule.stuTemplateRegion[i][j][1] = CheckedJson::UIntOr(corner.subscript(1));
            }
        }
    }
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_ONDUTYDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                         void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_ONDUTYDETECTION_INFO*>(in);
    Value& config = writeDutyCommon(code, comm, ruleObject, rule, withHandler);
    const int regions = std::clamp(rule.nTemplateRegionPointPairNum, 0, kMaxTemplateRegions);
    for (int i = 0; i < regions; ++i)
        for (int j = 0; j < 2; ++j) {
            Value& corner = config["TemplateRegion"].subscript(i).subscript(j);
            corner.subscript(0) = static_cast<int>(rule.stuTemplateRegion[i][j][0]);
            corner.subscript(1) = static_cast<int>(rule.stuTemplateRegion[i][j][1]);
        }
    return 1;
}

int RuleParse_EVENT_IVS_LEAVEDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_LEAVEDETECTION_INFO*>(out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    rule.emMode = 0;
    if (const Value* mode = presentMember(config, "Mode")) {
        const int known = analysejson::wordIndex(*mode, kLeaveModes);
        rule.emMode = known >= 0 ? known : 255;
    }
    if (const Value* modes = presentMember(config, "TriggerMode")) {
        rule.nTriggerModeCount = fitting(*modes, kMaxLeaveTriggerModes);
        for (int i = 0; i < rule.nTriggerModeCount; ++i) rule.emTriggerMode[i] = leaveTriggerMode(modes->subscript(i));
    }
    readUInt(config, "MinDuration", rule.nMinDuration);
    readUInt(config, "ReportInterval", rule.nReportInterval);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_LEAVEDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                        void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_LEAVEDETECTION_INFO*>(in);
    Value& config = writeDutyCommon(code, comm, ruleObject, rule, withHandler);
    // Every mode past the patrol is the sentry's.
    if (rule.emMode >= 1 && rule.emMode <= 254) config["Mode"] = kLeaveModes[std::min(rule.emMode, 2)];
    const int modes = std::clamp(rule.nTriggerModeCount, 0, kMaxLeaveTriggerModes);
    for (int i = 0; i < modes; ++i) config["TriggerMode"].subscript(i) = leaveTriggerName(rule.emTriggerMode[i]);
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}

int RuleParse_EVENT_IVS_STANDUPDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_STANDUPDETECTION_INFO*>(out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readLine(config, "Direction", rule.stuDirection, rule.nDirectionPoint);
    if (const Value* region = presentMember(config, "Region")) {
        JsonRect::parse(CheckedJson::Member(*region, "Max"), rule.stuMaxRect);
        JsonRect::parse(CheckedJson::Member(*region, "Min"), rule.stuMinRect);
    }
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_STANDUPDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                          void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_STANDUPDETECTION_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    writeLine(config, "Direction", rule.stuDirection, rule.nDirectionPoint);
    JsonRect::pack(config["Region"]["Max"], rule.stuMaxRect);
    JsonRect::pack(config["Region"]["Min"], rule.stuMinRect);
    return 1;
}

int RuleParse_EVENT_IVS_SHOOTINGSCORERECOGNITION(const Value& config, void* out,
                                                 const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_SHOOTINGSCORERECOGNITION_INFO*>(out);
    rulecommon::copyGeneral(rule, general);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readIntTyped(config, "Round", rule.nRound);
    readIntTyped(config, "Sensitivity", rule.nSensitivity);
    return 1;
}

int RulePacket_EVENT_IVS_SHOOTINGSCORERECOGNITION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                  Value& ruleObject, void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_SHOOTINGSCORERECOGNITION_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["Round"] = rule.nRound;
    config["Sensitivity"] = rule.nSensitivity;
    return 1;
}

// Tracking has no "Config" of its own.
int RuleParse_EVENT_IVS_ZOTRACK(const Value&, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    rulecommon::copyGeneral(*static_cast<tagCFG_IVS_ZOTRACK_INFO*>(out), general);
    return 1;
}

int RulePacket_EVENT_IVS_ZOTRACK(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, void* in,
                                 unsigned int withHandler)
{
    if (!in) return 0;
    PacketAnalyseRuleGeneral(code, comm, ruleObject, *static_cast<const tagCFG_IVS_ZOTRACK_INFO*>(in), withHandler);
    return 1;
}
