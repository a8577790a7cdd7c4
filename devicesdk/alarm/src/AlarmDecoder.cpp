/*
 * Turns one packet from the alarm channel into a record for the application. DeviceStateFunc makes
 * the record, stamps it with the device's address and port, and passes it to decode, which picks a
 * handler by alarm type. Types below 100 have fixed layouts; higher ones are offered in turn to
 * the special handlers, the two text decoders and the bit-mask decoder until one accepts. The
 * outcome decides whether the record goes to the manager's queue or is freed. Some handlers also
 * read the 32-byte header in front of the payload, and the channel flags update masks kept by the
 * device.
 */
#include "alarm/AlarmDeal.h"

#include <cstring>
#include <new>

#include "AlarmRecord.h"
#include "AlarmTexts.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

using namespace alarmdecode;

AlarmEventParser g_AlarmEventParser = {nullptr};

namespace {

// The packet header that precedes a mode-1 payload.
const unsigned char* headerOf(const unsigned char* payload) { return payload - 32; }

// The device keeps one 32-bit mask per 32-channel group of an alarm kind;
// a count beyond its 128 groups is not describable.
const int kMaskGroups = 128;

// Types below 100: the old alarm states, each a fixed-size payload.
bool decodeState(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length)
{
    // Rows are indexed by the alarm type itself, so their order matters.
    struct Row {
        unsigned int length;
        int command;
    };
    static const Row kRows[] = {{56, CLIENT_ALARM_STATE_TYPE_0}, {4, CLIENT_ALARM_STATE_TYPE_1}, {1, CLIENT_ALARM_STATE_TYPE_2}, {16, CLIENT_ALARM_STATE_TYPE_3}, {2, CLIENT_ALARM_STATE_TYPE_4}, {16, CLIENT_ALARM_STATE_TYPE_5}};
    // The range test must come before the table is indexed, and the exact length match is what
    // makes the fixed-size reads below fit the payload.
    if (type < 0 || type > 5 || length != kRows[type].length) return false;
    const Row& row = kRows[type];
    if (type == 2) {
        if (!attachBuffer(record, row.command, 4)) return false;
        // The single payload byte is widened to a 32-bit little-endian value: 3 becomes 03 00 00
        // 00.
        putLe32(bytesOf(record), data[0]);
    } else if (type == 4) {
        if (!attachBuffer(record, row.command, 16)) return false;
        // Bit i becomes byte i, so 0x8001 sets bytes 0 and 15 and leaves the other fourteen at 0.
        const uint16_t bits = le16(data);
        for (int i = 0; i < 16; ++i) bytesOf(record)[i] = (bits >> i) & 1;
    } else {
        if (!attachBuffer(record, row.command, length)) return false;
        memcpy(record.pData, data, length);
    }
    return true;
}

// Per-channel flags of types 101 to 104 and 122: a device with more than 16
// channels reports one 32-channel group per packet, merged into the masks
// the device keeps so that the other groups keep their last state.
bool decodeChannelFlags(__AFK_ALARM_DATA& record, int type, int command, const unsigned char* data,
                        afk_device_s* device)
{
    const uint32_t mask = le32(data);
    const int group = headerOf(data)[13];
    int count = 0;
    // Type 101 is sized by the alarm inputs, the other types by the video channels; a device
    // without the matching callback counts as 0 and takes the short form below.
    if (type == 101)
        count = device->alarminputcount ? device->alarminputcount(device) : 0;
    else
        count = device->channelcount ? device->channelcount(device) : 0;
    // Small devices always get 16 flags, and only group 0 is accepted; mask bits 16 and up are
    // ignored.
    if (count <= 16) {
        if (group != 0 || !attachBuffer(record, command, 16)) return false;
        for (int i = 0; i < 16; ++i) bytesOf(record)[i] = (mask >> i) & 1;
        return true;
    }
    if (group >= kMaskGroups || !device->get_info) return false;
    if (count > kMaskGroups * 32) count = kMaskGroups * 32;
    // The selector is the type less 100, so 101 asks for 1 and 122 for 22. The answer is an
    // integer that holds the address of the device's mask array.
    const auto stored = static_cast<intptr_t>(device->get_info(device, 26, reinterpret_cast<void*>(intptr_t{type - 100})));
    auto* masks = reinterpret_cast<uint32_t*>(stored);
    if (!masks || !attachBuffer(record, command, static_cast<size_t>(count))) return false;
    // Stored only after the buffer is attached, so a failed allocation leaves the kept masks
    // unchanged. With 64 channels, group 1 and mask 1, byte 32 becomes 1 while bytes 0 to 31
    // repeat what group 0 last reported.
    masks[group] = mask;
    for (int i = 0; i < count; ++i) bytesOf(record)[i] = (masks[i / 32] >> (i % 32)) & 1;
    return true;
}

// Types of 100 and more without a handler of their own: a 4-byte mask.
bool decodeMask(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length,
                afk_device_s* device)
{
    if (length != 4) return false;
    // The sum maps types 101 to 104 onto commands 0x2101 to 0x2104; 122 lies outside that run and
    // has its own constant.
    if ((type >= 101 && type <= 104) || type == 122)
        return decodeChannelFlags(record, type, type == 122 ? CLIENT_ALARM_TYPE_22 : type + 0x209C, data, device);
    struct Row {
        int type;
        int command;
        int flags; // 0: the mask itself
    };
    // The last column is how many low bits are spread out, one byte each: 106 yields one byte from
    // bit 0, 107 yields 32.
    static const Row kRows[] = {{105, CLIENT_ALARM_AUDIO_DETECT, 16}, {106, CLIENT_ALARM_STORAGE_LOW_SPACE, 1},  {107, CLIENT_ALARM_STORAGE_FAILURE, 32}, {110, CLIENT_ALARM_TYPE_10, 16},
                                {111, CLIENT_ALARM_EMERGENCY, 16}, {112, CLIENT_ALARM_TYPE_12, 16}, {115, CLIENT_ALARM_TYPE_15, 16}, {116, CLIENT_ALARM_TYPE_16, 16},
                                {130, CLIENT_ALARM_TYPE_30, 0}};
    for (const Row& row : kRows) {
        if (row.type != type) continue;
        const uint32_t mask = le32(data);
        if (row.flags == 0) {
            if (!attachBuffer(record, row.command, 4)) return false;
            putLe32(bytesOf(record), mask);
            return true;
        }
        if (!attachBuffer(record, row.command, static_cast<size_t>(row.flags))) return false;
        for (int i = 0; i < row.flags; ++i) bytesOf(record)[i] = (mask >> i) & 1;
        return true;
    }
    return false;
}

// A pushed JSON event: its command and buffer come from the event parser;
// an event it cannot decode still reaches the application as command 0.
void decodeJsonEvent(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length)
{
    // The parser writes to locals, so a refusal leaves the record's zeroed command, pointer and
    // length as they were.
    int command = 0;
    void* buffer = nullptr;
    int bufferLength = 0;
    if (data && g_AlarmEventParser.ParseEventInfo &&
        g_AlarmEventParser.ParseEventInfo(reinterpret_cast<const char*>(data), length, &command, &buffer,
                                          &bufferLength)) {
        record.nCommand = command;
        record.pData = buffer;
        record.nDataLen = bufferLength;
    }
}

// Mode-1 types with a handler of their own that are not key-value texts.
Handled decodeOwn(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length)
{
    switch (type) {
    case 101: {
        // Any other value in header byte 8 is not refused: the packet moves on to the later
        // decoders, where a 4-byte type 101 can end as channel flags.
        if (headerOf(data)[8] != 5) return Handled::No;
        if (length < 4 || !attachBuffer(record, CLIENT_ALARM_2133, 12)) return Handled::Drop;
        // Three little-endian words: the structure's size, the 16-bit value at header offset 20,
        // and the payload's first word.
        putLe32(bytesOf(record), 12);
        putLe32(bytesOf(record) + 4, le16(headerOf(data) + 20));
        putLe32(bytesOf(record) + 8, le32(data));
        return Handled::Queue;
    }
    case 119: record.nCommand = CLIENT_ALARM_REBOOT; return Handled::Queue;
    case 120: record.nCommand = CLIENT_ALARM_TYPE_20; return Handled::Queue;
    case 129: {
        // The text keeps a NUL after it so the application may read it as one.
        if (!attachBuffer(record, CLIENT_DEVICE_EVENT_TEXT, size_t{length} + 1)) return Handled::Drop;
        if (length) memcpy(record.pData, data, length);
        // The reported length leaves out the added NUL.
        record.nDataLen = static_cast<int>(length);
        return Handled::Queue;
    }
    case 256: {
        // Accepts up to 16 entries of 8 bytes, and the count goes in front: 24 bytes give a count
        // of 3 with the entries from offset 4.
        if (length > 128 || length % 8 != 0 || !attachBuffer(record, CLIENT_ALARM_TYPE_156, 164)) return Handled::Drop;
        putLe32(bytesOf(record), length / 8);
        if (length) memcpy(bytesOf(record) + 4, data, length);
        return Handled::Queue;
    }
    case 261: {
        // The payload is the packet header itself.
        if (length < 16 || !attachBuffer(record, CLIENT_ALARM_TYPE_161, 1)) return Handled::Drop;
        // Here data points at the header, so the offset applies to it directly, and the length
        // test above keeps byte 15 in range.
        bytesOf(record)[0] = data[15];
        return Handled::Queue;
    }
    case 300: decodeJsonEvent(record, data, length); return Handled::Queue;
    default: return Handled::No;
    }
}

Handled decode(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length,
               afk_device_s* device, CManager& manager)
{
    if (type < 100) return queueIf(data && decodeState(record, type, data, length));
    // Null data passes only with length 0, so types that need no payload, such as 119, can still
    // be queued.
    if (!data && length) return Handled::Drop;
    Handled handled = decodeOwn(record, type, data, length);
    // Order matters: No means "not mine" and passes the packet on, while Drop ends the search.
    if (handled == Handled::No) handled = decodeSeriesText(record, type, data, length, manager);
    if (handled == Handled::No) handled = decodeText(record, type, data, length, device);
    if (handled != Handled::No) return handled;
    return queueIf(data && decodeMask(record, type, data, length, device));
}

} // namespace

// Owns the record until it is pushed; every other path frees it here.
int CAlarmDeal::DeviceStateFunc(void* channel, unsigned char* data, unsigned int length, void* type, void* user)
{
    auto* alarmChannel = static_cast<afk_channel_s*>(channel);
    auto* manager = static_cast<CManager*>(user);
    if (!alarmChannel || !manager) return -1;
    auto* record = new (std::nothrow) __AFK_ALARM_DATA{};
    if (!record) return -1;
    afk_device_s* device = alarmChannel->get_device ? alarmChannel->get_device(alarmChannel) : nullptr;
    if (!device) {
        // Plain delete is enough, as no buffer has been attached yet.
        delete record;
        return -1;
    }
    record->device = device;
    // Copies at most one byte less than the field, so the zeroed record keeps a terminating NUL
    // even for a long address.
    if (const char* ip = device->ip ? device->ip(device) : nullptr) strncpy(record->szIp, ip, sizeof record->szIp - 1);
    record->nPort = device->port ? device->port(device) : 0;
    // The type travels as the pointer's value and is never dereferenced.
    const Handled handled = decode(*record, static_cast<int>(reinterpret_cast<intptr_t>(type)), data, length, device,
                                   *manager);
    if (handled == Handled::Queue) {
        manager->PushAlarmData(record);
        return 1;
    }
    // Taken also ends here: the record is freed, but the channel still gets 1.
    CManager::DelAlarmData(record);
    return handled == Handled::Taken ? 1 : -1;
}
