// The member-by-member copy between two versions of a caller's record: a
// member is copied when both sizes reach its end; a text member at most one
// character short of its capacity, and terminated.
#pragma once

#include <cstddef>
#include <cstdint>

struct VersionedMember {
    size_t offset;
    size_t size;
    bool text;
};

#define VERSIONED_MEMBER(type, member, text) {offsetof(type, member), sizeof(type::member), text}


void copyVersionedMembers(const void* from, uint32_t fromSize, void* to, uint32_t toSize,
                          const VersionedMember* members, size_t count);

template <class T, size_t N>
void copyVersioned(const T* from, T* to, const VersionedMember (&members)[N])
{
    if (!from || !to) return;
    copyVersionedMembers(from, from->dwSize, to, to->dwSize, members, N);
}

// The copy of a record that has one: false, with nothing copied, when either
// record is absent or either size is 0.
template <class T, size_t N>
bool copyVersionedChecked(const T* from, T* to, const VersionedMember (&members)[N])
{
    if (!from || !to || !from->dwSize || !to->dwSize) return false;
    copyVersionedMembers(from, from->dwSize, to, to->dwSize, members, N);
    return true;
}
