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
};

// The record of type `type`; null for a type whose parameter is no
// versioned record.
const ControlRecord* Find(int type);

} // namespace ctlrecords
