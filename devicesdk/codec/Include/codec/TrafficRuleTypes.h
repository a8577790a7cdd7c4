// The rule structures of the traffic rule types. Each carries its own copy
// of the common rule fields where its layout puts them; sister types share
// one structure. Every one embeds a whole event handler: keep them off the
// stack.
#pragma once

#include "codec/AnalyseRuleTypes.h"
#include "devicesdk/AnalyseRulesSdk.h"

// Ties the extents used for the traffic rule arrays to the arrays the SDK structures really
// declare, and pins the byte size of the rule records. Nothing here runs: the checks are settled
// while compiling, so a source that includes this header stops building once a constant, an array
// or a record drifts from the others. Rule types with the same layout are aliases of one
// structure, so one size check serves both names.
constexpr int kTrafficScheduleSections = 6;
constexpr int kMaxVehicleSizes = 4;
constexpr int kMaxPlateTypes = 32;
constexpr int kMaxTrafficTriggerModes = 32;

// The operand of sizeof is not evaluated, so no record is created. The two extents are checked as
// one product.
static_assert(sizeof(tagCFG_TRAFFICCONTROL_INFO::stuTimeSchedule) ==
                  sizeof(tagCFG_TRAFFICCONTROL_INFO::stuTimeSchedule[0][0]) * kRuleDays * kTrafficScheduleSections,
              "tagCFG_TRAFFICCONTROL_INFO::stuTimeSchedule holds kRuleDays x kTrafficScheduleSections");
// Dividing out the element size leaves 4 x 128 = 512 elements, 128 for each size text.
static_assert(sizeof(tagCFG_TRAFFICCONTROL_INFO::szVehicleSizeList) ==
                  sizeof(tagCFG_TRAFFICCONTROL_INFO::szVehicleSizeList[0][0]) * kMaxVehicleSizes * 128,
              "tagCFG_TRAFFICCONTROL_INFO::szVehicleSizeList holds kMaxVehicleSizes x 128");
static_assert(sizeof(tagCFG_TRAFFICCONTROL_INFO::szPlateTypesList) ==
                  sizeof(tagCFG_TRAFFICCONTROL_INFO::szPlateTypesList[0][0]) * kMaxPlateTypes * 128,
              "tagCFG_TRAFFICCONTROL_INFO::szPlateTypesList holds kMaxPlateTypes x 128");

static_assert(sizeof(tagCFG_TRAJUNCTION_INFO::szTriggerMode) ==
                  sizeof(tagCFG_TRAJUNCTION_INFO::szTriggerMode[0][0]) * kMaxTrafficTriggerModes * 128,
              "tagCFG_TRAJUNCTION_INFO::szTriggerMode holds kMaxTrafficTriggerModes x 128");

// An alias, not a new type: overloads or template specialisations for both names would collide.
typedef tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO tagCFG_TRAFFIC_PARKINGSPACENOPARKING_INFO;

constexpr int kMaxSeats = 8;

// Measured in elements, so the check holds whatever the width of the enum.
static_assert(sizeof(tagCFG_TRAFFIC_WITHOUT_SAFEBELT::emSeatType) ==
                  sizeof(tagCFG_TRAFFIC_WITHOUT_SAFEBELT::emSeatType[0]) * kMaxSeats,
              "tagCFG_TRAFFIC_WITHOUT_SAFEBELT::emSeatType holds kMaxSeats");

typedef tagCFG_TRAFFIC_PEDESTRAIN_INFO tagCFG_TRAFFIC_THROW_INFO;

// The device's own structure-size table holds these sizes for the codes.
static_assert(sizeof(tagCFG_TRAFFIC_RUNREDLIGHT_INFO) == 341772, "rule record size");
// Sizes include padding and the embedded event handler. A match does not prove member order, so a
// reordered structure still needs its fields compared.
static_assert(sizeof(tagCFG_TRAFFIC_WRONGROUTE_INFO) == 341604, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_RETROGRADE_INFO) == 341612, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_UTURN_INFO) == 341928, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_OVERYELLOWLINE_INFO) == 341440, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_VEHICLEINBUSROUTE_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PASSNOTINORDER_INFO) == 341280, "rule record size");
// The largest record in this list; a buffer shared by these types must hold at least 347232 bytes.
static_assert(sizeof(tagCFG_TRAFFICCONTROL_INFO) == 347232, "rule record size");
static_assert(sizeof(tagCFG_TRAACCIDENT_INFO) == 341436, "rule record size");
static_assert(sizeof(tagCFG_TRAJUNCTION_INFO) == 345888, "rule record size");
static_assert(sizeof(tagCFG_TRAFFICGATE_INFO) == 346064, "rule record size");
static_assert(sizeof(tagCFG_TRAFFICTOLLGATE_INFO) == 341440, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_OVERSPEED_INFO) == 341288, "rule record size");
static_assert(sizeof(tagCFG_TRAFFICJAM_INFO) == 341452, "rule record size");
// Same size as the jam record above, so a buffer's size alone cannot tell which rule it holds.
static_assert(sizeof(tagCFG_TRAFFIC_PARKING_INFO) == 341452, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PARKINGONYELLOWBOX_INFO) == 341288, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PARKINGSPACEOVERLINE_INFO) == 341276, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_WITHOUT_SAFEBELT) == 341312, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_DRIVER_SMOKING) == 341276, "rule record size");
// Also covers tagCFG_TRAFFIC_THROW_INFO, which is this same type.
static_assert(sizeof(tagCFG_TRAFFIC_PEDESTRAIN_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PEDESTRAINPRIORITY_INFO) == 341276, "rule record size");
