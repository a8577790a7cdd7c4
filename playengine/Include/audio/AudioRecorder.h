#pragma once
// Capture for talk-back: the process-wide capture stage hands fixed-size
// blocks of microphone PCM, scaled by the capture gain, to a callback on the
// input queue's thread.
#include <atomic>
#include <memory>

#include "coreaudio/AudioQueueInput.h"

namespace qxplay {

typedef void (*AudioRecordBlockCallback)(unsigned char* data, unsigned int len, void* user);

class ISFAudioRecorder {
public:
    virtual ~ISFAudioRecorder() = default;
    virtual int Start(AudioRecordBlockCallback callback, int channels, int bits, int sampleRate, int bufferBytes,
                      void* user) = 0;
    virtual int Stop() = 0;
    virtual int GetAudioHandle() = 0;
};

// The input-queue recorder with three buffers.
class CMacAudioRecorder : public ISFAudioRecorder {
public:
    static constexpr int kBuffers = 3;
    static constexpr int kDefaultBufferBytes = 1280;

    ~CMacAudioRecorder() override { Stop(); }
    int Start(AudioRecordBlockCallback callback, int channels, int bits, int sampleRate, int bufferBytes,
              void* user) override;
    int Stop() override;
    int GetAudioHandle() override { return 1; }

private:
    static void QueueCallback(void* user, coreaudio::AudioQueueRef queue, coreaudio::AudioQueueBufferRef buffer,
                              const coreaudio::AudioTimeStamp* start, uint32_t packets, const void* descs);

    AudioRecordBlockCallback m_pfnCallback = nullptr;
    void* m_pUserData = nullptr;
    coreaudio::AudioQueueRef m_queue = nullptr;
    std::atomic<bool> m_bRunning{false};
};

ISFAudioRecorder* GetAudioRecorder();

class CAudioRecorder {
public:
    CAudioRecorder() = default;
    virtual ~CAudioRecorder() { Stop(); }
    CAudioRecorder(const CAudioRecorder&) = delete;
    CAudioRecorder& operator=(const CAudioRecorder&) = delete;

    int Start(AudioRecordBlockCallback callback, int channels, int bits, int sampleRate, int bufferBytes, void* user);
    int Stop();
    int SetAudioRecScaling(double scale);
    int GetAudioRecScaling(double* scale);

private:
    static void AudioRecordCallback(unsigned char* data, unsigned int len, void* user);
    void OnAudioRecord(unsigned char* data, unsigned int len);

    std::unique_ptr<ISFAudioRecorder> m_pAudioRecorder;
    std::atomic<double> m_dRecScaling{1.0};
    AudioRecordBlockCallback m_pfnCallback = nullptr;
    void* m_pUserData = nullptr;
    int m_nBitsPerSample = 0;
};

}  // namespace qxplay
