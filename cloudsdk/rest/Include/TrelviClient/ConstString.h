#pragma once
// Owned heap texts and growable byte buffers, the two storage types every
// record of the REST client is built from.
#include <cstdint>

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

// An owned, NUL-terminated heap text, or none (cstr null), which counts as
// an empty text.
struct const_string_t {
    char* cstr;
};

const_string_t const_string_new(const char* text);
const_string_t const_string_new_length(const char* bytes, int n);
void const_string_clear(const_string_t* s);
int const_string_length(const const_string_t* s);
// 0 when s begins (ends) with the non-empty text, case-sensitively; else -1.
int const_string_start_with(const const_string_t* s, const char* prefix);
int const_string_end_with(const const_string_t* s, const char* suffix);
void const_string_appendn(const_string_t* s, const char* bytes, int n);
void const_string_append(const_string_t* s, const char* text);
void const_string_append_int(const_string_t* s, int value);
void const_string_append_long(const_string_t* s, long long value);
void const_string_append_double(const_string_t* s, double value);
// First occurrence of t at or after `from`, ignoring ASCII case; -1 when none.
int const_string_indexof(const const_string_t* s, const char* t);
int const_string_indexof_from(const const_string_t* s, const char* t, int from);
const_string_t const_string_sub(const const_string_t* s, int start, int end);
// The text between the first a and the first b after it (case ignored).
const_string_t const_string_sub_between(const const_string_t* s, const char* a, const char* b);
const_string_t const_string_cat(const const_string_t* a, const const_string_t* b);
// Every (case-insensitive, non-overlapping) `from` replaced by `to`.
const_string_t const_string_replace(const const_string_t* s, const char* from, const char* to);

struct free_buffer_t {
    unsigned char* buffer;
    uint64_t size;
    uint64_t capacity;
    int32_t count;
};

void free_buffer_init(free_buffer_t* b);
void free_buffer_clear(free_buffer_t* b);
void free_buffer_destroy(free_buffer_t* b);
// Appends n bytes (zeros when `bytes` is null); grows in steps of 1,024.
void free_buffer_append(free_buffer_t* b, const void* bytes, uint64_t n);

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
