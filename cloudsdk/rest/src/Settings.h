#pragma once
// What the request path reads of the process-wide settings.
#include <string>

#include "TrelviClient/ConstString.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

// The libcurl share object through which every request shares one DNS cache.
void* shareHandle();
// False when no proxy is set.
bool proxySetting(std::string& address, int& port);
// Owned copy of the trusted root certificates (PEM); none when unset.
const_string_t trustedRoots();
// getCurTime's text, or "" when the clock could not be read.
const char* currentTimeText(char* buffer);

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
