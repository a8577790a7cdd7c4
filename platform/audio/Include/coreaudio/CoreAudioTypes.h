#pragma once
// The stream description and status types shared by the output unit and the
// input queue.
#include <cstdint>

namespace coreaudio {

typedef int32_t OSStatus;
constexpr OSStatus noErr = 0;
constexpr OSStatus kAudioErrParam = -50;
constexpr OSStatus kAudioErrDevice = -10851;
constexpr OSStatus kAudioErrFormat = -10868;
constexpr OSStatus kAudioErrState = -10867;

constexpr uint32_t FourCC(const char (&c)[5]) {
    return uint32_t(uint8_t(c[0])) << 24 | uint32_t(uint8_t(c[1])) << 16 | uint32_t(uint8_t(c[2])) << 8 |
           uint32_t(uint8_t(c[3]));
}

constexpr uint32_t kAudioFormatLinearPCM = FourCC("lpcm");
constexpr uint32_t kAudioFormatFlagIsSignedInteger = 1u << 2;
constexpr uint32_t kAudioFormatFlagIsPacked = 1u << 3;

struct AudioStreamBasicDescription {
    double mSampleRate;
    uint32_t mFormatID;
    uint32_t mFormatFlags;
    uint32_t mBytesPerPacket;
    uint32_t mFramesPerPacket;
    uint32_t mBytesPerFrame;
    uint32_t mChannelsPerFrame;
    uint32_t mBitsPerChannel;
    uint32_t mReserved;
};
static_assert(sizeof(AudioStreamBasicDescription) == 40, "stream description is 40 bytes");

struct AudioTimeStamp {
    double mSampleTime;
};

}  // namespace coreaudio
