#pragma once
// What the client and device option sets share: a row per stored option
// (flag or positive number, with its log lines) and the process-wide ICE
// ranges that options 13-15 set on both ends.
#include "Tou/ProxyClientConfig.h"

namespace Velkor {
namespace Tou {

enum OptionKind { optionNone, optionFlag, optionPositive };

struct OptionRow {
    OptionKind kind;
    const char* setLine;
    const char* invalidLine;  // positive options only
};

enum OptionStore { optionStored, optionRefused, optionNotStored };

// Stores `value` into values[index] by the row's rule; optionNotStored when
// the table has no row for the option.
OptionStore storeOption(const OptionRow* rows, unsigned rowCount, int* values, unsigned index, int value,
                        const char* source);
// Options 13-15; false for any other option.
bool setIceRangeOption(ProxyOption option, int value, const char* source);

}  // namespace Tou
}  // namespace Velkor
