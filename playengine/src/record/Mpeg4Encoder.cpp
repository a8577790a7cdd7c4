#include "record/Mpeg4Encoder.h"

#include <cstring>
#include <mutex>
#include <new>

#include "SFPlatform.h"

namespace qxplay {

namespace {

typedef void (*InitFn)();
typedef void* (*OpenFn)(void*);
typedef int (*EncodeFn)(void*, MPEG4_INPUT_PARAM*, MPEG4_OUTPUT_PARAM*);
typedef void (*CloseFn)(void*);

struct Mpeg4Library {
    InitFn init = nullptr;
    OpenFn open = nullptr;
    EncodeFn encode = nullptr;
    CloseFn close = nullptr;
    bool bound = false;
};

Mpeg4Library g_library;
std::mutex g_libraryLock;
const char* g_libraryName = CMpeg4Encoder::kLibraryName;

}  // namespace

void CMpeg4Encoder::SetLibraryNameForTest(const char* name)
{
    std::lock_guard<std::mutex> guard(g_libraryLock);
    g_libraryName = name;
}

int CMpeg4Encoder::LoadMpeg4EncLibrary()
{
    std::lock_guard<std::mutex> guard(g_libraryLock);
    if (g_library.bound) return 1;
    char path[256];
    CSFSystem::GetModulePath(nullptr, path, sizeof path);
    if (std::strlen(path) + std::strlen(g_libraryName) >= sizeof path) return -1;
    std::strcat(path, g_libraryName);
    void* library = CSFSystem::SFLoadLibrary(path);
    if (library == nullptr) return -1;
    Mpeg4Library bound;
    if (!CSFSystem::BindProc(library, "?Mpeg4_Enc_Init@@YAXXZ", bound.init) ||
        !CSFSystem::BindProc(library, "?Mpeg4_Enc_Open@@YAPAXPAX@Z", bound.open) ||
        !CSFSystem::BindProc(library, "?Mpeg4_Enc_Encode@@YAHPAXPAUMPEG4_INPUT_PARAM@@PAUMPEG4_OUTPUT_PARAM@@@Z",
                             bound.encode) ||
        !CSFSystem::BindProc(library, "?Mpeg4_Enc_Close@@YAXPAX@Z", bound.close))
        return -1;
    bound.init();
    bound.bound = true;
    g_library = bound;
    return 1;
}

int CMpeg4Encoder::Open(MPEG4_OPEN_PARAM* open)
{
    if (m_hEncoder != nullptr && std::memcmp(open, &m_current, sizeof m_current) == 0) return 1;
    Close();
    // Sized by the target picture (the source height would overrun a taller
    // target), and refused when that size makes no sense.
    if (open->nDstWidth <= 0 || open->nDstHeight <= 0 || open->nDstWidth > 16384 || open->nDstHeight > 16384)
        return -1;
    const size_t bytes = static_cast<size_t>(open->nDstWidth) * static_cast<size_t>(open->nDstHeight) * 3 / 2;
    m_pOutput.reset(new (std::nothrow) unsigned char[bytes]);
    if (!m_pOutput) return -1;
    m_hEncoder = g_library.open(open);
    if (m_hEncoder == nullptr) {
        m_pOutput.reset();
        return -1;
    }
    ++m_nOpens;
    m_current = *open;
    return 1;
}

int CMpeg4Encoder::Close()
{
    if (m_hEncoder != nullptr) {
        g_library.close(m_hEncoder);
        m_hEncoder = nullptr;
    }
    m_pOutput.reset();
    return 1;
}

int CMpeg4Encoder::Encode(MPEG4_OPEN_PARAM* open, MPEG4_INPUT_PARAM* input, MPEG4_OUTPUT_PARAM* output)
{
    if (open == nullptr || input == nullptr || output == nullptr) return -1;
    if (LoadMpeg4EncLibrary() < 0) return -1;
    if (Open(open) < 0) return -1;
    output->pData = m_pOutput.get();
    output->nLength = 0;
    return g_library.encode(m_hEncoder, input, output) < 0 ? -1 : 0;
}

}  // namespace qxplay
