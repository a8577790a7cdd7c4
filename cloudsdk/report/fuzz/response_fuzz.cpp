// The splitting of a raw HTTP response into status, headers and body.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "KQReport/LibcurlEx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Velkor::KQCommon::tagResponseInfo info;
    Velkor::KQCommon::CLibcurlEx::parseResponse(std::string(reinterpret_cast<const char*>(data), size), &info);
    return 0;
}
