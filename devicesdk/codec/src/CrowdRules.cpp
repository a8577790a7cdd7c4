// Crowd and counting rules: the stereo-vision person rules, rioter, flow
// and number statistics, density and queue.
#include <cstring>

#include "RuleCommon.h"
#include "RuleTypeCodecs.h"
#include "RuleTypeShape.h"
#include "codec/SceneRuleTypes.h"

using namespace ruleshape;

namespace {

const char* const kNumberStatTypes[] = {"Region", "Entrance", ""};
constexpr unsigned int kManNumDetection = 0x20E;

} // namespace

int RuleParse_EVENT_IVS_MAN_STAND_DETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_STEREO_VISION_INFO*>(out);
    memset(&rule, 0, sizeof rule);
    readLine(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readInt(config, "Threshold", rule.nThreshold);
    readInt(config, "DetectType", rule.nDetectType);
    readInt(config, "Sensitivity", rule.nSensitivity);
    readInt(config, "MaxHeight", rule.nMaxHeight);
    readInt(config, "MinHeight", rule.nMinHeight);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_MAN_STAND_DETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                             void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_STEREO_VISION_INFO*>(in);
    ruleObject["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["Threshold"] = rule.nThreshold;
    // Only counting people has a detect type; the sisters share the record.
    if (code == kManNumDetection) config["DetectType"] = rule.nDetectType;
    config["Sensitivity"] = rule.nSensitivity;
    config["MaxHeight"] = rule.nMaxHeight;
    config["MinHeight"] = rule.nMinHeight;
    return 1;
}

RULE_SAME(EVENT_IVS_MAN_NUM_DETECTION, EVENT_IVS_MAN_STAND_DETECTION)
RULE_SAME(EVENT_IVS_NEAR_DISTANCE_DETECTION, EVENT_IVS_MAN_STAND_DETECTION)
RULE_SAME(EVENT_IVS_STEREO_NUMBERSTAT, EVENT_IVS_MAN_STAND_DETECTION)

int RuleParse_EVENT_IVS_RIOTERDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_RIOTER_INFO*>(out);
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readInt(config, "MinDuration", rule.nMinDuration);
    readByte(config, "AreaPercent", rule.bAreaPercent);
    readByte(config, "Sensitivity", rule.bSensitivity);
    readUInt(config, "ReportInterval", rule.nReportInterval);
    const Value& rect = CheckedJson::Member(config, "MinDetectRect");
    if (rect.isArray() && rect.size() == 2)
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) rule.stuMinDetectRect[i][j] = CheckedJson::UIntOr(rect.subscript(i).subscript(j));
    readInt(config, "TrackDuration", rule.nTrackDuration);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_RIOTERDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                         void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_RIOTER_INFO*>(in);
    ruleObject["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["MinDuration"] = rule.nMinDuration;
    config["AreaPercent"] = rule.bAreaPercent;
    config["Sensitivity"] = rule.bSensitivity;
    config["ReportInterval"] = static_cast<int>(rule.nReportInterval);
    config["TrackDuration"] = rule.nTrackDuration;
    writePair(config, "MinDetectRect", rule.stuMinDetectRect);
    return 1;
}

int RuleParse_EVENT_IVS_FLOWSTAT(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_FLOWSTAT_INFO*>(out);
    readPointsInline(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    readInt(config, "Period", rule.nPeriod);
    readInt(config, "UpperLimit", rule.nUpperLimit);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_FLOWSTAT(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, void* in,
                                  unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_FLOWSTAT_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    config["Period"] = rule.nPeriod;
    config["UpperLimit"] = rule.nUpperLimit;
    return 1;
}

int RuleParse_EVENT_IVS_NUMBERSTAT(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_NUMBERSTAT_INFO*>(out);
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readInt(config, "ReportInterval", rule.nReportInterval);
    readInt(config, "UpperLimit", rule.nUpperLimit);
    readInt(config, "RecordInterval", rule.nRecordInterval);
    readWord(config, "Type", rule.emType, kNumberStatTypes);
    readPair(config, "Direction", rule.stDirection);
    readInt(config, "EnterThreshold", rule.nEnterThreshold);
    readInt(config, "ExitThreshold", rule.nExitThreshold);
    readInt(config, "InsideThreshold", rule.nInsideThreshold);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_NUMBERSTAT(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, void* in,
                                    unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_NUMBERSTAT_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["ReportInterval"] = rule.nReportInterval;
    config["UpperLimit"] = rule.nUpperLimit;
    config["RecordInterval"] = rule.nRecordInterval;
    // A type without a name writes no "Type".
    writeWord(config, "Type", rule.emType, kNumberStatTypes);
    writePair(config, "Direction", rule.stDirection);
    config["EnterThreshold"] = rule.nEnterThreshold;
    config["ExitThreshold"] = rule.nExitThreshold;
    config["InsideThreshold"] = rule.nInsideThreshold;
    return 1;
}

int RuleParse_EVENT_IVS_DENSITYDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_DENSITYDETECTION_INFO*>(out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readByte(config, "Sensitivity", rule.bSensitivity);
    readByte(config, "Unit", rule.bUnit);
    readByte(config, "MinAlarmDensity", rule.bMinAlarmDensity);
    // "MinDuration" is written but never read back.
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_DENSITYDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                          void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_DENSITYDETECTION_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["Unit"] = rule.bUnit;
    config["Sensitivity"] = rule.bSensitivity;
    config["MinAlarmDensity"] = rule.bMinAlarmDensity;
    config["MinDuration"] = rule.nMinDuration;
    return 1;
}

int RuleParse_EVENT_IVS_QUEUEDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_QUEUEDETECTION_INFO*>(out);
    readInt(config, "OccupyLineMargin", rule.nOccupyLineMargin);
    readInt(config, "TriggerTime", rule.nTriggerTime);
    const Value& line = CheckedJson::Member(config, "DetectLine");
    if (line.isArray() && line.size() == 2)
        for (int i = 0; i < 2; ++i) {
            rule.stuDetectLine[i].nX = CheckedJson::IntOr(line.subscript(i).subscript(0));
            rule.stuDetectLine[i].nY = CheckedJson::IntOr(line.subscript(i).subscript(1));
        }
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_QUEUEDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                        void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_QUEUEDETECTION_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    config["OccupyLineMargin"] = rule.nOccupyLineMargin;
    config["TriggerTime"] = rule.nTriggerTime;
    writePointsInline(config, "DetectLine", rule.stuDetectLine, 2, 2);
    return 1;
}
