/*
 * Supplies the integer arithmetic and memory carving that need no handle state. TakePools turns
 * the creation records into cursors, and WSCOMMON_GetMem then advances a cursor block by block, so
 * the order of requests fixes the memory layout. The roots and the division build their results
 * bit by bit with shifts, comparisons and subtractions.
 */
#include "fisheye_public/Numeric.h"

#include <cstring>

#include "fisheye.h"

namespace fisheye {

int TakePools(const FISHEYE_CreatParam& param, MemCursor pools[5])
{
    // Entry 0 of pools is never written, and an error leaves the cursors filled so far in place.
    for (int i = 0; i < param.memTabNum && i < 5; ++i) {
        const FISHEYE_MemTab& tab = param.memTab[i];
        if (tab.base == nullptr) return FISHEYE_ERR_NO_BASE;
        if (tab.space < 1 || tab.space > 4) return FISHEYE_ERR_PARAM;
        pools[tab.space] = {static_cast<uint8_t*>(tab.base), tab.size};
    }
    return 0;
}

void* WSCOMMON_GetMem(MemCursor* cursor, int32_t len, uint64_t alignment)
{
    if (cursor == nullptr || cursor->next == nullptr || len < 0 || alignment == 0) return nullptr;
    const uint64_t address = reinterpret_cast<uintptr_t>(cursor->next);
    // The outer mask turns a full step into zero: with alignment 16, an address ending in 5 gives
    // 11 and an aligned one gives 0.
    const uint64_t pad = (alignment - 1) & (alignment - ((alignment - 1) & address));
    // The space is checked before the cursor moves past it: pointer
    // arithmetic beyond the caller's block would be undefined.
    const int64_t left = int64_t(cursor->left) - int64_t(pad) - len;
    uint8_t* const block = cursor->next + (left >= 0 ? pad : 0);
    cursor->left = static_cast<int32_t>(left < INT32_MIN ? INT32_MIN : left);
    if (left < 0) return nullptr;
    cursor->next = block + len;
    std::memset(block, 0, static_cast<size_t>(len));
    return block;
}

uint32_t fisheye_fixp_sqrt(uint32_t v)
{
    uint32_t root = 0, remainder = v;
    for (uint32_t bit = 1u << 30; bit != 0; bit >>= 2) {
        if (remainder >= root + bit) {
            remainder -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}

uint32_t fisheye_sqrt_64(uint32_t high, uint32_t low)
{
    if (high == 0) return fisheye_fixp_sqrt(low);
    uint32_t root = 0, rem = high >> 30;
    high <<= 2;
    if (rem >= 1) {
        root = 1;
        rem -= 1;
    }
    auto step = [&](uint32_t& word) {
        const uint32_t e = (rem << 2) | (word >> 30);
        word <<= 2;
        // Appending a 1 bit to the root raises its square by 4 * root + 1, so that is the amount
        // the remainder must cover.
        const uint32_t t = 4 * root + 1;
        if (e >= t) {
            rem = e - t;
            root = 2 * root + 1;
        } else {
            rem = e;
            root = 2 * root;
        }
    };
    for (int i = 0; i < 15; ++i) step(high);
    for (int i = 0; i < 16; ++i) step(low);
    return root;
}

int32_t fisheye_64div32(int32_t a, int32_t bits, uint32_t b)
{
    if (a == 0) return 0;
    uint32_t c = a < 0 ? 0u - static_cast<uint32_t>(a) : static_cast<uint32_t>(a);
    uint32_t q = 0;
    // Each pass yields one quotient bit: a = 1, b = 3, bits = 4 gives 0101, that is 16 / 3 = 5.
    for (int32_t i = 0; i < bits; ++i) {
        c <<= 1;
        q <<= 1;
        if (c >= b) {
            c -= b;
            q |= 1;
        }
    }
    return a < 0 ? -static_cast<int32_t>(q) : static_cast<int32_t>(q);
}

}  // namespace fisheye

const char* Fisheye_GetVersion()
{
    return "fisheye dewarping library, revision 60652:60657, built 2017/04/08";
}
