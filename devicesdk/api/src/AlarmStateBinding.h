// The alarm-input state and channel queries' requests, bound to the event family.
#pragma once

#include "config/AlarmStateHooks.h"

namespace apimodules {

// "alarm.getInState" sent through `send`, its state word read back.
int ReadAlarmInState(const StateRequestSend& send, unsigned int& state);
// "alarm.getAlarmInChannels" sent through `send`, as many channels as fit
// copied into the caller's records at `stride`.
int ReadAlarmInChannels(const StateRequestSend& send, char* buffer, int length, unsigned int stride, int* returned);
void BindAlarmStates();

} // namespace apimodules
