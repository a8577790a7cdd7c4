// The caller's records of the index-addressed configurations: the
// protocol-manager list, the station's device identifiers, the link-layer
// VPN list and the tower platform access. Each starts with its `dwSize`; the
// VPN records carry user names and passwords, which are never logged.
#pragma once

#include <cstddef>
#include <cstdint>

#include "newconfig/IndexConfigValues.h"
#include "devicesdk/ScadaStructsSdk.h"

// `pstuProtocolsManager` holds `nMaxProtocolsManager` entries; a read tells
// how many the device has in `nRetProtocolsManager`.
struct tagNET_PROTOCOLS_MANAGER_INFO {
    uint32_t dwSize;
    tagNET_PROTOCOLS_MANAGER* pstuProtocolsManager;
    int nMaxProtocolsManager;
    int nRetProtocolsManager;
};

static_assert(sizeof(tagNET_SCADA_DEVICEINFO_ID) == 256, "device-id record");
static_assert(sizeof(tagNET_SCADA_DEVICEINFO_CFG) == 88, "device information");

struct tagNET_LINK_LAYER_VPN_INFO {
    uint32_t dwSize;
    int nVPNNum;
    tagNET_NETAPP_LINK_LAYER_VPN stuVPN[64];
};

struct tagNET_VSP_CHINA_TOWER {
    uint32_t dwSize;
    int bEnable;
    char szServerIP[32];
    uint32_t nServerPort;
    uint32_t nLoginInterval;
};
static_assert(sizeof(tagNET_VSP_CHINA_TOWER) == 48, "tower platform");
