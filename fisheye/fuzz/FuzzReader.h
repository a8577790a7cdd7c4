#pragma once
// Bytes of a fuzz input read as small numbers; zeros past the end.
#include <cstddef>
#include <cstdint>

namespace fisheyefuzz {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    int Byte() { return at < size ? data[at++] : 0; }
    int Word() { return Byte() | (Byte() << 8); }
    int Signed() { return Word() - 32768; }
};

}  // namespace fisheyefuzz
