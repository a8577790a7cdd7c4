// The copy between two versions of a caller's record, member by member in
// declaration order. A member is copied only when both records' sizes reach
// its real end (its offset plus its size, alignment gaps counted), so no
// member is read or written past either record. Char arrays keep at most
// width - 1 characters and their terminator; a nested versioned record is
// copied by its own converter when both sizes reach the end of as much of it
// as its own size names.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace fieldcopy {

template <class M, class = void>
struct Versioned : std::false_type {};
template <class M>
struct Versioned<M, std::void_t<decltype(std::declval<M&>().dwSize)>> : std::is_class<M> {};

// How much of a nested record its own size names: the whole record for 0
// or a size past it.
template <class M>
size_t span(const M& record)
{
    return record.dwSize == 0 || record.dwSize > sizeof(M) ? sizeof(M) : record.dwSize;
}

template <class T, class M>
void member(const T& from, T& to, M T::*field)
{
    const size_t offset = reinterpret_cast<const char*>(&(from.*field)) - reinterpret_cast<const char*>(&from);
    const M& source = from.*field;
    M& target = to.*field;
    if constexpr (Versioned<M>::value) {
        if (from.dwSize < offset + fieldcopy::span(source) || to.dwSize < offset + fieldcopy::span(target)) return;
        InterfaceParamConvert(&source, &target);
    } else {
        if (from.dwSize < offset + sizeof(M) || to.dwSize < offset + sizeof(M)) return;
        if constexpr (std::is_array<M>::value && std::is_same<std::remove_extent_t<M>, char>::value) {
            const size_t length = strnlen(source, sizeof(M) - 1);
            memset(target, 0, sizeof(M));
            memcpy(target, source, length);
        } else {
            memcpy(&target, &source, sizeof(M));
        }
    }
}

} // namespace fieldcopy

// False, with nothing copied, when either record is absent or either size is 0.
template <class T, class... M>
bool CopyFields(const T* from, T* to, M T::*... fields)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return false;
    (fieldcopy::member(*from, *to, fields), ...);
    return true;
}
