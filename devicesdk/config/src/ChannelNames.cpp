#include "ChannelNames.h"

#include <new>
#include <vector>

#include "ConfigLogCodes.h"
#include "Platform/StringFunctions.h"
#include "Utils/LegacyConfigStrings.h"
#include "devicesdk/SdkCodes.h"

namespace {

const int kFixedSlot = 32;
const int kLongSlot = 256;

void copyNames(const char* names, int sourceSlot, int count, char* buffer, int bufferLength, int slot)
{
    for (int i = 0; i < count && static_cast<long>(i) * slot + slot <= bufferLength; ++i)
        ConvertUtf8ToAnsi(names + static_cast<long>(i) * sourceSlot, sourceSlot, buffer + static_cast<long>(i) * slot,
                          slot);
}

} // namespace

int cfgnames::Read(char* reply, int length, int form, int channels, char* buffer, int bufferLength, int* count,
                   int* nameLength)
{
    if (form == 0) {
        *count = length / kFixedSlot;
        copyNames(reply, kFixedSlot, *count, buffer, bufferLength, kFixedSlot);
        if (nameLength) *nameLength = kFixedSlot;
        return 0;
    }
    if (form != 1) return -1;
    std::vector<char> names;
    try {
        names.resize(static_cast<size_t>(channels > 0 ? channels : 0) * kLongSlot);
    } catch (const std::bad_alloc&) {
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    const int parsed = ParseChannelNameBuf(reply, length, names.data(), static_cast<int>(names.size()), kLongSlot);
    if (parsed < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    *count = parsed;
    copyNames(names.data(), kLongSlot, parsed, buffer, bufferLength, nameLength ? kLongSlot : kFixedSlot);
    if (nameLength) *nameLength = kLongSlot;
    return 0;
}
