#include "Infra/StoragePath.h"

#include <cstring>

namespace Velkor {
namespace Infra {

namespace {
const char kScheme[] = "efs://";
}

bool isStoragePath(const char* path) { return path != nullptr && std::strstr(path, kScheme) != nullptr; }

std::string maskStoragePassword(const char* path) {
    if (path == nullptr) return std::string();
    std::string text(path);
    const size_t scheme = text.find(kScheme);
    if (scheme == std::string::npos) return text;
    const size_t colon = text.find(':', scheme + sizeof kScheme - 1);
    if (colon == std::string::npos) return text;  // a user alone: no password
    const size_t at = text.rfind('@');
    if (at != std::string::npos && at > colon)
        return text.substr(0, colon + 1) + "***" + text.substr(at);
    if (at != std::string::npos) return text;  // user@host:port: no password
    return text.substr(0, colon + 1) + "***";  // a password without its end: hide all after it
}

}  // namespace Infra
}  // namespace Velkor
