// Face recognition, face detection, video abnormality and audio abnormality
// rules. The audio rule carries no object types or preset and writes its
// rule-level members itself.
#include <cstring>

#include "RuleCommon.h"
#include "RuleTypeCodecs.h"
#include "RuleTypeShape.h"
#include "codec/SceneRuleTypes.h"

using namespace ruleshape;

namespace {

const char* const kFaceModes[] = {"Normal", "Area", "Auto"};
const char* const kFaceAreas[] = {"Eyebrow", "Eye", "Nose", "Mouth", "Cheek"};
// The video abnormality types by index; "Filckering" is the device's word.
const char* const s_arDetectType[] = {"Loss",     "Cover",      "Frozen", "Light",  "Dark",       "SceneChange",
                                      "Striation", "Noise",     "Unbalance", "Blur", "Contrast", "Motion",
                                      "Filckering", "Color",    "UnFocus", "OverExposure"};
static_assert(std::size(s_arDetectType) == 16, "sixteen video abnormality types");

} // namespace

int RuleParse_EVENT_IVS_FACERECOGNITION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_FACERECOGNITION_INFO*>(out);
    readWord(config, "Mode", rule.byMode, kFaceModes);
    readNameList(config, "Areas", rule.byAreas, rule.nAreaNum, kMaxFaceAreas, kFaceAreas);
    readByte(config, "Accuracy", rule.byAccuracy);
    readByte(config, "Similarity", rule.bySimilarity);
    readInt(config, "MaxCandidate", rule.nMaxCandidate);
    if (const Value* important = presentMember(config, "Important"))
        rule.byImportance = static_cast<unsigned char>(CheckedJson::UIntOr(*important));
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_FACERECOGNITION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                         void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_FACERECOGNITION_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeNameList(config, "Areas", rule.byAreas, rule.nAreaNum, kMaxFaceAreas, kFaceAreas);
    writeWord(config, "Mode", static_cast<int>(rule.byMode), kFaceModes);
    config["Accuracy"] = rule.byAccuracy;
    config["Similarity"] = rule.bySimilarity;
    config["MaxCandidate"] = rule.nMaxCandidate;
    config["Important"] = rule.byImportance;
    return 1;
}

int RuleParse_EVENT_IVS_FACEDETECT(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_FACEDETECT_INFO*>(out);
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    // The record holds eight face types of 127 bytes: later ones are dropped,
    // longer ones cut.
    if (const Value* types = presentMember(config, "HumanFaceTypes"))
        readTextList(*types, rule.szHumanFacetype, rule.nHumanFaceTypeCount, kMaxHumanFaceTypes);
    readSizeFilter(config, rule.bSizeFilter, rule.stuSizeFilter);
    readInt(config, "MinDuration", rule.nMinDuration);
    rule.nSensitivity = CheckedJson::IntOr(CheckedJson::Member(config, "Sensitivity"));
    rule.nReportInterval = CheckedJson::IntOr(CheckedJson::Member(config, "ReportInterval"));
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_FACEDETECT(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, void* in,
                                    unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_FACEDETECT_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    writeTextList(config, "HumanFaceTypes", rule.szHumanFacetype, rule.nHumanFaceTypeCount, kMaxHumanFaceTypes);
    config["MinDuration"] = rule.nMinDuration;
    config["Sensitivity"] = rule.nSensitivity;
    config["ReportInterval"] = rule.nReportInterval;
    if (rule.bSizeFilter == 1) writeSizeFilter(config, rule.bSizeFilter, rule.stuSizeFilter);
    return 1;
}

int RuleParse_EVENT_IVS_VIDEOABNORMALDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_VIDEOABNORMALDETECTION_INFO*>(out);
    readNameList(config, "DetectType", rule.bDetectType, rule.nDetectType, kMaxVideoAbnormalTypes, s_arDetectType);
    readInt(config, "MinDuration", rule.nMinDuration);
    readByte(config, "Sensitivity", rule.bSensitivity);
    if (const Value* thresholds = presentMember(config, "Threshold")) {
        // Every element counts, a null one as 0.
        rule.nThresholdNum = fitting(*thresholds, kMaxVideoAbnormalTypes);
        for (int i = 0; i < rule.nThresholdNum; ++i) rule.nThreshold[i] = CheckedJson::IntOr(thresholds->subscript(i));
    }
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    rulecommon::copyGeneral(rule, general);
    return 1;
}

int RulePacket_EVENT_IVS_VIDEOABNORMALDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                Value& ruleObject, void* in, unsigned int withHandler)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_VIDEOABNORMALDETECTION_INFO*>(in);
    PacketAnalyseRuleGeneral(code, comm, ruleObject, rule, withHandler);
    Value& config = ruleObject["Config"];
    writeNameList(config, "DetectType", rule.bDetectType, rule.nDetectType, kMaxVideoAbnormalTypes, s_arDetectType);
    config["Sensitivity"] = rule.bSensitivity;
    config["MinDuration"] = rule.nMinDuration;
    const int thresholds = std::clamp(rule.nThresholdNum, 0, kMaxVideoAbnormalTypes);
    for (int i = 0; i < thresholds; ++i) config["Threshold"].subscript(i) = rule.nThreshold[i];
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return 1;
}

int RuleParse_EVENT_IVS_AUDIO_ABNORMALDETECTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    if (!out) return 0;
    auto& rule = *static_cast<tagCFG_IVS_AUDIO_ABNORMALDETECTION_INFO*>(out);
    readInt(config, "Decibel", rule.nDecibel);
    readInt(config, "Frequency", rule.nFrequency);
    readInt(config, "MinDuration", rule.nMinDuration);
    memcpy(rule.szRuleName, general.szRuleName, sizeof rule.szRuleName);
    rule.bRuleEnable = general.bRuleEnable;
    memcpy(&rule.stuEventHandler, &general.stuEventHandler, sizeof rule.stuEventHandler);
    memcpy(rule.stuTimeSection, general.stuTimeSection, sizeof rule.stuTimeSection);
    return 1;
}

// The handler goes out whatever `withHandler` says: an audio rule without
// it would lose its linkage.
int RulePacket_EVENT_IVS_AUDIO_ABNORMALDETECTION(unsigned int code, const tagCFG_RULE_COMM_INFO&, Value& ruleObject,
                                                 void* in, unsigned int)
{
    if (!in) return 0;
    const auto& rule = *static_cast<const tagCFG_IVS_AUDIO_ABNORMALDETECTION_INFO*>(in);
    Value& config = ruleObject["Config"];
    config["Decibel"] = rule.nDecibel;
    config["Frequency"] = rule.nFrequency;
    config["MinDuration"] = rule.nMinDuration;
    setText(ruleObject["Name"], rule.szRuleName);
    ruleObject["Enable"] = rulecommon::flagOf(rule.bRuleEnable);
    ruleObject["Type"] = rulecommon::ruleTypeText(code);
    Value& handler = ruleObject["EventHandler"];
    BuildEventHandletoF6Str(&rule.stuEventHandler, handler);
    SetJsonTimeSchedule<tagCFG_TIME_SECTION>(handler["TimeSection"], &rule.stuTimeSection[0][0], kRuleDays,
                                             kRuleSectionsPerDay);
    return 1;
}
