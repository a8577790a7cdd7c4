#pragma once
// Protected streams carry a key check: the CRC-32 of the stream key's MD5 in
// upper-case hexadecimal, this tag and two salt bytes of the frame. Every
// reader and writer of such streams must use the same tag.

namespace Velkor {
namespace Utils {

constexpr unsigned char kStreamKeyCheckTag[4] = {'Q', 'X', 'A', 'V'};

} // namespace Utils
} // namespace Velkor
