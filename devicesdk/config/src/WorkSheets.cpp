// Weekly schedules by kind, one configuration-type-125 block per sheet: the
// request names the kind in its upper half and the sheet (from 1) below.
#include <algorithm>

#include "BlockReads.h"
#include "ConfigLogCodes.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"

namespace {

const int kSheetType = 125;
const int kMaxSheetsRead = 32;
const int kMaxSheetsCapped = 16;

// How a kind finds its sheets: PerChannel numbers them from 1, Single uses sheet 0, ByIndex uses
// index + 1, and None marks a type that both methods refuse.
enum class Addressing { None, PerChannel, Single, ByIndex };

// The tests compare ranges, so the numeric order of the WSHEET_ constants matters: a new value
// placed inside a range takes on that range's addressing.
Addressing addressingOf(int type)
{
    if ((type >= WSHEET_RECORD && type <= WSHEET_LOSS) || type == WSHEET_STATIC_DETECT) return Addressing::PerChannel;
    if (type >= WSHEET_INFRARED && type <= WSHEET_LOST_FOCUS) return Addressing::PerChannel;
    if (type >= WSHEET_SINGLE_FIRST && type <= WSHEET_SINGLE_LAST) return Addressing::Single;
    if (type == WSHEET_DECODER_ALARM) return Addressing::ByIndex;
    return Addressing::None;
}

// Kind 3 and sheet 2 give 3 * 65536 + 2 = 196610. A sheet number of 65536 or more would spill into
// the kind.
int extraFor(int type, int sheet) { return type * 65536 + sheet; }

// The one sheet of a single or indexed kind.
int singleSheet(int type, int index) { return addressingOf(type) == Addressing::ByIndex ? index + 1 : 0; }

} // namespace

int CDevConfig::GetDevConfig_WorkSheet(afk_device_s* device, int type, tagWORKSHEET* sheets, int waitTime, int count,
                                       int index)
{
    if (!device || !sheets) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // A count of 0 succeeds before the type is looked at, so even an unknown kind is not reported
    // then.
    if (count == 0) return 0;
    const Addressing addressing = addressingOf(type);
    if (addressing == Addressing::None) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto readSheet = [&](int sheet, tagWORKSHEET& into) {
        return cfgblock::ReadExact(*this, device, kSheetType, extraFor(type, sheet), reinterpret_cast<char*>(&into),
                                   sizeof(tagWORKSHEET), waitTime);
    };
    // One sheet goes into sheets[0], and the result of ReadExact is passed on as it is, whereas
    // the per-channel path below ends with 0.
    if (addressing != Addressing::PerChannel) return readSheet(singleSheet(type, index), sheets[0]);
    if (count < 0) return -1;
    // With a count of 40, sheets 33 to 40 are left untouched and the call still returns 0. A
    // failed read returns at once, and the sheets read before it stay filled.
    for (int i = 0; i < std::min(count, kMaxSheetsRead); ++i) {
        const int result = readSheet(i + 1, sheets[i]);
        if (result < 0) return result;
    }
    return 0;
}

// Sheets go out one at a time, so a failure partway returns -1 with the earlier sheets already
// sent.
int CDevConfig::SetDevConfig_WorkSheet(afk_device_s* device, int type, const tagWORKSHEET* sheets, int, int count,
                                       int index)
{
    const Addressing addressing = addressingOf(type);
    if (!device || !sheets || addressing == Addressing::None) return -1;
    auto writeSheet = [&](int sheet, const tagWORKSHEET& from) {
        if (SetupConfig(device, kSheetType, extraFor(type, sheet), reinterpret_cast<const char*>(&from),
                        sizeof(tagWORKSHEET)) < 0)
            return false;
        // Each accepted sheet is followed by a pause, the last one included, so the duration grows
        // with the count.
        cfgpause::Pause(cfgpause::kSheetMs);
        return true;
    };
    if (addressing != Addressing::PerChannel) return writeSheet(singleSheet(type, index), sheets[0]) ? 0 : -1;
    if (count <= 0) return -1;
    // This range alone is capped: 20 sheets are written as 16 and the call still returns 0, while
    // the other per-channel kinds send the full count.
    if (type >= WSHEET_INFRARED && type <= WSHEET_LOST_FOCUS) count = std::min(count, kMaxSheetsCapped);
    for (int i = 0; i < count; ++i)
        if (!writeSheet(i + 1, sheets[i])) return -1;
    return 0;
}
