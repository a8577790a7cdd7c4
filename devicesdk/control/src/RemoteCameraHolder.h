// Traffic-camera state subscriptions: the holder that hands every pushed
// camera state to the caller's callback.
#pragma once

#include "SidNotifyHolder.h"
#include "rpc/RemoteCameraState.h"

// The attach handle, the pushed state, the record's size, the caller's value.
using fRemoteCameraStateCallBack = void (*)(long lAttachHandle, tagNET_REMOTECAMERA_NOTIFY_INFO* pstuNotifyInfo,
                                            unsigned int nBufLen, long long dwUser);

class CRemoteCameraStateAttachInfo : public CSidNotifyHolder<fRemoteCameraStateCallBack> {
public:
    using CSidNotifyHolder::CSidNotifyHolder;
    // The pushed state is read from "params" whatever its method.
    bool OnNotifyRespond(const char* data, int len) override;
};
