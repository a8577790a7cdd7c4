// The per-channel configuration spread over the channel names and the
// encode, colour and (older devices) type-4 and type-128 records, and the
// channel-name list written back.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BlockReads.h"
#include "ChannelBlocks.h"
#include "ChannelRecords.h"
#include "ConfigCallbacks.h"
#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "ReceiveData.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

using cfgchannel::kEncodeType;
const int kColourType = 126;
const int kOlderType = 4;
const int kOlderOsdType = 128;
const int kChannelNamesType = 10;
// Room for 16 encode records of 180 bytes, the largest block used here; the type-128 block needs
// 16 * 120 = 1920.
const int kWorkBuffer = 2880;
const int kChannelNameSlot = 32;
// Sixteen names of 32 bytes.
const int kNameBlock = 512;
const int kLongNameSlot = 256;
// Byte 96 of the function block: bit value 2, extra streams keep their own encode modes.
const int kEncodeOptionsAt = 96;

using cfgdevice::channelsOf;
using cfgdevice::deviceInfo;

// Clears first, because Head and Tail are views into the same memory and would lose their values
// if the order were reversed.
void prepare(afk_device_s* device, QXDEV_CHANNEL_CFG& config)
{
    memset(&config, 0, sizeof config);
    cfgchannel::Head(config).wSize = sizeof config;
    // Bit value 2 is always set and bit value 1 is added when login value 15 equals 1, so the
    // result is 2 or 3.
    cfgchannel::Tail(config).byBlindMask = static_cast<uint8_t>(2 + (deviceInfo(device, 15) == 1 ? 1 : 0));
}

// Two lengths are accepted: the full 2880 bytes, or just the device's own channels, such as 4 *
// 180 = 720. Anything else is not interpreted as encode records.
bool encodeLength(int returned, int channels)
{
    return returned == kWorkBuffer || returned == channels * cfgchannel::kEncodeRecord;
}

// Plain offset arithmetic: channel 2 with 180-byte records starts at byte 360. Callers must first
// check that the block really contains that channel.
unsigned char* recordOf(std::vector<char>& block, int channel, int size)
{
    return reinterpret_cast<unsigned char*>(block.data()) + static_cast<size_t>(channel) * size;
}

} // namespace

// A failed query counts as "no", so the extra streams are then treated as sharing the main mode.
bool CDevConfig::separateExtraModes(afk_device_s* device, int waitTime)
{
    std::vector<char> block(2048, 0);
    int returned = 0;
    // Type 26 demands at least 2048 bytes, hence the block size. Byte 96 is the start of mask 24
    // in that block of 4-byte masks.
    return GetDevFunctionInfo(device, 26, block.data(), static_cast<int>(block.size()), &returned, waitTime) >= 0 &&
           returned > kEncodeOptionsAt && (block[kEncodeOptionsAt] & 2);
}

int CDevConfig::readChannelBlock(afk_device_s* device, int type, int extra, std::vector<char>& work, int waitTime)
{
    // The same buffer serves several block types in turn, so it is cleared to keep a short or
    // failed reply from leaving bytes of the previous one.
    std::fill(work.begin(), work.end(), 0);
    int returned = 0;
    const int result = QueryConfig(device, type, extra, work.data(), static_cast<int>(work.size()), &returned, waitTime);
    // Gives one number to test: a negative error or the byte count. Most callers compare it
    // directly with the expected length, which covers both cases.
    return result < 0 ? result : returned;
}

// Builds one channel's configuration from several reads, each later record overwriting fields it
// shares with an earlier one. Only a bad argument or a failed name read is an error; when a later
// block is missing or has another length, its fields keep their earlier values and the result is
// still 0.
int CDevConfig::GetDevConfig_ChnCfg(afk_device_s* device, QXDEV_CHANNEL_CFG& config, int channel, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = channelsOf(device);
    if (channel < 0 || channel >= cfgchannel::kMaxChannels || channel >= channels) {
        SDK_LOG(0, cfglog::kLogBadParam, "Error channel number. lChannel=%d, channel_num=%d", channel, channels);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    prepare(device, config);
    std::vector<char> names(kNameBlock, 0);
    int count = 0;
    int result = QueryChannelName(device, names.data(), kNameBlock, &count, waitTime);
    if (result < 0) return result;
    // The slot is copied whole, so a name of 32 characters brings no terminator with it.
    memcpy(cfgchannel::Head(config).szChannelName, &names[static_cast<size_t>(channel) * kChannelNameSlot],
           kChannelNameSlot);

    std::vector<char> work(kWorkBuffer, 0);
    const int version = deviceInfo(device, 1);
    if (version <= 4) {
        const int returned = readChannelBlock(device, kOlderType, 0, work, waitTime);
        // On these versions a failed type-4 read ends the call with what is known so far, the name
        // and the prepared header; the encode and colour blocks are not requested.
        if (returned < 0) return 0;
        if (returned != cfgchannel::kMaxChannels * cfgchannel::kOlderRecord) {
            cfgblock::LogLength(returned, cfgchannel::kMaxChannels * cfgchannel::kOlderRecord);
            return 0;
        }
        cfgchannel::ReadOlder(recordOf(work, channel, cfgchannel::kOlderRecord), false, config);
        // Read after type 4 because it carries the same fields plus the titles and a real video
        // flag, which replaces the assumed 1.
        if (readChannelBlock(device, kOlderOsdType, 0, work, waitTime) ==
            cfgchannel::kMaxChannels * cfgchannel::kOlderOsdRecord)
            cfgchannel::ReadOlder(recordOf(work, channel, cfgchannel::kOlderOsdRecord), true, config);
    }
    int returned = readChannelBlock(device, kEncodeType, 0, work, waitTime);
    // separateExtraModes sends another query, but into its own buffer, so `work` still holds the
    // encode block. It runs only when that block is usable.
    if (returned >= 0 && encodeLength(returned, channels))
        cfgchannel::ReadEncode(recordOf(work, channel, cfgchannel::kEncodeRecord), separateExtraModes(device, waitTime),
                               config);
    // Versions 3 and 4 go through both the older records and this one; the colour record then
    // replaces the colours of section 0.
    if (version >= 3) {
        returned = readChannelBlock(device, kColourType, 7, work, waitTime);
        // Either all 16 records (640 bytes) or just the device's own, such as 160 bytes for 4
        // channels.
        if (returned == cfgchannel::kMaxChannels * cfgchannel::kColourRecord ||
            (returned > 0 && returned == channels * cfgchannel::kColourRecord))
            cfgchannel::ReadColour(recordOf(work, channel, cfgchannel::kColourRecord), config);
    }
    return 0;
}

// Reads each block once and spreads it over the first `count` channels, which saves repeating the
// queries per channel. Unlike the single-channel read, a failed type-4 block does not stop the
// later ones.
int CDevConfig::GetDevConfig_AllChnCfg(afk_device_s* device, QXDEV_CHANNEL_CFG* configs, int count, int waitTime)
{
    if (!configs || count < 0 || count > cfgchannel::kMaxChannels) {
        SDK_LOG(0, cfglog::kLogBadParam, "pstCHC=%p, lChnNum=%d", static_cast<void*>(configs), count);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    // Done for all entries before the first query, so even a failed name read leaves them cleared
    // and with their size set.
    for (int i = 0; i < count; ++i) prepare(device, configs[i]);
    std::vector<char> names(1056, 0);
    int named = 0;
    const int result = QueryChannelName(device, names.data(), static_cast<int>(names.size()), &named, waitTime);
    if (result < 0) return result;
    for (int i = 0; i < count; ++i)
        memcpy(cfgchannel::Head(configs[i]).szChannelName, &names[static_cast<size_t>(i) * kChannelNameSlot],
               kChannelNameSlot);

    std::vector<char> work(kWorkBuffer, 0);
    const int version = deviceInfo(device, 1);
    const int channels = channelsOf(device);
    if (version <= 4) {
        if (readChannelBlock(device, kOlderType, 0, work, waitTime) ==
            cfgchannel::kMaxChannels * cfgchannel::kOlderRecord)
            for (int i = 0; i < count; ++i)
                cfgchannel::ReadOlder(recordOf(work, i, cfgchannel::kOlderRecord), false, configs[i]);
        if (readChannelBlock(device, kOlderOsdType, 0, work, waitTime) ==
            cfgchannel::kMaxChannels * cfgchannel::kOlderOsdRecord)
            for (int i = 0; i < count; ++i)
                cfgchannel::ReadOlder(recordOf(work, i, cfgchannel::kOlderOsdRecord), true, configs[i]);
    }
    // Asked once and kept, since the answer holds for the whole device.
    const bool separate = separateExtraModes(device, waitTime);
    const int returned = readChannelBlock(device, kEncodeType, 0, work, waitTime);
    // A block as long as the device's channels holds only theirs.
    const int encoded = returned == kWorkBuffer ? cfgchannel::kMaxChannels : channels;
    // With 8 entries requested and a 720-byte block from a 4-channel device, only the first four
    // are filled; the others keep what the earlier reads gave them.
    if (returned >= 0 && encodeLength(returned, channels))
        for (int i = 0; i < std::min(count, encoded); ++i)
            cfgchannel::ReadEncode(recordOf(work, i, cfgchannel::kEncodeRecord), separate, configs[i]);
    if (version >= 3 &&
        readChannelBlock(device, kColourType, 0, work, waitTime) == cfgchannel::kMaxChannels * cfgchannel::kColourRecord)
        for (int i = 0; i < count; ++i)
            cfgchannel::ReadColour(recordOf(work, i, cfgchannel::kColourRecord), configs[i]);
    return 0;
}

// Returns 1 for a failure and 0 for success so that callers can add it to a failure count. The
// pause follows only a successful write and separates it from the next request.
int CDevConfig::writeChannelBlock(afk_device_s* device, int type, const std::vector<char>& work, int length)
{
    if (SetupConfig(device, type, 0, work.data(), length) < 0) return 1;
    cfgpause::Pause(cfgpause::kBlockMs);
    return 0;
}

// Reads each block, changes the chosen channels in it and writes it back, so other channels and
// unknown bytes survive. Blocks are written one after another with no rollback: an error can mean
// that some of them were changed. A settings block that cannot be read or has an unexpected length
// is skipped without counting as a failure.
int CDevConfig::SetDevConfig_ChnCfg(afk_device_s* device, const QXDEV_CHANNEL_CFG* configs, int channel, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int channels = channelsOf(device);
    // Channel -1 means all channels, and `configs` must then hold one entry for each, up to 16.
    // For a single channel only configs[0] is used.
    if (channel < -1 || channel >= cfgchannel::kMaxChannels || !configs || channel >= channels)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int count = channel == -1 ? std::min(channels, cfgchannel::kMaxChannels) : 1;
    const int first = channel == -1 ? 0 : channel;
    // Starts at 1 and is cleared only once the names are written, so a failed name read or write
    // makes the final result an error although the other blocks are still attempted.
    int failures = 1;
    std::vector<char> work(kWorkBuffer, 0);

    int named = 0;
    if (QueryChannelName(device, work.data(), kWorkBuffer, &named, waitTime) >= 0) {
        for (int i = 0; i < count; ++i) {
            const char* name = cfgchannel::Head(configs[i]).szChannelName;
            // An empty name means "keep the device's present one", so a name cannot be erased this
            // way.
            if (!name[0]) continue;
            char* slot = &work[static_cast<size_t>(first + i) * kChannelNameSlot];
            // Without clearing, "Door" written over "Entrance" would read "Doorance".
            memset(slot, 0, kChannelNameSlot);
            memcpy(slot, name, strnlen(name, kChannelNameSlot));
        }
        if (SetupChannelName(device, work.data(), kNameBlock, 1, 0) >= 0) {
            cfgpause::Pause(cfgpause::kBlockMs);
            failures = 0;
        }
    }
    // Maps configs[i] to record first + i: for channel 3, configs[0] goes into record 3. It works
    // on whatever `work` holds at the time, so the matching block must have been read just before.
    auto eachChannel = [&](int size, auto write) {
        for (int i = 0; i < count; ++i) write(configs[i], recordOf(work, first + i, size));
    };
    const int version = deviceInfo(device, 1);
    if (version <= 4) {
        const int older = cfgchannel::kMaxChannels * cfgchannel::kOlderRecord;
        // Only a block of the exact expected length is modified and sent back.
        if (readChannelBlock(device, kOlderType, 0, work, waitTime) == older) {
            eachChannel(cfgchannel::kOlderRecord, [](const QXDEV_CHANNEL_CFG& c, unsigned char* r) {
                cfgchannel::WriteOlder(c, false, r);
            });
            failures += writeChannelBlock(device, kOlderType, work, older);
        }
        const int osd = cfgchannel::kMaxChannels * cfgchannel::kOlderOsdRecord;
        if (readChannelBlock(device, kOlderOsdType, 0, work, waitTime) == osd) {
            eachChannel(cfgchannel::kOlderOsdRecord, [](const QXDEV_CHANNEL_CFG& c, unsigned char* r) {
                cfgchannel::WriteOlder(c, true, r);
            });
            failures += writeChannelBlock(device, kOlderOsdType, work, osd);
        }
    }
    const bool separate = separateExtraModes(device, waitTime);
    const int returned = readChannelBlock(device, kEncodeType, 0, work, waitTime);
    // `count` never exceeds the device's channels, so the records written lie inside the block
    // even when it is the shorter form.
    if (returned >= 0 && encodeLength(returned, channels)) {
        eachChannel(cfgchannel::kEncodeRecord, [separate](const QXDEV_CHANNEL_CFG& c, unsigned char* r) {
            cfgchannel::WriteEncode(c, separate, r);
        });
        // Sent back with the length it came in, 2880 or the device's own channels.
        failures += writeChannelBlock(device, kEncodeType, work, returned);
    }
    if (version >= 3) {
        const int colour = cfgchannel::kMaxChannels * cfgchannel::kColourRecord;
        if (readChannelBlock(device, kColourType, 0, work, waitTime) == colour) {
            eachChannel(cfgchannel::kColourRecord, cfgchannel::WriteColour);
            // This is the last block, so returning at once gives the same error as counting the
            // failure would.
            if (writeChannelBlock(device, kColourType, work, colour) != 0)
                return static_cast<int>(CLIENT_ERR_CHANNEL_CONFIG_FAILED);
        }
    }
    return failures == 0 ? 0 : static_cast<int>(CLIENT_ERR_CHANNEL_CONFIG_FAILED);
}

// Sends the whole name list in one of two forms, chosen by a login flag: a joined text or a fixed
// 512-byte block. Names are converted to UTF-8 in both. The unnamed parameter has no effect.
int CDevConfig::SetupChannelName(afk_device_s* device, const char* names, int namesSize, int, int slotSize)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!names || namesSize < kNameBlock || slotSize > kLongNameSlot) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // A slot size of 0 stands for the usual 32 bytes, which is what SetDevConfig_ChnCfg passes.
    const int slot = slotSize == 0 ? kChannelNameSlot : slotSize;
    std::string data;
    // Names are joined as in "Door&&Hall", one per channel. An empty name still adds its
    // separator, which keeps the later names at their positions.
    if (deviceInfo(device, 0) & 2) {
        const int channels = channelsOf(device);
        // Stops before a slot would reach past the caller's list: 512 bytes of 32-byte slots give
        // at most 16 names, even on a device with more channels.
        for (int i = 0; i < channels && static_cast<long>(i + 1) * slot <= namesSize; ++i) {
            char converted[kLongNameSlot * 4 + 1] = {};
            // The length is bounded by the slot, because a full slot has no terminator.
            Change_Assic_UTF8(names + static_cast<long>(i) * slot, static_cast<int>(strnlen(names + i * slot, slot)),
                              converted, kLongNameSlot);
            if (i > 0) data += "&&";
            data += converted;
        }
    } else {
        // Zero-filled so that short names and unused slots end in zeros.
        data.assign(kNameBlock, '\0');
        for (int i = 0; i < cfgchannel::kMaxChannels && (i + 1) * slot <= namesSize; ++i) {
            char converted[kLongNameSlot * 4 + 1] = {};
            Change_Assic_UTF8(names + i * slot, static_cast<int>(strnlen(names + i * slot, slot)), converted,
                              sizeof converted - 1);
            // The source slot may be up to 256 bytes, but the block's slots are always 32, so a
            // longer converted name is cut to fit.
            memcpy(&data[static_cast<size_t>(i) * kChannelNameSlot], converted, strnlen(converted, kChannelNameSlot));
        }
    }
    int acknowledgement = -1;
    // The wait record, the acknowledgement and the data are locals that the channel's parameters
    // point to, so they must stay alive until the channel is closed below.
    receivedata_s wait;
    wait.data = reinterpret_cast<char*>(&acknowledgement);
    wait.maxlen = sizeof acknowledgement;
    auto param = cfgrec::ConfigChannel(cfgcb::SetupConfigFunc, &wait, 5,
                                       cfgrec::BlockWrite{kChannelNamesType, 0, data.data(), static_cast<int>(data.size())});
    int error = 0;
    afk_channel_s* opened = device->open_channel(device, 8, &param, &error);
    if (!opened) return error;
    opened->close(opened);
    return 0;
}
