#pragma once
// Lookup side of the per-prefix file-system hooks.

#include "Infra/FileSystem.h"

namespace Velkor {
namespace Infra {
namespace Detail {

// The file system of the first hook whose prefix begins path; the default
// file system when none does (or path is null).
IFileSystem* _findOpts(const char* path);

} // namespace Detail
} // namespace Infra
} // namespace Velkor
