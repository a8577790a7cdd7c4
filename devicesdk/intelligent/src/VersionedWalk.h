// A member-by-member copy between two versions of a caller's record that
// may hold nested records with sizes of their own. Each side keeps its own
// running end (members counted at their widths, a nested record at its own
// size, the current one when that is 0); a member is copied only when both
// sides reach its end, and never past the member's real place in the type.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

template <class T>
class VersionedWalk {
public:
    VersionedWalk(const T* from, T* to)
        : m_from(from), m_to(to), m_active(from && to && from->dwSize != 0 && to->dwSize != 0)
    {
    }

    template <class M>
    VersionedWalk& plain(M T::*field)
    {
        if (!reach(field, sizeof(M), sizeof(M))) return *this;
        memcpy(&(m_to->*field), &(m_from->*field), sizeof(M));
        if constexpr (std::is_array<M>::value && std::is_same<std::remove_extent_t<M>, char>::value)
            (m_to->*field)[sizeof(M) - 1] = '\0';
        return *this;
    }

    // A nested record copied with its own copy.
    template <class M>
    VersionedWalk& nested(M T::*field, void (*copy)(const M*, M*))
    {
        size_t fromWidth = 0, toWidth = 0;
        if (!nestedWidths(&(m_from->*field), &(m_to->*field), 1, fromWidth, toWidth)) return *this;
        if (reach(field, fromWidth, toWidth)) copy(&(m_from->*field), &(m_to->*field));
        return *this;
    }

    // An array of nested records, stepped by the first one's own size.
    template <class M, size_t N>
    VersionedWalk& nestedArray(M (T::*field)[N], void (*copy)(const M*, M*))
    {
        size_t fromWidth = 0, toWidth = 0;
        if (!nestedWidths(&(m_from->*field)[0], &(m_to->*field)[0], N, fromWidth, toWidth)) return *this;
        if (reach(field, fromWidth, toWidth))
            for (size_t i = 0; i < N; ++i) copy(&(m_from->*field)[i], &(m_to->*field)[i]);
        return *this;
    }

private:
    size_t offsetOf(const void* member, const void* record) const
    {
        return static_cast<size_t>(static_cast<const char*>(member) - static_cast<const char*>(record));
    }

    // The widths `count` nested records take on each side, by their own
    // sizes (the current one for 0). A nested size is read only where its
    // side's record reaches it: a source that does not ends the copy.
    template <class N>
    bool nestedWidths(const N* from, const N* to, size_t count, size_t& fromWidth, size_t& toWidth)
    {
        if (!m_active) return false;
        const size_t sizeEnd = offsetOf(from, m_from) + sizeof(uint32_t);
        if (m_from->dwSize < sizeEnd) {
            m_active = false;
            return false;
        }
        fromWidth = (from->dwSize ? from->dwSize : sizeof(N)) * count;
        const bool toReaches = m_to->dwSize >= offsetOf(to, m_to) + sizeof(uint32_t);
        toWidth = (toReaches && to->dwSize ? to->dwSize : sizeof(N)) * count;
        return true;
    }

    template <class M>
    bool reach(M T::*field, size_t fromWidth, size_t toWidth)
    {
        if (!m_active) return false;
        m_fromEnd += fromWidth;
        m_toEnd += toWidth;
        const size_t end = static_cast<size_t>(reinterpret_cast<const char*>(&(m_from->*field)) -
                                               reinterpret_cast<const char*>(m_from)) + sizeof(M);
        // The first member the source does not cover ends the copy.
        if (m_from->dwSize < std::max(m_fromEnd, end)) m_active = false;
        return m_active && m_to->dwSize >= std::max(m_toEnd, end);
    }

    const T* m_from;
    T* m_to;
    bool m_active;
    size_t m_fromEnd = sizeof(uint32_t);
    size_t m_toEnd = sizeof(uint32_t);
};
