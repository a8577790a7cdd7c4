#pragma once
// What the client and device option sets share: options 0-12 with their
// defaults and rules (flag or positive number, with the log lines), of
// which each end has its own subset, and the process-wide ICE ranges that
// options 13-15 set on both ends.
#include "Tou/ProxyClientConfig.h"

namespace Velkor {
namespace Tou {

const unsigned kStoredOptions = 13;  // options 0-12

// Bit i set: option i exists on that end.
const unsigned kClientOptions = 0x1FFF & ~(1u << proxyOptionRemoteCommand);
const unsigned kDeviceOptions = 0x1FFF & ~(1u << proxyOptionRelay) & ~(1u << proxyOptionLinkSwitch);

void defaultOptions(int* values);

enum OptionStore { optionStored, optionRefused, optionNotStored };

// Stores `value` into values[index] by the option's rule (the caller holds
// its lock); optionNotStored when the end has no such stored option.
OptionStore storeOption(unsigned existing, int* values, unsigned index, int value, const char* source);
// The stored value, or -1 (logged) when the end has no such stored option.
int readOption(unsigned existing, const int* values, unsigned index, const char* source);
// Options 13-15; false for any other option.
bool setIceRangeOption(ProxyOption option, int value, const char* source);

}  // namespace Tou
}  // namespace Velkor
