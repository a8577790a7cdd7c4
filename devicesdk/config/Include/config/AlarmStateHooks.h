// The event family's "alarm.getInState", which the alarm-input state query
// tries first, and its "alarm.getAlarmInChannels". The family registers them
// when the SDK starts; until then each query answers CLIENT_ERR_NOT_SUPPORTED.
#pragma once

#include "config/StorageStateHooks.h"

// The inputs' state word through `send`; 0 or an SDK error code,
// CDevConfig::kStateNotOffered when the device does not list the method.
using AlarmInStateRead = int (*)(const StateRequestSend& send, unsigned int& state);

void SetAlarmInStateRequest(AlarmInStateRead read);
AlarmInStateRead AlarmInStateRequestInUse();

// The alarm input channels through `send` into the caller's records, each of
// `stride` bytes (the buffer's first size field, at least 4): 0 or an SDK
// error code, CDevConfig::kStateNotOffered when the device does not list the
// method; `returned` the bytes written.
using AlarmInChannelsRead = int (*)(const StateRequestSend& send, char* buffer, int length, unsigned int stride,
                                    int* returned);

void SetAlarmInChannelsRequest(AlarmInChannelsRead read);
AlarmInChannelsRead AlarmInChannelsRequestInUse();
