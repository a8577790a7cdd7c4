// The copy between two versions of a caller's record, member by member in
// declaration order. A member is copied only when both records' sizes reach
// its real end (its offset plus its size, alignment gaps counted), so no
// member is read or written past either record. Char arrays keep at most
// width - 1 characters and their terminator; a nested versioned record is
// copied by its own converter when both sizes reach the end of as much of it
// as its own size names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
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
        // The nested record's own size is read only where the outer size holds it.
        if (from.dwSize < offset + sizeof(uint32_t) || to.dwSize < offset + sizeof(uint32_t)) return;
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

// A caller's fixed array of `count` versioned records at byte `at` of its
// outer record, each side stepping by its own first record's size: copied
// only when each outer size holds the first size, both first sizes are set
// and each outer size covers all its records. Each record is read and written within its own step, whatever
// size it claims, so no record reaches into the next or past the array.
template <class Outer, class Record>
void CopyRecordArray(const Outer* from, Outer* to, size_t at, int count)
{
    // The first record's own size is read only where the outer size holds it.
    if (from->dwSize < at + sizeof(uint32_t) || to->dwSize < at + sizeof(uint32_t)) return;
    const auto* src = reinterpret_cast<const unsigned char*>(from) + at;
    auto* dst = reinterpret_cast<unsigned char*>(to) + at;
    uint32_t srcStep = 0, dstStep = 0;
    memcpy(&srcStep, src, sizeof srcStep);
    memcpy(&dstStep, dst, sizeof dstStep);
    if (srcStep == 0 || dstStep == 0) return;
    if (from->dwSize < at + static_cast<uint64_t>(srcStep) * count ||
        to->dwSize < at + static_cast<uint64_t>(dstStep) * count)
        return;
    for (int i = 0; i < count; ++i) {
        Record source, target;
        memset(&source, 0, sizeof source);
        memset(&target, 0, sizeof target);
        memcpy(&source, src + static_cast<size_t>(srcStep) * i, srcStep < sizeof source ? srcStep : sizeof source);
        memcpy(&target, dst + static_cast<size_t>(dstStep) * i, dstStep < sizeof target ? dstStep : sizeof target);
        if (source.dwSize > srcStep) source.dwSize = srcStep;
        if (target.dwSize > dstStep) target.dwSize = dstStep;
        InterfaceParamConvert(&source, &target);
        memcpy(dst + static_cast<size_t>(dstStep) * i, &target, dstStep < sizeof target ? dstStep : sizeof target);
    }
}

namespace fieldcopy {

inline uint32_t sizeAt(const unsigned char* base, uint32_t outer, size_t at)
{
    uint32_t size = 0;
    if (outer >= at + sizeof size) memcpy(&size, base + at, sizeof size);
    return size;
}

// A versioned part at byte `at` as far as its own size (and ours) reaches;
// false when the outer size does not cover it.
template <class Part>
bool loadPart(const unsigned char* base, uint32_t outer, size_t at, uint32_t size, Part& part)
{
    memset(&part, 0, sizeof part);
    if (size < sizeof(uint32_t) || outer < at + static_cast<uint64_t>(size)) return false;
    memcpy(&part, base + at, size < sizeof part ? size : sizeof part);
    part.dwSize = size < sizeof part ? size : static_cast<uint32_t>(sizeof part);
    return true;
}

template <class Part>
void storePart(unsigned char* base, size_t at, const Part& part)
{
    memcpy(base + at + sizeof(uint32_t), reinterpret_cast<const unsigned char*>(&part) + sizeof(uint32_t),
           part.dwSize - sizeof(uint32_t));
}

} // namespace fieldcopy

// A record of its size, an input part at byte 4 and an output part after
// the input (right after the outer size when the input does not fit).
template <class Outer, class In, class Out>
bool CopyCombined(const Outer* from, Outer* to)
{
    using namespace fieldcopy;
    if (!from || !to || from->dwSize == 0 || to->dwSize == 0) return false;
    const auto* src = reinterpret_cast<const unsigned char*>(from);
    auto* dst = reinterpret_cast<unsigned char*>(to);
    const uint32_t fromIn = sizeAt(src, from->dwSize, 4), toIn = sizeAt(dst, to->dwSize, 4);
    In inFrom, inTo;
    const bool hasFromIn = loadPart(src, from->dwSize, 4, fromIn, inFrom);
    const bool hasToIn = loadPart(dst, to->dwSize, 4, toIn, inTo);
    if (hasFromIn && hasToIn && InterfaceParamConvert(&inFrom, &inTo)) storePart(dst, 4, inTo);
    const size_t fromOutAt = hasFromIn ? 4 + fromIn : 4, toOutAt = hasToIn ? 4 + toIn : 4;
    // Outputs can be large: they live on the heap, not on a worker's stack.
    std::unique_ptr<Out> outFrom(new (std::nothrow) Out), outTo(new (std::nothrow) Out);
    if (!outFrom || !outTo) return false;
    if (loadPart(src, from->dwSize, fromOutAt, sizeAt(src, from->dwSize, fromOutAt), *outFrom) &&
        loadPart(dst, to->dwSize, toOutAt, sizeAt(dst, to->dwSize, toOutAt), *outTo) &&
        InterfaceParamConvert(outFrom.get(), outTo.get()))
        storePart(dst, toOutAt, *outTo);
    return true;
}
