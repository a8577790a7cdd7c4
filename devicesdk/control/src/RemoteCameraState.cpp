// The traffic-camera state subscription of the control module: the attach
// on its own channel and the detach by the SID the device answered.
#include "NotifyAttach.h"
#include "RemoteCameraHolder.h"
#include "rpc/ReqPublicParam.h"

long CDevControl::AttachRemoteCameraState(long lLoginID, const tagNET_IN_REMOTECAMERA_ATTACH_INFO* pInParam,
                                          tagNET_OUT_REMOTECAMERA_ATTACH_INFO*, int nWaitTime)
{
    static const notifyattach::Texts texts = {
        "AttachRemoteCameraState pInParam or pInParam->cbNotify is NULL",
        "AttachRemoteCameraState pInParam dwSize member maybe wrong, value is [%d]",
        "AttachRemoteCameraState new CRemoteCameraStateAttachInfo fail",
        "AttachRemoteCameraState JsonRpcCallAsyn wait response timeout",
    };
    tagNET_IN_REMOTECAMERA_ATTACH_INFO in;
    if (!notifyattach::CopyInput(*m_pManager, pInParam, in, texts)) return 0;
    const int waitMs = defaultWait(lLoginID, nWaitTime);
    auto* info = new (std::nothrow)
        CRemoteCameraStateAttachInfo(reinterpret_cast<afk_device_s*>(lLoginID), static_cast<unsigned int>(waitMs));
    if (info) info->SetCallback(in.cbNotify, in.dwUser);
    CReqRemoteCameraAttach request;
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    return notifyattach::Attach(*m_pManager, m_lstRemoteCameraState, info, request, waitMs, texts);
}

int CDevControl::DoDetachRemoteCameraState(CRemoteCameraStateAttachInfo* info)
{
    if (!info) {
        SDK_LOG(LOG_LEVEL_ERROR, ctlerr::kInvalidHandle, "DoDetachRemoteCameraState pInfo is NULL");
        return ctlerr::kInvalidHandle;
    }
    CReqRemoteCameraDetach request;
    request.SetSID(static_cast<int>(info->GetSID()));
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(info->GetDevice()), 0, kJsonRpcChannelKind));
    // Not awaited: the list's lock is held, and a silent device must not
    // stop the release.
    m_pManager->JsonRpcCall(info->GetDevice(), &request, -1, nullptr, 0, nullptr, 0);
    return 0;
}
