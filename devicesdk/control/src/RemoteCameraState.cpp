// The traffic-camera state subscription of the control module: the attach
// on its own channel and the detach by the SID the device answered.
#include "NotifyAttach.h"
#include "RemoteCameraHolder.h"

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
    CReqRemoteCameraDetach request;
    if (info) request.SetSID(static_cast<int>(info->GetSID()));
    return notifyattach::SendDetach(*m_pManager, info, request, "DoDetachRemoteCameraState pInfo is NULL");
}
