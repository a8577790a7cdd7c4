#include "rpc/VersionedCopy.h"

#include <cstring>

void copyVersionedMembers(const void* from, uint32_t fromSize, void* to, uint32_t toSize,
                          const VersionedMember* members, size_t count)
{
    if (fromSize == 0 || toSize == 0) return;
    const auto* src = static_cast<const char*>(from);
    auto* dst = static_cast<char*>(to);
    for (size_t i = 0; i < count; ++i) {
        const VersionedMember& m = members[i];
        const size_t end = m.offset + m.size;
        if (fromSize < end) return;
        if (toSize < end) continue;
        if (m.text) {
            const size_t length = strnlen(src + m.offset, m.size - 1);
            memcpy(dst + m.offset, src + m.offset, length);
            dst[m.offset + length] = '\0';
        } else {
            memcpy(dst + m.offset, src + m.offset, m.size);
        }
    }
}
