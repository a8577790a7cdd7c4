// The SDK alarm records built from the AV network library's alarm events.
// The library's event: +4 the index (a channel or input), +8 a 32-byte text,
// +40 the action, +48 a pointer to the event's detail record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace avalarm {

const size_t kEventSize = 56;

enum class Callbacks { Both, MessageOnly };

struct Record {
    int code = 0;
    Callbacks callbacks = Callbacks::Both;
    std::vector<uint8_t> bytes;
    // A fingerprint's data, which the record points at.
    std::vector<uint8_t> attached;
};

// Builds the record of an event whose name has a row (compared ignoring
// case) or whose code the event-code table gives; false when the event is
// dropped. `channels` is the device's channel count.
bool Convert(const char* name, const uint8_t* event, int channels, Record& out);

// The bytes of the detail record a named row reads (0 for a row that reads
// none or a name without a row).
size_t DetailExtent(const char* name);

// The named rows, in table order, for tests and the fuzz target.
size_t RowCount();
const char* RowName(size_t index);

} // namespace avalarm
