// The traffic counters and link state of one network interface of a device.
#pragma once

#include <cstdint>

#include "rpc/NetAppRequests.h"
#include "devicesdk/DeviceSdk.h"

enum tagEM_NET_QUERY_TYPE { NET_APP_DATA_STAT = 0, NET_APP_LINK_STAT = 1 };

static_assert(sizeof(tagNET_OUT_NETAPP_NET_DATA_STAT) == 72, "the caller's counter record");

// The network-application requests of `CLIENT_RPC_NetApp`: 0 the network
// resource statistics (`tagNET_IN_` / `tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT`).
enum tagEM_RPC_NETAPP_TYPE : int32_t { EM_RPC_NETAPP_TYPE_GET_NETRESOURCE_STAT = 0 };
