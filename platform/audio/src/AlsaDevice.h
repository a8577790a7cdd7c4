#pragma once
// One ALSA PCM of the "default" device in the format of a stream
// description, with real-time pacing for devices that never block.
#include <alsa/asoundlib.h>

#include <chrono>
#include <cstdint>

#include "coreaudio/CoreAudioTypes.h"

namespace coreaudio {

class AlsaDevice {
public:
    ~AlsaDevice() { close(); }
    // false when the format is not linear PCM of 8 or 16 bits, or the
    // device cannot be opened in it.
    bool open(const AudioStreamBasicDescription& format, snd_pcm_stream_t direction);
    void close();
    bool isOpen() const { return m_pcm != nullptr; }

    // Whole frames; false on an error the device could not recover from.
    bool write(const void* data, uint32_t frames);
    bool read(void* data, uint32_t frames);

    uint32_t bytesPerFrame() const { return m_bytesPerFrame; }
    uint32_t rate() const { return m_rate; }

private:
    void pace(uint32_t frames);

    snd_pcm_t* m_pcm = nullptr;
    uint32_t m_bytesPerFrame = 0;
    uint32_t m_rate = 0;
    uint64_t m_framesDone = 0;
    std::chrono::steady_clock::time_point m_start;
};

// Names the calling thread (at most 15 characters are kept).
void NameThisThread(const char* name);

}  // namespace coreaudio
