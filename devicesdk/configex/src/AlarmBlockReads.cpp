/*
 * Reads alarm blocks, work sheets and the motion region's size from a device for the alarm
 * getters. Blocks and single sheets go through `blockread::Read`, while sheet series and system
 * information go through the legacy module, which may be absent. Errors come back as negative
 * codes, except that the region size falls back to defaults. The functions keep no state between
 * calls.
 */
#include "AlarmBlockReads.h"

#include <algorithm>

#include "AlarmRights.h"
#include "BlockRead.h"
#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"

namespace alarmblock {

int ReadBlock(CManager* manager, afk_device_s* device, int type, size_t size, Buffer& buffer, int& length,
              int waittime)
{
    // Cleared before the allocation, so the no-memory error also leaves a length of 0.
    length = 0;
    if (!Allocate(buffer, size)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    return blockread::Read(manager, device, type, 0, reinterpret_cast<char*>(buffer.data()), static_cast<int>(size),
                           &length, waittime);
}

int RightsRefused(afk_device_s* device, const char* format, const int* first)
{
    const int right = alarmrights::ConfigRight(device);
    if (right == 1) return 0;
    // The format needs two integer conversions when `first` is given and one otherwise.
    if (first) SDK_LOG(0, cfgexlog::kLogNoRight, format, *first, right);
    else SDK_LOG(0, cfgexlog::kLogNoRight, format, right);
    return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

int ReadSheet(CManager* manager, afk_device_s* device, int sheetType, int index,
              tagQX_TSECT (&schedule)[QX_WEEK_DAYS][QX_DAY_SECTIONS], int waittime)
{
    tagWORKSHEET sheet{};
    int length = 0;
    // The sheet type fills the upper 16 bits and the index, counted from 1, the lower: type 11,
    // index 2 gives 720896 + 3 = 720899.
    const int result = blockread::Read(manager, device, 125, sheetType * 65536 + index + 1,
                                       reinterpret_cast<char*>(&sheet), sizeof sheet, &length, waittime);
    if (result < 0) return result;
    memcpy(schedule, sheet.tsSchedule, sizeof schedule);
    return 0;
}

int ReadSheets(CManager* manager, afk_device_s* device, int sheetType, int count, std::vector<tagWORKSHEET>& sheets,
               int waittime)
{
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    try {
        // At least one cleared sheet exists even for a count of 0, which then returns success
        // without asking the device.
        sheets.assign(static_cast<size_t>(std::max(count, 1)), tagWORKSHEET{});
    } catch (const std::bad_alloc&) {
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    if (count <= 0) return 0;
    const int result = legacy->GetDevConfig_WorkSheet(device, sheetType, sheets.data(), waittime, count, 0);
    return result < 0 ? result : 0;
}

void RegionSize(CManager* manager, afk_device_s* device, int maxRows, int& rows, int& columns, int waittime)
{
    rows = 12;
    columns = 16;
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    unsigned char record[16] = {};
    int returned = 0;
    if (!legacy ||
        legacy->QuerySystemInfo(device, 14, reinterpret_cast<char*>(record), sizeof record, &returned, waittime) != 0 ||
        returned != 16 || Word(record) == 0)
        return;
    // Negative values become 0 and large ones are cut: 40 columns give 32.
    columns = std::min(std::max(static_cast<int>(Word(record + 4)), 0), 32);
    rows = std::min(std::max(static_cast<int>(Word(record + 8)), 0), maxRows);
}

} // namespace alarmblock
