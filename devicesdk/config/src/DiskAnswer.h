// The device's disk-information answer (system information 2): a disk
// count, a head of 144 or 288 bytes and one 48-byte entry per disk with its
// recording ranges, sizes and attributes. The work state and the disk,
// recording-time and per-disk states all read it here.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

namespace cfgdisk {

const int kAnswerSize = 12576;
const uint32_t kMostDisks = 256;
const int kEntrySize = 48;

// How the entries must fill the answer: Exact to the byte, or Whole
// entries with a shorter tail of bytes after them.
enum class Fit { Exact, Whole };

struct DiskEntry {
    uint32_t number;
    uint8_t state;
    qxtime firstStart, firstEnd;
    bool secondRange;
    qxtime secondStart, secondEnd;
    uint32_t volume, freeSpace;
    bool reportedFull; // reported with state 2
    uint32_t attributes;
};

// The answer's disk count (0 for an answer too short to hold one).
uint32_t DiskCount(const unsigned char* answer, int length);
// The head length (144 or 288) that makes the answer hold exactly its disk
// count of entries, or 0 when no head does.
int HeadLength(const unsigned char* answer, int length, Fit fit);
// Entry `k` behind a head of `head` bytes (inside the answer: HeadLength said so).
DiskEntry Entry(const unsigned char* answer, int head, uint32_t k);

// A packed time counts when its month and day are not 0.
bool IsValid(const qxtime& time);
// The six fields year (from 2000), month, day, hour, minute, second.
void Unpack(const qxtime& time, unsigned char* fields);
qxtime PackedAt(const unsigned char* at);

// The two attribute bytes and the flag of the disk block.
struct Attributes {
    uint8_t first, second, flag;
};
Attributes AttributesOf(uint32_t attributes);

} // namespace cfgdisk
