#pragma once
// Storage addresses: "efs://" user ':' password '@' host ':' port '/' file,
// served by the optional storage adapter. The file layers hand a path to the
// adapter when it contains "efs://" anywhere (written so, in lower case), and
// read its password from the first ':' after the scheme to the last '@'.
// Every log line that may show a path shows it through maskStoragePassword.

#include <string>

namespace Velkor {
namespace Infra {

// True when the file layers treat path as a storage address.
bool isStoragePath(const char* path);

// The path with a storage address's password replaced by "***". A storage
// address with no '@' at all has no visible end of its password, so all after
// the user's ':' is masked; one whose only '@' comes before that ':'
// (user@host:port) has no password. Other paths come back unchanged; null
// gives "".
std::string maskStoragePassword(const char* path);
inline std::string maskStoragePassword(const std::string& path) { return maskStoragePassword(path.c_str()); }

}  // namespace Infra
}  // namespace Velkor
