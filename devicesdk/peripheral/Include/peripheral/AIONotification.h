// A file-processing subscription on an all-in-one screen: each
// "client.notifyAIOFile" push reaches the caller's callback with the push's
// binary part.
#pragma once

#include "manager/AsynCallInfo.h"
#include "peripheral/AIOStructs.h"

class CAIONotification : public CAsynCallInfo {
public:
    CAIONotification(afk_device_s* device, fAIOFileprocCB callback, long user)
        : CAsynCallInfo(device, 0), m_cbNotify(callback), m_dwUser(user)
    {
    }

    // Refused only by a boolean "result" false; an unreadable reply counts
    // as accepted.
    bool OnAttachRespond(const char* text, int length) override;
    bool OnNotifyRespond(const char* text, int length) override;

private:
    fAIOFileprocCB m_cbNotify;
    long m_dwUser;
};
