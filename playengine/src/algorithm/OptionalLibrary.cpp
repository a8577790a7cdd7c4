/*
 * Loads an optional library and fills the caller's entry table name by name, giving up with false
 * at the first name not found.
 */
#include "OptionalLibrary.h"

#include "SFPlatform.h"

namespace qxplay {

bool BindOptionalLibrary(const char* fileName, const char* const* names, void** entries, size_t count)
{
    void* library = CLoadDependLibrary::Load(fileName);
    if (library == nullptr) return false;
    for (size_t i = 0; i < count; ++i) {
        entries[i] = CSFSystem::GetProcAddress(library, names[i]);
        if (entries[i] == nullptr) return false;
    }
    return true;
}

}  // namespace qxplay
