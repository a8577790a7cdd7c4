// The alarm-input state query's request, bound to the event family.
#pragma once

#include "config/AlarmStateHooks.h"

namespace apimodules {

// "alarm.getInState" sent through `send`, its state word read back.
int ReadAlarmInState(const StateRequestSend& send, unsigned int& state);
void BindAlarmStates();

} // namespace apimodules
