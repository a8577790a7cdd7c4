// The caller's records of the index-addressed configurations: the
// protocol-manager list, the station's device identifiers, the link-layer
// VPN list and the tower platform access. Each starts with its `dwSize`; the
// VPN records carry user names and passwords, which are never logged.
#pragma once

#include <cstddef>
#include <cstdint>

#include "newconfig/IndexConfigValues.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/RecordConfigSdk.h"

static_assert(sizeof(tagNET_SCADA_DEVICEINFO_ID) == 256, "device-id record");
static_assert(sizeof(tagNET_SCADA_DEVICEINFO_CFG) == 88, "device information");

static_assert(sizeof(tagNET_VSP_CHINA_TOWER) == 48, "tower platform");
