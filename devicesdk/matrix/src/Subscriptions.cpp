// Split-tour and window-source subscriptions: the split object is made for
// the subscription, the attach sent without waiting and its first reply
// awaited; the record then stays in its list until a detach, the device's
// removal or the module's end. The monitor-wall tour does the same on a wall
// object.
#include <new>

#include "display/MonitorWallTour.h"
#include "display/SplitSubscriptions.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

namespace {

long refuse(CManager& manager, int code)
{
    manager.SetLastError(static_cast<unsigned int>(code));
    return 0;
}

// The caller's input in the SDK's version, or false when it cannot be used:
// no callback, or neither a composite id nor a channel.
template <class In, class Request>
bool localInput(const In* in, In& local)
{
    if (!in || in->dwSize == 0) return false;
    local = In{};
    local.dwSize = sizeof local;
    Request::InterfaceParamConvert(in, &local);
    return local.cbNotify && (local.pszCompositeID || local.nChannel >= 0);
}

// Steps shared by both split subscriptions once the input is checked: any
// failure after the object exists destroys it and reads CLIENT_ERR_NOT_OFFERED.
template <class Record, class MakeRecord>
long attachOnSplit(CManager& manager, CMatrixFunMdl& matrix, CMatrixFunMdl::AttachList list, long login,
                   IREQ& attach, int channel, const char* compositeID, int waitTime, MakeRecord make)
{
    if (!manager.IsMethodSupported(login, attach.GetMethod().c_str(), waitTime, nullptr))
        return refuse(manager, static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    unsigned int object = 0;
    matrix.SplitInstance(login, channel, compositeID, object, waitTime);
    if (object == 0) return refuse(manager, static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    Record* record = make(reinterpret_cast<afk_device_s*>(login), object);
    if (record && SendSplitAttach(manager, *record, attach, waitTime) >= 0) {
        matrix.AddAttach(list, record);
        return record->Handle();
    }
    delete record; // its channel closes first
    matrix.SplitDestroy(login, object, 0);
    return refuse(manager, static_cast<int>(CLIENT_ERR_NOT_OFFERED));
}

} // namespace

long CMatrixFunMdl::SplitAttachTour(long lLoginID, const tagNET_IN_ATTACH_SPLIT_TOUR* pInParam,
                                    tagNET_OUT_ATTACH_SPLIT_TOUR*, int nWaitTime)
{
    tagNET_IN_ATTACH_SPLIT_TOUR in;
    if (!localInput<tagNET_IN_ATTACH_SPLIT_TOUR, CReqSplitAttachTour>(pInParam, in))
        return refuse(*m_pManager, static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    CReqSplitAttachTour attach;
    return attachOnSplit<CSplitTourAttachInfo>(
        *m_pManager, *this, SplitTour, lLoginID, attach, in.nChannel, in.pszCompositeID, nWaitTime,
        [&](afk_device_s* device, unsigned int object) {
            return new (std::nothrow) CSplitTourAttachInfo(*m_pManager, *this, device, object, in.cbNotify, in.dwUser);
        });
}

long CMatrixFunMdl::AttachWindowSource(long lLoginID, const tagNET_IN_ATTACH_WINDOW_SOURCE* pInParam,
                                       tagNET_OUT_ATTACH_WINDOW_SOURCE*, int nWaitTime)
{
    tagNET_IN_ATTACH_WINDOW_SOURCE in;
    if (!localInput<tagNET_IN_ATTACH_WINDOW_SOURCE, CReqAttachWindowSource>(pInParam, in))
        return refuse(*m_pManager, static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    CReqAttachWindowSource attach;
    attach.m_nWindow = in.nWindowID;
    return attachOnSplit<CWindowSourceAttachInfo>(
        *m_pManager, *this, WindowSource, lLoginID, attach, in.nChannel, in.pszCompositeID, nWaitTime,
        [&](afk_device_s* device, unsigned int object) {
            return new (std::nothrow)
                CWindowSourceAttachInfo(*m_pManager, *this, device, object, in.nWindowID, in.cbNotify, in.dwUser);
        });
}

// The wall's own failures: the send's result, the first reply missed in
// time, or its refusal; the output record carries nothing.
long CMatrixFunMdl::MonitorWallAttachTour(long lLoginID, const tagNET_IN_WM_ATTACH_TOUR* pInParam,
                                          tagNET_OUT_WM_ATTACH_TOUR*, int nWaitTime)
{
    CManager& manager = *m_pManager;
    if (!pInParam || pInParam->dwSize == 0) return refuse(manager, static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    tagNET_IN_WM_ATTACH_TOUR in{};
    in.dwSize = sizeof in;
    if (!_ParamConvert(*pInParam, in) || !in.cbNotify)
        return refuse(manager, static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!manager.IsMethodSupported(lLoginID, "monitorWall.attachTour", nWaitTime, nullptr))
        return refuse(manager, static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    unsigned int object = 0;
    MonitorWallInstance(lLoginID, in.nMonitorWallID, object, nWaitTime);
    if (object == 0) return refuse(manager, static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    auto* record = new (std::nothrow) CMonitorWallTourAttachInfo(manager, *this, device, object, in.cbNotify, in.dwUser);
    if (!record) {
        MonitorWallDestroy(lLoginID, object, 0);
        return refuse(manager, static_cast<int>(CLIENT_ERR_NO_MEMORY));
    }
    CReqMonitorWallAttachTour attach;
    attach.SetRequestInfo(GetReqPublicParam(lLoginID, object, kJsonRpcChannelKind));
    int result = manager.JsonRpcCallAsyn(record, &attach);
    if (result >= 0) {
        NET_PARAM net{};
        manager.GetNetParameter(device, &net);
        const int waitMs = nWaitTime > 0 ? nWaitTime : net.nGetDevInfoTime;
        result = WaitForSingleObjectEx(record->GetEvent(), static_cast<unsigned int>(waitMs)) != 0
                     ? static_cast<int>(CLIENT_ERR_TIMEOUT)
                     : record->GetAttachResult();
    }
    if (result < 0) {
        delete record; // its channel closes first
        MonitorWallDestroy(lLoginID, object, 0);
        return refuse(manager, result);
    }
    AddAttach(MonitorWallTour, record);
    return record->Handle();
}

int CMatrixFunMdl::SplitDetachTour(long lAttachHandle)
{
    return DetachAttach(SplitTour, lAttachHandle);
}

int CMatrixFunMdl::MonitorWallDetachTour(long lAttachHandle)
{
    return DetachAttach(MonitorWallTour, lAttachHandle);
}

int CMatrixFunMdl::DetachWindowSource(long lAttachHandle)
{
    return DetachAttach(WindowSource, lAttachHandle);
}
