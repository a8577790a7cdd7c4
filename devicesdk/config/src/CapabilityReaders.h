// Readers of the capability answers: the function-capability text, the
// "::"-separated values of type 289, key lines of type 321 and the
// resolution lines of type 337.
#pragma once

#include <cstdint>

namespace cfgcaps {

const int kBlockMasks = 512;

// The key's value of a "key:value\r\n" text, first occurrence only: its
// length, 0 when it does not fit with a terminator (nothing copied), -1 for
// a missing key, -2 for a bad argument, -3 when the key does not start a line.
int GetValueFormNewPacket(const char* text, const char* key, char* value, int size);

// Sets `masks[j]` for every record "name:x:sub1,sub2" of `text`; `subMask`
// turns function j's list into its mask. False when the text cannot be split.
using SubMaskReader = uint32_t (*)(int function, const char* list, void* context);
bool ReadFunctionRecords(const char* text, uint32_t* masks, SubMaskReader subMask, void* context);
// The mask of the listed sub-functions of `function` (not the record-kind one).
uint32_t NamedSubFunctions(int function, const char* list);
// The record kinds of a text-protocol reply.
uint32_t RecordKinds(const char* reply);
// Four values of "v0::v1::v2::v3"; false when the text cannot be split.
bool ReadPartitionValues(const char* text, int32_t values[4]);
// Resolution values of one channel's DSP text into its 64 bytes (main, extra).
void ReadResolutions(const char* text, uint8_t entry[64]);

} // namespace cfgcaps
