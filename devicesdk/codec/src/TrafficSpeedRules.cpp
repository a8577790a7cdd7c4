// Traffic speed, jam and parking rules: over and under speed, jam and idle,
// illegal parking, parking on the yellow box and the parking-space rules.
#include "RuleTypeCodecs.h"
#include "TrafficRuleShape.h"
#include "codec/TrafficRuleTypes.h"

using namespace ruleshape;
using namespace trafficshape;

int RuleParse_EVENT_IVS_TRAFFIC_OVERSPEED(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_OVERSPEED_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    const Value* limit = presentMember(config, "SpeedLimit");
    if (limit && limit->isArray() && limit->size() >= 2) {
        rule.nMinSpeed = uintBits(limit->subscript(0));
        rule.nMaxSpeed = uintBits(limit->subscript(1));
    }
    readInt(config, "MinDuration", rule.nMinDuration);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_OVERSPEED(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                           void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_OVERSPEED_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["SpeedLimit"].subscript(0) = static_cast<int>(rule.nMinSpeed);
    config["SpeedLimit"].subscript(1) = static_cast<int>(rule.nMaxSpeed);
    config["MinDuration"] = rule.nMinDuration;
    return 1;
}

RULE_FORWARD(EVENT_IVS_TRAFFIC_UNDERSPEED, EVENT_IVS_TRAFFIC_OVERSPEED)

int RuleParse_EVENT_IVS_TRAFFICJAM(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFICJAM_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readInt(config, "Delay", rule.nDelay);
    readInt(config, "Interval", rule.nIntervalTime);
    readInt(config, "ReportTimes", rule.nReportTimes);
    readByte(config, "JamLineMargin", rule.bJamLineMargin);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint, true);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFICJAM(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject, void* in,
                                    unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFICJAM_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["Delay"] = rule.nDelay;
    config["Interval"] = rule.nIntervalTime;
    config["ReportTimes"] = rule.nReportTimes;
    config["JamLineMargin"] = rule.bJamLineMargin;
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return 1;
}

RULE_FORWARD(EVENT_IVS_TRAFFIC_IDLE, EVENT_IVS_TRAFFICJAM)

int RuleParse_EVENT_IVS_TRAFFIC_PARKING(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_PARKING_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readInt(config, "Delay", rule.nDelay);
    readInt(config, "ParkingAllowedTime", rule.nParkingAllowedTime);
    readInt(config, "ReportTimes", rule.nReportTimes);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    // Read whatever is there: an absent sensitivity reads 0.
    rule.bSensitivity = static_cast<unsigned char>(CheckedJson::IntOr(CheckedJson::Member(config, "Sensitivity")));
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_PARKING(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                         void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_PARKING_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["Delay"] = rule.nDelay;
    config["ReportTimes"] = rule.nReportTimes;
    config["ParkingAllowedTime"] = rule.nParkingAllowedTime;
    config["TrackEnable"] = rulecommon::flagOf(rule.bTrackEnable);
    config["Sensitivity"] = rule.bSensitivity;
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFIC_PARKINGONYELLOWBOX(const Value& config, void* out,
                                                   const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_PARKINGONYELLOWBOX_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readInt(config, "Interval1", rule.nInterval1);
    readInt(config, "Interval2", rule.nInterval2);
    readInt(config, "FollowTime", rule.nFollowTime);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_PARKINGONYELLOWBOX(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                    Value& ruleObject, void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_PARKINGONYELLOWBOX_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["Interval1"] = rule.nInterval1;
    config["Interval2"] = rule.nInterval2;
    config["FollowTime"] = rule.nFollowTime;
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFIC_PARKINGSPACEPARKING(const Value& config, void* out,
                                                    const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO, out);
    readPoints(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readInt(config, "Delay", rule.nDelay);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_PARKINGSPACEPARKING(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                     Value& ruleObject, void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["Delay"] = rule.nDelay;
    writeLine(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return 1;
}

// Parking where no space is: its own pair over the same layout.
RULE_SAME(EVENT_IVS_TRAFFIC_PARKINGSPACENOPARKING, EVENT_IVS_TRAFFIC_PARKINGSPACEPARKING)

int RuleParse_EVENT_IVS_TRAFFIC_PARKINGSPACEOVERLINE(const Value& config, void* out,
                                                     const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_PARKINGSPACEOVERLINE_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readFlag(config, "AllowParkingSpaceParkingSnap", rule.bAllowParkingSpaceParkingSnap);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_PARKINGSPACEOVERLINE(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                      Value& ruleObject, void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_PARKINGSPACEOVERLINE_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["AllowParkingSpaceParkingSnap"] = rulecommon::flagOf(rule.bAllowParkingSpaceParkingSnap);
    return 1;
}
