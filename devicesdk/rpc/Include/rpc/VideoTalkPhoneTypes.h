// The caller structures of a video-talk phone's call-state subscription,
// shared by the families that subscribe and that read the phone's state.
#pragma once

#include <cstdint>
#include "devicesdk/FieldPeripheralRecordsSdk.h"

// Called on the network thread with the attach handle and one call state.
using fVTPCallStateCallBack = void (*)(long lAttachHandle, tagNET_VTP_CALL_STATE_INFO* pInfo, int nInfoLen,
                                       long long dwUser);

// `emSubClassID`: 0 "SIP", 1 "GSM", 2 "Velkor2"; `pszTarget` names a
// cascaded device, or is null.
struct tagNET_IN_VTP_CALL_STATE_ATTACH {
    uint32_t dwSize;
    int emSubClassID;
    fVTPCallStateCallBack cbCallState;
    long long dwUser;
    const char* pszTarget;
};
