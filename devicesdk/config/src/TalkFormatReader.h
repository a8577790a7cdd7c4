// Reads a device's talk-format answer: a 32-byte head whose first byte counts
// the records, then 72-byte records (encode type, bits, sample rate).
#pragma once

#include <cstdint>

struct QXDEV_TALKFORMAT_LIST;

namespace cfgtalk {

const int kAnswerCapacity = 2336;

// Fills the list (the default {encode 0, 8 bits, 8000 Hz} when the answer is
// missing or malformed) and returns the mask of listed encode types below 32.
uint64_t Read(const char* answer, int length, QXDEV_TALKFORMAT_LIST& list);

} // namespace cfgtalk
