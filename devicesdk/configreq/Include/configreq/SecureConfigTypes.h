// The caller's records of the four configurations that carry credentials and
// travel through the device's "Security" service.
#pragma once

#include <cstdint>

#include "Utils/LegacyConfigStrings.h"
#include "configreq/CfgOperateType.h"
#include "devicesdk/LegacyConfigSdk.h"

static_assert(sizeof(tagNET_NAS_INFO) == 584 && sizeof(tagNET_PPPOE_INFO) == 264 && sizeof(tagNET_EMAIL_INFO) == 1776 &&
                  sizeof(tagNET_DDNS_INFO) == 9448,
              "the secure configuration records");
