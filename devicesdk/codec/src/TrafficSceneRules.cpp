// Traffic rules that describe a whole scene: traffic control, accident,
// junction, gate and toll gate.
#include <cstdio>
#include <cstring>

#include "RuleTypeCodecs.h"
#include "TrafficRuleShape.h"
#include "codec/CfgHelpers.h"
#include "codec/TrafficRuleTypes.h"
#include "CheckedJson.h"

using namespace ruleshape;
using namespace trafficshape;

namespace {

// The parser and the packer both translate nPlateNumber through this list, so its order is part of
// the stored value: moving a word changes what existing numbers mean in both directions.
const char* const kPlateNumbers[] = {"Odd", "Even", "Both"};

// "SpeedLimit" [first, second], read only with both members there.
void readSpeedLimit(const Value& config, int& first, int& second)
{
    // Both limits change together or not at all: [40] leaves both as they were, [40, 80] sets 40
    // and 80, and of a longer list only the first two numbers are used. The junction passes its
    // down and up limits here, the gate its lower and upper ones.
    const Value* limit = presentMember(config, "SpeedLimit");
    if (!limit || !limit->isArray() || limit->size() < 2) return;
    first = CheckedJson::IntOr(limit->subscript(0));
    second = CheckedJson::IntOr(limit->subscript(1));
}

void writeSpeedLimit(Value& config, int first, int second)
{
    // Always writes both positions, zeros included, so the result meets the two-element minimum
    // that readSpeedLimit asks for.
    config["SpeedLimit"].subscript(0) = first;
    config["SpeedLimit"].subscript(1) = second;
}

// Seven days of six sections; only texts fill a section.
void readSchedule(const Value& schedule, tagCFG_TIME_SECTION (&sections)[kRuleDays][kTrafficScheduleSections])
{
    // A missing or empty schedule leaves every section as the frame zeroed it.
    if (!schedule.isArray() || schedule.size() < 1) return;
    // Days beyond the array's kRuleDays rows are ignored, and so are sections beyond
    // kTrafficScheduleSections below. A shorter schedule leaves the remaining ones untouched.
    const int days = fitting(schedule, kRuleDays);
    for (int i = 0; i < days; ++i) {
        // The position in the list decides the target: an element that is not text is passed over,
        // but the next one still goes to its own slot. In [text, 5, text] slots 0 and 2 are
        // filled.
        const Value& day = schedule.subscript(i);
        const int count = fitting(day, kTrafficScheduleSections);
        for (int j = 0; j < count; ++j)
            if (day.subscript(j).isString()) getTimeScheduleFromStr(sections[i][j], CheckedJson::TextPtr(day.subscript(j)));
    }
}

void writeSchedule(Value& schedule, const tagCFG_TIME_SECTION (&sections)[kRuleDays][kTrafficScheduleSections])
{
    // Writes the full grid of days and sections whatever was filled in, so an unused section goes
    // out as a text of zeros.
    for (int i = 0; i < kRuleDays; ++i)
        for (int j = 0; j < kTrafficScheduleSections; ++j) {
            const tagCFG_TIME_SECTION& s = sections[i][j];
            // Large enough for the extreme case: seven numbers of up to 11 characters and six
            // separators come to 83 characters plus the closing zero.
            char text[128];
            // The mask comes first, then begin and end with two-digit parts: mask 1 from 8:00:00
            // to 18:30:00 becomes "1 08:00:00-18:30:00".
            snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", s.dwRecordMask, s.nBeginHour, s.nBeginMin,
                     s.nBeginSec, s.nEndHour, s.nEndMin, s.nEndSec);
            schedule.subscript(i).subscript(j) = text;
        }
}

// Trigger modes of a junction or gate: only a list with an element counts.
const Value* triggerModes(const Value& config)
{
    // Null covers a missing member, a value that is no list and an empty list alike. The callers
    // then skip the reading, so the mode count keeps the 0 of the zeroed structure.
    const Value* modes = presentMember(config, "TriggerMode");
    return modes && modes->isArray() && modes->size() >= 1 ? modes : nullptr;
}

} // namespace

int RuleParse_EVENT_IVS_TRAFFICCONTROL(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    // The macro returns 0 for a null `out` and otherwise declares `rule`, which the rest of the
    // function uses. It expands to two statements, so it has to stand at the top level of the body
    // and not under an unbraced if.
    TRAFFIC_RULE(tagCFG_TRAFFICCONTROL_INFO, out);
    // The helper gets the points and their count together, so both are filled from the same
    // member.
    readPointsInline(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    readSchedule(CheckedJson::Member(config, "TimeSchedule"), rule.stuTimeSchedule);
    readTextList(CheckedJson::Member(config, "VehicleSizes"), rule.szVehicleSizeList, rule.nVehicleSizeNum,
                 kMaxVehicleSizes);
    readTextList(CheckedJson::Member(config, "PlateTypes"), rule.szPlateTypesList, rule.nPlateTypeNum, kMaxPlateTypes);
    // Stores the plate choice through kPlateNumbers; RulePacket_EVENT_IVS_TRAFFICCONTROL passes
    // the same list to turn it back into a word.
    readWord(config, "PlateNumber", rule.nPlateNumber, kPlateNumbers);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFICCONTROL(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                        void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFICCONTROL_INFO, in);
    // `config` is a reference into `ruleObject`, so the members written below land in the rule
    // directly and nothing has to be copied back.
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    writePointsInline(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    writeSchedule(config["TimeSchedule"], rule.stuTimeSchedule);
    // The same limits as in the parser, so a count in the structure is held against the size of
    // the list it describes.
    writeTextList(config, "VehicleSizes", rule.szVehicleSizeList, rule.nVehicleSizeNum, kMaxVehicleSizes);
    writeTextList(config, "PlateTypes", rule.szPlateTypesList, rule.nPlateTypeNum, kMaxPlateTypes);
    writeWord(config, "PlateNumber", rule.nPlateNumber, kPlateNumbers);
    return 1;
}

// The region is the one member of its own that an accident rule has; the rest comes from the
// common fields copied by finishParse.
int RuleParse_EVENT_IVS_TRAFFICACCIDENT(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAACCIDENT_INFO, out);
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return finishParse(rule, general);
}

// Returns 0 for a null `in` before anything is added to `ruleObject`.
int RulePacket_EVENT_IVS_TRAFFICACCIDENT(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                         void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAACCIDENT_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFICJUNCTION(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    // Each read below fills its own fields, so their order is free; finishParse comes last and
    // returns the 1 that reports success.
    TRAFFIC_RULE(tagCFG_TRAJUNCTION_INFO, out);
    readInt(config, "Lane", rule.nLane);
    readPointsInline(config, "PreLine", rule.stuPreLine, rule.nPreLinePoint);
    readPointsInline(config, "PostLine", rule.stuPostLine, rule.nPostLinePoint);
    readPointsInline(config, "MiddleLine", rule.stuMiddleLine, rule.nMiddleLinePoint);
    readInt(config, "Direction", rule.nDirection);
    readInt(config, "FlowLimit", rule.nFlowLimit);
    // First number to the down limit, second to the up limit. The packer passes them in the same
    // order; swapping them in one place alone would exchange the limits on a round trip.
    readSpeedLimit(config, rule.nSpeedDownLimit, rule.nSpeedUpLimit);
    // Guarded by triggerModes, so an empty list never reaches readTextList.
    if (const Value* modes = triggerModes(config))
        readTextList(*modes, rule.szTriggerMode, rule.nTriggerModeNum, kMaxTrafficTriggerModes);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFICJUNCTION(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                         void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAJUNCTION_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["Lane"] = rule.nLane;
    writePointsInline(config, "PreLine", rule.stuPreLine, rule.nPreLinePoint);
    writePointsInline(config, "MiddleLine", rule.stuMiddleLine, rule.nMiddleLinePoint);
    writePointsInline(config, "PostLine", rule.stuPostLine, rule.nPostLinePoint);
    config["Direction"] = rule.nDirection;
    config["FlowLimit"] = rule.nFlowLimit;
    // Written whether or not the rule ever received limits; unset ones go out as [0, 0].
    writeSpeedLimit(config, rule.nSpeedDownLimit, rule.nSpeedUpLimit);
    writeTextList(config, "TriggerMode", rule.szTriggerMode, rule.nTriggerModeNum, kMaxTrafficTriggerModes);
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFICGATE(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFICGATE_INFO, out);
    readInt(config, "Lane", rule.nLane);
    readPointsInline(config, "DetectLine1", rule.stuDetectLine1, rule.nDetectLinePoint1);
    readPointsInline(config, "DetectLine2", rule.stuDetectLine2, rule.nDetectLinePoint2);
    readPointsInline(config, "LeftLine", rule.stuLeftLine, rule.nLeftLinePoint);
    readPointsInline(config, "RightLine", rule.stuRightLine, rule.nRightLinePoint);
    readInt(config, "SpeedWeight", rule.nSpeedWeight);
    // Held as a double and so read directly instead of through readInt. Without the member the
    // distance stays at the zero of the fresh structure.
    if (const Value* distance = presentMember(config, "MetricDistance")) rule.MetricDistance = CheckedJson::DoubleOr(*distance);
    // Same member as in the junction rule, stored here as lower and upper limit.
    readSpeedLimit(config, rule.nSpeedLowerLimit, rule.nSpeedUpperLimit);
    readInt(config, "Direction", rule.nDirection);
    // The gate keeps its trigger modes as the device sent them.
    if (const Value* modes = triggerModes(config)) {
        // Modes beyond the kMaxTrafficTriggerModes rows of the structure are ignored.
        const int n = fitting(*modes, kMaxTrafficTriggerModes);
        for (int i = 0; i < n; ++i) {
            const Value& mode = modes->subscript(i);
            if (mode.isNull()) continue;
            ++rule.nTriggerModeNum;
            const std::string text = CheckedJson::StringOrBoolText(mode);
            // Copies at most one byte less than the row holds and writes no terminator. The
            // closing zero is the one already there from the zeroed structure, so this must not
            // run on a structure that was used before.
            memcpy(rule.szTriggerMode[i], text.c_str(), std::min(text.size(), sizeof rule.szTriggerMode[i] - 1));
        }
    }
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFICGATE(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, void* in,
                                     unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFICGATE_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["Lane"] = rule.nLane;
    writePointsInline(config, "DetectLine1", rule.stuDetectLine1, rule.nDetectLinePoint1);
    writePointsInline(config, "DetectLine2", rule.stuDetectLine2, rule.nDetectLinePoint2);
    writePointsInline(config, "LeftLine", rule.stuLeftLine, rule.nLeftLinePoint);
    writePointsInline(config, "RightLine", rule.stuRightLine, rule.nRightLinePoint);
    config["SpeedWeight"] = rule.nSpeedWeight;
    config["MetricDistance"] = rule.MetricDistance;
    // Lower limit first, as the parser expects it.
    writeSpeedLimit(config, rule.nSpeedLowerLimit, rule.nSpeedUpperLimit);
    config["Direction"] = rule.nDirection;
    writeTextList(config, "TriggerMode", rule.szTriggerMode, rule.nTriggerModeNum, kMaxTrafficTriggerModes);
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFIC_TOLLGATE(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFICTOLLGATE_INFO, out);
    // The lane number is unsigned, unlike the lane of the junction and gate rules, and so goes
    // through a reader of its own.
    readUIntBits(config, "LaneNumber", rule.nLaneNumber);
    readLine(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_TOLLGATE(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                          void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFICTOLLGATE_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    // Converted to a signed number for the JSON, so a value with the top bit set is written as
    // negative: 4294967295 goes out as -1.
    config["LaneNumber"] = static_cast<int>(rule.nLaneNumber);
    writePointsInline(config, "DetectLine", rule.stuDetectLine, rule.nDetectLinePoint);
    return 1;
}
