// Low-rate wireless peripherals: an attachment through which the library
// pushes each paired peripheral's code ID to the caller.
#include "AVBridgeErrors.h"
#include "avbridge/AVCallbacks.h"
#include "avbridge/AVDuzADEMgr.h"
#include "rpc/AlarmRecords.h"

using namespace avbridge;

long CAVDuzADEMgr::AttachLowRateWPAN(long lLoginID, const tagNET_IN_ATTACH_LOWRATEWPAN* pInParam,
                                     tagNET_OUT_ATTACH_LOWRATEWPAN*, int nWaitTime)
{
    if (!GetDeviceInfo(lLoginID)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!m_AVDuzADEAPI.AV_AttachLowRateWPAN) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!pInParam || !pInParam->dwSize || !pInParam->cbAttachLowRateWPANCB) return Fail(CLIENT_ERR_INVALID_PARAM);
    const AV_DUZADE::tagAV_IN_AttachLowRateWPAN in{sizeof(in), avcallback::OnLowRateWPANCallBack, this};
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    // The first code ID may come before the attach returns: the registry
    // stays locked until the attachment is in, so it is not lost.
    QXLockScope registering(m_csDeviceInfo);
    const long handle = m_AVDuzADEAPI.AV_AttachLowRateWPAN(lLoginID, &in, &out, nWaitTime);
    if (!handle) {
        TransmitLastError();
        return 0;
    }
    COnlineDeviceInfo::CLowRateWPANInfo info;
    info.hHandle = handle;
    info.cbLowRateWPAN = pInParam->cbAttachLowRateWPANCB;
    info.dwUser = pInParam->dwUser;
    AddLowRateWPANInfo(lLoginID, &info);
    return handle;
}

// The record goes only after the library's detach returned, so no push of
// the attachment meets a freed one.
int CAVDuzADEMgr::DetachLowRateWPAN(long lAttachHandle)
{
    if (!IsServiceValid(lAttachHandle, COnlineDeviceInfo::HT_LOWRATEWPAN)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!m_AVDuzADEAPI.AV_DetachLowRateWPAN) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (!m_AVDuzADEAPI.AV_DetachLowRateWPAN(lAttachHandle)) {
        TransmitLastError();
        return 0;
    }
    RemoveLowRateWPANInfo(lAttachHandle);
    return 1;
}
