// Master-slave group subscriptions: the holder that hands every pushed
// object to the caller's callback.
#pragma once

#include "SidNotifyHolder.h"
#include "rpc/MasterSlaveGroupRequests.h"

class CMasterSlaveGroupAttachInfo : public CSidNotifyHolder<fMSGroupNotifyCallBack> {
public:
    using CSidNotifyHolder::CSidNotifyHolder;
    // One pushed object to the callback; nothing without a callback or when
    // the push is not JSON.
    bool OnNotifyRespond(const char* data, int len) override;
};
