// The name tables behind CLIENT_ParseData and CLIENT_PacketData. A handler
// row names its own parser and packer (a parse-only row has no packer, a
// pack-only row no parser); a generic row the structure the generic codec
// converts, with its flags and converters (a parse-only row has no
// serializer). The tables check at compile time that no row lacks what its
// presence offers.
#pragma once

#include <cstdint>
#include <type_traits>

#include "codec/GenericCodec.h"

using CfgParser = int (*)(const char* text, void* out, unsigned int outSize, unsigned int* retLen);
using CfgPacker = int (*)(const void* in, unsigned int inSize, char* out, unsigned int outSize);

// Which of the two tables hold the name.
enum class Presence { Both, ParseOnly, PackOnly };

// The record a name's buffer holds, as far as a packer reads it before it
// writes anything: one or more whole records, or, for a record versioned by
// its leading nStructSize (the AV_CFG_* family), the bytes that size
// declares, which the buffer must hold (an older, shorter record counts its
// missing members as zero). A shorter input is refused and nothing is
// written; a versioned record's size of 0 is refused in both directions.
struct InputRecord {
    unsigned long size = 0;
    bool versioned = false;
};

template <class T, class = void>
struct LeadsWithStructSize : std::false_type {};
template <class T>
struct LeadsWithStructSize<T, std::void_t<decltype(&T::nStructSize)>> : std::true_type {};

template <class T>
constexpr InputRecord reads(unsigned long count = 1)
{
    return {sizeof(T) * count, LeadsWithStructSize<T>::value};
}
// A name that takes either of two records, told apart by the input's size.
template <class A, class B>
constexpr InputRecord readsSmallerOf()
{
    return {sizeof(A) < sizeof(B) ? sizeof(A) : sizeof(B), false};
}

// Whether `buffer` (of `size` bytes) holds what `record` says.
bool RecordFits(const InputRecord& record, const void* buffer, unsigned int size);

struct HandlerRow {
    const char* name;
    Presence presence = Presence::Both;
    CfgParser parse = nullptr;
    CfgPacker pack = nullptr;
    InputRecord record{};
};

struct GenericRow {
    const char* name;
    int elementDimension;
    bool arrayAllowed;
    bool zeroFirst;
    bool arrayMode;
    bool forceArray;
    Presence presence = Presence::Both;
    CfgDeserializer deserializer = nullptr;
    CfgSerializer serializer = nullptr;
    unsigned long elementSize = 0;
    ReplyMember member = ReplyMember::Table;
};

namespace codectables {

// The row whose name equals `name` without regard to case, or null.
const HandlerRow* findHandler(const char* name);
const GenericRow* findGeneric(const char* name);

// For tests and fuzzing: every row, in table order.
const HandlerRow* handlers(size_t& count);
const GenericRow* generics(size_t& count);

} // namespace codectables
