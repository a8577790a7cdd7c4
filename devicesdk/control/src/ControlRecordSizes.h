// What each control type reads of a record versioned by its leading dwSize:
// the whole record, or, where a command takes only its first members, the
// bytes up to the last of them. A record whose dwSize is smaller is refused
// before any request is built, so nothing is sent for it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ctlrecords {

struct ControlRecord {
    int type;
    size_t reads;       // the bytes the type reads of its record
    size_t size;        // the record's whole size in this library
    unsigned sizeFault; // the last error of a dwSize too short for the size member itself
    // A list of entries, each versioned by its own dwSize, that the type's
    // module steps through at the caller's stride (its first entry's size).
    size_t listAt;      // 0: none
    size_t listEntries;
};

// The record of type `type`; null for a type whose parameter is no
// versioned record.
const ControlRecord* Find(int type);

// The bytes of a caller's record, `declared` long, that its type can read:
// the record's size, or, for a list, as far as its entries reach at the
// caller's stride; never more than `declared`.
size_t Readable(const ControlRecord& record, const void* given, uint32_t declared);

} // namespace ctlrecords
