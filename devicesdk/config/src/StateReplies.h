// Conversions of the device-state replies that come back on the legacy state
// road: each checks that the reply is the one its type waits for and writes
// the caller's output. Pure functions of the reply, so they can be fuzzed.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

namespace cfgstate {

// One reply as the state channel hands it over: the whole packet, or the
// body of a 0x69 reply (with its header beside it and header byte 16 as `value`).
struct Reply {
    const unsigned char* data = nullptr;
    int length = 0;
    int value = 0;
    const unsigned char* header = nullptr; // the 32 header bytes of a body-only reply, else none
};

// What the conversions need to know of the device.
struct DeviceCounts {
    int channels = 0;
    int alarmInputs = 0;
};

// Where a reply goes: the caller's buffer and returned length, and the
// wait record's result.
struct Output {
    char* buffer = nullptr;
    int capacity = 0;
    int* returned = nullptr;
    int* result = nullptr;
};

const int kRefused = -1;
const int kAccepted = 1;

// kAccepted when the reply was taken (output, returned length and result
// written), kRefused otherwise (then the caller's wait runs on).
int Convert(int type, const Reply& reply, const DeviceCounts& device, Output& out);
bool HasConversion(int type);

// One type's conversion, and the look-up in a table of them.
using Conversion = int (*)(const Reply& reply, const DeviceCounts& device, Output& out);
struct ConversionEntry {
    int type;
    Conversion convert;
};
template <size_t N>
const ConversionEntry* FindConversion(const ConversionEntry (&table)[N], int type)
{
    const auto* found = std::find_if(std::begin(table), std::end(table),
                                     [type](const ConversionEntry& e) { return e.type == type; });
    return found == std::end(table) ? nullptr : found;
}

// The binary replies (alarm, channel and record states) and the text ones.
const ConversionEntry* FindBinaryConversion(int type);
const ConversionEntry* FindTextConversion(int type);

// The body of a whole 0xB1/0xB5 reply as text: command byte, header byte 8
// and a body of 1 byte or more inside the packet, without a NUL in it.
bool WholeText(const Reply& reply, unsigned char command, unsigned char byte8, std::string& text);
// The body of a 0x69 reply as text: no NUL inside it.
bool BodyText(const Reply& reply, std::string& text);

} // namespace cfgstate
