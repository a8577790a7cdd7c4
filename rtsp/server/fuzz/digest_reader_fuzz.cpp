// The parameters of a client's Digest answer.
#include "QuietStreamLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "../AuthCenter/CredentialReaders.h"

// Each name is looked up in the same text with a fresh value. Quotes delimit a parameter, so one
// left inside a value that was read traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string detail(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"username", "realm", "nonce", "cnonce", "uri", "response", "qop", "nc", "Method"}) {
        std::string value;
        if (Velkor::StreamApp::readDigestParam(detail, name, value) && value.find('"') != std::string::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
