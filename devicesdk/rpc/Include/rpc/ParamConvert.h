// The size-tolerant copy between a caller's structure and a request's own:
// a versioned structure starts with `dwSize`, the bytes its owner knows of,
// and only the bytes both sides know are copied. Structures without that
// member are copied whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

void ParamConvertLogInvalidSize();

template <class T, class = void>
struct HasDwSize : std::false_type {};
template <class T>
struct HasDwSize<T, std::void_t<decltype(std::declval<T&>().dwSize)>> : std::true_type {};

template <class T>
bool _ParamConvert(const T& source, T& destination)
{
    if constexpr (HasDwSize<T>::value) {
        const unsigned int from = source.dwSize;
        const unsigned int to = destination.dwSize;
        if (from < 4 || to < 4) {
            ParamConvertLogInvalidSize();
            return false;
        }
        // The size member is part of the object; never copy past the type we
        // actually hold, whatever a caller's size claims.
        unsigned int count = (from < to ? from : to) - 4;
        if (count > sizeof(T) - 4) count = sizeof(T) - 4;
        memcpy(reinterpret_cast<char*>(&destination) + 4, reinterpret_cast<const char*>(&source) + 4, count);
    } else {
        destination = source;
    }
    return true;
}

// A zeroed structure of the current version: its size member says so.
template <class T>
T CurrentVersion()
{
    T record;
    memset(static_cast<void*>(&record), 0, sizeof record);
    record.dwSize = sizeof record;
    return record;
}

// True when the caller's record is there and the size it declares reaches
// the end of every member named: a call checks this before it reads any of
// them, so a shorter record is never read past its end.
template <class T, class... M>
bool SizeCovers(const T* record, M T::*... fields)
{
    if (!record) return false;
    const auto* base = reinterpret_cast<const char*>(record);
    size_t end = sizeof(record->dwSize);
    ((end = std::max(end, static_cast<size_t>(reinterpret_cast<const char*>(&(record->*fields)) - base) + sizeof(M))),
     ...);
    return record->dwSize >= end;
}
