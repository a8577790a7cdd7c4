// The state of a transparent serial port as the device reports it.
#pragma once

#include <cstdint>

struct QX_COMM_STATE {
    int32_t uBeOpened;  // 1 when the port is open
    int32_t uBaudRate;
    int32_t uDataBites;
    int32_t uStopBits;
    int32_t uParity;
    int32_t bReserved[8];
};
static_assert(sizeof(QX_COMM_STATE) == 52, "thirteen 32-bit values");
