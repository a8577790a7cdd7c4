#include "ConfigTypes.h"

#include <cstdint>

namespace {

// Bit t of the first mask for types 0-60, bit t-120 of the second for
// 120-158; the third range is a short list.
const uint64_t kReadLow = 0x1E0057FC641DFDFFull;
const uint64_t kWriteLow = 0x1E0057FC641CFDFFull;
const uint64_t kMiddle = 0x7F0077EBE9ull;

bool inMask(uint64_t mask, int bit) { return (mask >> bit) & 1u; }

bool inHighRange(int type, bool read)
{
    if (type >= 250 && type <= 274) return true;
    if (type >= 278 && type <= 287) return true;
    return type == 190 || type == 200 || type == 241 || type == 248 || (read && type == 210);
}

bool accepted(int type, bool read)
{
    if (type < 0) return false;
    if (type <= 60) return inMask(read ? kReadLow : kWriteLow, type);
    if (type >= 120 && type <= 158) return inMask(kMiddle, type - 120);
    return inHighRange(type, read);
}

} // namespace

bool cfgtypes::Readable(int type) { return accepted(type, true); }
bool cfgtypes::Writable(int type) { return accepted(type, false); }
