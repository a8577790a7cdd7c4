// One time section of a schedule: enable (or a record-type mask) and the
// begin and end times. Legacy week schedules, block power schedules and
// collection schedules share it.
#pragma once

#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

static_assert(sizeof(tagQX_TSECT) == 28, "time section");
