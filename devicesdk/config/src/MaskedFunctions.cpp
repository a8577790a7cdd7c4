#include "config/SerialFunctions.h"

#include <cstring>

#include "Platform/StringFunctions.h"

namespace {

const uint32_t kRates[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const int kFunctionNameEntry = 20, kFunctionNameSlot = 16;

} // namespace

uint32_t ChangeBaudRate(uint32_t value)
{
    if (value < 10) return kRates[value];
    for (uint32_t code = 1; code < 10; ++code)
        if (kRates[code] == value) return code;
    return 0;
}

void GetMaskedFuncIndex2Dev(uint8_t* position, uint8_t index, uint32_t mask)
{
    if (!position) return;
    int before = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(mask >> bit & 1)) continue;
        if (before == index) {
            *position = static_cast<uint8_t>(bit);
            return;
        }
        ++before;
    }
    *position = 32;
}

void GetMaskedFuncIndex(uint8_t* index, uint8_t position, uint32_t mask)
{
    if (!index) return;
    const int end = position < 32 ? position : 32;
    uint8_t count = 0;
    for (int bit = 0; bit < end; ++bit) count = static_cast<uint8_t>(count + (mask >> bit & 1));
    *index = count;
}

void GetMaskedFuncName(const char* names, int namesLength, uint32_t mask, char* slots, int slotCount,
                       uint32_t* copied)
{
    if (!names || !slots || !copied) return;
    uint32_t filled = 0;
    for (int bit = 0; bit < 32 && static_cast<int>(filled) < slotCount; ++bit) {
        if (!(mask >> bit & 1) || (bit + 1) * kFunctionNameEntry > namesLength) continue;
        char* slot = slots + filled * kFunctionNameSlot;
        memset(slot, 0, kFunctionNameSlot);
        ConvertUtf8ToAnsi(names + bit * kFunctionNameEntry, kFunctionNameEntry, slot, kFunctionNameSlot);
        ++filled;
    }
    *copied = filled;
}
