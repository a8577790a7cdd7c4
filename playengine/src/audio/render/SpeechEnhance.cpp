/*
 * Runs PCM through an optional speech enhancement library that is loaded at run time. Enhance does
 * the work: when the format differs from the last one it drops the old library instance and has
 * Init load the library if needed and set up a new one. The function pointers are static and
 * shared by all objects, while the instance handle, mode and output buffer belong to each object.
 * If any step fails, Enhance returns -1 and the caller keeps its original data.
 */
#include "audio/SpeechEnhance.h"

#include <dlfcn.h>

#include <cstring>
#include <new>
#include <string>

#include "Logger.h"

namespace qxplay {

CSpeechEnhance::InitFn CSpeechEnhance::sInit_ = nullptr;
CSpeechEnhance::SetFormatFn CSpeechEnhance::sSetFormat_ = nullptr;
CSpeechEnhance::EnhanceFn CSpeechEnhance::sEnhance_ = nullptr;
CSpeechEnhance::DeinitFn CSpeechEnhance::sDeinit_ = nullptr;
bool CSpeechEnhance::s_bSpeechEnhanceInit = false;

namespace {

std::string g_libraryDirectory;

// The directory of the module this code is linked into ("./" when unknown).
std::string ownDirectory() {
    Dl_info info{};
    // Asks the dynamic linker which file holds this very function, then cuts off the file name:
    // "/opt/app/libx.so" gives "/opt/app/".
    if (dladdr(reinterpret_cast<void*>(&ownDirectory), &info) && info.dli_fname) {
        std::string path = info.dli_fname;
        const size_t slash = path.rfind('/');
        if (slash != std::string::npos) return path.substr(0, slash + 1);
    }
    return "./";
}

// Loads one of the engine's optional helper libraries by file name from the
// engine's directory; only names ending in ".so" are taken.
void* loadHelperLibrary(const char* name) {
    const std::string file = name;
    // Refusing a slash keeps the name from pointing outside the chosen directory.
    if (file.size() < 3 || file.compare(file.size() - 3, 3, ".so") != 0 || file.find('/') != std::string::npos)
        return nullptr;
    const std::string dir = g_libraryDirectory.empty() ? ownDirectory() : g_libraryDirectory + "/";
    const std::string path = dir + file;
    if (path.size() >= 1024) return nullptr;
    return dlopen(path.c_str(), RTLD_LAZY);
}

}  // namespace

// The directory is given without a trailing slash; null returns to the engine's own directory. It
// matters only until the library has been loaded, so set it before the first frame is enhanced.
void CSpeechEnhance::SetLibraryDirectory(const char* directory) { g_libraryDirectory = directory ? directory : ""; }

int CSpeechEnhance::LoadSpeechEnhanceLibrary() {
    if (s_bSpeechEnhanceInit) return 1;
    void* module = loadHelperLibrary(kLibraryName);
    if (!module) return 0;
    auto init = reinterpret_cast<InitFn>(dlsym(module, "Speech_enhance_init"));
    auto setFormat = reinterpret_cast<SetFormatFn>(dlsym(module, "Speech_enhance_setFormat"));
    auto enhance = reinterpret_cast<EnhanceFn>(dlsym(module, "Speech_enhance"));
    auto deinit = reinterpret_cast<DeinitFn>(dlsym(module, "Speech_enhance_deInit"));
    // All four functions are required. The static pointers are set only after this check, so they
    // are never partly filled, and a failed load is tried again on the next call.
    if (!init || !setFormat || !enhance || !deinit) {
        dlclose(module);
        return 0;
    }
    sInit_ = init;
    sSetFormat_ = setFormat;
    sEnhance_ = enhance;
    sDeinit_ = deinit;
    s_bSpeechEnhanceInit = true;  // the library stays loaded for the process
    return 1;
}

CSpeechEnhance::CSpeechEnhance() { pSwapBuffer_ = new (std::nothrow) unsigned char[kOutputBytes]; }

CSpeechEnhance::~CSpeechEnhance() {
    DeInit();
    delete[] pSwapBuffer_;
}

// Sets up a library instance for one format and the current mode. It may fail with a handle
// already created, so the caller has to run DeInit afterwards.
int CSpeechEnhance::Init(unsigned bits, unsigned sampleRate, unsigned channels) {
    if (!LoadSpeechEnhanceLibrary()) {
        QXPLAY_LOG(2, "load SpeechEnhance dll failed.");
        return -1;
    }
    int rc = sInit_(&m_hEnhance);
    if (rc != 0) {
        QXPLAY_LOG(2, "Speech_enhance_init Failed. %d\n", rc);
        return -1;
    }
    // For 8000 Hz, 16 bits, mono the fields are 8000, 0, 4000, 2 and the mode.
    SpeechEnhanceFormat format{sampleRate, 0, sampleRate / 2, bits * channels / 8, static_cast<uint32_t>(m_nMode)};
    rc = sSetFormat_(m_hEnhance, &format);
    if (rc != 0) {
        QXPLAY_LOG(2, "Speech_enhance_setFormat Failed. %d\n", rc);
        return -1;
    }
    return 0;
}

void CSpeechEnhance::DeInit() {
    // Enhance and SetSpeechEnhanceMode call this with m_mutex already held, so the mutex must
    // allow its owner to lock it again.
    CSFAutoMutexLock lock(m_mutex);
    if (sDeinit_ && m_hEnhance) {
        sDeinit_(&m_hEnhance);
        m_hEnhance = nullptr;
    }
    // Zeroed values match no real format, which forces the next Enhance to set up an instance.
    m_nBitsPerSample = m_nChannels = m_nSampleRate = 0;
}

int CSpeechEnhance::SetSpeechEnhanceMode(int mode) {
    CSFAutoMutexLock lock(m_mutex);
    // The mode reaches the library only through Init, so a change drops the instance and the next
    // frame builds a new one.
    if (mode != m_nMode) DeInit();
    m_nMode = mode;
    return 1;
}

// On success data and len are redirected to the object's own buffer, which the next call
// overwrites and the destructor frees. The caller must finish with it before either happens.
int CSpeechEnhance::Enhance(unsigned char*& data, unsigned& len, unsigned bits, unsigned sampleRate,
                            unsigned channels) {
    CSFAutoMutexLock lock(m_mutex);
    if (m_nMode == PLAY_SENHANCE_OFF || !pSwapBuffer_) return -1;
    if (bits != m_nBitsPerSample || channels != m_nChannels || sampleRate != m_nSampleRate) {
        // The previous instance goes before a new one is set up.
        DeInit();
        if (Init(bits, sampleRate, channels) != 0) {
            DeInit();
            return -1;
        }
        // Stored only after Init succeeded; after a failure they stay 0 and the next frame tries
        // again.
        m_nBitsPerSample = bits;
        m_nChannels = channels;
        m_nSampleRate = sampleRate;
    }
    SpeechEnhanceBuffer in{data, sampleRate, len, bits, bits * channels / 8, channels, 0};
    SpeechEnhanceBuffer out{pSwapBuffer_, 0, 0, 0, 0, 0, 0};
    const int rc = sEnhance_(m_hEnhance, &in, &out);
    if (rc != 0) {
        QXPLAY_LOG(2, "Speech_enhance Failed.%d", rc);
        return -1;
    }
    if (out.length > kOutputBytes) return -1;
    data = pSwapBuffer_;
    len = out.length;
    return 1;
}

}  // namespace qxplay
