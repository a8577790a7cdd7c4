// The holder shape of the subscriptions whose first reply is refused only
// by a boolean "result" of false and names the subscription's "SID": the
// caller's callback and value, the SID and the attach's wait.
#pragma once

#include "AttachReplies.h"
#include "manager/AsynCallInfo.h"

template <class Callback>
class CSidNotifyHolder : public CAsynCallInfo {
public:
    CSidNotifyHolder(afk_device_s* device, unsigned int waitTime) : CAsynCallInfo(device, 0), m_nWaitTime(waitTime) {}
    void SetCallback(Callback callback, long long user)
    {
        m_cbNotify = callback;
        m_dwUser = user;
    }
    // Text that is not JSON lets the subscription stand, with SID 0.
    bool OnAttachRespond(const char* data, int len) override
    {
        return attachreply::Accepts(data, len, attachreply::Rule::NonJsonStands, m_nSID);
    }
    unsigned int GetSID() const { return m_nSID; }
    unsigned int GetWaitTime() const { return m_nWaitTime; }

protected:
    Callback m_cbNotify = nullptr;
    long long m_dwUser = 0;

private:
    unsigned int m_nSID = 0;
    unsigned int m_nWaitTime;
};
