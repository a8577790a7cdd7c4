// Alarm subscription, live view, local recording and capture, the client's
// video effect and sound: one library call each with a fixed record.
#include <cstring>

#include "AVBridgeErrors.h"
#include "avbridge/AVCallbacks.h"
#include "avbridge/AVDuzADEMgr.h"
#include "manager/Manager.h"

namespace {

int refuseUnsupported()
{
    g_Manager.SetLastError(CLIENT_ERR_NOT_SUPPORTED);
    return 0;
}

} // namespace


int CAVDuzADEMgr::Subscribe(long lLoginID)
{
    if (!m_AVDuzADEAPI.AV_Subscribe) return refuseUnsupported();
    AV_DUZADE::tagAV_IN_Subscribe in{};
    in.dwSize = sizeof(in);
    in.stuEvent.dwSize = sizeof(in.stuEvent);
    strcpy(in.stuEvent.szCode, "All");
    in.cbAlarm = avcallback::OnReceiveAlarmData;
    in.pAlarmUser = &g_Manager;
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    NET_PARAM param{};
    g_Manager.GetNetParameter(&param);
    const long handle = m_AVDuzADEAPI.AV_Subscribe(lLoginID, &in, &out, param.nWaittime);
    if (!handle) {
        TransmitLastError();
        return 0;
    }
    SetSubscribeID(lLoginID, handle);
    return 1;
}

int CAVDuzADEMgr::StopSubscribe(long lLoginID)
{
    const long handle = GetSubscribeID(lLoginID);
    if (!handle) return 0;
    if (!m_AVDuzADEAPI.AV_StopSubscribe) return refuseUnsupported();
    const int result = m_AVDuzADEAPI.AV_StopSubscribe(handle);
    if (result == 1) {
        RemoveSubscribeID(lLoginID);
        return 1;
    }
    TransmitLastError();
    return result;
}

long CAVDuzADEMgr::StartRealPlay(long lLoginID, int nChannelID, void* hWnd, int rType)
{
    if (!m_AVDuzADEAPI.AV_QueryRealPlayURL || !m_AVDuzADEAPI.AV_RealPlay) return refuseUnsupported();
    const int stream = rType - CLIENT_RTYPE_REALPLAY_MAIN;
    const AV_DUZADE::tagAV_IN_RealPlayURL urlIn{sizeof(urlIn), 1, nChannelID, stream > 0 ? stream : 0};
    AV_DUZADE::tagAV_OUT_RealPlayURL url{};
    url.dwSize = sizeof(url);
    if (m_AVDuzADEAPI.AV_QueryRealPlayURL(lLoginID, &urlIn, &url) != 1) return 0;
    AV_DUZADE::tagAV_IN_RealPlay in{};
    in.dwSize = sizeof(in);
    in.pURL = &url;
    in.cbRealData = avcallback::OnReceiveRealPlayData;
    in.pRealUser = this;
    in.hWnd = hWnd;
    AV_DUZADE::tagAV_Small out{sizeof(out)};
    const long handle = m_AVDuzADEAPI.AV_RealPlay(lLoginID, &in, &out);
    if (!handle) {
        TransmitLastError();
        return 0;
    }
    COnlineDeviceInfo::CRealPlayInfo info;
    info.hHandle = handle;
    AddRealPlayInfo(lLoginID, &info);
    return handle;
}

// The record goes only after the library's stop returned: the library calls
// back for a handle only until then.
int CAVDuzADEMgr::StopRealPlay(long lRealHandle)
{
    if (!m_AVDuzADEAPI.AV_StopRealPlay) return refuseUnsupported();
    m_AVDuzADEAPI.AV_StopRealPlay(lRealHandle);
    RemoveRealPlayInfo(lRealHandle);
    return 1;
}

int CAVDuzADEMgr::SaveRealData(long handle, const char* fileName)
{
    const AV_DUZADE::tagAV_File file{sizeof(file), fileName};
    return CallLibrary(m_AVDuzADEAPI.AV_SaveRealData, handle, &file);
}

int CAVDuzADEMgr::StopSaveRealData(long handle)
{
    return CallLibrary(m_AVDuzADEAPI.AV_StopSaveRealData, handle);
}

int CAVDuzADEMgr::CapturePicture(long handle, const char* fileName, int)
{
    const AV_DUZADE::tagAV_File file{sizeof(file), fileName};
    return CallLibrary(m_AVDuzADEAPI.AV_CapturePicture, handle, &file);
}

int CAVDuzADEMgr::ClientSetVideoEffect(long handle, unsigned char brightness, unsigned char contrast,
                                       unsigned char hue, unsigned char saturation)
{
    AV_DUZADE::tagAV_VideoEffect effect{sizeof(effect), brightness, contrast, hue, saturation};
    return CallLibrary(m_AVDuzADEAPI.AV_ClientSetVideoEffect, handle, &effect);
}

int CAVDuzADEMgr::ClientGetVideoEffect(long handle, unsigned char* brightness, unsigned char* contrast,
                                       unsigned char* hue, unsigned char* saturation)
{
    if (!brightness || !contrast || !hue || !saturation) {
        g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    AV_DUZADE::tagAV_VideoEffect effect{sizeof(effect), *brightness, *contrast, *hue, *saturation};
    const int result = CallLibrary(m_AVDuzADEAPI.AV_ClientGetVideoEffect, handle, &effect);
    if (result) {
        *brightness = effect.nBrightness;
        *contrast = effect.nContrast;
        *hue = effect.nHue;
        *saturation = effect.nSaturation;
    }
    return result;
}

int CAVDuzADEMgr::OpenSound(long handle)
{
    return CallLibrary(m_AVDuzADEAPI.AV_OpenSound, handle);
}

// Asked after every local close of sound too, whose success it must not
// spoil: an absent library leaves the last error alone.
int CAVDuzADEMgr::CloseSound()
{
    if (!m_AVDuzADEAPI.AV_CloseSound) return 0;
    return CallLibrary(m_AVDuzADEAPI.AV_CloseSound);
}

int CAVDuzADEMgr::SetVolume(long handle, int volume)
{
    return CallLibrary(m_AVDuzADEAPI.AV_SetVolume, handle, volume);
}

// Audio broadcast membership and the device's own recording: one library
// call on the login each.
int CAVDuzADEMgr::AudioBroadcastAddDev(long lLoginID)
{
    return CallLibrary(m_AVDuzADEAPI.AV_AudioBroadcastAddDev, lLoginID);
}

int CAVDuzADEMgr::AudioBroadcastDelDev(long lLoginID)
{
    return CallLibrary(m_AVDuzADEAPI.AV_AudioBroadcastDelDev, lLoginID);
}

int CAVDuzADEMgr::StartRecord(long lLoginID)
{
    return CallLibrary(m_AVDuzADEAPI.AV_StartRecord, lLoginID);
}

// Its answer is the library's, with no error stored even when the entry is
// missing.
int CAVDuzADEMgr::StopRecord(long lLoginID)
{
    return m_AVDuzADEAPI.AV_StopRecord ? m_AVDuzADEAPI.AV_StopRecord(lLoginID) : 0;
}
