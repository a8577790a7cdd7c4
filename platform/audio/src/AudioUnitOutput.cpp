#include "coreaudio/AudioUnitOutput.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "AlsaDevice.h"

namespace coreaudio {

struct ComponentRecord {};

struct AudioUnitInstance {
    AudioStreamBasicDescription format{};
    bool hasFormat = false;
    bool initialized = false;
    AURenderCallbackStruct callback{};
    std::atomic<float> volume{1.0f};
    std::atomic<bool> running{false};
    std::thread thread;
    std::mutex callbackLock;  // the callback is not swapped while it runs
    AlsaDevice device;
};

namespace {

ComponentRecord g_defaultOutput;

// Applies the unit's volume to one period of samples, saturating.
void applyVolume(uint8_t* data, size_t bytes, const AudioStreamBasicDescription& f, float gain) {
    if (gain == 1.0f) return;
    if (f.mBitsPerChannel == 16) {
        for (size_t i = 0; i + 1 < bytes; i += 2) {
            int16_t s;
            std::memcpy(&s, data + i, 2);
            s = static_cast<int16_t>(std::clamp(static_cast<int>(s * gain), -32768, 32767));
            std::memcpy(data + i, &s, 2);
        }
    } else if (f.mFormatFlags & kAudioFormatFlagIsSignedInteger) {
        for (size_t i = 0; i < bytes; ++i)
            data[i] = static_cast<uint8_t>(std::clamp(static_cast<int>(static_cast<int8_t>(data[i]) * gain), -128, 127));
    } else {
        for (size_t i = 0; i < bytes; ++i)
            data[i] = static_cast<uint8_t>(std::clamp(static_cast<int>((data[i] - 128) * gain), -128, 127) + 128);
    }
}

void renderLoop(AudioUnitInstance* u) {
    NameThisThread("AudioUnitOut");
    const uint32_t frames = std::max<uint32_t>(1, u->device.rate() / 100);  // 10 ms periods
    std::vector<uint8_t> period(static_cast<size_t>(frames) * u->device.bytesPerFrame());
    while (u->running.load()) {
        AudioBufferList list{1, {{u->format.mChannelsPerFrame, static_cast<uint32_t>(period.size()), period.data()}}};
        uint32_t flags = 0;
        AudioTimeStamp stamp{0};
        {
            std::lock_guard<std::mutex> lock(u->callbackLock);
            if (u->callback.inputProc) {
                u->callback.inputProc(u->callback.inputProcRefCon, &flags, &stamp, 0, frames, &list);
            } else {
                std::memset(period.data(), (u->format.mFormatFlags & kAudioFormatFlagIsSignedInteger) ? 0 : 0x80,
                            period.size());
            }
        }
        applyVolume(period.data(), period.size(), u->format, u->volume.load());
        if (!u->device.write(period.data(), frames)) break;
    }
}

}  // namespace

Component FindNextComponent(Component after, const ComponentDescription* d) {
    if (after || !d) return nullptr;
    if (d->componentType != kAudioUnitType_Output || d->componentSubType != kAudioUnitSubType_DefaultOutput)
        return nullptr;
    return &g_defaultOutput;
}

OSStatus OpenAComponent(Component component, AudioUnit* unit) {
    if (component != &g_defaultOutput || !unit) return kAudioErrParam;
    *unit = new (std::nothrow) AudioUnitInstance;
    return *unit ? noErr : kAudioErrDevice;
}

OSStatus AudioUnitInitialize(AudioUnit unit) {
    if (!unit) return kAudioErrParam;
    unit->initialized = true;
    return noErr;
}

OSStatus AudioUnitSetProperty(AudioUnit unit, uint32_t id, uint32_t, uint32_t, const void* data, uint32_t size) {
    if (!unit) return kAudioErrParam;
    if (id == kAudioUnitProperty_StreamFormat) {
        if (!data || size != sizeof(AudioStreamBasicDescription) || unit->running) return kAudioErrParam;
        const auto* f = static_cast<const AudioStreamBasicDescription*>(data);
        if (f->mFormatID != kAudioFormatLinearPCM || (f->mBitsPerChannel != 8 && f->mBitsPerChannel != 16))
            return kAudioErrFormat;
        unit->format = *f;
        unit->hasFormat = true;
        return noErr;
    }
    if (id == kAudioUnitProperty_SetRenderCallback) {
        if (size != sizeof(AURenderCallbackStruct)) return kAudioErrParam;
        std::lock_guard<std::mutex> lock(unit->callbackLock);
        unit->callback = data ? *static_cast<const AURenderCallbackStruct*>(data) : AURenderCallbackStruct{};
        return noErr;
    }
    return kAudioErrParam;
}

OSStatus AudioOutputUnitStart(AudioUnit unit) {
    if (!unit || !unit->initialized || !unit->hasFormat) return kAudioErrState;
    if (unit->running) return noErr;
    if (!unit->device.open(unit->format, SND_PCM_STREAM_PLAYBACK)) return kAudioErrDevice;
    unit->running = true;
    try {
        unit->thread = std::thread(renderLoop, unit);
    } catch (...) {
        unit->running = false;
        unit->device.close();
        return kAudioErrDevice;
    }
    return noErr;
}

OSStatus AudioOutputUnitStop(AudioUnit unit) {
    if (!unit) return kAudioErrParam;
    unit->running = false;
    if (unit->thread.joinable()) unit->thread.join();
    unit->device.close();
    return noErr;
}

OSStatus AudioUnitReset(AudioUnit unit, uint32_t, uint32_t) { return unit ? noErr : kAudioErrParam; }

OSStatus AudioUnitGetParameter(AudioUnit unit, uint32_t id, uint32_t, uint32_t, float* value) {
    if (!unit || !value || id != kHALOutputParam_Volume) return kAudioErrParam;
    *value = unit->volume.load();
    return noErr;
}

OSStatus AudioUnitSetParameter(AudioUnit unit, uint32_t id, uint32_t, uint32_t, float value, uint32_t) {
    if (!unit || id != kHALOutputParam_Volume || !(value >= 0.0f && value <= 2.0f)) return kAudioErrParam;
    unit->volume.store(value);
    return noErr;
}

OSStatus CloseComponent(AudioUnit unit) {
    if (!unit) return kAudioErrParam;
    AudioOutputUnitStop(unit);
    delete unit;
    return noErr;
}

}  // namespace coreaudio
