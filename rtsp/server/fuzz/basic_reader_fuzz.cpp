// A client's Basic credentials ("Basic <word>" or "authbasic=<word>").
#include "QuietStreamLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "../AuthCenter/CredentialReaders.h"

// The same text is read under both limits. The first colon divides user from password, so an
// accepted user name that still holds one means a wrong split, and traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string detail(reinterpret_cast<const char*>(data), size);
    std::string user;
    std::string password;
    for (int limit : {511, 1023}) {
        if (Velkor::StreamApp::readBasicCredentials(detail, limit, user, password) &&
            user.find(':') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
