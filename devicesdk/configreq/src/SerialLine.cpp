#include "SerialLine.h"

namespace fix {

namespace {

const int kBaudRates[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const int kFastestBaud = 9;
const char* const kParities[] = {"None", "Odd", "Even", "Mark", "Space"};
const char* const kStopBits[] = {"1", "1.5", "2"};
const int kNameWidth = 16;

} // namespace

int baudRate(int code)
{
    return kBaudRates[code >= 0 && code <= kFastestBaud ? code : kFastestBaud];
}

int baudCode(int rate)
{
    for (int c = 0; c <= kFastestBaud; ++c)
        if (kBaudRates[c] == rate) return c;
    return kFastestBaud;
}

const char* parityName(int code)
{
    return code >= 0 && code < 5 ? kParities[code] : kParities[0];
}

const char* stopBitsText(int code)
{
    return code >= 0 && code < 3 ? kStopBits[code] : nullptr;
}

int parityCode(const std::string& name)
{
    return indexOf(kParities, 5, name, false);
}

int stopBitsCode(const std::string& text)
{
    return indexOf(kStopBits, 3, text, false);
}

int protocolSlot(const char (*names)[16], int count, const std::string& name)
{
    for (int n = 0; n < count; ++n)
        if (sameText(name, std::string(names[n], strnlen(names[n], kNameWidth)).c_str())) return n;
    return -1;
}

} // namespace fix
