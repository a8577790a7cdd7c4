// The member-by-member copy of a caller's versioned record: a member is
// copied only when both records' sizes reach its end counted without
// alignment gaps (the size member and every member before it at their own
// sizes). A caller whose size stops inside a pointer therefore never hands
// over half of it. Text members keep their terminator.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace packedcopy {

template <class T, class M>
void member(const T& from, T& to, size_t& end, M T::*field)
{
    end += sizeof(M);
    // Where alignment leaves a gap before the member, its real end lies past
    // the packed sum: both sizes must reach that too, or a record ending at
    // the sum would be read past its end.
    const size_t offset = reinterpret_cast<const char*>(&(from.*field)) - reinterpret_cast<const char*>(&from);
    const size_t reach = end > offset + sizeof(M) ? end : offset + sizeof(M);
    if (from.dwSize < reach || to.dwSize < reach) return;
    memcpy(&(to.*field), &(from.*field), sizeof(M));
    if constexpr (std::is_array<M>::value && std::is_same<std::remove_extent_t<M>, char>::value)
        (to.*field)[sizeof(M) - 1] = '\0';
}

} // namespace packedcopy

// False, with nothing copied, when either record is absent or either size is 0.
template <class T, class... M>
bool PackedCopy(const T* from, T* to, M T::*... fields)
{
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return false;
    size_t end = sizeof(from->dwSize);
    (packedcopy::member(*from, *to, end, fields), ...);
    return true;
}
