// Picture and sound operations of a playback, carried out by the render of
// its window: each maps the render's refusal to its own code.
#include "RecordInternal.h"
#include "manager/Manager.h"
#include "manager/QXVideoRender.h"
#include "media/record/SearchRecordAndPlayBack.h"

using namespace recordmdl;

// Runs `op` on the playback's render under the playback lock: 0 when it
// answered non-zero, `refused` otherwise, `noRender` without a render.
template <class Op>
int CSearchRecordAndPlayBack::onRender(long lPlayHandle, unsigned int refused, unsigned int noRender, Op op)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    if (!info->pRender) return code(noRender);
    return op(*info) ? 0 : code(refused);
}

int CSearchRecordAndPlayBack::CapturePicture(long lPlayHandle, const char* pchPicFileName, int eFormat)
{
    return onRender(lPlayHandle, CLIENT_ERR_SNAPSHOT_REFUSED, CLIENT_ERR_NO_MEMORY,
                    [&](st_NetPlayBack_Info& i) { return i.pRender->SnapPicture(pchPicFileName, eFormat); });
}

int CSearchRecordAndPlayBack::Decoder_OpenSound(long lPlayHandle)
{
    return onRender(lPlayHandle, CLIENT_ERR_SOUND_OPEN_FAILED, CLIENT_ERR_INVALID_HANDLE, [](st_NetPlayBack_Info& i) {
        if (!i.pRender->OpenAudio()) return false;
        i.bAudioOpen = 1;
        return true;
    });
}

int CSearchRecordAndPlayBack::Decoder_CloseSound()
{
    Locked lock(m_csPlayBack);
    int result = -1;
    for (st_NetPlayBack_Info* info : m_lstPlayBack) {
        if (!info->pRender || !info->bAudioOpen) continue;
        if (info->pRender->CloseAudio()) {
            info->bAudioOpen = 0;
            result = 0;
        } else {
            result = code(CLIENT_ERR_SOUND_CLOSE_FAILED);
        }
    }
    return result;
}

int CSearchRecordAndPlayBack::SetVolume(long lPlayHandle, int nVolume)
{
    return onRender(lPlayHandle, CLIENT_ERR_VOLUME_REFUSED, CLIENT_ERR_NO_MEMORY,
                    [&](st_NetPlayBack_Info& i) { return i.pRender->SetAudioVolume(nVolume); });
}

int CSearchRecordAndPlayBack::SetDecoderVideoEffect(long lPlayHandle, uint8_t brightness, uint8_t contrast,
                                                    uint8_t hue, uint8_t saturation)
{
    return onRender(lPlayHandle, CLIENT_ERR_PICTURE_ADJUST_REFUSED, CLIENT_ERR_NO_MEMORY, [&](st_NetPlayBack_Info& i) {
        return i.pRender->AdjustColor(brightness, contrast, hue, saturation);
    });
}

int CSearchRecordAndPlayBack::GetDecoderVideoEffect(long lPlayHandle, uint8_t* brightness, uint8_t* contrast,
                                                    uint8_t* hue, uint8_t* saturation)
{
    if (!brightness || !contrast || !hue || !saturation) return code(CLIENT_ERR_INVALID_PARAM);
    *brightness = *contrast = *hue = *saturation = 0;
    return onRender(lPlayHandle, 0, CLIENT_ERR_NO_MEMORY, [&](st_NetPlayBack_Info& i) {
        i.pRender->GetColorParam(brightness, contrast, hue, saturation);
        return true;
    });
}

int CSearchRecordAndPlayBack::PlayEnableLargePicAdjustment(long lPlayHandle, int bEnable)
{
    return onRender(lPlayHandle, CLIENT_ERR_LARGE_PICTURE_REFUSED, CLIENT_ERR_NO_MEMORY, [&](st_NetPlayBack_Info& i) {
        return i.pRender->PlayEnableLargePicAdjustment(static_cast<unsigned>(bEnable));
    });
}

int CSearchRecordAndPlayBack::SetDisplayRegion(long lPlayHandle, uint32_t nRegionNum, void* pSrcRect, void* hDestWnd,
                                               int bEnable)
{
    return onRender(lPlayHandle, CLIENT_ERR_DISPLAY_REGION_REFUSED, CLIENT_ERR_NO_MEMORY, [&](st_NetPlayBack_Info& i) {
        return i.pRender->SetDisplayRegion(nRegionNum, pSrcRect, hDestWnd, static_cast<unsigned>(bEnable));
    });
}

int CSearchRecordAndPlayBack::SetSecurityKey(long lPlayHandle, const char* szKey, uint32_t nKeyLen)
{
    if (!szKey) return code(CLIENT_ERR_INVALID_PARAM);
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info || !info->pRender) return code(CLIENT_ERR_INVALID_HANDLE);
    return info->pRender->SetSecurityKey(const_cast<char*>(szKey), nKeyLen);
}

int CSearchRecordAndPlayBack::GetPicJPEG(long lPlayHandle, unsigned char* pJpegBuf, uint32_t dwBufSize,
                                         uint32_t* pJpegSize, int quality)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info || !info->pRender) {
        m_pManager->SetLastError(info ? CLIENT_ERR_NO_MEMORY : CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    return info->pRender->GetPicJPEG(pJpegBuf, dwBufSize, pJpegSize, quality);
}

int CSearchRecordAndPlayBack::StepPlayBack(long lPlayHandle, uint32_t bStop)
{
    return onRender(lPlayHandle, CLIENT_ERR_STEP_REFUSED, CLIENT_ERR_NO_MEMORY,
                    [&](st_NetPlayBack_Info& i) { return i.pRender->Step(bStop); });
}

int CSearchRecordAndPlayBack::SetFramePlayBack(long lPlayHandle, int framerate)
{
    {
        Locked lock(m_csPlayBack);
        st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
        if (info && info->nPlayMode == 2) return code(CLIENT_ERR_NOT_OFFERED);
    }
    return onRender(lPlayHandle, CLIENT_ERR_SPEED_REFUSED, CLIENT_ERR_NO_MEMORY,
                    [&](st_NetPlayBack_Info& i) { return i.pRender->SetFrameRate(framerate); });
}
