// The caller records of a traffic camera's barrier (its "strobe"), shared by
// the control dispatch and the strobe requests: forcing a breaking event on
// lanes, forbidding the opening for a time, opening and closing. The
// breaking event is an intelligent-event code; the request sends its name.
#pragma once

#include <cstdint>
#include "devicesdk/ClientTrafficRecordsSdk.h"

