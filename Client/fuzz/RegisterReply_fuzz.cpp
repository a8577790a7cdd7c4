// The push service's register reply.
#include "QuietLog.h"
#include "HttpClient.h"

#include <cstddef>
#include <cstdint>

// The parse result and the client id are dropped; only a crash or hang counts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string clientId;
    ParseRegisterReply(reinterpret_cast<const char*>(data), size, clientId);
    return 0;
}
