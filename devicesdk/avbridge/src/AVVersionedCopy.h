// The size-tolerant copy of a caller's versioned record, field by field.
// Fields are taken in order; each has a threshold, the sum of the widths of
// dwSize and every field up to it (alignment gaps not counted). A field is
// copied when both sizes reach its threshold, and the copy ends at the
// first field the source's size does not reach.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace avbridge {

struct Field {
    size_t offset;
    uint32_t width;
    bool text; // at most width - 1 characters, then a terminating zero
    // A nested versioned record: counted with its own dwSize (its full
    // width when that is 0) and copied by its own copy.
    int (*nested)(const void* from, void* to) = nullptr;
};

template <size_t N>
int copyVersioned(const void* from, void* to, const Field (&fields)[N])
{
    if (!from || !to) return 0;
    uint32_t fromSize, toSize;
    memcpy(&fromSize, from, sizeof(fromSize));
    memcpy(&toSize, to, sizeof(toSize));
    if (!fromSize || !toSize) return 0;
    const char* source = static_cast<const char*>(from);
    char* target = static_cast<char*>(to);
    uint32_t threshold = sizeof(uint32_t);
    for (const Field& field : fields) {
        uint32_t width = field.width;
        if (field.nested) {
            uint32_t nestedSize;
            memcpy(&nestedSize, source + field.offset, sizeof(nestedSize));
            if (nestedSize) width = nestedSize < field.width ? nestedSize : field.width;
        }
        threshold += width;
        if (fromSize < threshold) break;
        if (toSize < threshold) continue;
        if (field.nested) {
            field.nested(source + field.offset, target + field.offset);
        } else if (field.text) {
            const size_t length = strnlen(source + field.offset, field.width - 1);
            memcpy(target + field.offset, source + field.offset, length);
            target[field.offset + length] = '\0';
        } else {
            memcpy(target + field.offset, source + field.offset, field.width);
        }
    }
    return 1;
}

} // namespace avbridge

#define AV_PLAIN(type, member) avbridge::Field{offsetof(type, member), sizeof(type::member), false}
#define AV_TEXT(type, member) avbridge::Field{offsetof(type, member), sizeof(type::member), true}
