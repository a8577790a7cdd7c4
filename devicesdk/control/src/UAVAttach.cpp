// The drone subscriptions of the control module: telemetry, parameter
// values and mission state, each attached on its own channel with the
// "proc" its detach names again.
#include "NotifyAttach.h"
#include "UAVHolders.h"
#include "rpc/ReqPublicParam.h"
#include "rpc/ReqRes.h"

namespace {

// The caller's record checked (an output record is needed too), the holder
// made with the "proc" of its attach request, then the common steps.
template <class Holder, class In, class Out>
long attachUav(CManager& manager, ControlList<CUAVAttachInfo>& list, long lLoginID, const In* pIn, const Out* pOut,
               int waitMs, const char* method, const notifyattach::Texts& texts)
{
    In in;
    if (!pOut) {
        notifyattach::Log(texts.missing, static_cast<int>(CLIENT_ERR_INVALID_PARAM));
        manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    if (!notifyattach::CopyInput(manager, pIn, in, texts)) return 0;
    auto* holder = new (std::nothrow) Holder(reinterpret_cast<afk_device_s*>(lLoginID));
    CReqRes<Request_attach<false>, reqres_default<false>> request(method);
    const tagReqPublicParam param = GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind);
    request.SetRequestInfo(param);
    if (holder) {
        holder->SetCallback(in.cbNotify, in.dwUser);
        // The request writes the same number as its "proc".
        holder->SetProcID(static_cast<unsigned int>(param.nSessionId) ^ static_cast<unsigned int>(param.nRequestId));
    }
    return notifyattach::Attach(manager, list, holder, request, waitMs, texts);
}

} // namespace

long CDevControl::AttachUAVInfo(long lLoginID, const tagNET_IN_ATTACH_UAVINFO* pstuInParam,
                                tagNET_OUT_ATTACH_UAVINFO* pstuOutParam, int nWaitTime)
{
    static const notifyattach::Texts texts = {
        "AttachUAVInfo pInParam or pInParam->cbNotify is NULL",
        "AttachUAVInfo pInParam dwSize member maybe wrong, value is [%d]",
        "Failed to NEW CAttachUAVInfo Handle.",
        nullptr,
    };
    return attachUav<CAttachUAVInfo>(*m_pManager, m_lstUAVInfo, lLoginID, pstuInParam, pstuOutParam,
                                     defaultWait(lLoginID, nWaitTime), "uavService.attachUAVInfo", texts);
}

long CDevControl::AttachUAVParam(long lLoginID, const tagNET_IN_ATTACH_UAVPARAM* pstuInParam,
                                 tagNET_OUT_ATTACH_UAVPARAM* pstuOutParam, int nWaitTime)
{
    static const notifyattach::Texts texts = {
        "AttachUAVParam pstuInParam, pstuOutParam or pstuInParam->cbNotify is NULL",
        "AttachUAVParam pInParam dwSize member maybe wrong, value is [%d]",
        nullptr,
        nullptr,
    };
    return attachUav<CAttachUAVParam>(*m_pManager, m_lstUAVParam, lLoginID, pstuInParam, pstuOutParam,
                                      defaultWait(lLoginID, nWaitTime), "uavParams.attach", texts);
}

long CDevControl::AttachUAVMissionState(long lLoginID, const tagNET_IN_ATTACH_UAVMISSION_STATE* pstuInParam,
                                        tagNET_OUT_ATTACH_UAVMISSION_STATE* pstuOutParam, int nWaitTime)
{
    static const notifyattach::Texts texts = {
        "AttachUAVMissionState pstuInParam, pstuOutParam or pstuInParam->cbNotify is NULL",
        "AttachUAVMissionState pInParam dwSize member maybe wrong, value is [%d]",
        "Failed to NEW CAttachMissionState.",
        nullptr,
    };
    return attachUav<CAttachMissionState>(*m_pManager, m_lstUAVMissionState, lLoginID, pstuInParam, pstuOutParam,
                                          defaultWait(lLoginID, nWaitTime), "uavMission.attach", texts);
}
