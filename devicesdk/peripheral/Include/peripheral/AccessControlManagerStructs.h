// The exported records of an access controller's sub-controller manager:
// sub-controllers by bus address, their doors and readers, anti-passback
// and interlock routes, log states and clock synchronisation. They cross the
// library's binary interface.
#pragma once

#include <cstdint>
#include "devicesdk/AccessControlSdk.h"

const int kMaxSubControllers = 64;

using tagNET_IN_ACCESS_CTL_MANAGER_REMOVEDEVICE = tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;
using tagNET_IN_GET_SUB_CONTROLLER_INFO = tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;
using tagNET_IN_GET_SUB_CONTROLLER_STATE = tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;
using tagNET_IN_SYNCHRO_CONTROLLER_TIME = tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;

using tagNET_IN_ACCESS_CTL_MANAGER_MODIFYDEVICE = tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE;

using tagNET_IN_SYNCHRO_OFFLINE_LOG = tagNET_IN_GET_LOGSTATUS;

using tagNET_IN_GET_ABLOCK_ROUTE = tagNET_IN_GET_REPEAT_ENTERROUTE;

enum tagNET_ACCESS_PROPERTY {
    NET_ACCESS_PROPERTY_UNKNOWN = 0,
    NET_ACCESS_PROPERTY_BIDIRECT = 1,
    NET_ACCESS_PROPERTY_UNIDIRECT = 2
};
