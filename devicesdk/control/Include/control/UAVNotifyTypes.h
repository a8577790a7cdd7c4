// The callbacks of the drone subscriptions: the attach handle, the pushed
// record(s), then the record's size (for parameters the number of
// values), then the caller's value.
#pragma once

struct tagNET_UAVMISSION_STATE;
struct tagNET_UAVINFO;
struct tagNET_UAVPARAM_VALUE;

using fUAVMissionStateCallBack = void (*)(long lAttachHandle, tagNET_UAVMISSION_STATE* pstuState, unsigned int nBufLen,
                                          long long dwUser);
using fUAVInfoCallBack = void (*)(long lAttachHandle, tagNET_UAVINFO* pstuUAVInfo, unsigned int nBufLen,
                                  long long dwUser);
using fUAVParamCallBack = void (*)(long lAttachHandle, tagNET_UAVPARAM_VALUE* pstuValues, unsigned int nCount,
                                   long long dwUser);
