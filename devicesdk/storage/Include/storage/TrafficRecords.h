// Records of the traffic record sets: the red and black vehicle lists, the
// per-lane traffic flow states and the electronic tags read from vehicles.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/JsonTime.h"
#include "rpc/TrafficListRecord.h"
#include "devicesdk/TrafficSdk.h"

bool InterfaceParamConvert(const tagNET_AUTHORITY_TYPE* source, tagNET_AUTHORITY_TYPE* destination);
// The 16 authority entries travel only when both records hold all of them
// at their own first entry's size.
bool InterfaceParamConvert(const tagNET_TRAFFIC_LIST_RECORD* source, tagNET_TRAFFIC_LIST_RECORD* destination);
bool InterfaceParamConvert(const tagNET_RECORD_TRAFFIC_FLOW_STATE* source,
                           tagNET_RECORD_TRAFFIC_FLOW_STATE* destination);
bool InterfaceParamConvert(const tagNET_RECORD_ELECTRONICSTAG_INFO* source,
                           tagNET_RECORD_ELECTRONICSTAG_INFO* destination);
