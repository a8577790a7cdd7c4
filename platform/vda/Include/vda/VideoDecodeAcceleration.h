#pragma once
// The hardware H.264 decoder interface the play engine was designed around:
// create a decoder from an avcC record, feed length-prefixed samples, and
// receive each picture as a reference-counted planar 4:2:0 pixel buffer through
// an output callback.
//
// On Linux the hardware path goes through VA-API when the machine offers it.
// A software backend behind the same calls (libavcodec) can be switched on, so
// that callers of this interface run on machines without a hardware decoder.
#include <cstddef>
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

typedef int32_t OSStatus;
typedef struct OpaqueVDADecoder* VDADecoder;
typedef struct OpaqueCVPixelBuffer* CVPixelBufferRef;

enum {
    kVDADecoderNoErr = 0,
    kVDADecoderHardwareNotSupportedErr = -12470,
    kVDADecoderFormatNotSupportedErr = -12471,
    kVDADecoderConfigurationError = -12472,
    kVDADecoderDecoderFailedErr = -12473,
};

enum { kVDADecoderFlush_EmitFrames = 1 };
enum { kCVPixelBufferLock_ReadOnly = 1 };

// Four-character codes.
constexpr uint32_t kVDAFourCC(char a, char b, char c, char d)
{
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) | uint8_t(d);
}
enum : uint32_t {
    kVDASourceFormat_avc1 = kVDAFourCC('a', 'v', 'c', '1'),
    kCVPixelFormatType_420YpCbCr8Planar = kVDAFourCC('y', '4', '2', '0'),
};

// The decoder configuration and image buffer attributes.
struct VDADecoderConfiguration {
    int32_t height;
    int32_t width;
    uint32_t sourceFormat;    // kVDASourceFormat_avc1
    const uint8_t* avcCData;  // AVCDecoderConfigurationRecord
    int32_t avcCLength;
};
struct VDAImageBufferAttributes {
    uint32_t pixelFormat;  // kCVPixelFormatType_420YpCbCr8Planar
};

typedef void (*VDADecoderOutputCallback)(void* decompressionOutputRefCon, void* frameInfo, OSStatus status,
                                         uint32_t infoFlags, CVPixelBufferRef imageBuffer);

// Planar description at the base address of a planar pixel buffer: big-endian
// offsets (from the base address) and row sizes of the Y, Cb and Cr planes.
struct CVPlanarComponentInfo {
    int32_t offset;
    uint32_t rowBytes;
};
struct CVPlanarPixelBufferInfo_YCbCrPlanar {
    CVPlanarComponentInfo componentInfoY;
    CVPlanarComponentInfo componentInfoCb;
    CVPlanarComponentInfo componentInfoCr;
};

// 1 when this machine has a hardware H.264 decoder the layer can drive.
STROVIN_API int VDAHardwareDecoderAvailable(void);
// Switches the software backend on (1) or off (0) for decoders created later.
STROVIN_API void VDASetSoftwareBackend(int enable);
// 1 when VDADecoderCreate can succeed: hardware present or software backend on.
STROVIN_API int VDADecoderSupported(void);

STROVIN_API OSStatus VDADecoderCreate(const VDADecoderConfiguration* config, const VDAImageBufferAttributes* attributes,
                                      VDADecoderOutputCallback callback, void* refCon, VDADecoder* decoderOut);
STROVIN_API OSStatus VDADecoderDecode(VDADecoder decoder, uint32_t flags, const uint8_t* data, int32_t length,
                                      void* frameInfo);
STROVIN_API OSStatus VDADecoderFlush(VDADecoder decoder, uint32_t flags);
STROVIN_API OSStatus VDADecoderDestroy(VDADecoder decoder);

STROVIN_API CVPixelBufferRef CVPixelBufferRetain(CVPixelBufferRef buffer);
STROVIN_API void CVPixelBufferRelease(CVPixelBufferRef buffer);
STROVIN_API OSStatus CVPixelBufferLockBaseAddress(CVPixelBufferRef buffer, uint64_t lockFlags);
STROVIN_API OSStatus CVPixelBufferUnlockBaseAddress(CVPixelBufferRef buffer, uint64_t lockFlags);
STROVIN_API size_t CVPixelBufferGetWidth(CVPixelBufferRef buffer);
STROVIN_API size_t CVPixelBufferGetHeight(CVPixelBufferRef buffer);
STROVIN_API void* CVPixelBufferGetBaseAddress(CVPixelBufferRef buffer);

}  // extern "C"
