// The small enumerations the device SDK carries as texts in JSON: the
// record event of a mobile police terminal, a POS terminal's connection,
// parity, stop bits and protocol, and a PTZ camera's power-up action. A
// row's index is the SDK value.
#pragma once

#include <cstddef>

struct NameTable {
    const char* const* rows;
    size_t count;
};

extern const NameTable s_recEventZlw418;
namespace PosMng {
extern const NameTable s_connectType;
extern const NameTable s_parity;
extern const NameTable s_stopBit;
extern const NameTable s_connectProt;
} // namespace PosMng
extern const NameTable strPtzAction;

// The index of the first row equal to the text (exact, case counts); 0 when
// none matches or the text is null.
int TableTextToValue(const NameTable& table, const char* text);
// The row of a value from 1 to the last index; the empty text otherwise
// (row 0 is never looked up, even where it is a real setting).
const char* TableValueToText(const NameTable& table, int value);
