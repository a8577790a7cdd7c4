// Object and scene rules: fire and smoke, paste, preservation with tail and
// electric spark, fight, move, stay and wander, left object with taken away
// and parking, retrograde, abnormal run, heat map and vehicle analysis.
#include "RuleCommon.h"
#include "RuleTypeCodecs.h"
#include "RuleTypeShape.h"
#include "codec/SceneRuleTypes.h"

using namespace ruleshape;

namespace {

const char* const kFightModes[] = {"", "ByVideo", "ByAudio", "Both"};
const char* const kMoveTypes[] = {"FastMove", "AbruptSpeedup", "AbruptSlowdown"};
const char* const kRunTypes[] = {"FastRun", "AbruptSpeedup", "AbruptSlowdown"};

// Fire, paste and preservation differ only by the sensitivity.
template <class T>
void readObjectRegion(const Value& config, T& rule)
{
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readInt(config, "MinDuration", rule.nMinDuration);
}

template <class T>
Value& writeObjectRegion(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, const T& rule,
                         unsigned int withHandler)
{
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["MinDuration"] = rule.nMinDuration;
    return config;
}

} // namespace

int RuleParse_EVENT_IVS_FIREDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_FIRE_INFO*>(out);
    readObjectRegion(config, rule);
    // Read whatever is there: an absent sensitivity reads 0.
    rule.nSensitivity = CheckedJson::IntOr(CheckedJson::Member(config, "Sensitivity"));
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_FIREDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                       void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_FIRE_INFO*>(in);
    writeObjectRegion(code, comm, ruleObject, rule, withHandler)["Sensitivity"] = rule.nSensitivity;
    return 1;
}

RULE_FORWARD(EVENT_IVS_SMOKEDETECTION, EVENT_IVS_FIREDETECTION)
// Paste has its own pair, with the layout and members of fire.
RULE_SAME(EVENT_IVS_PASTEDETECTION, EVENT_IVS_FIREDETECTION)

int RuleParse_EVENT_IVS_PRESERVATION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_PRESERVATION_INFO*>(out);
    readObjectRegion(config, rule);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_PRESERVATION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                      void* in, unsigned int withHandler)
{
    if (!in) return 0;
    writeObjectRegion(code, comm, ruleObject, *static_cast<const tagCFG_PRESERVATION_INFO*>(in), withHandler);
    return 1;
}

RULE_FORWARD(EVENT_IVS_TAILDETECTION, EVENT_IVS_PRESERVATION)
RULE_FORWARD(EVENT_IVS_ELECTROSPARKDETECTION, EVENT_IVS_PRESERVATION)

int RuleParse_EVENT_IVS_FIGHTDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_FIGHT_INFO*>(out);
    readObjectRegion(config, rule);
    readInt(config, "Sensitivity", rule.nSensitivity);
    rule.emDetectMode = 0;
    if (const Value* mode = presentMember(config, "DetectMode")) {
        const int known = analysejson::wordIndex(*mode, kFightModes);
        rule.emDetectMode = known >= 0 ? known : 255;
    }
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_FIGHTDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                        void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_FIGHT_INFO*>(in);
    Value& config = writeObjectRegion(code, comm, ruleObject, rule, withHandler);
    config["Sensitivity"] = rule.nSensitivity;
    // Every mode past audio alone means both.
    if (rule.emDetectMode >= 1 && rule.emDetectMode <= 254)
        config["DetectMode"] = kFightModes[std::min(rule.emDetectMode, 3)];
    return 1;
}

int RuleParse_EVENT_IVS_MOVEDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_MOVE_INFO*>(out);
    readObjectRegion(config, rule);
    readInt(config, "TriggerSpeed", rule.nTriggerSpeed);
    readByte(config, "Sensitivity", rule.bSensitivity);
    readTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    readNameList(config, "DetectType", rule.bDetectType, rule.nDetectType, kMaxRuleDetectTypes, kMoveTypes);
    readInt(config, "TrackDuration", rule.nTrackDuration);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_MOVEDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                       void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_MOVE_INFO*>(in);
    ruleObject["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    Value& config = writeObjectRegion(code, comm, ruleObject, rule, withHandler);
    writeTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    config["Sensitivity"] = rule.bSensitivity;
    config["TriggerSpeed"] = rule.nTriggerSpeed;
    writeNameList(config, "DetectType", rule.bDetectType, rule.nDetectType, kMaxRuleDetectTypes, kMoveTypes);
    config["TrackDuration"] = rule.nTrackDuration;
    return 1;
}

// Stay and left object share their region, duration and filter handling.
template <class T>
void readStayLike(const Value& config, T& rule)
{
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readInt(config, "MinDuration", rule.nMinDuration);
    readTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    readInt(config, "TrackDuration", rule.nTrackDuration);
}

template <class T>
Value& writeStayLike(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, const T& rule,
                     unsigned int withHandler)
{
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["MinDuration"] = rule.nMinDuration;
    config["TrackDuration"] = rule.nTrackDuration;
    writeTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return config;
}

int RuleParse_EVENT_IVS_STAYDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_STAY_INFO*>(out);
    readStayLike(config, rule);
    readInt(config, "TriggerTargetsNumber", rule.nTriggerTargetsNumber);
    readInt(config, "ReportInterval", rule.nReportInterval);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_STAYDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                       void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_STAY_INFO*>(in);
    ruleObject["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    Value& config = writeStayLike(code, comm, ruleObject, rule, withHandler);
    config["TriggerTargetsNumber"] = rule.nTriggerTargetsNumber;
    config["ReportInterval"] = rule.nReportInterval;
    return 1;
}

RULE_FORWARD(EVENT_IVS_WANDERDETECTION, EVENT_IVS_STAYDETECTION)

int RuleParse_EVENT_IVS_LEFTDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_LEFT_INFO*>(out);
    readStayLike(config, rule);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

// The structure keeps a track flag, but the rule writes no "TrackEnable".
int RulePacket_EVENT_IVS_LEFTDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                       void* in, unsigned int withHandler)
{
    if (!in) return 0;
    writeStayLike(code, comm, ruleObject, *static_cast<const tagCFG_LEFT_INFO*>(in), withHandler);
    return 1;
}

RULE_FORWARD(EVENT_IVS_TAKENAWAYDETECTION, EVENT_IVS_LEFTDETECTION)
RULE_FORWARD(EVENT_IVS_PARKINGDETECTION, EVENT_IVS_LEFTDETECTION)

int RuleParse_EVENT_IVS_RETROGRADEDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_RETROGRADEDETECTION_INFO*>(out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    readLine(config, "Direction", rule.stuDirection, rule.nDirectionPoint);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    readByte(config, "Sensitivity", rule.bSensitivity);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_RETROGRADEDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                             void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_RETROGRADEDETECTION_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    writeLine(config, "Direction", rule.stuDirection, rule.nDirectionPoint);
    writeTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    config["Sensitivity"] = rule.bSensitivity;
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}

int RuleParse_EVENT_IVS_ABNORMALRUNDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_ABNORMALRUNDETECTION_INFO*>(out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    readInt(config, "TriggerSpeed", rule.nTriggerSpeed);
    readNameList(config, "DetectType", rule.bDetectType, rule.nDetectType, kMaxRuleDetectTypes, kRunTypes);
    readInt(config, "MinDuration", rule.nMinDuration);
    readByte(config, "Sensitivity", rule.bSensitivity);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_ABNORMALRUNDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                              void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_ABNORMALRUNDETECTION_INFO*>(in);
    ruleObject["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    writeTriggers(config, rule.nTriggerPosition, rule.bTriggerPosition);
    writeNameList(config, "DetectType", rule.bDetectType, rule.nDetectType, kMaxRuleDetectTypes, kRunTypes);
    config["Sensitivity"] = rule.bSensitivity;
    config["TriggerSpeed"] = rule.nTriggerSpeed;
    config["MinDuration"] = rule.nMinDuration;
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}

int RuleParse_EVENT_IVS_HEATMAP(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_HEATMAP_INFO*>(out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_HEATMAP(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, void* in,
                                 unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_HEATMAP_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    writeSizeFilter(config, rule.bSizeFileter, rule.stuSizeFileter);
    return 1;
}

// Vehicle analysis keeps the heat map's layout and members.
RULE_SAME(EVENT_IVS_VEHICLEANALYSE, EVENT_IVS_HEATMAP)
