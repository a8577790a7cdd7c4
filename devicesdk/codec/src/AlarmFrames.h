// The four shapes the alarm, access and building codecs share. Records are
// often hundreds of KiB (they embed event handlers), so every working record
// comes from the heap and a failed allocation fails the call.
//
//   table    "params"."table" into one record; "result" is not looked at.
//   checked  "result" must be true; a missing table is an empty record.
//   versioned "result" must be true; a table array into the caller's
//            size-versioned records, copied field by field.
//   member   one member path at the top level of the text, outside "params".
#pragma once

#include <cstring>
#include <memory>
#include <new>

#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"

namespace alarmframe {

template <class Record>
std::unique_ptr<Record> blankRecord()
{
    std::unique_ptr<Record> record(new (std::nothrow) Record);
    if (record) std::memset(static_cast<void*>(record.get()), 0, sizeof(Record));
    return record;
}

// `fill(root, table, record)` reads the members into a cleared record. A
// table that is not an object reads as one whose members are all absent.
// Fillers and writers answer false only when a working copy cannot be had,
// which fails the call.
template <class Record, class Fill>
int parseTable(const char* json, void* out, unsigned int outSize, unsigned int* retLen, Fill fill)
{
    if (!json || !out || outSize < sizeof(Record)) return 0;
    std::unique_ptr<Record> record = blankRecord<Record>();
    if (!record) return 0;
    std::memset(out, 0, outSize);
    DuzADE::Json::Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const DuzADE::Json::Value& table = codecframe::table(root);
    if (table.isNull()) return 0;
    static const DuzADE::Json::Value kNoMembers(::Json::objectValue);
    if (!fill(root, table.isObject() ? table : kNoMembers, *record)) return 0;
    std::memcpy(out, record.get(), sizeof(Record));
    if (retLen) *retLen = sizeof(Record);
    return 1;
}

// `write(record, object)`; out is cleared first and stays so on failure.
template <class Record, class Write>
int packTable(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    if (inSize < sizeof(Record) || !in || !out) return 0;
    std::memset(out, 0, outSize);
    DuzADE::Json::Value root(::Json::objectValue);
    if (!write(*static_cast<const Record*>(in), root)) return 0;
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// `textRead` is set once the text is JSON, whatever follows.
template <class Record, class Fill>
int parseChecked(const char* json, void* out, unsigned int outSize, unsigned int* retLen, int Record::*textRead,
                 Fill fill)
{
    if (!json || !out || outSize < sizeof(Record)) return 0;
    std::memset(out, 0, outSize);
    DuzADE::Json::Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    std::unique_ptr<Record> record = blankRecord<Record>();
    if (!record) return 0;
    (*record).*textRead = 1;
    if (!jsonread::truthy(root["result"])) {
        std::memcpy(out, record.get(), sizeof(Record));
        return 0;
    }
    const DuzADE::Json::Value& table = codecframe::table(root);
    if (!table.isNull() && !fill(table, *record)) return 0;
    std::memcpy(out, record.get(), sizeof(Record));
    if (retLen) *retLen = sizeof(Record);
    return 1;
}

// Out is left as it was when the text does not fit.
template <class Record, class Write>
int packChecked(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    if (!in || inSize < sizeof(Record) || !out || outSize == 0) return 0;
    DuzADE::Json::Value root(::Json::objectValue);
    if (!write(*static_cast<const Record*>(in), root)) return 0;
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// The caller's records lie at the stride of the first one's size field;
// each table element is read into a complete record of ours (`init` sets
// its size fields) and copied over as far as both sizes reach. A first size
// field of 0, negative or beyond the buffer is refused.
template <class Record, class Init, class Fill>
int parseVersionedArray(const char* json, void* out, unsigned int outSize, unsigned int* retLen,
                        const paramconvert::MemberTable& members, Init init, Fill fill)
{
    if (!json || json[0] == 0 || !out || outSize < sizeof(int32_t)) return 0;
    const uint32_t stride = paramconvert::declaredSize(out);
    if (stride == 0 || stride > outSize) return 0;
    DuzADE::Json::Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return 0;
    const DuzADE::Json::Value& entries = codecframe::table(root);
    if (entries.isNull()) {
        if (retLen) *retLen = 0;
        return 1;
    }
    if (!entries.isArray()) return 0;
    unsigned char* records = static_cast<unsigned char*>(out);
    const unsigned int count = std::min(outSize / stride, entries.size());
    for (unsigned int i = 0; i < count; ++i) {
        std::unique_ptr<Record> local = blankRecord<Record>();
        if (!local) return 0;
        init(*local);
        fill(entries.subscript(static_cast<int>(i)), *local);
        unsigned char* slot = records + i * stride;
        paramconvert::convert(members, reinterpret_cast<const unsigned char*>(local.get()), sizeof(Record), slot,
                              paramconvert::declaredSizeWithin(slot, stride));
    }
    if (retLen) *retLen = count * stride;
    return 1;
}

// Always an array, also for one record.
template <class Record, class Init, class Write>
int packVersionedArray(const void* in, unsigned int inSize, char* out, unsigned int outSize,
                       const paramconvert::MemberTable& members, Init init, Write write)
{
    if (!in || inSize < sizeof(int32_t) || outSize == 0 || !out) return 0;
    const uint32_t stride = paramconvert::declaredSize(in);
    if (stride == 0 || stride > inSize) return 0;
    DuzADE::Json::Value root(::Json::arrayValue);
    const unsigned char* records = static_cast<const unsigned char*>(in);
    for (unsigned int i = 0; i < inSize / stride; ++i) {
        std::unique_ptr<Record> local = blankRecord<Record>();
        if (!local) return 0;
        init(*local);
        const unsigned char* slot = records + i * stride;
        paramconvert::convert(members, slot, paramconvert::declaredSizeWithin(slot, stride),
                              reinterpret_cast<unsigned char*>(local.get()), sizeof(Record));
        write(*local, root.subscript(static_cast<int>(i)));
    }
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// `fill(value, record)` gets the value at the path, or null when the text
// is not JSON; succeeds either way.
template <class Record, class Fill>
int parseMember(const char* json, void* out, unsigned int outSize, unsigned int* retLen, const char* outer,
                const char* inner, Fill fill)
{
    if (!json || !out || outSize < sizeof(Record)) return 0;
    std::memset(out, 0, outSize);
    DuzADE::Json::Value root;
    static const DuzADE::Json::Value kAbsent;
    const bool read = codecframe::readReply(json, root, codecframe::Result::Ignored);
    fill(read ? root[outer][inner] : kAbsent, *static_cast<Record*>(out));
    if (retLen) *retLen = sizeof(Record);
    return 1;
}

template <class Record, class Write>
int packMember(const void* in, unsigned int inSize, char* out, unsigned int outSize, const char* outer,
               const char* inner, Write write)
{
    if (inSize < sizeof(Record) || !in || !out) return 0;
    std::memset(out, 0, outSize);
    DuzADE::Json::Value root(::Json::objectValue);
    write(*static_cast<const Record*>(in), root[outer][inner]);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

// The entry check of the parsers that read a table in place: a text that
// is not empty and an output of at least `minimum` bytes.
inline bool entryOk(const char* json, const void* out, unsigned int outSize, size_t minimum)
{
    return json && json[0] != 0 && out && outSize >= minimum;
}

inline bool readResult(const char* json, DuzADE::Json::Value& root)
{
    return codecframe::readReply(json, root, codecframe::Result::Required);
}

inline void setLength(unsigned int* retLen, unsigned long length)
{
    if (retLen) *retLen = static_cast<unsigned int>(length);
}

// The table pack with a writer that cannot fail.
template <class Record, class Write>
int packObject(const void* in, unsigned int inSize, char* out, unsigned int outSize, Write write)
{
    if (outSize == 0) return 0;
    return packTable<Record>(in, inSize, out, outSize, [&](const Record& record, DuzADE::Json::Value& root) {
        write(record, root);
        return true;
    });
}

// Object: one record; array: a record per element while a whole one fits.
// The bytes filled, or -1 for a table of another kind.
template <class Record, class Fill>
long fillRecords(const DuzADE::Json::Value& table, void* out, unsigned int outSize, Fill fill)
{
    Record* records = static_cast<Record*>(out);
    if (table.isObject()) {
        fill(table, records[0]);
        return sizeof(Record);
    }
    if (!table.isArray()) return -1;
    unsigned int i = 0;
    for (; i < table.size() && (i + 1) * sizeof(Record) <= outSize; ++i) fill(table.subscript(static_cast<int>(i)), records[i]);
    return static_cast<long>(i * sizeof(Record));
}

} // namespace alarmframe
