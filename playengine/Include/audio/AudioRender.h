#pragma once
// The audio render stage of a port: up to ten outputs, one per audio channel
// (track) number, with left/right masking, speech enhancement, render
// scaling and muting of channels that are not chosen.
#include <atomic>
#include <memory>

#include "DecoderRecords.h"
#include "SFPlatform.h"

namespace qxplay {

constexpr int MAX_AUDIO_RENDER = 10;
constexpr int MAIN_AUDIO_RENDER = 0;
constexpr int AUDIO_RENDER_AUDIOUNIT = 1;
constexpr int AUDIO_RENDER_OPT_SCALING = 16385;

class ISFAudioRender {
public:
    virtual ~ISFAudioRender() = default;
    virtual int Open() = 0;
    virtual int Render(__SF_AUDIO_DECODE* frame) = 0;
    virtual int AudioIsFinished() = 0;
    virtual int Clean() = 0;
    virtual int Pause(int bPause) = 0;
    virtual int Close() = 0;
    virtual int GetAudioVolume() = 0;
    virtual int SetAudioVolume(int volume) = 0;
    virtual int GetRenderBufTime() { return 0; }
};

ISFAudioRender* CreateAudioRender(int type);

class CSpeechEnhance;

class CAudioRender : public Property {
public:
    CAudioRender();
    virtual ~CAudioRender();
    CAudioRender(const CAudioRender&) = delete;
    CAudioRender& operator=(const CAudioRender&) = delete;

    int Open();
    int Render(__SF_AUDIO_DECODE* frame);
    int GetRenderBufTime(__SF_AUDIO_DECODE* frame);
    int AudioIsFinished();
    int Clean();
    int Pause(int bPause);
    int Close();
    int GetAudioVolume();
    int SetAudioVolume(int volume);
    int ChooseAudio(int nChannelID, int bFlag);
    int GetAudioChooseState(int nChannelID, int* pState);
    int EnableAudioChannel(int nChnNum, int bEnable);
    int SetSEnhanceMode(int mode);

    int SetDouble(int code, double value) override;
    int GetDouble(int code, double* value) override;

private:
    void ProcessLeftRightAudio(__SF_AUDIO_DECODE& frame);

    std::unique_ptr<ISFAudioRender> m_pRender[MAX_AUDIO_RENDER];
    int m_bChoose[MAX_AUDIO_RENDER];
    CSFMutex m_outputLock[MAX_AUDIO_RENDER];
    std::atomic<int> m_bChnEnable[2];
    int m_nRenderType = AUDIO_RENDER_AUDIOUNIT;
    std::atomic<int> m_bOpen{0};
    std::atomic<double> m_dScaling{1.0};
    int m_nVolume = 0xFFFF;
    std::unique_ptr<CSpeechEnhance> m_pSpeechEnhance;
    CSFMutex m_enhanceLock;  // the enhancer is not destroyed while a frame uses it
};

}  // namespace qxplay
