#pragma once
// The sound output of one audio channel: a 2 MiB ring that the output unit's
// render callback drains on the unit's own thread.
#include <cstdint>
#include <memory>

#include "SFPlatform.h"
#include "audio/AudioRender.h"
#include "coreaudio/AudioUnitOutput.h"

namespace qxplay {

class CAudioCoreAudio : public ISFAudioRender {
public:
    static constexpr int kRingBytes = 2097152;

    CAudioCoreAudio();
    ~CAudioCoreAudio() override;

    int Open() override;
    int Render(__SF_AUDIO_DECODE* frame) override;
    int AudioIsFinished() override { return 1; }
    int Clean() override;
    int Pause(int bPause) override;
    int Close() override;
    int GetAudioVolume() override;
    int SetAudioVolume(int volume) override;
    int GetRenderBufTime() override;

    // The ring: the producer refuses a chunk that does not fit whole; the
    // consumer takes up to len queued bytes. Exposed for the callback.
    int InputPlayData(const unsigned char* data, int len);
    int GetPlayData(unsigned char* dst, int len);

private:
    int Create(int channels, int sampleRate, int bits);
    static coreaudio::OSStatus audioCallback(void* context, uint32_t* flags, const coreaudio::AudioTimeStamp* stamp,
                                             uint32_t bus, uint32_t frames, coreaudio::AudioBufferList* data);

    coreaudio::AudioUnit m_audioUnit = nullptr;
    int m_bOpen = 0;
    int m_nChannels = 0;
    int m_nSampleRate = 0;
    int m_nBitsPerSample = 0;
    std::unique_ptr<unsigned char[]> m_pBuffer;
    int m_nBufferSize = 0;
    int m_nWritePos = 0;
    int m_nReadPos = 0;
    CSFMutex m_mutex;
    float m_fVolume = 1.0f;
};

}  // namespace qxplay
