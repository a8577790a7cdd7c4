// The names a serial port's parity and stop bits go by, at the index of the
// SDK's codes for them.
#pragma once

namespace serialport {

const char* const kParities[] = {"None", "Odd", "Even", "Mark", "Space"};
const char* const kStopBits[] = {"1", "1.5", "2"};

} // namespace serialport
