// The key-value text handlers, one file per group of alarms; each answers
// Handled::No for a type that is not its own.
#pragma once

#include "AlarmRecord.h"

namespace alarmdecode {

Handled decodeSeriesText(const __AFK_ALARM_DATA& first, int type, const unsigned char* data, unsigned int length,
                         CManager& manager);
Handled decodeActionText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length);
Handled decodeTrafficText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length);
Handled decodeVehicleText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length,
                          afk_device_s* device);
Handled decodeStateText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length,
                        afk_device_s* device);

} // namespace alarmdecode
