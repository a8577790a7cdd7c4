// Free helpers of the serial-port and alarm configurations: baud-rate codes,
// and the map between a device's function mask and a dense function index.
#pragma once

#include <cstdint>

// Codes 0-9 give their rates (300 .. 115200); the rates 600 .. 115200 give
// their codes 1-9; any other value gives 0 (which reads back as 300).
uint32_t ChangeBaudRate(uint32_t value);
// The position of the set mask bit that has `index` set bits before it, or
// 32 when the mask has no such bit.
void GetMaskedFuncIndex2Dev(uint8_t* position, uint8_t index, uint32_t mask);
// The number of set mask bits below bit min(position, 32).
void GetMaskedFuncIndex(uint8_t* index, uint8_t position, uint32_t mask);
// For each set mask bit j whose 20-byte entry lies inside `names`, entry j
// as text into the next 16-byte slot of `slots`, at most `slotCount` of
// them; `copied` gets their number.
void GetMaskedFuncName(const char* names, int namesLength, uint32_t mask, char* slots, int slotCount,
                       uint32_t* copied);
