// The caller's records of the requests a device answers before any login:
// account initialisation, network access, password reset and its rules.
// Each begins with its own size; inputs are copied as far as both sizes reach.
#pragma once

#include <cstdint>
#include "devicesdk/DeviceSearchSdk.h"

static_assert(sizeof(tagNET_IN_INIT_DEVICE_ACCOUNT) == 400, "caller layout");

static_assert(sizeof(tagNET_IN_INIT_ACCOUNT) == 304, "caller layout");

static_assert(sizeof(tagNET_IN_NETACCESS) == 64, "caller layout");

static_assert(sizeof(tagNET_IN_DESCRIPTION_FOR_RESET_PWD) == 176, "caller layout");

static_assert(sizeof(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD) == 120, "caller layout");

static_assert(sizeof(tagNET_IN_CHECK_AUTHCODE) == 60, "caller layout");

static_assert(sizeof(tagNET_IN_RESET_PWD) == 320, "caller layout");

static_assert(sizeof(tagNET_IN_PWD_SPECI) == 44, "caller layout");

static_assert(sizeof(tagNET_OUT_PWD_SPECI) == 272, "caller layout");
