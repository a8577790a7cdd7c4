#include "AlsaDevice.h"

#include <pthread.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <thread>

#include "Infra/ConsoleLog.h"

namespace coreaudio {

namespace {
constexpr unsigned kLatencyUs = 100000;
// Devices that do not block are kept this far ahead of real time.
constexpr std::chrono::milliseconds kLead(50);

// ALSA says on standard error why a device will not open (eight lines on a
// machine without a card) whatever the caller chose; its lines go to the
// library's console instead, with the same text, at the error level they
// are written at.
void alsaToConsole(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    if (err != 0)
        Velkor::Infra::printDiagnostic(2, "ALSA lib %s:%i:(%s) %s: %s\n", file, line, function, text, snd_strerror(err));
    else
        Velkor::Infra::printDiagnostic(2, "ALSA lib %s:%i:(%s) %s\n", file, line, function, text);
}

}  // namespace

bool AlsaDevice::open(const AudioStreamBasicDescription& f, snd_pcm_stream_t direction) {
    close();
    if (f.mFormatID != kAudioFormatLinearPCM || f.mChannelsPerFrame == 0 || f.mChannelsPerFrame > 8 ||
        f.mSampleRate < 1000 || f.mSampleRate > 192000)
        return false;
    snd_pcm_format_t format;
    const bool isSigned = f.mFormatFlags & kAudioFormatFlagIsSignedInteger;
    if (f.mBitsPerChannel == 16 && isSigned) {
        format = SND_PCM_FORMAT_S16_LE;
    } else if (f.mBitsPerChannel == 8) {
        format = isSigned ? SND_PCM_FORMAT_S8 : SND_PCM_FORMAT_U8;
    } else {
        return false;
    }
    static std::once_flag alsaLog;
    std::call_once(alsaLog, [] { snd_lib_error_set_handler(&alsaToConsole); });
    if (snd_pcm_open(&m_pcm, "default", direction, 0) < 0) {
        m_pcm = nullptr;
        return false;
    }
    m_rate = static_cast<uint32_t>(f.mSampleRate);
    if (snd_pcm_set_params(m_pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, f.mChannelsPerFrame, m_rate, 1,
                           kLatencyUs) < 0) {
        close();
        return false;
    }
    m_bytesPerFrame = f.mBitsPerChannel / 8 * f.mChannelsPerFrame;
    m_framesDone = 0;
    m_start = std::chrono::steady_clock::now();
    if (direction == SND_PCM_STREAM_CAPTURE) snd_pcm_start(m_pcm);
    return true;
}

void AlsaDevice::close() {
    if (m_pcm) snd_pcm_close(m_pcm);
    m_pcm = nullptr;
}

void AlsaDevice::pace(uint32_t frames) {
    m_framesDone += frames;
    const auto due = m_start + std::chrono::microseconds(m_framesDone * 1000000 / m_rate) - kLead;
    if (due > std::chrono::steady_clock::now()) std::this_thread::sleep_until(due);
}

bool AlsaDevice::write(const void* data, uint32_t frames) {
    const auto* p = static_cast<const uint8_t*>(data);
    uint32_t left = frames;
    while (left > 0) {
        snd_pcm_sframes_t n = snd_pcm_writei(m_pcm, p, left);
        if (n < 0) n = snd_pcm_recover(m_pcm, static_cast<int>(n), 1);
        if (n < 0) return false;
        p += static_cast<size_t>(n) * m_bytesPerFrame;
        left -= static_cast<uint32_t>(n);
    }
    pace(frames);
    return true;
}

bool AlsaDevice::read(void* data, uint32_t frames) {
    auto* p = static_cast<uint8_t*>(data);
    uint32_t left = frames;
    while (left > 0) {
        snd_pcm_sframes_t n = snd_pcm_readi(m_pcm, p, left);
        if (n < 0) {
            n = snd_pcm_recover(m_pcm, static_cast<int>(n), 1);
            if (n == 0) snd_pcm_start(m_pcm);
        }
        if (n < 0) return false;
        p += static_cast<size_t>(n) * m_bytesPerFrame;
        left -= static_cast<uint32_t>(n);
    }
    pace(frames);
    return true;
}

void NameThisThread(const char* name) { pthread_setname_np(pthread_self(), name); }

}  // namespace coreaudio
