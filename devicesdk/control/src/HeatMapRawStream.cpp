// The raw heat-map stream subscription: "HeatMapManager.attachRaw" on an
// asynchronous channel, each push's raw data (the bytes behind its text) to
// the caller's callback, and the unwaited detach by the stream id.
#include "HeatMapRawStreamAttach.h"

#include <new>

#include "ControlErrors.h"
#include "Platform/SdkLog.h"
#include "control/DevControl.h"
#include "manager/Manager.h"
#include "rpc/ParamConvert.h"
#include "rpc/ReqPublicParam.h"

bool CHeatMapRawStreamAttachInfo::OnAttachRespond(const char* data, int len)
{
    IREQ reply("");
    if (reply.Deserialize(data, len) < 0) return false;
    m_nStreamId = HeatMapRawStreamId(data, len);
    return true;
}

bool CHeatMapRawStreamAttachInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbRawStream || !data) return false;
    // The lengths come from the device: the raw data must lie inside the packet.
    const int json = m_nBinaryOffset > 0 && m_nBinaryOffset <= len ? m_nBinaryOffset : len;
    CReqHeatMapRawStreamNotityObject notify;
    if (notify.Deserialize(data, json) != 0) return false;
    tagNET_RAWSTREAM_NOTIFY_INFO info = notify.GetInfo();
    const int room = len - json;
    const int raw = m_nBinaryLength > 0 ? (m_nBinaryLength < room ? m_nBinaryLength : room) : 0;
    info.pRawData = raw > 0 ? reinterpret_cast<unsigned char*>(const_cast<char*>(data)) + json : nullptr;
    info.nRawDataLen = static_cast<uint32_t>(raw);
    m_cbRawStream(reinterpret_cast<long>(this), &info, static_cast<int>(sizeof info), m_dwUser);
    return true;
}

long CDevControl::AttachHeatMapRawStream(long lLoginID, const tagNET_IN_RAWSTREAM_ATTACH_INFO* pInParam,
                                         tagNET_OUT_RAWSTREAM_ATTACH_INFO* pOutParam, int nWaitTime)
{
    auto fail = [this](int code) {
        m_pManager->SetLastError(static_cast<unsigned int>(code));
        return 0L;
    };
    if (!pInParam || !pOutParam) return fail(ctlerr::kBadParam);
    if (pInParam->dwSize < 4 || pOutParam->dwSize < 4) return fail(ctlerr::kBadStructSize);
    tagNET_IN_RAWSTREAM_ATTACH_INFO in{};
    in.dwSize = sizeof in;
    if (!_ParamConvert(*pInParam, in)) return fail(ctlerr::kBadParam);
    if (!in.cbRawStream) return fail(ctlerr::kBadParam);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    auto* info = new (std::nothrow) CHeatMapRawStreamAttachInfo(device, in.nChannel, in.cbRawStream, in.dwUser);
    if (!info) return fail(ctlerr::kNoMemory);
    CReqHeatMapRawStreamAttach request;
    request.SetChannel(in.nChannel);
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    int result = m_pManager->JsonRpcCallAsyn(info, &request);
    if (result >= 0) {
        NET_PARAM net{};
        m_pManager->GetNetParameter(device, &net);
        const int waitMs = nWaitTime > 0 ? nWaitTime : net.nGetDevInfoTime;
        if (WaitForSingleObjectEx(info->GetEvent(), static_cast<unsigned int>(waitMs)) != 0) {
            SDK_LOG(LOG_LEVEL_ERROR, ctlerr::kTimeout, "AttachHeatMapRawStream JsonRpcCallAsyn wait response timeout");
            result = ctlerr::kTimeout;
        } else {
            result = info->GetAttachResult();
        }
    }
    if (result < 0) {
        delete info;
        return fail(result);
    }
    m_lstHeatMapRawStream.lock.Lock();
    m_lstHeatMapRawStream.items.push_back(info);
    m_lstHeatMapRawStream.lock.UnLock();
    return reinterpret_cast<long>(info);
}

int CDevControl::DoHeatMapRawStream(CHeatMapRawStreamAttachInfo* info)
{
    if (!info) return ctlerr::kInvalidHandle;
    CReqHeatMapRawStreamDetach request;
    request.SetStream(static_cast<int>(info->GetStreamId()), info->GetChannel());
    request.SetRequestInfo(GetReqPublicParam(reinterpret_cast<long>(info->GetDevice()), 0, kJsonRpcChannelKind));
    m_pManager->JsonRpcCall(info->GetDevice(), &request, -1, nullptr, 0, nullptr, 0);
    return 0;
}
