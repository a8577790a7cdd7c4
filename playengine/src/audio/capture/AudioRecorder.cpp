/*
 * Records PCM through a Core Audio input queue and passes each block to a client callback, with an
 * optional gain. CAudioRecorder creates the platform recorder in Start and destroys it in Stop. A
 * filled buffer travels from QueueCallback through AudioRecordCallback to OnAudioRecord, which
 * scales it in place before calling the client. The buffer then goes back to the queue for as long
 * as recording runs.
 */
#include "audio/AudioRecorder.h"

#include <cstdio>
#include <new>
#include <string>

#include "Infra/ConsoleLog.h"
#include "Logger.h"
#include "audio/PcmScaling.h"

namespace qxplay {

using namespace coreaudio;

#define TRACE_ENTRY()                                                   \
    FunctionEntry trace(__FUNCTION__, LogBaseName(__FILE__), __LINE__); \
    trace.out("%s", "")

namespace {

void reportFailure(const char* step, OSStatus status) {
    if (status == noErr) return;
    const std::string code = std::to_string(status);
    Velkor::Infra::printDiagnostic(2, "Error: %s (%s)\n", step, code.c_str());
}

}  // namespace

// The caller owns the returned object, which is null when memory runs out.
ISFAudioRecorder* GetAudioRecorder() {
    TRACE_ENTRY();
    return new (std::nothrow) CMacAudioRecorder;
}

int CMacAudioRecorder::Start(AudioRecordBlockCallback callback, int channels, int bits, int sampleRate,
                             int bufferBytes, void* user) {
    Stop();  // a queue never outlives its run: a second Start replaces it
    m_pfnCallback = callback;
    m_pUserData = user;
    AudioStreamBasicDescription f{};
    f.mSampleRate = sampleRate;
    f.mFormatID = kAudioFormatLinearPCM;
    // Captured PCM is signed at every depth, like the PCM the engine plays;
    // the capture gain treats 8-bit samples as signed too.
    f.mBitsPerChannel = bits == 8 ? 8 : 16;
    f.mFormatFlags = kAudioFormatFlagIsPacked | kAudioFormatFlagIsSignedInteger;
    f.mFramesPerPacket = 1;
    // Linear PCM has one frame per packet, so both sizes are equal: 16 bits with 2 channels give
    // 16 * 2 / 8 = 4 bytes.
    f.mBytesPerFrame = f.mBytesPerPacket = f.mBitsPerChannel * static_cast<uint32_t>(channels) / 8;
    f.mChannelsPerFrame = static_cast<uint32_t>(channels);
    const uint32_t size = bufferBytes > 0 ? static_cast<uint32_t>(bufferBytes) : kDefaultBufferBytes;

    // With no run loop given, the queue calls QueueCallback on a thread of its own.
    OSStatus status = AudioQueueNewInput(&f, QueueCallback, this, nullptr, nullptr, 0, &m_queue);
    reportFailure("AudioQueueNewInput failed", status);
    if (status != noErr) m_queue = nullptr;
    // The buffers are queued before the start, so that the queue has somewhere to put the first
    // samples.
    for (int i = 0; i < kBuffers && m_queue; ++i) {
        AudioQueueBufferRef buffer = nullptr;
        status = AudioQueueAllocateBuffer(m_queue, size, &buffer);
        reportFailure("AudioQueueAllocateBuffer failed", status);
        if (status == noErr) reportFailure("AudioQueueEnqueueBuffer failed", AudioQueueEnqueueBuffer(m_queue, buffer, 0, nullptr));
    }
    // Set before the queue starts, because QueueCallback hands a buffer back only while this is
    // true; an early buffer would otherwise drop out of the rotation.
    m_bRunning = true;
    if (m_queue) reportFailure("AudioQueueStart failed", AudioQueueStart(m_queue, nullptr));
    return 1;
}

int CMacAudioRecorder::Stop() {
    if (!m_bRunning) return 0;
    // Cleared first, so that callbacks arriving during the stop do not queue their buffers again.
    m_bRunning = false;
    if (m_queue) {
        // The true asks for an immediate, synchronous stop. Disposing of the queue afterwards also
        // frees its buffers.
        reportFailure("AudioQueueStop failed", AudioQueueStop(m_queue, true));
        AudioQueueDispose(m_queue, true);
        m_queue = nullptr;
    }
    return 1;
}

void CMacAudioRecorder::QueueCallback(void* user, AudioQueueRef queue, AudioQueueBufferRef buffer,
                                      const AudioTimeStamp*, uint32_t packets, const void*) {
    auto* self = static_cast<CMacAudioRecorder*>(user);
    // An empty buffer is not reported to the client, but it still returns to the queue below.
    if (packets > 0 && self->m_pfnCallback)
        self->m_pfnCallback(static_cast<unsigned char*>(buffer->mAudioData), buffer->mAudioDataByteSize,
                            self->m_pUserData);
    if (self->m_bRunning)
        reportFailure("AudioQueueEnqueueBuffer failed", AudioQueueEnqueueBuffer(queue, buffer, 0, nullptr));
}

int CAudioRecorder::Start(AudioRecordBlockCallback callback, int channels, int bits, int sampleRate, int bufferBytes,
                          void* user) {
    TRACE_ENTRY();
    if (!m_pAudioRecorder) {
        m_pAudioRecorder.reset(GetAudioRecorder());
        if (!m_pAudioRecorder) {
            QXPLAY_LOG(2, "SF_NULL == m_pAudioRecorder");
            return 0;
        }
    }
    m_pAudioRecorder->Stop();  // blocks no longer arrive while the callback changes
    m_nBitsPerSample = bits;
    m_pfnCallback = callback;
    m_pUserData = user;
    return m_pAudioRecorder->Start(AudioRecordCallback, channels, bits, sampleRate, bufferBytes, this);
}

int CAudioRecorder::Stop() {
    TRACE_ENTRY();
    if (m_pAudioRecorder) {
        m_pAudioRecorder->Stop();
        m_pAudioRecorder.reset();
    }
    return 1;
}

int CAudioRecorder::SetAudioRecScaling(double scale) {
    TRACE_ENTRY();
    m_dRecScaling = scale;
    return 1;
}

int CAudioRecorder::GetAudioRecScaling(double* scale) {
    TRACE_ENTRY();
    if (scale) *scale = m_dRecScaling.load();
    return 1;
}

void CAudioRecorder::AudioRecordCallback(unsigned char* data, unsigned int len, void* user) {
    TRACE_ENTRY();
    static_cast<CAudioRecorder*>(user)->OnAudioRecord(data, len);
}

void CAudioRecorder::OnAudioRecord(unsigned char* data, unsigned int len) {
    // Read once, so a whole block gets one gain even if SetAudioRecScaling runs meanwhile; the new
    // value applies from the next block.
    const double scale = m_dRecScaling.load();
    if (!IsUnityScale(scale)) PCMDataScaling(data, static_cast<int>(len), m_nBitsPerSample, scale);
    if (m_pfnCallback) m_pfnCallback(data, len, m_pUserData);
}

}  // namespace qxplay

#undef TRACE_ENTRY
