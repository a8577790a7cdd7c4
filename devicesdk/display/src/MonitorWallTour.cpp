#include "display/MonitorWallTour.h"

#include <new>

#include "Platform/osIndependent.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

const int kBadParam = static_cast<int>(0x80000007);
const int kNoMethod = static_cast<int>(0x8000004f);
const int kNoObject = static_cast<int>(0x80000181);
const int kNoMemory = static_cast<int>(0x80000001);
const int kTimeout = static_cast<int>(0x80000002);

long fail(CManager& manager, int code)
{
    manager.SetLastError(static_cast<unsigned int>(code));
    return 0;
}

} // namespace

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

long MonitorWallAttachTour(CManager& manager, CMatrixFunMdl& matrix, long login, const tagNET_IN_WM_ATTACH_TOUR* in,
                           tagNET_OUT_WM_ATTACH_TOUR*, int waitTime)
{
    if (!in || in->dwSize == 0) return fail(manager, kBadParam);
    tagNET_IN_WM_ATTACH_TOUR request{};
    request.dwSize = sizeof request;
    if (!_ParamConvert(*in, request) || !request.cbNotify) return fail(manager, kBadParam);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!manager.IsMethodSupported(login, "monitorWall.attachTour", waitTime, nullptr)) return fail(manager, kNoMethod);
    unsigned int object = 0;
    matrix.MonitorWallInstance(login, request.nMonitorWallID, object, waitTime);
    if (object == 0) return fail(manager, kNoObject);
    auto* holder = new (std::nothrow)
        CMonitorWallTourAttachInfo(manager, matrix, device, object, request.cbNotify, request.dwUser);
    if (!holder) {
        matrix.MonitorWallDestroy(login, object, 0);
        return fail(manager, kNoMemory);
    }
    CReqMonitorWallAttachTour attach;
    attach.SetRequestInfo(GetReqPublicParam(login, object, kJsonRpcChannelKind));
    int result = manager.JsonRpcCallAsyn(holder, &attach);
    if (result >= 0) {
        NET_PARAM net{};
        manager.GetNetParameter(device, &net);
        const int waitMs = waitTime > 0 ? waitTime : net.nGetDevInfoTime;
        result = WaitForSingleObjectEx(holder->GetEvent(), static_cast<unsigned int>(waitMs)) != 0
                     ? kTimeout
                     : holder->GetAttachResult();
    }
    if (result < 0) {
        delete holder; // its channel closes first
        matrix.MonitorWallDestroy(login, object, 0);
        return fail(manager, result);
    }
    matrix.AddAttach(CMatrixFunMdl::MonitorWallTour, holder);
    return holder->Handle();
}

int MonitorWallDetachTour(CMatrixFunMdl& matrix, long handle)
{
    return matrix.DetachAttach(CMatrixFunMdl::MonitorWallTour, handle);
}
