// The device log service's records: a find condition and the page asked
// for and returned. Shared by the log requests and the module that runs them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/DeviceLogSdk.h"

static_assert(sizeof(QX_DEVICE_LOG_ENTRY) == 4220 && offsetof(QX_DEVICE_LOG_ENTRY, szOperation) == 92 &&
                  offsetof(QX_DEVICE_LOG_ENTRY, szDetailContext) == 124,
              "the legacy log entry");
