// What each control type reads of a record versioned by its leading dwSize:
// the whole record, or, where a command takes only its first members, the
// bytes up to the last of them. A record whose dwSize is smaller is refused
// before any request is built, so nothing is sent for it.
#pragma once

#include <cstdint>

namespace ctlrecords {

// The bytes type `type` reads of its record; 0 for a type whose parameter
// is no versioned record, or that checks its record's parts itself.
uint32_t Reads(int type);

} // namespace ctlrecords
