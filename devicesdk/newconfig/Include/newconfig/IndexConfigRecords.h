// The caller's records of the index-addressed configurations: the
// protocol-manager list, the station's device identifiers, the link-layer
// VPN list and the tower platform access. Each starts with its `dwSize`; the
// VPN records carry user names and passwords, which are never logged.
#pragma once

#include <cstddef>
#include <cstdint>

#include "newconfig/IndexConfigValues.h"
#include "devicesdk/IndexConfigRecordsSdk.h"

// One device-id record of "DeviceInfoCfg". Named after its configuration so
// that it does not share a name with the SCADA device list's record, which
// is laid out otherwise.
struct tagNET_SCADA_DEVICEINFO_ID {
    char szDevName[32];
    char szDevType[32];
    char szNewDeviceId[32];
    char szOldDeviceId[32];
    unsigned char byReserved[128];
};
static_assert(sizeof(tagNET_SCADA_DEVICEINFO_ID) == 256, "device-id record");

struct tagNET_SCADA_DEVICEINFO_CFG {
    uint32_t dwSize;
    char szCity[32];
    char szProvince[32];
    int nStation;
    tagNET_SCADA_DEVICEINFO_ID* pstuDeviceIdSets;
    int nMaxDeviceIdSets;
    int nRetDeviceIdSets;
};
static_assert(sizeof(tagNET_SCADA_DEVICEINFO_CFG) == 88, "device information");

static_assert(sizeof(tagNET_VSP_CHINA_TOWER) == 48, "tower platform");
