// The wireless alarm blocks: the capability text, the paired-name lists and
// the input entries, both ways. Texts stay terminated inside their fields.
#pragma once

#include "config/LegacyPeripheralStructures.h"

namespace cfginfrared {

const int kNamePairEntry = 160, kInputEntry = 532;

// The four "::"-separated numbers (support flag, input count, the two list
// lengths); a missing number reads as 0.
void ReadCapability(const char* text, int length, int (&numbers)[4]);
// `count` 160-byte entries into the list, and the list's texts into them
// (each text field cleared first, the other bytes kept).
void ReadNames(const char* block, int count, QX_INFRARED_NAME_PAIR* list);
void WriteNames(const QX_INFRARED_NAME_PAIR* list, int count, char* block);
// One 532-byte input entry; the write keeps the bytes it does not set.
void ReadInput(const unsigned char* entry, QX_INFRARED_ALARM_CFG& input);
void WriteInput(const QX_INFRARED_ALARM_CFG& input, unsigned char* entry);

} // namespace cfginfrared
