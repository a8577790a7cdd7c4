// Reads a device's channel-name reply into the caller's fixed slots.
#pragma once

namespace cfgnames {

// `reply` holds `length` bytes in `form` 0 (32-byte UTF-8 slots) or 1 (one
// "&&"-joined text, at most `channels` names kept). Names go to 32-byte slots
// of `buffer`, or 256-byte ones when `nameLength` is asked for and the form
// is 1; names whose slot would pass the buffer's end are left out but
// counted. Returns 0, CLIENT_ERR_NO_MEMORY, CLIENT_ERR_BAD_REPLY for a text that cannot be split,
// or -1 for an unknown form.
int Read(char* reply, int length, int form, int channels, char* buffer, int bufferLength, int* count,
         int* nameLength);

} // namespace cfgnames
