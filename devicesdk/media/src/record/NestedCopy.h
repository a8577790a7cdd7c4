// Copies between one of our whole records and a caller's version of it whose
// nested versioned members may be older too: each nested member takes the
// room its own `dwSize` gives, so the members after it lie where the caller's
// layout put them, not where ours does. Bytes move with memcpy, so the
// caller's record need not be aligned for ours.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nestedcopy {

enum class Way { FromCaller, ToCaller };

class Walk {
public:
    // `caller` spans `room` bytes, its size field included.
    Walk(unsigned char* caller, size_t room, Way way) : caller_(caller), room_(room), way_(way) {}

    // A member without a size of its own, copied when the caller's room
    // holds all of it; a text member arrives terminated.
    template <class M>
    void plain(M& local)
    {
        at_ = alignedUp(at_, alignof(M));
        const size_t start = at_;
        at_ += sizeof(M);
        if (at_ > room_) return;
        if (way_ == Way::FromCaller)
            memcpy(&local, caller_ + start, sizeof(M));
        else
            memcpy(caller_ + start, &local, sizeof(M));
    }

    template <size_t N>
    void text(char (&local)[N])
    {
        plain(local);
        if (at_ > room_) return;
        if (way_ == Way::FromCaller)
            local[N - 1] = '\0';
        else
            caller_[at_ - 1] = '\0';
    }

    // A versioned member: its members are walked by `members(Walk&, M&)`
    // inside the room the caller's size field gives it.
    template <class M>
    void nested(M& local)
    {
        at_ = alignedUp(at_, alignof(M));
        const size_t size = nestedSize<M>(at_);
        walkOne(local, at_, size);
        at_ += size;
    }

    // An array of versioned members: the caller's first element sets the
    // stride of all of them.
    template <class M, size_t N>
    void nestedArray(M (&local)[N])
    {
        at_ = alignedUp(at_, alignof(M));
        const size_t stride = nestedSize<M>(at_);
        for (size_t i = 0; i < N; ++i) walkOne(local[i], at_ + i * stride, stride);
        at_ += N * stride;
    }

private:
    static size_t alignedUp(size_t at, size_t alignment) { return (at + alignment - 1) / alignment * alignment; }

    // A size field of 0 counts as our whole member (the caller never set
    // it); below the size field itself it counts as just that field.
    template <class M>
    size_t nestedSize(size_t at) const
    {
        uint32_t size = 0;
        if (at + sizeof size <= room_) memcpy(&size, caller_ + at, sizeof size);
        if (size == 0) return sizeof(M);
        return std::max<size_t>(size, sizeof size);
    }

    template <class M>
    void walkOne(M& local, size_t at, size_t size)
    {
        if (at + sizeof(uint32_t) > room_) return;
        Walk inner(caller_ + at, std::min(size, room_ - at), way_);
        inner.at_ = sizeof(uint32_t);
        if (way_ == Way::FromCaller) {
            local.dwSize = sizeof(M);
        } else {
            // The caller's own size stays, or says the whole member it counted as.
            const auto whole = static_cast<uint32_t>(size);
            memcpy(caller_ + at, &whole, sizeof whole);
        }
        members(inner, local);
    }

    unsigned char* caller_;
    size_t room_;
    Way way_;
    size_t at_ = sizeof(uint32_t);
};

// Our whole `local` from the caller's record, which keeps its size.
template <class T>
void fromCaller(const T* caller, T& local)
{
    if (!caller || caller->dwSize < sizeof(uint32_t)) return;
    Walk walk(reinterpret_cast<unsigned char*>(const_cast<T*>(caller)), caller->dwSize, Way::FromCaller);
    local.dwSize = sizeof(T);
    members(walk, local);
}

// The caller's record from our whole `local`; the caller's size stays. The
// walk only reads `local` this way.
template <class T>
void toCaller(const T& local, T* caller)
{
    if (!caller || caller->dwSize < sizeof(uint32_t)) return;
    Walk walk(reinterpret_cast<unsigned char*>(caller), caller->dwSize, Way::ToCaller);
    members(walk, const_cast<T&>(local));
}

} // namespace nestedcopy
