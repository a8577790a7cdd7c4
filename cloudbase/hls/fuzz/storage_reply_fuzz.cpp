// The storage service's reply to a playlist request.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "KQHLS/HLSWork.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Velkor::KQHLS::EfiIndexReply reply;
    Velkor::KQHLS::parseEfiIndexReply(std::string(reinterpret_cast<const char*>(data), size), reply);
    return 0;
}
