// Reads of legacy blocks whose length the handler knows: the block must
// come back exactly as long, or (for texts) not empty.
#pragma once

class CDevConfig;
class afk_device_s;

namespace cfgblock {

// 0, the transaction's error, or CLIENT_ERR_BAD_REPLY (logged) when the length differs.
int ReadExact(CDevConfig& config, afk_device_s* device, int type, int extra, char* buffer, int expected,
              int waitTime);
// The text's length, the transaction's error, or CLIENT_ERR_BAD_REPLY (logged) when empty.
int ReadText(CDevConfig& config, afk_device_s* device, int type, int extra, char* buffer, int capacity,
             int waitTime);
// The log line of a block of the wrong length.
void LogLength(int returned, int expected);

} // namespace cfgblock
