// Later video-state, identity-card and timed-snapshot records; the analog
// alarm, picture, check, preset and RFID records are in
// SubParsedEventRecords.h.
#pragma once

#include "events/IntelliCommonInfo.h"
#include "devicesdk/DeviceAlarmRecordsSdk.h"

