// Talk through the library: audio of the device's talk handed to the
// caller's callback by type, the caller's audio sent, and the library's
// decoder fed.
#include <cstring>

#include "AVBridgeErrors.h"
#include "avbridge/AVCallbacks.h"
#include "avbridge/AVDuzADEMgr.h"

using namespace avbridge;

long CAVDuzADEMgr::StartTalk(long lLoginID, pfAudioDataCallBack callback, long dwUser)
{
    COnlineDeviceInfo* device = GetDeviceInfo(lLoginID);
    if (!device) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!m_AVDuzADEAPI.AV_StartTalk) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    AV_DUZADE::tagAV_IN_StartTalk in{};
    in.dwSize = sizeof(in);
    in.nTalkParam1 = device->m_stuTalkMode.nMode;
    strcpy(in.szProtocol, "RTP");
    strcpy(in.szTransport, "UDP");
    in.nTalkParam2 = device->m_stuTalkMode.nTransfer;
    in.cbTalkData = avcallback::OnTalkDataCallBack;
    in.pUser = this;
    in.nTalkParam3 = device->m_stuTalkMode.nWaitTime;
    in.nTalkParam4 = device->m_stuTalkMode.nValue;
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    // Audio may come before the start returns: the registry stays locked
    // until the talk's record is in, so that audio waits for its callback.
    QXLockScope registering(m_csDeviceInfo);
    const long talk = m_AVDuzADEAPI.AV_StartTalk(lLoginID, &in, &out);
    if (!talk) {
        TransmitLastError();
        return 0;
    }
    COnlineDeviceInfo::CTalkInfo info;
    info.hHandle = talk;
    info.cbAudioData = callback;
    info.dwUser = dwUser;
    AddTalkInfo(lLoginID, &info);
    return talk;
}

// The record goes only after the library's stop returned, so no audio of
// the talk meets a freed one.
int CAVDuzADEMgr::StopTalk(long handle)
{
    COnlineDeviceInfo::CTalkInfo* info = nullptr;
    if (!IsServiceValid(handle, COnlineDeviceInfo::HT_TALK) || !GetTalkInfo(handle, info))
        return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!m_AVDuzADEAPI.AV_StopTalk) {
        RemoveTalkInfo(handle);
        return Fail(CLIENT_ERR_NOT_SUPPORTED);
    }
    m_AVDuzADEAPI.AV_StopTalk(handle);
    RemoveTalkInfo(handle);
    return 1;
}

int CAVDuzADEMgr::SendAudioData(long handle, const TalkData* data)
{
    if (!IsServiceValid(handle, COnlineDeviceInfo::HT_TALK)) return Fail(CLIENT_ERR_INVALID_HANDLE);
    if (!data || !data->dwSize) return Fail(CLIENT_ERR_INVALID_PARAM);
    if (!m_AVDuzADEAPI.AV_SendTalkData) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    const AV_DUZADE::tagAV_IN_SendTalkData in{sizeof(in), data->pData, data->nDataLen};
    if (m_AVDuzADEAPI.AV_SendTalkData(handle, &in)) return 1;
    TransmitLastError();
    return 0;
}

void CAVDuzADEMgr::AudioDec(char* data, unsigned int length)
{
    if (m_AVDuzADEAPI.AV_AudioDec) m_AVDuzADEAPI.AV_AudioDec(data, length);
}

int CAVDuzADEMgr::AudioDecEx(long handle, char* data, unsigned int length)
{
    if (!m_AVDuzADEAPI.AV_AudioDecEx) return Fail(CLIENT_ERR_NOT_SUPPORTED);
    if (m_AVDuzADEAPI.AV_AudioDecEx(handle, data, length)) return 1;
    TransmitLastError();
    return 0;
}
