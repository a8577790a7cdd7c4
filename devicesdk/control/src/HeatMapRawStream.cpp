// The raw heat-map stream subscription: "HeatMapManager.attachRaw" on an
// asynchronous channel, each push's raw data (the bytes behind its text) to
// the caller's callback, and the unwaited detach by the SID and channel.
#include "HeatMapRawStreamAttach.h"
#include "NotifyAttach.h"

bool CHeatMapRawStreamAttachInfo::OnNotifyRespond(const char* data, int len)
{
    if (!m_cbNotify || !data) return false;
    const int json = m_nBinaryOffset > 0 && m_nBinaryOffset <= len ? m_nBinaryOffset : len;
    // Both lengths come with the packet from the device: the raw data must
    // lie inside it.
    const int raw = m_nBinaryLength;
    if (raw < 0 || raw > len - json) return false;
    CReqHeatMapRawStreamNotityObject notify;
    if (notify.Deserialize(data, json) < 0) return false;
    tagNET_RAWSTREAM_NOTIFY_INFO info = notify.GetInfo();
    // Points into the packet: valid only during the callback.
    info.pRawData = raw > 0 ? reinterpret_cast<unsigned char*>(const_cast<char*>(data)) + json : nullptr;
    info.nRawDataLen = static_cast<uint32_t>(raw);
    m_cbNotify(reinterpret_cast<long>(this), &info, sizeof info, m_dwUser);
    return true;
}

long CDevControl::AttachHeatMapRawStream(long lLoginID, const tagNET_IN_RAWSTREAM_ATTACH_INFO* pInParam,
                                         tagNET_OUT_RAWSTREAM_ATTACH_INFO*, int nWaitTime)
{
    static const notifyattach::Texts texts = {
        "AttachHeatMapRawStream pInParam or pInParam->cbNotify is NULL",
        "AttachHeatMapRawStream pInParam dwSize member maybe wrong, value is [%d]",
        "AttachHeatMapRawStream new CHeatMapRawStreamAttachInfo fail",
        "AttachHeatMapRawStream JsonRpcCallAsyn wait response timeout",
    };
    tagNET_IN_RAWSTREAM_ATTACH_INFO in;
    if (!notifyattach::CopyInput(*m_pManager, pInParam, in, texts)) return 0;
    const int waitMs = defaultWait(lLoginID, nWaitTime);
    auto* info = new (std::nothrow)
        CHeatMapRawStreamAttachInfo(reinterpret_cast<afk_device_s*>(lLoginID), static_cast<unsigned int>(waitMs));
    if (info) {
        info->SetCallback(in.cbNotify, in.dwUser);
        info->SetChannel(in.nChannel);
    }
    CReqHeatMapRawStreamAttach request;
    request.SetChannel(in.nChannel);
    request.SetRequestInfo(GetReqPublicParam(lLoginID, 0, kJsonRpcChannelKind));
    return notifyattach::Attach(*m_pManager, m_lstHeatMapRawStream, info, request, waitMs, texts);
}

int CDevControl::DoDetachHeatMapRawStream(CHeatMapRawStreamAttachInfo* info)
{
    CReqHeatMapRawStreamDetach request;
    if (info) request.SetStream(static_cast<int>(info->GetSID()), info->GetChannel());
    return notifyattach::SendDetach(*m_pManager, info, request, "DoDetachHeatMapRawStream pInfo is NULL");
}
