#pragma once
// EBML variable-length sizes as the Matroska writer writes and reads them.

#include <cstdint>

namespace Velkor {
namespace StreamPackage {

class CEbml {
public:
    // The shortest form of `value` at `out`: its length (1 to 8), 0 when the
    // value cannot be written (above 2^56 - 2) or `out` is null.
    static int WriteSize(unsigned char* out, uint64_t value);
    // The 8-byte form (first byte 0x01), for sizes patched later.
    static int SetID(unsigned char* out, uint64_t value);
    // Reads one size of `expectedLength` bytes: its length, or -1 when the
    // first byte gives no or another length.
    static int Getvint(const unsigned char* data, int expectedLength, uint64_t& value);
};

} // namespace StreamPackage
} // namespace Velkor
