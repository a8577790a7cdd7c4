#pragma once
// Access to optional shared libraries placed beside the parser's own library.

#include <cstddef>

namespace Velkor {
namespace StreamParser {

class CSPSystem {
public:
    static void* SFLoadLibrary(const char* path);
    static void* GetProcAddress(void* library, const char* name);
    static bool FreeLibrary(void* library);
    static void GetModulePath(void* ignored, char* buffer, size_t size);
    static void* Load(const char* name);
    static bool SetModuleHandle(void* handle);
    static bool SetModulePath(const char* path);
};

} // namespace StreamParser
} // namespace Velkor
