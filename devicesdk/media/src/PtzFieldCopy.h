// The field-by-field copy between two versions of a caller's structure: a
// field is copied only when both `dwSize` values reach past its end.
#pragma once

#include <cstddef>
#include <cstring>

namespace ptzcopy {

// Whether either side is missing or has no size: then nothing is copied.
template <class T>
bool skipped(const T* source, const T* target)
{
    return !source || !target || source->dwSize == 0 || target->dwSize == 0;
}

template <class T, class Member>
size_t endOf(const T& object, const Member& member)
{
    return static_cast<size_t>(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&object)) +
           sizeof(Member);
}

template <class T, class Field>
void field(const T& source, T& target, Field T::*member)
{
    const size_t end = endOf(source, source.*member);
    if (source.dwSize < end || target.dwSize < end) return;
    memcpy(&(target.*member), &(source.*member), sizeof(Field));
}

// A fixed text: at most its width less one, always terminated.
template <class T, size_t N>
void text(const T& source, T& target, char (T::*member)[N])
{
    const size_t end = endOf(source, source.*member);
    if (source.dwSize < end || target.dwSize < end) return;
    const char* from = source.*member;
    char* to = target.*member;
    const size_t length = strnlen(from, N - 1);
    memcpy(to, from, length);
    to[length] = '\0';
}

} // namespace ptzcopy
