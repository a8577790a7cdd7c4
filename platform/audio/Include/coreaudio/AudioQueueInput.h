#pragma once
// An audio input queue over the ALSA "default" capture device: buffers are
// enqueued by the caller, filled on the queue's own thread and handed to the
// callback, which may enqueue them again.
#include <cstdint>

#include "coreaudio/CoreAudioTypes.h"

namespace coreaudio {

struct AudioQueueBuffer {
    uint32_t mAudioDataBytesCapacity;
    void* mAudioData;
    uint32_t mAudioDataByteSize;
};

struct AudioQueueInstance;
typedef AudioQueueInstance* AudioQueueRef;
typedef AudioQueueBuffer* AudioQueueBufferRef;

typedef void (*AudioQueueInputCallback)(void* inUserData, AudioQueueRef inAQ, AudioQueueBufferRef inBuffer,
                                        const AudioTimeStamp* inStartTime, uint32_t inNumberPackets,
                                        const void* inPacketDescs);

OSStatus AudioQueueNewInput(const AudioStreamBasicDescription* format, AudioQueueInputCallback callback,
                            void* userData, void* runLoop, void* runLoopMode, uint32_t flags, AudioQueueRef* outQueue);
OSStatus AudioQueueAllocateBuffer(AudioQueueRef queue, uint32_t bytes, AudioQueueBufferRef* outBuffer);
OSStatus AudioQueueEnqueueBuffer(AudioQueueRef queue, AudioQueueBufferRef buffer, uint32_t packetDescs,
                                 const void* descs);
OSStatus AudioQueueStart(AudioQueueRef queue, const AudioTimeStamp* startTime);
OSStatus AudioQueueStop(AudioQueueRef queue, bool immediate);
OSStatus AudioQueueDispose(AudioQueueRef queue, bool immediate);

}  // namespace coreaudio
