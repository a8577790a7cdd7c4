// The transparent serial port's state from the device's key lines.
#pragma once

struct QX_COMM_STATE;

namespace cfgserial {

// 0, or CLIENT_ERR_SERIAL_STATE_INCOMPLETE when a key is missing (the values read before it stay).
// The state is cleared first; a closed port leaves the rest zero.
int ReadState(const char* text, QX_COMM_STATE& state);

} // namespace cfgserial
