// What the per-channel and per-input alarm getters share: the gate of the
// user's alarm rights, a cleared work buffer, one channel's work sheet and
// the motion region's size.
#pragma once

#include <cstring>
#include <new>
#include <vector>

#include "config/LegacyConfigBlocks.h"
#include "rpc/LegacyTimeSection.h"

class CManager;
class afk_device_s;

namespace alarmblock {

using Buffer = std::vector<unsigned char>;

// A cleared buffer of `size` bytes; false when there is no memory.
inline bool Allocate(Buffer& buffer, size_t size)
{
    try {
        buffer.assign(size, 0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

inline uint32_t Word(const unsigned char* at)
{
    uint32_t value = 0;
    memcpy(&value, at, sizeof value);
    return value;
}

// Block `type` into a cleared buffer of `size` bytes: the read's result, or
// CLIENT_ERR_NO_MEMORY without memory; `length` the bytes the device sent.
int ReadBlock(CManager* manager, afk_device_s* device, int type, size_t size, Buffer& buffer, int& length,
              int waittime);

// 0 when the user may read alarm configurations, else the log `format` (with
// `first` and the right when `first` is given) and CLIENT_ERR_NOT_OFFERED.
int RightsRefused(afk_device_s* device, const char* format, const int* first = nullptr);

// The work sheet of `sheetType` for channel or input `index` (from 0) into
// `schedule`: 0 or the read's error.
int ReadSheet(CManager* manager, afk_device_s* device, int sheetType, int index,
              tagQX_TSECT (&schedule)[QX_WEEK_DAYS][QX_DAY_SECTIONS], int waittime);

// `count` work sheets of `sheetType` from the first channel on into `sheets`
// (cleared and sized to hold them): 0 or the read's error.
int ReadSheets(CManager* manager, afk_device_s* device, int sheetType, int count, std::vector<tagWORKSHEET>& sheets,
               int waittime);

// The motion region's rows and columns as system information 14 says
// (rows held at `maxRows`, columns at 32), or 12 x 16 without it.
void RegionSize(CManager* manager, afk_device_s* device, int maxRows, int& rows, int& columns, int waittime);

} // namespace alarmblock
