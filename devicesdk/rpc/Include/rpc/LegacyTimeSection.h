// One section of a legacy weekly schedule: enable (or a record-type mask)
// and the begin and end times. Schedules are 7 days of 6 sections.
#pragma once

#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

const int QX_WEEK_DAYS = 7;
const int QX_DAY_SECTIONS = 6;
