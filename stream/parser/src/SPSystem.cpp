/*
 * Loads optional libraries by name: Load takes the directory from GetModulePath, appends the name
 * and passes the path to SFLoadLibrary.
 */
#include "SPSystem.h"

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <string>

namespace Velkor {
namespace StreamParser {

namespace {
std::atomic<void*> g_moduleHandle{nullptr};
}

void* CSPSystem::SFLoadLibrary(const char* path)
{
    if (!path)
        return nullptr;
    const size_t length = std::strlen(path);
    // The length test comes first so that the comparison never starts before the text. "a.so"
    // passes, "a.so.1" does not.
    if (length < 3 || std::strcmp(path + length - 3, ".so") != 0)
        return nullptr;
    return dlopen(path, RTLD_LAZY);
}

void* CSPSystem::GetProcAddress(void* library, const char* name)
{
    if (!library || !name)
        return nullptr;
    return dlsym(library, name);
}

bool CSPSystem::FreeLibrary(void* library)
{
    return library && dlclose(library) == 0;
}

void CSPSystem::GetModulePath(void* /*ignored*/, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    std::memset(buffer, 0, size);
    Dl_info info{};
    const char* path = "./";
    // The function's own address makes dladdr name the binary that contains this code.
    if (dladdr(reinterpret_cast<void*>(&CSPSystem::GetModulePath), &info) != 0 && info.dli_fname)
        path = info.dli_fname;
    // strncpy adds no terminator when it cuts a long path; the zeroed last byte provides it.
    std::strncpy(buffer, path, size - 1);
    char* cut = nullptr;
    for (char* p = buffer; *p; ++p)
        if (*p == '/' || *p == '\\')
            cut = p;
    // Cutting after the last separator turns "/opt/app/libx.so" into "/opt/app/", ready for a name
    // to be appended.
    if (cut)
        cut[1] = '\0';
}

void* CSPSystem::Load(const char* name)
{
    if (!name)
        return nullptr;
    char directory[1024];
    GetModulePath(nullptr, directory, sizeof(directory));
    const std::string path = std::string(directory) + name;
    return SFLoadLibrary(path.c_str());
}

bool CSPSystem::SetModuleHandle(void* handle)
{
    g_moduleHandle = handle;
    return true;
}

bool CSPSystem::SetModulePath(const char* /*path*/)
{
    return true;
}

} // namespace StreamParser
} // namespace Velkor
