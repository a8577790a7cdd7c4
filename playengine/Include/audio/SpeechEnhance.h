#pragma once
// Optional speech enhancement of decoded PCM through a helper library that
// is loaded by file name when present; without it frames play unchanged.
#include <cstdint>

#include "SFPlatform.h"
#include "play/PlaySoundApi.h"

namespace qxplay {

class CSpeechEnhance {
public:
    // The helper library's file name, beside the engine's own module.
    static constexpr const char* kLibraryName = "libSpeechEnhance.so";
    static constexpr unsigned kOutputBytes = 65536;

    CSpeechEnhance();
    ~CSpeechEnhance();
    CSpeechEnhance(const CSpeechEnhance&) = delete;
    CSpeechEnhance& operator=(const CSpeechEnhance&) = delete;

    // False when the output buffer could not be made (the enhancer is unusable).
    bool IsValid() const { return pSwapBuffer_ != nullptr; }

    static int LoadSpeechEnhanceLibrary();
    int Init(unsigned bits, unsigned sampleRate, unsigned channels);
    void DeInit();
    int SetSpeechEnhanceMode(int mode);
    // 1: data and len now name the enhanced samples in the enhancer's buffer;
    // -1: unchanged.
    int Enhance(unsigned char*& data, unsigned& len, unsigned bits, unsigned sampleRate, unsigned channels);

    // Entry points of the library, in the order "Speech_enhance_init",
    // "Speech_enhance_setFormat", "Speech_enhance", "Speech_enhance_deInit".
    typedef int (*InitFn)(void** handle);
    typedef int (*SetFormatFn)(void* handle, const void* format);
    typedef int (*EnhanceFn)(void* handle, const void* in, void* out);
    typedef int (*DeinitFn)(void** handle);
    static InitFn sInit_;
    static SetFormatFn sSetFormat_;
    static EnhanceFn sEnhance_;
    static DeinitFn sDeinit_;
    static bool s_bSpeechEnhanceInit;

    // Where the library is looked for; tests point it elsewhere.
    static void SetLibraryDirectory(const char* directory);

private:
    void* m_hEnhance = nullptr;
    unsigned char* pSwapBuffer_ = nullptr;
    unsigned m_nBitsPerSample = 0;
    unsigned m_nChannels = 0;
    unsigned m_nSampleRate = 0;
    int m_nMode = PLAY_SENHANCE_OFF;
    CSFMutex m_mutex;
};

// The records exchanged with the library.
struct SpeechEnhanceFormat {
    uint32_t sampleRate;
    uint32_t zero;
    uint32_t halfRate;
    uint32_t bytesPerFrame;
    uint32_t mode;
};
static_assert(sizeof(SpeechEnhanceFormat) == 20, "format record is 20 bytes");

struct SpeechEnhanceBuffer {
    unsigned char* data;
    uint32_t sampleRate;
    uint32_t length;
    uint32_t bitsPerSample;
    uint32_t bytesPerFrame;
    uint32_t channels;
    uint32_t zero;
};
static_assert(sizeof(SpeechEnhanceBuffer) == 32, "buffer record is 32 bytes");

}  // namespace qxplay
