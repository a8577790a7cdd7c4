/*
 * Implements owned texts and growable byte buffers on top of malloc, realloc and free. The text
 * readers go through one accessor that turns a null pointer or a null cstr into an empty text, so
 * they need no checks of their own. Functions that return a text hand out a separate allocation
 * for the caller to clear, while the append functions build a joined block and swap it in for the
 * old one. Searching, cutting out and replacing share one case-insensitive scan. A buffer tracks
 * its bytes, its capacity and its number of appends separately.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "TrelviClient/ConstString.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

namespace {

const char* text(const const_string_t* s) {
    return s != nullptr && s->cstr != nullptr ? s->cstr : "";
}

const_string_t fromStd(const std::string& value) {
    return const_string_new_length(value.data(), static_cast<int>(value.size()));
}

// Reads n bytes from both sides without looking for a terminator, so the caller must know that
// many exist. The casts matter because tolower is undefined for negative char values.
bool equalIgnoringCase(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const_string_t const_string_new(const char* value) {
    // Keeps none and empty apart: null gives a null cstr, while "" gives an allocated text of
    // length 0.
    if (value == nullptr)
        return const_string_t{nullptr};
    return const_string_new_length(value, static_cast<int>(std::strlen(value)));
}

// A negative n counts as 0. A null cstr comes back only when the allocation fails. Bytes may
// contain a zero, but the other functions measure with strlen and will see the text end there.
const_string_t const_string_new_length(const char* bytes, int n) {
    if (n < 0)
        n = 0;
    char* copy = static_cast<char*>(std::malloc(static_cast<size_t>(n) + 1));
    if (copy == nullptr)
        return const_string_t{nullptr};
    if (n > 0)
        std::memcpy(copy, bytes, static_cast<size_t>(n));
    copy[n] = '\0';
    return const_string_t{copy};
}

void const_string_clear(const_string_t* s) {
    if (s == nullptr)
        return;
    std::free(s->cstr);
    // Resetting the pointer makes a second clear harmless, since free accepts null.
    s->cstr = nullptr;
}

int const_string_length(const const_string_t* s) {
    return static_cast<int>(std::strlen(text(s)));
}

int const_string_start_with(const const_string_t* s, const char* prefix) {
    if (prefix == nullptr || *prefix == '\0')
        return -1;
    const size_t n = std::strlen(prefix);
    return std::strlen(text(s)) >= n && std::memcmp(text(s), prefix, n) == 0 ? 0 : -1;
}

int const_string_end_with(const const_string_t* s, const char* suffix) {
    if (suffix == nullptr || *suffix == '\0')
        return -1;
    const size_t length = std::strlen(text(s)), n = std::strlen(suffix);
    // The length test must come before memcmp, or a suffix longer than the text would move the
    // pointer in front of it. For "abc" and "bc" the comparison starts at offset 1.
    return length > 0 && length >= n && std::memcmp(text(s) + length - n, suffix, n) == 0 ? 0 : -1;
}

void const_string_appendn(const_string_t* s, const char* bytes, int n) {
    if (s == nullptr)
        return;
    const int length = const_string_length(s);
    // Appending nothing to an empty text leaves it as it is, so a none stays none.
    if (length == 0 && n <= 0)
        return;
    if (n < 0 || bytes == nullptr)
        n = 0;
    // The old block is freed only after both parts are copied, so bytes may point into the text
    // being extended. If the allocation fails, the old text remains unchanged.
    char* joined = static_cast<char*>(std::malloc(static_cast<size_t>(length) + static_cast<size_t>(n) + 1));
    if (joined == nullptr)
        return;
    std::memcpy(joined, text(s), static_cast<size_t>(length));
    if (n > 0)
        std::memcpy(joined + length, bytes, static_cast<size_t>(n));
    joined[length + n] = '\0';
    std::free(s->cstr);
    s->cstr = joined;
}

void const_string_append(const_string_t* s, const char* value) {
    if (value != nullptr)
        const_string_appendn(s, value, static_cast<int>(std::strlen(value)));
}

void const_string_append_int(const_string_t* s, int value) {
    char number[16];
    std::snprintf(number, sizeof number, "%d", value);
    const_string_append(s, number);
}

void const_string_append_long(const_string_t* s, long long value) {
    char number[32];
    std::snprintf(number, sizeof number, "%lld", value);
    const_string_append(s, number);
}

void const_string_append_double(const_string_t* s, double value) {
    char number[16];  // at most 15 characters are kept
    std::snprintf(number, sizeof number, "%0.6f", value);
    const_string_append(s, number);
}

int const_string_indexof(const const_string_t* s, const char* t) {
    return const_string_indexof_from(s, t, 0);
}

int const_string_indexof_from(const const_string_t* s, const char* t, int from) {
    const char* haystack = text(s);
    const size_t length = std::strlen(haystack);
    if (length == 0 || t == nullptr)
        return -1;
    const size_t n = std::strlen(t);
    // A negative start counts as 0, and a start past the end finds nothing. The bound i + n <=
    // length keeps the comparison inside the text. An empty t matches right at the start position.
    for (size_t i = from > 0 ? static_cast<size_t>(from) : 0; i + n <= length; ++i)
        if (equalIgnoringCase(haystack + i, t, n))
            return static_cast<int>(i);
    return -1;
}

// Out-of-range positions are clamped: for "hello", 1 to 99 gives "ello" and 4 to 2 gives an empty
// text.
const_string_t const_string_sub(const const_string_t* s, int start, int end) {
    const int length = const_string_length(s);
    if (start < 0)
        start = 0;
    if (start > length)
        start = length;
    if (end > length)
        end = length;
    if (start > end)
        start = end;
    return const_string_new_length(text(s) + start, end - start);
}

const_string_t const_string_sub_between(const const_string_t* s, const char* a, const char* b) {
    const int first = const_string_indexof(s, a);
    if (first < 0)
        return const_string_new("");
    // The search for b starts behind a, so an earlier b is not taken. In "k: v;" with "k: " and
    // ";", start is 3 and end is 4, giving "v". A missing mark gives an empty text, the same as
    // two adjacent marks.
    const int start = first + static_cast<int>(std::strlen(a));
    const int end = const_string_indexof_from(s, b, start);
    if (end < 0)
        return const_string_new("");
    return const_string_sub(s, start, end);
}

const_string_t const_string_cat(const const_string_t* a, const const_string_t* b) {
    return fromStd(std::string(text(a)) + text(b));
}

const_string_t const_string_replace(const const_string_t* s, const char* from, const char* to) {
    const std::string source = text(s);
    // An empty pattern would match at the same position again and again without moving on, so it
    // is handled before the loop.
    if (from == nullptr || *from == '\0')
        return fromStd(source);
    const size_t n = std::strlen(from);
    std::string result;
    size_t position = 0;
    for (;;) {
        const int found = const_string_indexof_from(s, from, static_cast<int>(position));
        if (found < 0)
            break;
        result.append(source, position, static_cast<size_t>(found) - position);
        result += to != nullptr ? to : "";
        // The scan goes on in the source behind the match, so inserted text is not searched.
        // Replacing "aa" by "b" in "aAa" matches at 0, continues at 2 and gives "ba".
        position = static_cast<size_t>(found) + n;
    }
    result.append(source, position, std::string::npos);
    return fromStd(result);
}

void free_buffer_init(free_buffer_t* b) {
    if (b != nullptr)
        *b = free_buffer_t{nullptr, 0, 0, 0};
}

// Keeps the allocation and its capacity for reuse.
void free_buffer_clear(free_buffer_t* b) {
    if (b == nullptr)
        return;
    b->size = 0;
    b->count = 0;
}

// Frees only the bytes themselves. Whatever the elements own must be released by the caller
// beforehand.
void free_buffer_destroy(free_buffer_t* b) {
    if (b == nullptr)
        return;
    std::free(b->buffer);
    free_buffer_init(b);
}

void free_buffer_append(free_buffer_t* b, const void* bytes, uint64_t n) {
    if (b == nullptr)
        return;
    // Keeps the sums below from wrapping around.
    if (n > UINT64_MAX - 1024 - b->size)
        return;
    // The extra byte is for the terminator. With size 1000, capacity 1024 and n 100, 1101 bytes
    // are required and the capacity becomes 2048.
    if (b->capacity < b->size + n + 1) {
        // At least double, in whole KiB: a reply arriving in many small
        // writes is copied a few times in all, not once per write.
        const uint64_t needed = (b->size + n + 1024) / 1024 * 1024;
        const uint64_t capacity = std::max(needed, b->capacity * 2);
        unsigned char* grown = static_cast<unsigned char*>(std::realloc(b->buffer, capacity));
        // The old block is still valid when realloc fails; the append is dropped, with size and
        // count unchanged.
        if (grown == nullptr)
            return;
        b->buffer = grown;
        b->capacity = capacity;
    }
    if (bytes != nullptr)
        std::memcpy(b->buffer + b->size, bytes, n);
    else
        std::memset(b->buffer + b->size, 0, n);
    b->size += n;
    // This zero is not counted in size; it lets the contents be read as a C string.
    b->buffer[b->size] = 0;
    // Counts calls, not bytes, so it equals the number of elements only when each is appended by
    // one call.
    b->count += 1;
}

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
