#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "SerialStateReader.h"


#include "Platform/StringFunctions.h"
#include "devicesdk/DeviceSdk.h"

namespace {

// The number after `key` in the reply lines; false when the key is missing.
bool numberAfter(const char* text, const char* key, int& value)
{
    char found[64] = {};
    if (!GetProtocolValue(text, key, "\r\n", found, sizeof found)) return false;
    // Out-of-range numbers saturate rather than overflow.
    const long number = strtol(found, nullptr, 10);
    value = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
    return true;
}

} // namespace

int cfgserial::ReadState(const char* text, QX_COMM_STATE& state)
{
    memset(&state, 0, sizeof state);
    int open = 0;
    if (!numberAfter(text, "States:", open)) return static_cast<int>(CLIENT_ERR_SERIAL_STATE_INCOMPLETE);
    state.uBeOpened = open != 0 ? 1 : 0;
    if (open == 0) return 0;
    int32_t* const values[] = {&state.uBaudRate, &state.uDataBites, &state.uStopBits, &state.uParity};
    const char* const keys[] = {"BaudBase:", "DataBits:", "StopBits:", "Parity:"};
    for (int i = 0; i < 4; ++i) {
        int value = 0;
        if (!numberAfter(text, keys[i], value)) return static_cast<int>(CLIENT_ERR_SERIAL_STATE_INCOMPLETE);
        *values[i] = value;
    }
    return 0;
}
