// Traffic rules about people in and around vehicles: driving without a seat
// belt, a driver smoking or calling, pedestrians and throwing from a vehicle,
// and pedestrian priority.
#include "Utils/PasswordUtils.h"
#include "RuleTypeCodecs.h"
#include "TrafficRuleShape.h"
#include "codec/TrafficRuleTypes.h"
#include "CheckedJson.h"

using namespace ruleshape;
using namespace trafficshape;

namespace {

// Seat words without regard to case; anything else, and a non-text, is 0.
int seatType(const Value& seat)
{
    if (!seat.isString()) return 0;
    if (_stricmp(CheckedJson::TextPtr(seat), "MainSeat") == 0) return 1;
    if (_stricmp(CheckedJson::TextPtr(seat), "SlaveSeat") == 0) return 2;
    return 0;
}

} // namespace

int RuleParse_EVENT_IVS_TRAFFIC_WITHOUT_SAFEBELT(const Value& config, void* out,
                                                 const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_WITHOUT_SAFEBELT, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    const Value* seats = presentMember(config, "Seats");
    if (seats && seats->isArray()) {
        rule.nSeatNum = fitting(*seats, kMaxSeats);
        for (int i = 0; i < rule.nSeatNum; ++i) rule.emSeatType[i] = seatType(seats->subscript(i));
    }
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_WITHOUT_SAFEBELT(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                  Value& ruleObject, void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_WITHOUT_SAFEBELT, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    const int seats = std::clamp(rule.nSeatNum, 0, kMaxSeats);
    for (int i = 0; i < seats; ++i) {
        if (rule.emSeatType[i] == 1) packetStrToJsonNode(config["Seats"].subscript(i), "MainSeat", 8);
        else if (rule.emSeatType[i] == 2) packetStrToJsonNode(config["Seats"].subscript(i), "SlaveSeat", 9);
    }
    return 1;
}

int RuleParse_EVENT_IVS_TRAFFIC_DRIVER_SMOKING(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_DRIVER_SMOKING, out);
    // Only an integer of the signed 32-bit range; a real, even a whole one, is not a lane.
    const Value& lane = CheckedJson::Member(config, "LaneNumber");
    const bool integer = lane.type() == ::Json::intValue || lane.type() == ::Json::uintValue;
    if (integer && lane.isInt()) rule.nLaneNumber = CheckedJson::IntOr(lane);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_DRIVER_SMOKING(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                Value& ruleObject, void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_DRIVER_SMOKING, in);
    startPack(code, comm, ruleObject, rule, withHandler)["LaneNumber"] = rule.nLaneNumber;
    return 1;
}

RULE_FORWARD(EVENT_IVS_TRAFFIC_DRIVER_CALLING, EVENT_IVS_TRAFFIC_DRIVER_SMOKING)

int RuleParse_EVENT_IVS_TRAFFIC_PEDESTRAIN(const Value& config, void* out, const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_PEDESTRAIN_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    readInt(config, "MinDuration", rule.nMinDuration);
    readPointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_PEDESTRAIN(unsigned int code, const tagCFG_RULE_COMM_INFO& comm, Value& ruleObject,
                                            void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_PEDESTRAIN_INFO, in);
    Value& config = startPack(code, comm, ruleObject, rule, withHandler);
    config["LaneNumber"] = rule.nLaneNumber;
    config["MinDuration"] = rule.nMinDuration;
    writePointsInline(config, "DetectRegion", rule.stuDetectRegion, rule.nDetectRegionPoint);
    return 1;
}

RULE_FORWARD(EVENT_IVS_TRAFFIC_THROW, EVENT_IVS_TRAFFIC_PEDESTRAIN)

int RuleParse_EVENT_IVS_TRAFFIC_PEDESTRAINPRIORITY(const Value& config, void* out,
                                                   const tagCFG_RULE_GENERAL_INFO& general)
{
    TRAFFIC_RULE(tagCFG_TRAFFIC_PEDESTRAINPRIORITY_INFO, out);
    readInt(config, "LaneNumber", rule.nLaneNumber);
    return finishParse(rule, general);
}

int RulePacket_EVENT_IVS_TRAFFIC_PEDESTRAINPRIORITY(unsigned int code, const tagCFG_RULE_COMM_INFO& comm,
                                                    Value& ruleObject, void* in, unsigned int withHandler)
{
    TRAFFIC_RULE(const tagCFG_TRAFFIC_PEDESTRAINPRIORITY_INFO, in);
    startPack(code, comm, ruleObject, rule, withHandler)["LaneNumber"] = rule.nLaneNumber;
    return 1;
}
