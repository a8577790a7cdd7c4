// The size-tolerant copies of the notice, alarm and sensor records. The records themselves lie in the
// manager, where every family may read them.
#pragma once

#include "Utils/TimeFunctions.h"
#include "devicesdk/AlarmSdk.h"

bool InterfaceParamConvert(const tagNET_RECORD_ANNOUNCEMENT_INFO* source, tagNET_RECORD_ANNOUNCEMENT_INFO* destination);
bool InterfaceParamConvert(const tagNET_RECORD_ALARMRECORD_INFO* source, tagNET_RECORD_ALARMRECORD_INFO* destination);
bool InterfaceParamConvert(const tagNET_RECORD_COMMODITY_NOTICE* source, tagNET_RECORD_COMMODITY_NOTICE* destination);
bool InterfaceParamConvert(const tagNET_RECORD_HEALTH_CARE_NOTICE* source,
                           tagNET_RECORD_HEALTH_CARE_NOTICE* destination);
// The bytes both sizes cover.
bool InterfaceParamConvert(const tagNET_RECORD_SENSOR_RECORD* source, tagNET_RECORD_SENSOR_RECORD* destination);
