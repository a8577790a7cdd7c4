// A case backup's state subscription: the first reply answers
// "CaseBackup.attach", each later push is a backup state for the callback.
#pragma once

#include "manager/AsynCallInfo.h"
#include "rpc/CaseBackupSerializers.h"

class CAttachBackUpCaseStateInfo : public CAsynCallInfo {
public:
    CAttachBackUpCaseStateInfo(afk_device_s* device, const tagNET_IN_ATTACH_CASE_BACK_UP_STATE& in);

    bool OnAttachRespond(const char* text, int length) override;
    bool OnNotifyRespond(const char* text, int length) override;

private:
    fCaseBackUpStateCB m_cbState;
    long m_dwUser;
};
