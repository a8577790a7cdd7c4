#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "coreaudio/AudioQueueInput.h"
#include "coreaudio/AudioUnitOutput.h"

using namespace coreaudio;

namespace {

AudioStreamBasicDescription pcm16(double rate, uint32_t channels) {
    AudioStreamBasicDescription d{};
    d.mSampleRate = rate;
    d.mFormatID = kAudioFormatLinearPCM;
    d.mFormatFlags = kAudioFormatFlagIsPacked | kAudioFormatFlagIsSignedInteger;
    d.mBitsPerChannel = 16;
    d.mChannelsPerFrame = channels;
    d.mFramesPerPacket = 1;
    d.mBytesPerFrame = d.mBytesPerPacket = 2 * channels;
    return d;
}

// ALSA's default device becomes a null device (no sound card here). One file
// per process: the tests run as parallel processes, and a file rewritten while
// another's ALSA reads it leaves that one without a device.
void useNullDevice() {
    const char* bin = std::getenv("STROVIN_BINARY_DIR");
    const std::string conf =
        std::string(bin ? bin : ".") + "/platform-audio-null_" + std::to_string(::getpid()) + ".asoundrc";
    std::ofstream(conf) << "pcm.!default { type null }\n";
    setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
}

}  // namespace

TEST(CoreAudioLayer, OutputUnitChecksItsArguments) {
    ComponentDescription other{kAudioUnitType_Output, FourCC("xxxx"), kAudioUnitManufacturer_Apple, 0, 0};
    EXPECT_EQ(FindNextComponent(nullptr, &other), nullptr);
    ComponentDescription d{kAudioUnitType_Output, kAudioUnitSubType_DefaultOutput, kAudioUnitManufacturer_Apple, 0, 0};
    Component c = FindNextComponent(nullptr, &d);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(FindNextComponent(c, &d), nullptr);

    AudioUnit unit = nullptr;
    ASSERT_EQ(noErr, OpenAComponent(c, &unit));
    EXPECT_NE(noErr, AudioOutputUnitStart(unit));  // not initialised, no format
    ASSERT_EQ(noErr, AudioUnitInitialize(unit));
    AudioStreamBasicDescription bad = pcm16(8000, 1);
    bad.mBitsPerChannel = 24;
    EXPECT_EQ(kAudioErrFormat, AudioUnitSetProperty(unit, kAudioUnitProperty_StreamFormat, kAudioUnitScope_Input, 0,
                                                    &bad, sizeof(bad)));
    EXPECT_NE(noErr, AudioUnitSetParameter(unit, kHALOutputParam_Volume, kAudioUnitScope_Output, 0, 3.0f, 0));
    EXPECT_EQ(noErr, AudioUnitSetParameter(unit, kHALOutputParam_Volume, kAudioUnitScope_Output, 0, 0.5f, 0));
    float v = 0;
    EXPECT_EQ(noErr, AudioUnitGetParameter(unit, kHALOutputParam_Volume, kAudioUnitScope_Output, 0, &v));
    EXPECT_EQ(v, 0.5f);

    useNullDevice();
    const AudioStreamBasicDescription good = pcm16(8000, 2);
    ASSERT_EQ(noErr, AudioUnitSetProperty(unit, kAudioUnitProperty_StreamFormat, kAudioUnitScope_Input, 0, &good,
                                          sizeof(good)));
    ASSERT_EQ(noErr, AudioOutputUnitStart(unit));  // no callback: plays silence
    EXPECT_EQ(noErr, AudioOutputUnitStop(unit));
    EXPECT_EQ(noErr, CloseComponent(unit));
}

TEST(CoreAudioLayer, InputQueueChecksItsArguments) {
    AudioQueueRef q = nullptr;
    auto callback = [](void*, AudioQueueRef, AudioQueueBufferRef, const AudioTimeStamp*, uint32_t, const void*) {};
    AudioStreamBasicDescription bad = pcm16(8000, 1);
    bad.mFormatID = FourCC("aac ");
    EXPECT_EQ(kAudioErrFormat, AudioQueueNewInput(&bad, callback, nullptr, nullptr, nullptr, 0, &q));
    const AudioStreamBasicDescription good = pcm16(8000, 1);
    ASSERT_EQ(noErr, AudioQueueNewInput(&good, callback, nullptr, nullptr, nullptr, 0, &q));
    AudioQueueBufferRef b = nullptr;
    EXPECT_EQ(kAudioErrParam, AudioQueueAllocateBuffer(q, 0, &b));
    ASSERT_EQ(noErr, AudioQueueAllocateBuffer(q, 640, &b));
    EXPECT_EQ(b->mAudioDataBytesCapacity, 640u);
    EXPECT_EQ(noErr, AudioQueueEnqueueBuffer(q, b, 0, nullptr));
    EXPECT_EQ(noErr, AudioQueueDispose(q, true));  // never started: nothing to stop
}
