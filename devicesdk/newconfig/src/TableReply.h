// What the table transports read out of a device's reply.
#pragma once

#include <cstddef>

// A read's reply in `buffer` (`size` bytes): unless it parses with a true
// "result" (CLIENT_ERR_BAD_REPLY, the reply left in place), the buffer is cleared and
// receives the compact "params"."table" text, cut to `size` - 1 characters;
// no table leaves it empty. An array table's element count goes to `count`
// (given), an object table's 1 when `objectCountsAsOne`. 0 or CLIENT_ERR_BAD_REPLY.
int takeTableReply(char* buffer, size_t size, int* count, bool objectCountsAsOne);

// A write's reply of `length` bytes and the exchange's `result`: the
// "params"."options" of a failed or refused write set `restart` (1 for
// "NeedReboot"); a parsed "result" false fails a write the exchange
// reported as done. Returns the write's result. With `acceptedOptions` the
// options of an accepted write are read instead of a failed one's.
int writeReplyOutcome(const char* reply, size_t length, int result, int* restart, bool acceptedOptions = false);
