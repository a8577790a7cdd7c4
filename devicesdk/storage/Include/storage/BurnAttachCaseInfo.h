// A case subscription on the device's "BurnerSessionManager" object: each
// push hands all its cases at once to the callback.
#pragma once

#include "manager/AsynCallInfo.h"
#include "storage/BurnStructs.h"

class CBurnAttachCaseInfo : public CAsynCallInfo {
public:
    CBurnAttachCaseInfo(afk_device_s* device, unsigned int objectId, const tagNET_IN_ATTACH_BURN_CASE& in);

    bool OnAttachRespond(const char* text, int length) override;
    // The length handed on is the case count times the record size; an
    // empty list reaches nobody.
    bool OnNotifyRespond(const char* text, int length) override;

private:
    fAttachBurnCaseCB m_cbCase;
    long m_dwUser;
};
