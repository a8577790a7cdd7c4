// Member headers of a downloaded language pack (the tar inside the gzip).
#include "QuietLog.h"
#include "TarMemberCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t at = 0;
    TarMemberCheck::check(
        [&](char* buffer, int64_t n) -> int64_t {
            const size_t chunk = std::min(size - at, size_t(n));
            std::memcpy(buffer, data + at, chunk);
            at += chunk;
            return int64_t(chunk);
        },
        nullptr);
    return 0;
}
