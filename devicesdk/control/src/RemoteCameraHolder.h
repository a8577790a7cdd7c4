// Traffic-camera state subscriptions: the holder that hands every pushed
// camera state to the caller's callback.
#pragma once

#include "SidNotifyHolder.h"
#include "control/RemoteCameraTypes.h"
#include "rpc/RemoteCameraState.h"

class CRemoteCameraStateAttachInfo : public CSidNotifyHolder<fRemoteCameraStateCallBack> {
public:
    using CSidNotifyHolder::CSidNotifyHolder;
    // The pushed state is read from "params" whatever its method.
    bool OnNotifyRespond(const char* data, int len) override;
};
