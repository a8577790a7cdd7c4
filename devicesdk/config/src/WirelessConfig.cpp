// The wireless LAN block (type 131) and the wireless network records (type
// 135), for devices whose system information 18 reports wireless support.
// Key texts pass only through buffers wiped after use.
#include <algorithm>
#include <cstring>
#include <string>

#include "BlockReads.h"
#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "config/SecretBuffer.h"

namespace {

const int kWlanType = 131, kWlanSize = 200, kNetworkType = 135, kNetworkSize = 44, kNetworksAsked = 32;
// The fields follow each other: name in bytes 4 to 39, modes 40 to 55, keys 56 to 183, flag from
// 184. The offsets of the modes, the flag and the byte at 188 are applied to QXDEV_WLAN_INFO as
// well, so the structure and the block must stay in step there.
const int kSsidAt = 4, kSsidWidth = 36, kModesAt = 40, kModesSize = 16, kKeysAt = 56, kKeysSize = 128;
const int kKeyFlagAt = 184, kFurtherAt = 188, kMostNetworks = 10;

// Needs a four-byte answer whose first byte is 1; a failed query counts as no wireless support.
bool wirelessOffered(CDevConfig& config, afk_device_s* device, int waitTime)
{
    char reply[4] = {};
    int returned = 0;
    return config.QuerySystemInfo(device, 18, reply, sizeof reply, &returned, waitTime) == 0 && returned == 4 &&
           reply[0] == 1;
}

// One key text as its single form travels: the 128 bytes as they are.
bool singleKey(int encryption) { return encryption == 4 || encryption == 5; }

// The local network name as UTF-8 of at most 35 bytes into `field`
// (36 bytes); a longer name is refused.
int putSsid(const char* name, size_t width, unsigned char* field)
{
    const size_t length = strnlen(name, width);
    // Gives two bytes for each local byte and two more, so a 10-byte name gets 22.
    cfgsecret::Buffer<char> wire(2 * length + 2);
    if (!wire) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    ConvertAnsiToUtf8(name, static_cast<int>(length), wire.get(), static_cast<int>(wire.size()));
    const size_t converted = strnlen(wire.get(), wire.size());
    // The length is checked after conversion because a name may grow: 12 Chinese characters take
    // 24 bytes in a two-byte local code page but 36 in UTF-8, and are refused.
    if (converted >= static_cast<size_t>(kSsidWidth)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(field, 0, kSsidWidth);
    memcpy(field, wire.get(), std::min(converted, static_cast<size_t>(kSsidWidth - 1)));
    return 0;
}

// The read is bounded by the field's 36 bytes, so a name that fills it without a terminator does
// not run on into the next field.
void takeSsid(const unsigned char* field, char* name, int width)
{
    const char* text = reinterpret_cast<const char*>(field);
    ConvertUtf8ToAnsi(std::string(text, strnlen(text, kSsidWidth)), name, width);
}

} // namespace

int CDevConfig::GetDevConfig_WLANCfg(afk_device_s* device, QXDEV_WLAN_INFO* config, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // Cleared before the support check, so the caller's earlier values are gone even when the
    // device offers no wireless.
    memset(config, 0, sizeof *config);
    if (!wirelessOffered(*this, device, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    cfgsecret::Buffer<unsigned char> block(kWlanSize + 1);
    if (!block) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    unsigned char* b = block.get();
    const int result = cfgblock::ReadExact(*this, device, kWlanType, 0, reinterpret_cast<char*>(b), kWlanSize, waitTime);
    if (result < 0) return result;
    auto* out = reinterpret_cast<unsigned char*>(config);
    // These ranges have the same place in the structure and the block and are copied raw. They
    // must come before the key branch below, which reads nEncryption and would otherwise see the
    // zero left by the clearing.
    memcpy(out, b, 4);
    memcpy(out + kModesAt, b + kModesAt, kModesSize);
    memcpy(out + kKeyFlagAt, b + kKeyFlagAt, 4);
    out[kFurtherAt] = b[kFurtherAt];
    takeSsid(b + kSsidAt, config->szSSID, sizeof config->szSSID);
    if (singleKey(config->nEncryption)) {
        memcpy(config->szKeys, b + kKeysAt, kKeysSize);
        return result;
    }
    const char* keys = reinterpret_cast<const char*>(b + kKeysAt);
    const std::string joined(keys, strnlen(keys, kKeysSize));
    size_t from = 0;
    // Takes up to four keys: for "ab&&cd" they start at 0 and 4, then `from` becomes 8, past the
    // size of 6, and the loop ends. An empty last key is still visited, because `from` may equal
    // the size.
    for (int k = 0; k < 4 && from <= joined.size(); ++k) {
        const size_t end = std::min(joined.find("&&", from), joined.size());
        // A key too long for its row is cut one byte short of it, so the zero from the clearing
        // stays as its terminator.
        memcpy(config->szKeys[k], joined.data() + from, std::min(end - from, sizeof config->szKeys[k] - 1));
        from = end + 2;
    }
    // This string is a second copy of the keys outside the secret buffer, so it has to be wiped by
    // hand before it is freed.
    cfgsecret::Wipe(const_cast<char*>(joined.data()), joined.size());
    return result;
}

// Builds the 200-byte block in the layout the getter reads. The wait time serves the support
// query; the write itself does not get it. A refused name or key set returns before anything is
// sent.
int CDevConfig::SetDevConfig_WLANCfg(afk_device_s* device, const QXDEV_WLAN_INFO* config, int waitTime)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!wirelessOffered(*this, device, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    cfgsecret::Buffer<unsigned char> block(kWlanSize + kKeysSize);
    if (!block) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    unsigned char* b = block.get();
    const auto* in = reinterpret_cast<const unsigned char*>(config);
    memcpy(b, in, 4);
    memcpy(b + kModesAt, in + kModesAt, kModesSize);
    memcpy(b + kKeyFlagAt, in + kKeyFlagAt, 4);
    b[kFurtherAt] = in[kFurtherAt];
    const int named = putSsid(config->szSSID, sizeof config->szSSID, b + kSsidAt);
    if (named < 0) return named;
    if (singleKey(config->nEncryption)) {
        // Here szKeys counts as one field of 128 bytes, copied without looking for a terminator or
        // a separator.
        memcpy(b + kKeysAt, config->szKeys, kKeysSize);
    } else {
        const int w = static_cast<int>(sizeof config->szKeys[0]);
        // The precision keeps each key within its row even without a terminator; four 13-character
        // keys give 4 * 13 + 3 * 2 = 58 bytes. Refusing 128 and more below also protects the flag:
        // the terminator of a 128-byte text would fall on byte 56 + 128 = 184, where the flag
        // already stands.
        const int length = snprintf(reinterpret_cast<char*>(b + kKeysAt), kKeysSize + 1, "%.*s&&%.*s&&%.*s&&%.*s", w,
                                    config->szKeys[0], w, config->szKeys[1], w, config->szKeys[2], w, config->szKeys[3]);
        // Keys that do not fit the device's 128 bytes would arrive cut.
        if (length < 0 || length >= kKeysSize) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    return SetupConfig(device, kWlanType, 0, reinterpret_cast<const char*>(b), kWlanSize);
}

// Lists the networks the device reports. Entries from bWlanDevCount on are not written, so callers
// must go by that count; the return value is the query's result and not the number of networks.
int CDevConfig::GetDevConfig_WLANDevCfg(afk_device_s* device, QXDEV_WLAN_DEVICE_LIST* list, int waitTime)
{
    if (!device || !list) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!wirelessOffered(*this, device, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    list->dwSize = sizeof *list;
    std::string records(kNetworkSize * kNetworksAsked, '\0');
    int returned = 0;
    const int result = QueryConfig(device, kNetworkType, 0, &records[0], static_cast<int>(records.size()), &returned,
                                   waitTime);
    if (result < 0) return result;
    if (returned <= 0 || returned % kNetworkSize != 0) {
        cfgblock::LogLength(returned, kNetworkSize);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    // There is room for 32 records in the reply but at most 10 are kept: 528 bytes hold 12
    // records, and the last two are dropped.
    const int count = std::min(returned / kNetworkSize, kMostNetworks);
    list->bWlanDevCount = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        const auto* record = reinterpret_cast<const unsigned char*>(records.data()) + kNetworkSize * i;
        QXDEV_WLAN_DEVICE_EX& entry = list->lstWLANDevice[i];
        takeSsid(record, entry.szSSID, sizeof entry.szSSID);
        // The name field is followed by two four-byte numbers, at 36 and 40, which completes the
        // 44 bytes of a record.
        memcpy(&entry.nLinkMode, record + kSsidWidth, 4);
        memcpy(&entry.nEncryption, record + kSsidWidth + 4, 4);
    }
    return result;
}

// Sends one record in the same 44-byte layout that the list is read in. The name is converted
// first, so one that is too long for the field ends the call before the write.
int CDevConfig::SetDevConfig_WLANDevCfg(afk_device_s* device, const QXDEV_WLAN_DEVICE* network, int waitTime)
{
    if (!network) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!wirelessOffered(*this, device, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned char record[kNetworkSize] = {};
    const int named = putSsid(network->szSSID, sizeof network->szSSID, record);
    if (named < 0) return named;
    memcpy(record + kSsidWidth, &network->nLinkMode, 4);
    memcpy(record + kSsidWidth + 4, &network->nEncryption, 4);
    return SetupConfig(device, kNetworkType, 0, reinterpret_cast<const char*>(record), kNetworkSize);
}
