// The serial line settings that the serial-port and PTZ decoder tables share:
// codes of the legacy records and the table's "Attribute" array
// [baud rate, data bits, parity name, stop-bits text].
#pragma once

#include "FixTables.h"
#include "rpc/JsonRead.h"

namespace fix {

// The rate of a baud-rate code; codes outside the list give the fastest rate.
int baudRate(int code);
// The code of a rate; a rate outside the list gives the fastest code.
int baudCode(int rate);
// The parity name of a code; codes outside the list give "None".
const char* parityName(int code);
// The stop-bits text of a code, or null outside the list.
const char* stopBitsText(int code);
// Codes of a parity name and a stop-bits text, compared with case; -1 for none.
int parityCode(const std::string& name);
int stopBitsCode(const std::string& text);

// The slot of `name` (ignoring case) among the first `count` protocol names
// of 16 characters, or -1.
int protocolSlot(const char (*names)[16], int count, const std::string& name);

// A port's "Attribute" array, and the array back into the port; missing
// elements read as 0 or the empty text, names that match nothing leave
// their codes.
template <class Port>
void packAttribute(Json& attribute, const Port& port)
{
    attribute.subscript(0) = baudRate(port.byBaudRate);
    attribute.subscript(1) = port.byDataBit + 5;
    attribute.subscript(2) = parityName(port.byParity);
    if (const char* stop = stopBitsText(port.byStopBit)) attribute.subscript(3) = stop;
}
template <class Port>
void parseAttribute(const Json& attribute, Port& port)
{
    port.byBaudRate = static_cast<uint8_t>(baudCode(CheckedJson::IntOr(attribute.subscript(0))));
    port.byDataBit = static_cast<uint8_t>(CheckedJson::IntOr(attribute.subscript(1)) - 5);
    const int parity = parityCode(text(attribute.subscript(2)));
    if (parity >= 0) port.byParity = static_cast<uint8_t>(parity);
    const int stop = stopBitsCode(text(attribute.subscript(3)));
    if (stop >= 0) port.byStopBit = static_cast<uint8_t>(stop);
}

} // namespace fix
