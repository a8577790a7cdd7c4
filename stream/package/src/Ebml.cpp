/*
 * Converts between integers and EBML variable-length numbers, where the position of the first set
 * bit in the first byte gives the length and the remaining bits hold the value.
 */
#include "Ebml.h"

namespace Velkor {
namespace StreamPackage {

namespace {

void WriteWithMarker(unsigned char* out, int length, uint64_t value)
{
    const uint64_t marked = value | (uint64_t(1) << (7 * length));
    for (int i = length - 1; i >= 0; --i) {
        out[i] = static_cast<unsigned char>(marked >> (8 * (length - 1 - i)));
    }
}

} // namespace

int CEbml::WriteSize(unsigned char* out, uint64_t value)
{
    if (!out)
        return 0;
    for (int length = 1; length <= 8; ++length) {
        // All value bits set is reserved for an unknown size, hence the - 2: 126 fits one byte,
        // but 127 becomes 0x40 0x7F.
        if (value <= (uint64_t(1) << (7 * length)) - 2) {
            WriteWithMarker(out, length, value);
            return length;
        }
    }
    return 0;
}

int CEbml::SetID(unsigned char* out, uint64_t value)
{
    if (!out || value > (uint64_t(1) << 56) - 2)
        return 0;
    WriteWithMarker(out, 8, value);
    return 8;
}

int CEbml::Getvint(const unsigned char* data, int expectedLength, uint64_t& value)
{
    if (!data || data[0] == 0)
        return -1;
    int length = 1;
    // Ends within 8 steps because a zero first byte was refused above. For 0x40 0x7F the length is
    // 2, the mask 0x3F removes the marker, and the value is 127.
    while (!(data[0] & (0x80 >> (length - 1))))
        ++length;
    if (length != expectedLength)
        return -1;
    uint64_t v = data[0] & (0xFF >> length);
    for (int i = 1; i < length; ++i)
        v = v << 8 | data[i];
    value = v;
    return length;
}

} // namespace StreamPackage
} // namespace Velkor
