// A burn session's state subscription: the first reply answers
// "BurnerSession.attach", each later push is a session state that reaches
// the caller's two callbacks.
#pragma once

#include "manager/AsynCallInfo.h"
#include "storage/BurnStructs.h"

class CBurnAttachStateInfo : public CAsynCallInfo {
public:
    CBurnAttachStateInfo(afk_device_s* device, unsigned int objectId, const tagNET_IN_ATTACH_STATE& in);

    bool OnAttachRespond(const char* text, int length) override;
    // The plain callback gets a record with only its size set, then the
    // extended one the parsed state, in that order.
    bool OnNotifyRespond(const char* text, int length) override;

private:
    fAttachBurnStateCB m_cbState;
    long m_dwUser;
    fBurnSessionStateCB m_cbSessionState;
    long m_dwSessionUser;
};
