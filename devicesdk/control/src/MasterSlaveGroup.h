// Master-slave group subscriptions: the holder that takes the attach reply
// and hands every pushed object to the caller's callback.
#pragma once

#include "manager/AsynCallInfo.h"
#include "rpc/MasterSlaveGroupRequests.h"

class CMasterSlaveGroupAttachInfo : public CAsynCallInfo {
public:
    CMasterSlaveGroupAttachInfo(afk_device_s* device, unsigned int waitTime)
        : CAsynCallInfo(device, 0), m_nWaitTime(waitTime)
    {
    }
    void SetCallback(fMSGroupNotifyCallBack callback, long long user)
    {
        m_cbNotify = callback;
        m_dwUser = user;
    }
    // Refused only by a boolean "result" of false; keeps "params"."SID".
    bool OnAttachRespond(const char* data, int len) override;
    // One pushed object to the callback; nothing without a callback or when
    // the push is not JSON.
    bool OnNotifyRespond(const char* data, int len) override;
    unsigned int GetSID() const { return m_nSID; }
    unsigned int GetWaitTime() const { return m_nWaitTime; }

private:
    fMSGroupNotifyCallBack m_cbNotify = nullptr;
    long long m_dwUser = 0;
    unsigned int m_nSID = 0;
    unsigned int m_nWaitTime;
};
