/*
 * Routes decoded audio frames to one renderer per audio channel and applies the user's settings on
 * the way. Render passes each frame through left/right selection, optional speech enhancement,
 * scaling and muting, in that order, before queueing it. Each renderer has its own output lock,
 * while the enhancer, shared by all channels, has another. Render takes the output lock first and
 * the enhancement lock inside it, so code holding the enhancement lock must not ask for an output
 * lock. Open creates the main renderer; the others appear with their first frame.
 */
#include "audio/AudioRender.h"

#include <cstring>
#include <new>

#include "Logger.h"
#include "audio/AudioCoreAudio.h"
#include "audio/PcmScaling.h"
#include "audio/SpeechEnhance.h"
#include "play/PlaySoundApi.h"

namespace qxplay {

// The caller owns the result. Null means an unknown type or no memory.
ISFAudioRender* CreateAudioRender(int type) {
    FunctionEntry trace(__FUNCTION__, LogBaseName(__FILE__), __LINE__);
    trace.out("%d", type);
    if (type != AUDIO_RENDER_AUDIOUNIT) return nullptr;
    return new (std::nothrow) CAudioCoreAudio;
}

#define TRACE_ENTRY()                                                   \
    FunctionEntry trace(__FUNCTION__, LogBaseName(__FILE__), __LINE__); \
    trace.out("%s", "")

CAudioRender::CAudioRender() {
    // All channels start audible, and both stereo sides start enabled.
    for (int& c : m_bChoose) c = 1;
    m_bChnEnable[0] = 1;
    m_bChnEnable[1] = 1;
}

CAudioRender::~CAudioRender() { Close(); }

int CAudioRender::Open() {
    TRACE_ENTRY();
    CSFAutoMutexLock lock(m_outputLock[MAIN_AUDIO_RENDER]);
    // Opening twice is harmless: the existing renderer is kept and 0 returned.
    if (m_bOpen || m_pRender[MAIN_AUDIO_RENDER]) {
        QXPLAY_LOG(2, "SF_NULL != m_pRender[MAIN_AUDIO_RENDER]");
        return 0;
    }
    m_pRender[MAIN_AUDIO_RENDER].reset(CreateAudioRender(m_nRenderType));
    if (!m_pRender[MAIN_AUDIO_RENDER]) {
        QXPLAY_LOG(2, "CreateAudioRender fail");
        return -1;
    }
    if (m_pRender[MAIN_AUDIO_RENDER]->Open() < 0) {
        QXPLAY_LOG(2, "m_pRender[MAIN_AUDIO_RENDER]->Open fail");
        return -1;
    }
    // m_nVolume outlives Close, so a reopened renderer gets the last volume that was set.
    m_pRender[MAIN_AUDIO_RENDER]->SetAudioVolume(m_nVolume);
    m_bOpen = 1;
    return 0;
}

// Works in place on interleaved sample pairs. A disabled side is overwritten with the other side's
// sample, so the enabled one is heard on both speakers; with both disabled the pair is zeroed. In
// 16-bit stereo s is 2 and each step covers 4 bytes.
void CAudioRender::ProcessLeftRightAudio(__SF_AUDIO_DECODE& f) {
    if (f.nChannels < 2 || !f.pPCM) return;
    // Read once, so that the whole frame is treated alike even if EnableAudioChannel, which may
    // hold a different lock, changes a flag meanwhile.
    const int left = m_bChnEnable[0].load(), right = m_bChnEnable[1].load();
    if (left && right) return;
    const uint32_t s = f.nBitsPerSample / 8;
    // Depths below 8 bits give a step of 0, and the loop would never advance.
    if (s == 0) return;
    for (uint32_t pos = 0; pos + 2 * s <= f.nPCMLen; pos += 2 * s) {
        unsigned char* l = f.pPCM + pos;
        unsigned char* r = l + s;
        if (!left && !right) {
            std::memset(l, 0, 2 * s);
        } else if (!left) {
            std::memcpy(l, r, s);
        } else {
            std::memcpy(r, l, s);
        }
    }
}

int CAudioRender::Render(__SF_AUDIO_DECODE* frame) {
    if (!m_bOpen || !frame) return -1;
    // Only the descriptor is copied; pPCM still points to the caller's samples. The steps below
    // therefore change those samples in place, while a new pointer or length stays local.
    __SF_AUDIO_DECODE copy = *frame;
    const int channel = copy.nAudioChannel;
    if (channel >= MAX_AUDIO_RENDER) {
        QXPLAY_LOG(2, "nChannelID < 0 || nChannelID >= MAX_AUDIO_RENDER");
        return -1;
    }
    CSFAutoMutexLock lock(m_outputLock[channel]);
    // Renderers other than the main one are created by their first frame. Close destroys them, so
    // they come back the same way after a reopen.
    if (!m_pRender[channel]) {
        m_pRender[channel].reset(CreateAudioRender(m_nRenderType));
        if (!m_pRender[channel]) {
            QXPLAY_LOG(2, "SF_NULL == m_pRender[nChannelID %d", channel);
            return -1;
        }
        if (m_pRender[channel]->Open() < 0) {
            QXPLAY_LOG(2, "m_pRender[nChannelID]->Open() fail");
            return -1;
        }
    }
    ProcessLeftRightAudio(copy);
    {
        CSFAutoMutexLock enhanceLock(m_enhanceLock);
        // The result is not needed: on failure pointer and length are left as they were, and the
        // frame goes on without enhancement. On success pPCM points into the enhancer's own
        // buffer.
        if (m_pSpeechEnhance) {
            unsigned len = copy.nPCMLen;
            m_pSpeechEnhance->Enhance(copy.pPCM, len, copy.nBitsPerSample, copy.nSampleRate, copy.nChannels);
            copy.nPCMLen = len;
        }
        const double scaling = m_dScaling.load();
        if (!IsUnityScale(scaling))
            PCMDataScaling(copy.pPCM, static_cast<int>(copy.nPCMLen), static_cast<int>(copy.nBitsPerSample), scaling);
        // A channel that is not chosen is silenced rather than skipped, so its renderer keeps
        // receiving data and its queue keeps its timing.
        if (!m_bChoose[channel] && copy.pPCM) std::memset(copy.pPCM, 0, copy.nPCMLen);
        // The enhancer's buffer is queued before the lock lets go of it.
        return m_pRender[channel]->Render(&copy) >= 1 ? 0 : -2;
    }
}

int CAudioRender::GetRenderBufTime(__SF_AUDIO_DECODE* frame) {
    // -1 means closed or no frame; a channel without a renderer has nothing queued and gives 0.
    if (!m_bOpen || !frame) return -1;
    const int channel = frame->nAudioChannel;
    if (channel >= MAX_AUDIO_RENDER) return 0;
    CSFAutoMutexLock lock(m_outputLock[channel]);
    return m_pRender[channel] ? m_pRender[channel]->GetRenderBufTime() : 0;
}

int CAudioRender::AudioIsFinished() {
    TRACE_ENTRY();
    return 1;
}

int CAudioRender::Clean() {
    TRACE_ENTRY();
    for (int i = 0; i < MAX_AUDIO_RENDER; ++i) {
        CSFAutoMutexLock lock(m_outputLock[i]);
        if (m_pRender[i]) m_pRender[i]->Clean();
    }
    return 1;
}

int CAudioRender::Pause(int bPause) {
    TRACE_ENTRY();
    for (int i = 0; i < MAX_AUDIO_RENDER; ++i) {
        CSFAutoMutexLock lock(m_outputLock[i]);
        if (m_pRender[i]) m_pRender[i]->Pause(bPause);
    }
    return 1;
}

int CAudioRender::Close() {
    TRACE_ENTRY();
    // Cleared before the renderers go, so that later Render calls are turned away and do not
    // create them again.
    m_bOpen = 0;
    for (int i = 0; i < MAX_AUDIO_RENDER; ++i) {
        CSFAutoMutexLock lock(m_outputLock[i]);
        if (m_pRender[i]) {
            m_pRender[i]->Close();
            m_pRender[i].reset();
        }
    }
    {
        // Taken after the output locks have been released. Render uses the enhancer's buffer under
        // this lock, so the buffer cannot vanish while a frame is being queued.
        CSFAutoMutexLock lock(m_enhanceLock);
        m_pSpeechEnhance.reset();
    }
    CSFAutoMutexLock lock(m_outputLock[MAIN_AUDIO_RENDER]);
    // Only the side switches return to their defaults; volume, scaling and channel choice survive
    // a close.
    m_bChnEnable[0] = 1;
    m_bChnEnable[1] = 1;
    return 0;
}

int CAudioRender::GetAudioVolume() {
    TRACE_ENTRY();
    CSFAutoMutexLock lock(m_outputLock[MAIN_AUDIO_RENDER]);
    if (!m_pRender[MAIN_AUDIO_RENDER]) {
        QXPLAY_LOG(2, "m_pRender[MAIN_AUDIO_RENDER] is null");
        return 0;
    }
    // Gives back the number last accepted by SetAudioVolume and does not ask the renderer, whose
    // volume is held as a gain.
    return m_nVolume;
}

int CAudioRender::SetAudioVolume(int volume) {
    TRACE_ENTRY();
    CSFAutoMutexLock lock(m_outputLock[MAIN_AUDIO_RENDER]);
    // Without a main renderer the volume is refused and not remembered, so Open has to come first.
    if (!m_pRender[MAIN_AUDIO_RENDER]) {
        QXPLAY_LOG(2, "m_pRender[MAIN_AUDIO_RENDER] is null");
        return -1;
    }
    m_nVolume = volume;
    return m_pRender[MAIN_AUDIO_RENDER]->SetAudioVolume(volume) >= 1 ? 0 : -2;
}

int CAudioRender::ChooseAudio(int nChannelID, int bFlag) {
    TRACE_ENTRY();
    if (nChannelID < 0 || nChannelID >= MAX_AUDIO_RENDER) {
        QXPLAY_LOG(2, "nChannelID < 0 || nChannelID >= MAX_AUDIO_RENDER");
        return 0;
    }
    CSFAutoMutexLock lock(m_outputLock[nChannelID]);
    // Takes effect with the channel's next frame; samples already queued still play as they are.
    m_bChoose[nChannelID] = bFlag ? 1 : 0;
    return 1;
}

int CAudioRender::GetAudioChooseState(int nChannelID, int* pState) {
    TRACE_ENTRY();
    if (nChannelID < 0 || nChannelID >= MAX_AUDIO_RENDER || !pState) {
        QXPLAY_LOG(2, "nChannelID < 0 || nChannelID >= MAX_AUDIO_RENDER");
        return 0;
    }
    CSFAutoMutexLock lock(m_outputLock[nChannelID]);
    *pState = m_bChoose[nChannelID] ? 1 : 0;
    return 1;
}

int CAudioRender::EnableAudioChannel(int nChnNum, int bEnable) {
    TRACE_ENTRY();
    if (nChnNum < 0 || nChnNum > 1) {
        QXPLAY_LOG(2, "nChnNum < 0 || nChnNum > 1");
        return 0;
    }
    CSFAutoMutexLock lock(m_outputLock[MAIN_AUDIO_RENDER]);
    m_bChnEnable[nChnNum] = bEnable;
    return 1;
}

// Accepts the off value or a mode in the allowed range and creates the enhancer on first use. A
// result of 1 says that the mode was stored, not that enhancement works, as the library instance
// is set up only when a frame arrives.
int CAudioRender::SetSEnhanceMode(int mode) {
    if (mode != PLAY_SENHANCE_OFF && (mode < PLAY_SENHANCE_MODE_MIN || mode > PLAY_SENHANCE_MODE_MAX)) return 0;
    CSFAutoMutexLock lock(m_enhanceLock);
    if (!m_pSpeechEnhance) {
        std::unique_ptr<CSpeechEnhance> e(new (std::nothrow) CSpeechEnhance);
        if (!e || !e->IsValid()) return 0;
        m_pSpeechEnhance = std::move(e);
    }
    return m_pSpeechEnhance->SetSpeechEnhanceMode(mode);
}

// The factor is not range-checked here; PCMDataScaling clamps the scaled samples instead. It
// applies to all channels.
int CAudioRender::SetDouble(int code, double value) {
    if (code != AUDIO_RENDER_OPT_SCALING) return 0;
    m_dScaling = value;
    return 1;
}

int CAudioRender::GetDouble(int code, double* value) {
    if (code != AUDIO_RENDER_OPT_SCALING || !value) return 0;
    *value = m_dScaling.load();
    return 1;
}

}  // namespace qxplay

#undef TRACE_ENTRY
