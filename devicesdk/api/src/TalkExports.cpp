// Two-way audio with a device, the broadcast group, local capture and
// decoding, the small talk encoder, the JSON-RPC talk channels and the
// talk-state subscription.
#include "ExportFrame.h"
#include "Modules.h"
#include "media/Talk.h"
#include "intelligent/IntelligentDevice.h"

using namespace apiframe;
using apimodules::Talk;

namespace {

const unsigned kTalkType = Types({COnlineDeviceInfo::HT_TALK});

// A retired function: 0 with CLIENT_ERR_RETIRED.
long retired()
{
    g_Manager.SetLastError(CLIENT_ERR_RETIRED);
    return 0;
}

struct AsRecordVerdict : AsVerdict {
    static void Write(const Call& call, BOOL r) { Leave(call, "Leave %s. [bRet=%d].", call.name, r); }
};

// The talk channel functions refuse a zero speak handle themselves; every
// other handle is the talk module's to judge.
bool zeroSpeakHandle(LLONG lSpeakHandle)
{
    if (lSpeakHandle) return false;
    API_LOG(LOG_LEVEL_ERROR, kLogMissingArgument, "Invalid speak handle:%p", Ptr(lSpeakHandle));
    g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
    return true;
}

} // namespace

LLONG CLIENT_StartTalkEx(LLONG lLoginID, pfAudioDataCallBack pfcb, LLONG dwUser)
{
    API_ENTER("Enter CLIENT_StartTalkEx. [lLoginID=%ld, pfcb=%p, dwUser=%p.]", lLoginID, Ptr(pfcb), Ptr(dwUser));
    return OnLogin<AsHandle>(
        API_CALL("CLIENT_StartTalkEx"), lLoginID, Bridge::Served,
        [&] { return g_AVDuzADEMgr.StartTalk(lLoginID, pfcb, dwUser); },
        [&] { return Talk().StartTalk(lLoginID, pfcb, dwUser); });
}

BOOL CLIENT_SetAudioClientVolume(LLONG lTalkHandle, unsigned int wVolume)
{
    API_ENTER("Enter CLIENT_SetAudioClientVolume. [lTalkHandle=%ld, wVolume=%u.]", lTalkHandle, wVolume);
    return OnService<AsVerdict>(API_CALL("CLIENT_SetAudioClientVolume"), lTalkHandle, kTalkType, Bridge::Refused,
                                NoBridge(),
                                [&] { return Talk().SetVolume(lTalkHandle, static_cast<uint16_t>(wVolume)); });
}

LLONG CLIENT_TalkSendData(LLONG lTalkHandle, char* pSendBuf, unsigned int dwBufSize)
{
    // Runs for every captured audio frame: no log lines.
    if (BridgeOwnsService(lTalkHandle, kTalkType)) {
        const CAVDuzADEMgr::TalkData data{24, pSendBuf, dwBufSize};
        return g_AVDuzADEMgr.SendAudioData(lTalkHandle, &data) ? static_cast<LLONG>(dwBufSize) : -1;
    }
    return Talk().TalkSendData(lTalkHandle, pSendBuf, dwBufSize);
}

BOOL CLIENT_RecordStart(void)
{
    API_ENTER("Enter CLIENT_RecordStart.");
    return Direct<AsRecordVerdict>(API_CALL("CLIENT_RecordStart"), [] { return Talk().RecordStart(1); });
}

BOOL CLIENT_RecordStop(void)
{
    API_ENTER("Enter CLIENT_RecordStop.");
    return Direct<AsRecordVerdict>(API_CALL("CLIENT_RecordStop"), [] { return Talk().RecordStop(); });
}

BOOL CLIENT_RecordStartEx(LLONG lLoginID)
{
    API_ENTER("Enter CLIENT_RecordStartEx. [lLoginID=%ld.]", lLoginID);
    return OnValidLogin<AsRecordVerdict>(
        API_CALL("CLIENT_RecordStartEx"), lLoginID, [&] { return g_AVDuzADEMgr.StartRecord(lLoginID); },
        [] { return Talk().RecordStart(1); });
}

BOOL CLIENT_RecordStopEx(LLONG lLoginID)
{
    API_ENTER("Enter CLIENT_RecordStopEx. [lLoginID=%ld.]", lLoginID);
    return OnValidLogin<AsRecordVerdict>(
        API_CALL("CLIENT_RecordStopEx"), lLoginID,
        [&] {
            g_AVDuzADEMgr.StopRecord(lLoginID);
            return TRUE;
        },
        [] { return Talk().RecordStop(); });
}

void CLIENT_AudioDec(char* pAudioDataBuf, unsigned int dwBufSize)
{
    API_LOG(LOG_LEVEL_DEBUG, 0, "Enter CLIENT_AudioDec. [pAudioDataBuf=%p, dwBufSize=%u.]", Ptr(pAudioDataBuf),
            dwBufSize);
    g_AVDuzADEMgr.AudioDec(pAudioDataBuf, dwBufSize);
    Talk().AudioDec(pAudioDataBuf, dwBufSize);
    API_LOG(LOG_LEVEL_DEBUG, 0, "Leave CLIENT_AudioDec.");
}

BOOL CLIENT_AudioDecEx(LLONG lTalkHandle, char* pAudioDataBuf, unsigned int dwBufSize)
{
    API_LOG(LOG_LEVEL_DEBUG, 0, "Enter CLIENT_AudioDecEx. [lTalkHandle=%ld, pAudioDataBuf=%p, dwBufSize=%u.]",
            lTalkHandle, Ptr(pAudioDataBuf), dwBufSize);
    Call call = API_CALL("CLIENT_AudioDecEx");
    call.level = LOG_LEVEL_DEBUG;
    return OnService<AsVerdict>(
        call, lTalkHandle, kTalkType, Bridge::Served,
        [&] { return g_AVDuzADEMgr.AudioDecEx(lTalkHandle, pAudioDataBuf, dwBufSize); },
        [&] {
            Talk().AudioDec(pAudioDataBuf, dwBufSize);
            return TRUE;
        });
}

BOOL CLIENT_StopTalkEx(LLONG lTalkHandle)
{
    API_ENTER("Enter CLIENT_StopTalkEx. [lTalkHandle=%ld.]", lTalkHandle);
    return OnService<AsVerdict>(
        API_CALL("CLIENT_StopTalkEx"), lTalkHandle, kTalkType, Bridge::Served,
        [&] { return g_AVDuzADEMgr.StopTalk(lTalkHandle); }, [&] { return Talk().StopTalk(lTalkHandle); });
}

BOOL CLIENT_AudioBroadcastAddDev(LLONG lLoginID)
{
    API_ENTER("Enter CLIENT_AudioBroadcastAddDev. [lLoginID=%ld.]", lLoginID);
    return OnLogin<AsVerdict>(
        API_CALL("CLIENT_AudioBroadcastAddDev"), lLoginID, Bridge::Served,
        [&] { return g_AVDuzADEMgr.AudioBroadcastAddDev(lLoginID); },
        [&] { return Talk().BroadcastAddDev(lLoginID); });
}

BOOL CLIENT_AudioBroadcastDelDev(LLONG lLoginID)
{
    API_ENTER("Enter CLIENT_AudioBroadcastDelDev. [lLoginID=%ld.]", lLoginID);
    return OnLogin<AsVerdict>(
        API_CALL("CLIENT_AudioBroadcastDelDev"), lLoginID, Bridge::Served,
        [&] { return g_AVDuzADEMgr.AudioBroadcastDelDev(lLoginID); },
        [&] { return Talk().BroadcastDelDev(lLoginID); });
}

BOOL CLIENT_InitAudioEncode(QX_AUDIO_FORMAT aft)
{
    API_ENTER("Enter CLIENT_InitAudioEncode. [byFormatTag=%u, nChannels=%u, wBitsPerSample=%u, nSamplesPerSec=%u.]",
              aft.byFormatTag, aft.nChannels, aft.wBitsPerSample, aft.nSamplesPerSec);
    return Direct<AsBool>(API_CALL("CLIENT_InitAudioEncode"), [&] { return Talk().InitAudioEncode(aft); });
}

BOOL CLIENT_AudioEncode(LLONG lTalkHandle, unsigned char* lpInBuf, unsigned int* lpInLen, unsigned char* lpOutBuf,
                        unsigned int* lpOutLen)
{
    // Runs for every captured audio frame: no log lines.
    return AsBool::From(Talk().AudioEncode(lTalkHandle, lpInBuf, lpInLen, lpOutBuf, lpOutLen));
}

BOOL CLIENT_ReleaseAudioEncode(void)
{
    API_ENTER("Enter CLIENT_ReleaseAudioEncode.");
    return Direct<AsBool>(API_CALL("CLIENT_ReleaseAudioEncode"), [] { return Talk().ReleaseAudioEncode(); });
}

LLONG CLIENT_StartTalk(LLONG lRealHandle, BOOL bCustomSend)
{
    API_ENTER("Enter CLIENT_StartTalk. [lRealHandle=%ld, bCustomSend=%d.]", lRealHandle, bCustomSend);
    return Direct<AsHandle>(API_CALL("CLIENT_StartTalk"), retired);
}

BOOL CLIENT_StopTalk(LLONG lTalkHandle)
{
    return CLIENT_StopTalkEx(lTalkHandle);
}

LLONG CLIENT_SendTalkData_Custom(LLONG, char*, unsigned int)
{
    return retired();
}

LLONG CLIENT_StartTalkChannel(LLONG lLoginID, const tagNET_IN_START_CHANNEL_INFO* pstInParam,
                              tagNET_OUT_START_CHANNEL_INFO* pstOutParam, int nWaitTime)
{
    API_ENTER("Enter CLIENT_StartTalkChannel. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam));
    return OnLogin<AsHandle>(API_CALL("CLIENT_StartTalkChannel"), lLoginID, Bridge::None, NoBridge(),
                             [&] { return Talk().StartChannel(lLoginID, pstInParam, pstOutParam, nWaitTime); });
}

BOOL CLIENT_TalkChannelSendData(LLONG lSpeakHandle, const tagNET_TALK_CHANNEL_SENDDATA_IN* pstInParam,
                                void* pstOutParam, unsigned int nWaitTime)
{
    API_ENTER("Enter CLIENT_TalkChannelSendData. [lSpeakHandle=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%u.]",
              lSpeakHandle, Ptr(pstInParam), pstOutParam, nWaitTime);
    if (zeroSpeakHandle(lSpeakHandle)) return FALSE;
    return Direct<AsVerdict>(API_CALL("CLIENT_TalkChannelSendData"), [&] {
        return Talk().TalkChannelSendData(lSpeakHandle, pstInParam, static_cast<int>(nWaitTime)) >= 0;
    });
}

BOOL CLIENT_StopTalkChannel(LLONG lSpeakHandle)
{
    API_ENTER("Enter CLIENT_StopTalkChannel. [lSpeakHandle=%ld.]", lSpeakHandle);
    if (zeroSpeakHandle(lSpeakHandle)) return FALSE;
    return Direct<AsVerdict>(API_CALL("CLIENT_StopTalkChannel"),
                             [&] { return Talk().StopTalkChannel(lSpeakHandle) >= 0; });
}

LLONG CLIENT_AttachTalkState(LLONG lLoginID, tagNET_IN_ATTACH_TALK_STATE* pstInParam,
                             tagNET_OUT_ATTACH_TALK_STATE* pstOutParam, unsigned int nWaitTime)
{
    API_ENTER("Enter CLIENT_AttachTalkState. [lLoginID=%ld, pstInParam=%p, pstOutParam=%p, nWaitTime=%u.]", lLoginID,
              Ptr(pstInParam), Ptr(pstOutParam), nWaitTime);
    return OnLogin<AsHandle>(API_CALL("CLIENT_AttachTalkState"), lLoginID, Bridge::None, NoBridge(), [&] {
        return apimodules::Intelligent().AttachTalkState(lLoginID, pstInParam, pstOutParam,
                                                         static_cast<int>(nWaitTime));
    });
}

BOOL CLIENT_DetachTalkState(LLONG lAttachHandle)
{
    API_ENTER("Enter CLIENT_DetachTalkState. [lAttachHandle=%ld.]", lAttachHandle);
    return Direct<AsBool>(API_CALL("CLIENT_DetachTalkState"),
                          [&] { return apimodules::Intelligent().DetachTalkState(lAttachHandle); });
}
