// Traffic lane and direction rules: run red light, wrong route and its seven
// sisters, retrograde, U-turn, over the yellow line, vehicle in the bus lane
// and pass not in order.
#include "RuleTypeCodecs.h"
#include "TrafficRuleShape.h"
#include "codec/TrafficRuleTypes.h"

using namespace ruleshape;
using namespace trafficshape;

int RuleParse_EVENT_IVS_TRAFFIC_RUNREDLIGHT(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_RUNREDLIGHT_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readInt(config, "Direction", rule.nDirection);
    readLine(config, "PreLine", rule.stuPreLine, rule.nPreLinePoint);
    readLine(config, "MiddleLine", rule.stuMiddleLine, rule.nMiddleLinePoint);
    readLine(config, "PostLine", rule.stuPostLine, rule.nPostLinePoint);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_RUNREDLIGHT(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                             void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_RUNREDLIGHT_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["Direction"] = rule.nDirection;
    writeLine(config, "PreLine", rule.stuPreLine, rule.nPreLinePoint);
    writeLine(config, "MiddleLine", rule.stuMiddleLine, rule.nMiddleLinePoint);
    writeLine(config, "PostLine", rule.stuPostLine, rule.nPostLinePoint);
    return 1;
}

RULE_FORWARD(EVENT_IVS_TRAFFIC_PEDESTRAINRUNREDLIGHT, EVENT_IVS_TRAFFIC_RUNREDLIGHT)

int RuleParse_EVENT_IVS_TRAFFIC_WRONGROUTE(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_WRONGROUTE_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readByte(config, "Sensitivity", rule.bSensitivity);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readLine(config, "Direction", rule.stuDirection, rule.nDirectionPoint);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_WRONGROUTE(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                            void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_WRONGROUTE_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["Sensitivity"] = rule.bSensitivity;
    writeLine(config, "Direction", rule.stuDirection, rule.nDirectionPoint);
    config["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    return 1;
}

RULE_FORWARD(EVENT_IVS_TRAFFIC_CROSSLANE, EVENT_IVS_TRAFFIC_WRONGROUTE)
RULE_FORWARD(EVENT_IVS_TRAFFIC_OVERLINE, EVENT_IVS_TRAFFIC_WRONGROUTE)
RULE_FORWARD(EVENT_IVS_TRAFFIC_TURNLEFT, EVENT_IVS_TRAFFIC_WRONGROUTE)
RULE_FORWARD(EVENT_IVS_TRAFFIC_TURNRIGHT, EVENT_IVS_TRAFFIC_WRONGROUTE)
RULE_FORWARD(EVENT_IVS_TRAFFIC_YELLOWPLATEINLANE, EVENT_IVS_TRAFFIC_WRONGROUTE)
RULE_FORWARD(EVENT_IVS_TRAFFIC_VEHICLEINROUTE, EVENT_IVS_TRAFFIC_WRONGROUTE)
RULE_FORWARD(EVENT_IVS_TRAFFIC_BACKING, EVENT_IVS_TRAFFIC_WRONGROUTE)

int RuleParse_EVENT_IVS_TRAFFIC_RETROGRADE(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_RETROGRADE_INFO, out);
    readInt(config, "MinDuration", rule.nMinDuration);
    readUIntBits(config, "LaneNumber", rule.nLaneNumber);
    readFlag(config, "Legal", rule.bLegal);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readLine(config, "Direction", rule.stuDirection, rule.nDirectionPoint);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_RETROGRADE(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                            void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_RETROGRADE_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = static_cast<int>(rule.nLaneNumber);
    config["Legal"] = rule.bLegal != 0;
    config["MinDuration"] = rule.nMinDuration;
    config["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    writeLine(config, "Direction", rule.stuDirection, rule.nDirectionPoint);
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFIC_UTURN(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_UTURN_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readInt(config, "TriggerAngle", rule.nTriggerAngle);
    readSizeFilter(config, rule.abSizeFileter, rule.stuSizeFileter);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_UTURN(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                       void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_UTURN_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["TriggerAngle"] = rule.nTriggerAngle;
    config["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    writeSizeFilter(config, rule.abSizeFileter, rule.stuSizeFileter);
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFIC_OVERYELLOWLINE(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_OVERYELLOWLINE_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_OVERYELLOWLINE(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                Value& ruleObject, void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_OVERYELLOWLINE_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFIC_VEHICLEINBUSROUTE(const Value& config, void* out,
                                                  const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_VEHICLEINBUSROUTE_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readByte(config, "CarTypeInBusLane", rule.bCarType);
    readByte(config, "Sensitivity", rule.bSensitivity);
    readByte(config, "Enclosure", rule.bEnclosure);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_VEHICLEINBUSROUTE(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                   Value& ruleObject, void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_VEHICLEINBUSROUTE_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    config["LaneNumber"] = rule.nLaneNumber;
    config["CarTypeInBusLane"] = rule.bCarType;
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    config["Sensitivity"] = rule.bSensitivity;
    config["Enclosure"] = rule.bEnclosure;
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFIC_PASSNOTINORDER(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_PASSNOTINORDER_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readInt(config, "FollowTime", rule.nFollowTime);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_PASSNOTINORDER(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                Value& ruleObject, void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_PASSNOTINORDER_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["FollowTime"] = rule.nFollowTime;
    return 1;
}
