// Arrays of size-versioned records whose tables vary in shape from one
// configuration to the next: which table shapes a parser accepts, whether a
// table entry may leave its record alone, and how many records pack to an
// object. Records always move through a complete work record of ours and the
// size-versioned copy, never past the first record's stride or the buffer.
#pragma once

#include <algorithm>
#include <cstdint>

#include "codec/CodecFrame.h"
#include "codec/ParamConvert.h"

namespace versionedlist {

template <class Record>
void store(const paramconvert::MemberTable& members, const Record& local, unsigned char* slot, uint32_t stride)
{
    paramconvert::convert(members, reinterpret_cast<const unsigned char*>(&local), sizeof local, slot,
                          paramconvert::declaredSizeWithin(slot, stride));
}

template <class Record>
void load(const paramconvert::MemberTable& members, const unsigned char* slot, uint32_t stride, Record& local)
{
    paramconvert::convert(members, slot, paramconvert::declaredSizeWithin(slot, stride),
                          reinterpret_cast<unsigned char*>(&local), sizeof local);
}

struct ParseShape {
    bool nullTableAccepted = true; // a missing table: true with nothing filled
    bool objectAccepted = true;    // an object table fills the first record
    uint32_t objectLength = 0;     // reported for an object (0: the caller's record size)
    bool scalarAsObject = false;   // any other table is read like an object
};

// The caller's records' stride, or 0 when the arguments are refused.
inline uint32_t checkedStride(const char* json, const void* out, unsigned int outSize)
{
    if (!json || !out || json[0] == 0 || outSize < sizeof(int32_t)) return 0;
    const uint32_t stride = paramconvert::declaredSize(out);
    return stride <= outSize ? stride : 0;
}

// `work` is reset by `reset(work)` before each entry; `fill(entry, work)`
// returns false to leave the caller's record as it was (still counted).
template <class Record, class Reset, class Fill>
int parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen,
          const paramconvert::MemberTable& members, const ParseShape& shape, Record& work, Reset reset, Fill fill)
{
    const uint32_t stride = checkedStride(json, out, outSize);
    if (stride == 0) return 0;
    DuzADE::Json::Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const DuzADE::Json::Value& entries = codecframe::table(root);
    unsigned char* records = static_cast<unsigned char*>(out);
    const auto parseOne = [&](const DuzADE::Json::Value& entry, unsigned char* slot) {
        reset(work);
        if (fill(entry, work)) store(members, work, slot, stride);
    };
    unsigned int filled = 0;
    if (entries.isNull()) {
        if (!shape.nullTableAccepted) return 0;
    } else if (entries.isArray()) {
        const unsigned int count = std::min(outSize / stride, entries.size());
        for (unsigned int i = 0; i < count; ++i) parseOne(entries.subscript(static_cast<int>(i)), records + i * stride);
        filled = count * stride;
    } else if ((entries.isObject() && shape.objectAccepted) || (!entries.isObject() && shape.scalarAsObject)) {
        parseOne(entries, records);
        filled = shape.objectLength ? shape.objectLength : stride;
    } else {
        return 0;
    }
    if (retLen) *retLen = filled;
    return 1;
}

enum class PackShape {
    ObjectWhenExact, // inSize equal to one record: an object; more: an array
    ObjectWhenOne,   // one whole record (inSize below two): an object
    AlwaysArray,
};

// Records of `in` at the first record's stride, inSize / stride of them; a
// null `in` or a stride of 0 or above inSize packs "null".
template <class Record, class Reset, class Write>
int pack(const void* in, unsigned int inSize, char* out, unsigned int outSize,
         const paramconvert::MemberTable& members, PackShape shape, Record& work, Reset reset, Write write)
{
    if (!out || outSize == 0) return 0;
    DuzADE::Json::Value root;
    const uint32_t stride = in && inSize >= sizeof(int32_t) ? paramconvert::declaredSize(in) : 0;
    if (stride != 0 && inSize >= stride) {
        const unsigned char* records = static_cast<const unsigned char*>(in);
        const unsigned int count = inSize / stride;
        const auto packOne = [&](const unsigned char* slot, DuzADE::Json::Value& target) {
            reset(work);
            load(members, slot, stride, work);
            write(work, target);
        };
        const bool single = shape == PackShape::ObjectWhenExact ? inSize == stride
                            : shape == PackShape::ObjectWhenOne ? count == 1
                                                                : false;
        if (single) {
            packOne(records, root);
        } else {
            for (unsigned int i = 0; i < count; ++i) packOne(records + i * stride, root.subscript(static_cast<int>(i)));
        }
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

} // namespace versionedlist
