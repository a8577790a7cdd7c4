#pragma once
// The default output unit: a render callback pulls interleaved PCM, which
// goes to the ALSA "default" device, scaled by the unit's volume (0..2).
// Devices without a clock of their own (the null and file devices used
// when there is no sound card) are paced in real time.
#include <cstdint>

#include "coreaudio/CoreAudioTypes.h"

namespace coreaudio {

struct AudioBuffer {
    uint32_t mNumberChannels;
    uint32_t mDataByteSize;
    void* mData;
};

struct AudioBufferList {
    uint32_t mNumberBuffers;
    AudioBuffer mBuffers[1];
};

typedef OSStatus (*AURenderCallback)(void* inRefCon, uint32_t* ioActionFlags, const AudioTimeStamp* inTimeStamp,
                                     uint32_t inBusNumber, uint32_t inNumberFrames, AudioBufferList* ioData);

struct AURenderCallbackStruct {
    AURenderCallback inputProc;
    void* inputProcRefCon;
};

struct ComponentDescription {
    uint32_t componentType;
    uint32_t componentSubType;
    uint32_t componentManufacturer;
    uint32_t componentFlags;
    uint32_t componentFlagsMask;
};

constexpr uint32_t kAudioUnitType_Output = FourCC("auou");
constexpr uint32_t kAudioUnitSubType_DefaultOutput = FourCC("def ");
constexpr uint32_t kAudioUnitManufacturer_Apple = FourCC("appl");
constexpr uint32_t kAudioUnitProperty_StreamFormat = 8;
constexpr uint32_t kAudioUnitProperty_SetRenderCallback = 23;
constexpr uint32_t kAudioUnitScope_Global = 0;
constexpr uint32_t kAudioUnitScope_Input = 1;
constexpr uint32_t kAudioUnitScope_Output = 2;
constexpr uint32_t kHALOutputParam_Volume = 14;

struct ComponentRecord;
struct AudioUnitInstance;
typedef ComponentRecord* Component;
typedef AudioUnitInstance* AudioUnit;

Component FindNextComponent(Component after, const ComponentDescription* description);
OSStatus OpenAComponent(Component component, AudioUnit* unit);
OSStatus AudioUnitInitialize(AudioUnit unit);
OSStatus AudioUnitSetProperty(AudioUnit unit, uint32_t id, uint32_t scope, uint32_t element, const void* data,
                              uint32_t size);
OSStatus AudioOutputUnitStart(AudioUnit unit);
OSStatus AudioOutputUnitStop(AudioUnit unit);
OSStatus AudioUnitReset(AudioUnit unit, uint32_t scope, uint32_t element);
OSStatus AudioUnitGetParameter(AudioUnit unit, uint32_t id, uint32_t scope, uint32_t element, float* value);
OSStatus AudioUnitSetParameter(AudioUnit unit, uint32_t id, uint32_t scope, uint32_t element, float value,
                               uint32_t offsetFrames);
OSStatus CloseComponent(AudioUnit unit);

}  // namespace coreaudio
