// Looks at every member of a tar archive before it is unpacked: only regular
// files and folders with relative names that stay inside the target folder
// pass. Absolute names, "..", links, devices, pipes and unknown kinds fail.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace TarMemberCheck {

// Reads up to n bytes into the buffer; 0 at the end, negative on error.
using Reader = std::function<int64_t(char* buffer, int64_t n)>;

// True when every member passes; otherwise `why` names the first refusal.
bool check(const Reader& read, QString* why);

// The same over a gzip-compressed archive file.
bool checkGzipFile(const QString& path, QString* why);

}  // namespace TarMemberCheck
