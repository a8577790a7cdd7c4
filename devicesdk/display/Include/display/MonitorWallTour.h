// A monitor wall's tour notifications: the holder kept with the attach's
// channel, which hands each "client.notifyTourStatus" to the caller's
// callback. The matrix module attaches and detaches it; the wall object
// stays made for the life of the subscription.
#pragma once

#include "display/ReqMonitorWall.h"
#include "manager/AsynCallInfo.h"
#include "rpc/MatrixFunMdl.h"

class CManager;

class CMonitorWallTourAttachInfo : public CMatrixAttachInfo {
public:
    CMonitorWallTourAttachInfo(CManager& manager, CMatrixFunMdl& matrix, afk_device_s* device, unsigned int object,
                               fMonitorWallTourStatusCallBack callback, long long user);
    bool OnAttachRespond(const char* data, int len) override;
    bool OnNotifyRespond(const char* data, int len) override;
    // Sends the detach without waiting and destroys the wall object.
    int DoDetach() override;

private:
    CManager& m_manager;
    CMatrixFunMdl& m_matrix;
    fMonitorWallTourStatusCallBack m_cbTourStatus;
    long long m_dwUser;
};
