#include "display/MonitorWallTour.h"

#include "manager/Manager.h"
#include "rpc/ReqPublicParam.h"

CMonitorWallTourAttachInfo::CMonitorWallTourAttachInfo(CManager& manager, CMatrixFunMdl& matrix, afk_device_s* device,
                                                       unsigned int object, fMonitorWallTourStatusCallBack callback,
                                                       long long user)
    : CMatrixAttachInfo(device, object), m_manager(manager), m_matrix(matrix), m_cbTourStatus(callback), m_dwUser(user)
{
}

bool CMonitorWallTourAttachInfo::OnAttachRespond(const char* data, int len)
{
    CReqMonitorWallAttachTour reply;
    return reply.Deserialize(data, len) >= 0;
}

bool CMonitorWallTourAttachInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbTourStatus || !data) return false;
    CReqMonitorWallNotifyTourStatus notify;
    if (notify.Deserialize(data, len) < 0 || !notify.GetInfo()) return false;
    m_cbTourStatus(reinterpret_cast<long>(m_pDevice), Handle(), notify.GetInfo(), nullptr, static_cast<long>(m_dwUser));
    return true;
}

int CMonitorWallTourAttachInfo::DoDetach()
{
    const long login = reinterpret_cast<long>(m_pDevice);
    CReqMonitorWallDetachTour detach;
    detach.SetRequestInfo(GetReqPublicParam(login, m_nObjectId, kJsonRpcChannelKind));
    m_manager.JsonRpcCall(m_pDevice, &detach, -1, nullptr, 0, nullptr, 0);
    m_matrix.MonitorWallDestroy(login, m_nObjectId, DetachWaitTime());
    return 0;
}
