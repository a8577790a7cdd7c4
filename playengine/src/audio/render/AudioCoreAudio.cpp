/*
 * Plays PCM through the default CoreAudio output unit, with a ring buffer between the producer and
 * the device. Render opens or reopens the unit whenever the format changes and queues the frame;
 * CoreAudio then calls audioCallback, which pulls the bytes out with GetPlayData and pads with
 * silence. The two sides share the ring and its positions, guarded by m_mutex. The read position
 * stays below the buffer size, while the write position may run past it by up to one lap, so their
 * difference is the number of queued bytes.
 */
#include "audio/AudioCoreAudio.h"
#include "Infra/ConsoleLog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace qxplay {

using namespace coreaudio;

CAudioCoreAudio::CAudioCoreAudio() {
    // Without the buffer the size stays 0, and both InputPlayData and GetPlayData return 0 on the
    // null pointer, so Render fails and the callback plays silence.
    m_pBuffer.reset(new (std::nothrow) unsigned char[kRingBytes]());
    m_nBufferSize = m_pBuffer ? kRingBytes : 0;
}

CAudioCoreAudio::~CAudioCoreAudio() { Close(); }

// Nothing to do yet: the unit needs a sample format, which is known only when Render gets the
// first frame.
int CAudioCoreAudio::Open() { return 1; }

// Builds and starts a unit for one format. Returns 0 with the unit running, or -1 with m_audioUnit
// null.
int CAudioCoreAudio::Create(int channels, int sampleRate, int bits) {
    AudioStreamBasicDescription d{};
    d.mSampleRate = sampleRate;
    d.mFormatID = kAudioFormatLinearPCM;
    // Decoded PCM is signed at every depth: 8-bit samples are declared as
    // signed bytes, as the decoders produce them.
    d.mBitsPerChannel = bits == 8 ? 8 : 16;
    d.mFormatFlags = kAudioFormatFlagIsPacked | kAudioFormatFlagIsSignedInteger;
    d.mFramesPerPacket = 1;
    // Interleaved PCM has one frame per packet, so both sizes agree: 16 bits * 2 channels / 8 = 4
    // bytes.
    d.mBytesPerFrame = d.mBytesPerPacket = d.mBitsPerChannel * static_cast<uint32_t>(channels) / 8;
    d.mChannelsPerFrame = static_cast<uint32_t>(channels);

    ComponentDescription cd{kAudioUnitType_Output, kAudioUnitSubType_DefaultOutput, kAudioUnitManufacturer_Apple, 0, 0};
    Component comp = FindNextComponent(nullptr, &cd);
    if (!comp) {
        Velkor::Infra::printDiagnostic(2, "Failed to start CoreAudio: FindNextComponent returned NULL\n");
        return -1;
    }
    const char* failed = nullptr;
    // The unit keeps this raw pointer to the object, so it has to be closed before the object goes
    // away; the destructor does that through Close.
    AURenderCallbackStruct callback{audioCallback, this};
    if (OpenAComponent(comp, &m_audioUnit) != noErr) {
        m_audioUnit = nullptr;
        failed = "OpenAComponent";
    } else if (AudioUnitInitialize(m_audioUnit) != noErr) {
        failed = "AudioUnitInitialize";
    } else if (AudioUnitSetProperty(m_audioUnit, kAudioUnitProperty_StreamFormat, kAudioUnitScope_Input, 0, &d,
                                    sizeof(d)) != noErr) {
        failed = "AudioUnitSetProperty (kAudioUnitProperty_StreamFormat)";
    } else if (AudioUnitSetProperty(m_audioUnit, kAudioUnitProperty_SetRenderCallback, kAudioUnitScope_Input, 0,
                                    &callback, sizeof(callback)) != noErr) {
        failed = "AudioUnitSetProperty (kAudioUnitProperty_SetInputCallback)";
    } else if (AudioOutputUnitStart(m_audioUnit) != noErr) {
        failed = "AudioOutputUnitStart";
    }
    if (failed) {
        Velkor::Infra::printDiagnostic(2, "Failed to start CoreAudio: %s\n", failed);
        // A unit that failed half-way is disposed of before the next attempt.
        if (m_audioUnit) CloseComponent(m_audioUnit);
        m_audioUnit = nullptr;
        return -1;
    }
    // A new unit knows nothing of earlier volume calls, so the stored gain is applied again after
    // each start.
    AudioUnitSetParameter(m_audioUnit, kHALOutputParam_Volume, kAudioUnitScope_Output, 0, m_fVolume, 0);
    return 0;
}

int CAudioCoreAudio::Render(__SF_AUDIO_DECODE* frame) {
    if (!frame) return -1;
    const int channels = static_cast<int>(frame->nChannels);
    const int rate = static_cast<int>(frame->nSampleRate);
    const int bits = static_cast<int>(frame->nBitsPerSample);
    // On a format change Close also empties the ring, since bytes of the old format would be
    // misread in the new one. The new format is stored only after Create succeeds, and m_bOpen
    // stays 0 until then, so a failure makes the next frame try again.
    if (!m_bOpen || channels != m_nChannels || rate != m_nSampleRate || bits != m_nBitsPerSample) {
        Close();
        if (Create(channels, rate, bits) != 0) return -1;
        m_nChannels = channels;
        m_nSampleRate = rate;
        m_nBitsPerSample = bits;
        m_bOpen = 1;
    }
    return InputPlayData(frame->pPCM, static_cast<int>(frame->nPCMLen)) ? 1 : -1;
}

int CAudioCoreAudio::InputPlayData(const unsigned char* data, int len) {
    if (!m_pBuffer || !data || len < 0 || len > m_nBufferSize) return 0;
    CSFAutoMutexLock lock(m_mutex);
    if (m_nBufferSize - (m_nWritePos - m_nReadPos) < len) return 0;  // dropped whole, never partly
    // The block is split only when it crosses the physical end. With a ring of 100 bytes, write
    // position 90 and 30 bytes to add, 10 go to the end and 20 to the start, and the position
    // becomes 120.
    if (m_nWritePos < m_nBufferSize && m_nWritePos + len > m_nBufferSize) {
        const int first = m_nBufferSize - m_nWritePos;
        std::memcpy(m_pBuffer.get() + m_nWritePos, data, static_cast<size_t>(first));
        std::memcpy(m_pBuffer.get(), data + first, static_cast<size_t>(len - first));
    } else {
        // A position already past the end is folded back; the space check above keeps the block
        // from reaching unread bytes.
        std::memcpy(m_pBuffer.get() + m_nWritePos % m_nBufferSize, data, static_cast<size_t>(len));
    }
    m_nWritePos += len;
    return 1;
}

// Takes up to len queued bytes and returns how many were copied, 0 when the ring is empty.
int CAudioCoreAudio::GetPlayData(unsigned char* dst, int len) {
    if (!m_pBuffer) return 0;
    CSFAutoMutexLock lock(m_mutex);
    const int queued = m_nWritePos - m_nReadPos;
    if (queued <= 0) return 0;
    const int n = std::min(len, queued);
    const int toEnd = m_nBufferSize - m_nReadPos;
    if (n < toEnd) {
        std::memcpy(dst, m_pBuffer.get() + m_nReadPos, static_cast<size_t>(n));
        m_nReadPos += n;
    } else {
        std::memcpy(dst, m_pBuffer.get() + m_nReadPos, static_cast<size_t>(toEnd));
        std::memcpy(dst + toEnd, m_pBuffer.get(), static_cast<size_t>(n - toEnd));
        // Both positions drop by one lap together. With a ring of 100 bytes, read 90, write 130
        // and 30 bytes taken, 10 come from the end and 20 from the start; read becomes 20, write
        // 30, and 10 bytes stay queued.
        m_nReadPos = n - toEnd;
        m_nWritePos %= m_nBufferSize;
    }
    return n;
}

OSStatus CAudioCoreAudio::audioCallback(void* context, uint32_t*, const AudioTimeStamp*, uint32_t, uint32_t,
                                        AudioBufferList* list) {
    auto* self = static_cast<CAudioCoreAudio*>(context);
    if (!self || !list) return noErr;
    for (uint32_t b = 0; b < list->mNumberBuffers; ++b) {
        AudioBuffer& buf = list->mBuffers[b];
        if (!buf.mData) continue;
        auto* dst = static_cast<unsigned char*>(buf.mData);
        int filled = 0;
        const int size = static_cast<int>(buf.mDataByteSize);
        while (filled < size) {
            const int got = self->GetPlayData(dst + filled, size - filled);
            if (got <= 0) break;
            filled += got;
        }
        // On underrun the rest of the device buffer is zeroed, as it would otherwise play whatever
        // the memory held.
        std::memset(dst + filled, 0, static_cast<size_t>(size - filled));
    }
    return noErr;
}

int CAudioCoreAudio::Clean() {
    {
        // The lock ends before the unit is reset, because the render callback needs the same
        // mutex.
        CSFAutoMutexLock lock(m_mutex);
        m_nWritePos = m_nReadPos = 0;
    }
    if (m_audioUnit) AudioUnitReset(m_audioUnit, kAudioUnitScope_Output, 0);
    return 1;
}

int CAudioCoreAudio::Pause(int bPause) {
    // Pausing discards the queued audio and leaves the unit running on silence. Other values
    // change nothing, so playback resumes with the next frame queued.
    if (bPause == 1) Clean();
    return 1;
}

int CAudioCoreAudio::Close() {
    if (!m_audioUnit) {
        m_bOpen = 0;
        return 1;
    }
    int result = 1;
    Clean();
    AURenderCallbackStruct none{nullptr, nullptr};
    // The steps depend on each other: stop the unit, detach the callback, then dispose of it. The
    // first failure ends the chain with -1, and m_audioUnit becomes null only when all three
    // succeed.
    if (AudioOutputUnitStop(m_audioUnit) != noErr) {
        Velkor::Infra::printDiagnostic(2, "Core_CloseAudio: AudioOutputUnitStop.\n");
        result = -1;
    } else if (AudioUnitSetProperty(m_audioUnit, kAudioUnitProperty_SetRenderCallback, kAudioUnitScope_Input, 0, &none,
                                    sizeof(none)) != noErr) {
        Velkor::Infra::printDiagnostic(2, "Core_CloseAudio: AudioUnitSetProperty (kAudioUnitProperty_SetInputCallback).\n");
        result = -1;
    } else if (CloseComponent(m_audioUnit) != noErr) {
        Velkor::Infra::printDiagnostic(2, "Core_CloseAudio: CloseComponent.\n");
        result = -1;
    } else {
        m_audioUnit = nullptr;
    }
    m_bOpen = 0;
    return result;
}

int CAudioCoreAudio::GetAudioVolume() {
    float gain = m_fVolume;
    // With no unit, or when the query fails, the stored gain is used.
    if (!m_audioUnit || AudioUnitGetParameter(m_audioUnit, kHALOutputParam_Volume, kAudioUnitScope_Output, 0, &gain) != noErr)
        gain = m_fVolume;
    return static_cast<int>(gain * 65535);
}

int CAudioCoreAudio::SetAudioVolume(int volume) {
    // Only the low 16 bits count. 32768 gives gain 1.0, 16384 gives 0.5, and 65536 wraps to 0. The
    // gain is stored even without a unit, for Create to apply later.
    const float gain = static_cast<float>(static_cast<uint16_t>(volume)) / 32768.0f;
    if (m_audioUnit) AudioUnitSetParameter(m_audioUnit, kHALOutputParam_Volume, kAudioUnitScope_Output, 0, gain, 0);
    m_fVolume = gain;
    return 1;
}

int CAudioCoreAudio::GetRenderBufTime() {
    if (m_nSampleRate == 0 || m_nBitsPerSample == 0 || m_nChannels == 0) return 0;
    CSFAutoMutexLock lock(m_mutex);
    const int64_t queued = m_nWritePos - m_nReadPos;
    // Milliseconds of queued audio: 17640 bytes at 44100 Hz, 16 bits, stereo give 17640 * 8000 /
    // 1411200 = 100. The 64-bit arithmetic keeps the product from overflowing.
    return static_cast<int>(queued * 8000 / (int64_t{m_nSampleRate} * m_nBitsPerSample * m_nChannels));
}

}  // namespace qxplay
