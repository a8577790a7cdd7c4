#include "coreaudio/AudioQueueInput.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "AlsaDevice.h"

namespace coreaudio {

struct AudioQueueInstance {
    AudioStreamBasicDescription format{};
    AudioQueueInputCallback callback = nullptr;
    void* user = nullptr;
    std::vector<std::unique_ptr<AudioQueueBuffer>> buffers;
    std::deque<AudioQueueBuffer*> queued;
    std::mutex lock;
    std::condition_variable wake;
    std::atomic<bool> running{false};
    std::thread thread;
    AlsaDevice device;
};

namespace {

void captureLoop(AudioQueueInstance* q) {
    NameThisThread("AudioQueueIn");
    const uint32_t frameBytes = q->device.bytesPerFrame();
    while (q->running.load()) {
        AudioQueueBuffer* b = nullptr;
        {
            std::unique_lock<std::mutex> lock(q->lock);
            q->wake.wait(lock, [q] { return !q->running.load() || !q->queued.empty(); });
            if (!q->running.load()) return;
            b = q->queued.front();
            q->queued.pop_front();
        }
        const uint32_t frames = b->mAudioDataBytesCapacity / frameBytes;
        if (frames == 0 || !q->device.read(b->mAudioData, frames)) {
            b->mAudioDataByteSize = 0;
            // Nothing could be read: hand the buffer back empty and slow down.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } else {
            b->mAudioDataByteSize = frames * frameBytes;
        }
        AudioTimeStamp stamp{0};
        q->callback(q->user, q, b, &stamp, b->mAudioDataByteSize / frameBytes, nullptr);
    }
}

void freeBuffers(AudioQueueInstance* q) {
    for (auto& b : q->buffers) std::free(b->mAudioData);
    q->buffers.clear();
}

}  // namespace

OSStatus AudioQueueNewInput(const AudioStreamBasicDescription* format, AudioQueueInputCallback callback,
                            void* userData, void*, void*, uint32_t, AudioQueueRef* outQueue) {
    if (!format || !callback || !outQueue) return kAudioErrParam;
    if (format->mFormatID != kAudioFormatLinearPCM || (format->mBitsPerChannel != 8 && format->mBitsPerChannel != 16) ||
        format->mChannelsPerFrame == 0)
        return kAudioErrFormat;
    auto* q = new (std::nothrow) AudioQueueInstance;
    if (!q) return kAudioErrDevice;
    q->format = *format;
    q->callback = callback;
    q->user = userData;
    *outQueue = q;
    return noErr;
}

OSStatus AudioQueueAllocateBuffer(AudioQueueRef q, uint32_t bytes, AudioQueueBufferRef* out) {
    if (!q || !out || bytes == 0) return kAudioErrParam;
    auto b = std::make_unique<AudioQueueBuffer>();
    b->mAudioData = std::calloc(1, bytes);
    if (!b->mAudioData) return kAudioErrDevice;
    b->mAudioDataBytesCapacity = bytes;
    b->mAudioDataByteSize = 0;
    *out = b.get();
    std::lock_guard<std::mutex> lock(q->lock);
    q->buffers.push_back(std::move(b));
    return noErr;
}

OSStatus AudioQueueEnqueueBuffer(AudioQueueRef q, AudioQueueBufferRef buffer, uint32_t, const void*) {
    if (!q || !buffer) return kAudioErrParam;
    {
        std::lock_guard<std::mutex> lock(q->lock);
        q->queued.push_back(buffer);
    }
    q->wake.notify_one();
    return noErr;
}

OSStatus AudioQueueStart(AudioQueueRef q, const AudioTimeStamp*) {
    if (!q) return kAudioErrParam;
    if (q->running) return noErr;
    if (!q->device.open(q->format, SND_PCM_STREAM_CAPTURE)) return kAudioErrDevice;
    q->running = true;
    try {
        q->thread = std::thread(captureLoop, q);
    } catch (...) {
        q->running = false;
        q->device.close();
        return kAudioErrDevice;
    }
    return noErr;
}

OSStatus AudioQueueStop(AudioQueueRef q, bool) {
    if (!q) return kAudioErrParam;
    {
        std::lock_guard<std::mutex> lock(q->lock);
        q->running = false;
    }
    q->wake.notify_all();
    if (q->thread.joinable() && q->thread.get_id() != std::this_thread::get_id()) q->thread.join();
    q->device.close();
    return noErr;
}

OSStatus AudioQueueDispose(AudioQueueRef q, bool immediate) {
    if (!q) return kAudioErrParam;
    AudioQueueStop(q, immediate);
    freeBuffers(q);
    delete q;
    return noErr;
}

}  // namespace coreaudio
