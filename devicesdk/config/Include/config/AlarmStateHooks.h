// The event family's "alarm.getInState", which the alarm-input state query
// tries first. The family registers it when the SDK starts; until then the
// query answers 0x80000017.
#pragma once

#include "config/StorageStateHooks.h"

// The inputs' state word through `send`; 0 or an SDK error code,
// CDevConfig::kStateNotOffered when the device does not list the method.
using AlarmInStateRead = int (*)(const StateRequestSend& send, unsigned int& state);

void SetAlarmInStateRequest(AlarmInStateRead read);
AlarmInStateRead AlarmInStateRequestInUse();
