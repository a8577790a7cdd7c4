// What every configuration parser and packer shares: reading the reply text
// and its envelope, and copying the packed text into the caller's buffer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/ParamConvert.h"

namespace codecframe {

// How a parser treats the reply's "result".
enum class Result { Required, CheckedWhenPresent, Ignored };

// Parses `text`; false when it is not JSON or "result" refuses it.
bool readReply(const char* text, DuzADE::Json::Value& root, Result rule);
// The reply's "params"."table" (null when missing).
const DuzADE::Json::Value& table(const DuzADE::Json::Value& root);

enum class Copy { Terminated, Truncating, Short };
// Writes `root` with the compact writer and copies the text by `rule`;
// false (buffer untouched) when it does not fit.
bool copyText(const DuzADE::Json::Value& root, char* out, unsigned int outSize, Copy rule = Copy::Terminated);

// The size-versioned layout: the caller's records lie at the stride of the
// first record's nStructSize, and each is filled from, or read into, a
// complete record of ours (`blank`: cleared, every nStructSize set) through
// the size-versioned copy. No record is touched beyond the stride or the
// buffer, whatever its own size field claims.
//
// Parse: `fill(entry, record)` converts one table entry. The reply's
// "result" must be true; a null table fills nothing and reports 0, an object
// fills the first record and reports `objectLength` (the caller's record
// size when 0), an array fills records
// while both last and reports records x stride; other tables fail.
template <class Record, class Fill>
int parseVersioned(const char* json, void* out, unsigned int outSize, unsigned int* retLen,
                   const paramconvert::MemberTable& members, const Record& blank, unsigned int objectLength,
                   Fill fill)
{
    // A buffer too small for the first size field is refused before it is read.
    if (!json || !out || json[0] == 0 || outSize < sizeof(int32_t)) return 0;
    const uint32_t stride = paramconvert::declaredSize(out);
    if (stride == 0 || stride > outSize) return 0;
    DuzADE::Json::Value root;
    if (!readReply(json, root, Result::Required)) return 0;
    const DuzADE::Json::Value& entries = table(root);
    unsigned char* records = static_cast<unsigned char*>(out);
    const auto parseOne = [&](const DuzADE::Json::Value& entry, unsigned char* slot) {
        Record local = blank;
        fill(entry, local);
        paramconvert::convert(members, reinterpret_cast<const unsigned char*>(&local), sizeof local, slot,
                              paramconvert::declaredSizeWithin(slot, stride));
    };
    unsigned int filled = 0;
    if (entries.isObject()) {
        parseOne(entries, records);
        filled = objectLength ? objectLength : stride;
    } else if (entries.isArray()) {
        const unsigned int count = std::min(outSize / stride, entries.size());
        for (unsigned int i = 0; i < count; ++i) parseOne(entries.subscript(static_cast<int>(i)), records + i * stride);
        filled = count * stride;
    } else if (!entries.isNull()) {
        return 0;
    }
    if (retLen) *retLen = filled;
    return 1;
}

// Pack: `write(record, target)` writes one complete record. One record
// (inSize equal to the stride) packs to an object, more to an array of the
// whole records; unusable input packs to "null". Terminated copy.
template <class Record, class Write>
int packVersioned(const void* in, unsigned int inSize, char* out, unsigned int outSize,
                  const paramconvert::MemberTable& members, const Record& blank, Write write)
{
    if (!out || outSize == 0) return 0;
    DuzADE::Json::Value root;
    const uint32_t stride = in && inSize >= sizeof(int32_t) ? paramconvert::declaredSize(in) : 0;
    const auto packOne = [&](const unsigned char* slot, DuzADE::Json::Value& target) {
        Record local = blank;
        paramconvert::convert(members, slot, paramconvert::declaredSizeWithin(slot, stride),
                              reinterpret_cast<unsigned char*>(&local), sizeof local);
        write(local, target);
    };
    if (stride != 0 && inSize >= stride) {
        const unsigned char* records = static_cast<const unsigned char*>(in);
        if (inSize == stride) {
            packOne(records, root);
        } else {
            for (unsigned int i = 0; i < inSize / stride; ++i)
                packOne(records + i * stride, root.subscript(static_cast<int>(i)));
        }
    }
    return copyText(root, out, outSize) ? 1 : 0;
}

} // namespace codecframe
