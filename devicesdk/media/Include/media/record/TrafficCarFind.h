// The vehicle filter and the vehicle records of a traffic camera's picture
// search, in the caller's layout.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/TrafficSdk.h"

static_assert(sizeof(tagMEDIAFILE_TRAFFICCAR_INFO_EX) == 1208, "extended traffic-car record");

// Size-versioned copies: the filter only when both sizes cover it whole;
// the record bytes both sizes cover, its texts terminated.
void InterfaceParamConvert(const tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX* from, tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX* to);
void InterfaceParamConvert(const tagMEDIAFILE_TRAFFICCAR_INFO_EX* from, tagMEDIAFILE_TRAFFICCAR_INFO_EX* to);
