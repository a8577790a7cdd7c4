// Alarm, channel and record states that come back as binary replies: bits of
// a state word spread into bytes, the load values and a unit's status block.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "ByteFields.h"
#include "Platform/StringFunctions.h"
#include "StateReplies.h"
#include "devicesdk/DeviceStateSdk.h"
#include "CheckedText.h"

namespace {

using cfgstate::DeviceCounts;
using cfgstate::kAccepted;
using cfgstate::kRefused;
using cfgstate::Output;
using cfgstate::Reply;

using cfgbytes::Le16;
using cfgbytes::LeU32;
using cfgbytes::PutHost32;
using cfgbytes::PutRecord;

int done(Output& out, int returned, int result = 0)
{
    if (returned >= 0) *out.returned = returned;
    *out.result = result;
    return kAccepted;
}

// One byte per bit of `word`, for the first `count` bytes (at most 32 bits).
void spreadBits(uint8_t* to, uint32_t word, int count)
{
    for (int i = 0; i < std::min(count, 32); ++i) to[i] = static_cast<uint8_t>((word >> i) & 1);
}

// A 0x69 reply carrying one 32-bit state word and reply value 0.
bool stateWord(const Reply& r, uint32_t& word)
{
    if (r.length != 4 || r.value != 0) return false;
    word = LeU32(r.data);
    return true;
}

// Type 1: the alarm inputs and both channel sets, in the long or the short form.
template <class Block>
int alarmAndChannelsAs(const Reply& r, const DeviceCounts& d, Output& out)
{
    Block block{};
    const int cap = static_cast<int>(sizeof block.byAlarmInState);
    block.nChannelNum = std::max(0, std::min(d.channels, cap));
    block.nAlarmInNum = std::max(0, std::min(d.alarmInputs, cap));
    spreadBits(block.byAlarmInState, LeU32(r.data + 16), block.nAlarmInNum);
    spreadBits(block.byChannelState, LeU32(r.data + 24), block.nChannelNum);
    spreadBits(block.byChannelStateEx, LeU32(r.data + 20), block.nChannelNum);
    PutRecord(out.buffer, block);
    return done(out, sizeof block);
}

int alarmAndChannels(const Reply& r, const DeviceCounts& d, Output& out)
{
    if (r.length != 32) return kRefused;
    if (out.capacity >= static_cast<int>(sizeof(QXDEV_ALARM_CHANNEL_STATE)))
        return alarmAndChannelsAs<QXDEV_ALARM_CHANNEL_STATE>(r, d, out);
    if (out.capacity >= static_cast<int>(sizeof(QXDEV_ALARM_CHANNEL_STATE_16)))
        return alarmAndChannelsAs<QXDEV_ALARM_CHANNEL_STATE_16>(r, d, out);
    return kRefused;
}

// Type 2: sixteen state bytes.
int sixteenStates(const Reply& r, const DeviceCounts&, Output& out)
{
    uint32_t word = 0;
    if (!stateWord(r, word) || out.capacity < 16) return kRefused;
    spreadBits(reinterpret_cast<uint8_t*>(out.buffer), word, 16);
    return done(out, 16);
}

// Type 3 on the legacy road: one recording byte per channel.
int recordingBytes(const Reply& r, const DeviceCounts&, Output& out)
{
    if (r.length != 32 || out.capacity < 16) return kRefused;
    const int count = std::min(out.capacity, 32);
    memset(out.buffer, 0, static_cast<size_t>(count));
    spreadBits(reinterpret_cast<uint8_t*>(out.buffer), LeU32(r.data + 9), count);
    return done(out, count);
}

// Type 5: whether the device is busy, and two load figures.
int loadValues(const Reply& r, const DeviceCounts&, Output& out)
{
    if (r.length != 96 || r.data[0] != 0xB1 || r.data[8] != 0x0B || out.capacity < 12) return kRefused;
    PutHost32(out.buffer, r.data[33] >= 51 ? 1 : 0);
    PutHost32(out.buffer + 4, r.data[35]);
    PutHost32(out.buffer + 8, r.data[34]);
    return done(out, 12);
}

// Type 12: the status block of one unit; the device's status byte becomes the result.
void unitTimeAndValues(const unsigned char* packet, QXDEV_UNIT_STATUS& block)
{
    const uint32_t t = LeU32(packet + 32);
    block.nYear = static_cast<int>(t >> 26);
    block.nMonth = static_cast<int>((t >> 22) & 15);
    block.nDay = static_cast<int>((t >> 17) & 31);
    block.nHour = static_cast<int>((t >> 12) & 31);
    block.nMinute = static_cast<int>((t >> 6) & 63);
    block.nSecond = static_cast<int>(t & 63);
    for (int i = 0; i < 4; ++i) block.nValues[i] = static_cast<int>(LeU32(packet + 36 + 4 * i));
}

int unitStatus(const Reply& r, const DeviceCounts&, Output& out)
{
    QXDEV_UNIT_STATUS block{};
    if (r.length < 32 || r.data[0] != 0xB1 || r.data[8] != 4 || out.capacity < static_cast<int>(sizeof block))
        return kRefused;
    const int length = r.length;
    if (LeU32(r.data + 4) != 0 && length != 68 && length != 72 && length != 56) return kRefused;
    const int status = r.data[15];
    const bool empty = LeU32(r.data + 4) == 0; // the block stays zero
    if (!empty && length == 56) {
        const uint16_t word = Le16(r.data + 52);
        block.wStatus = word == 4 ? 0 : word;
        block.byFlag = word != 0;
        if (word == 1) unitTimeAndValues(r.data, block);
    } else if (!empty) {
        unitTimeAndValues(r.data, block);
        block.byValues[2] = r.data[52];
        block.byValues[1] = r.data[56];
        block.byValues[0] = r.data[60];
        block.byFlag = r.data[64];
        block.wStatus = 0xFFFF;
        block.wValue = length == 72 ? Le16(r.data + 68) : 0xFFFF;
    }
    PutRecord(out.buffer, block);
    return done(out, sizeof block, status);
}

// Type 34: one state byte per channel.
int channelStates(const Reply& r, const DeviceCounts& d, Output& out)
{
    uint32_t word = 0;
    const int count = std::max(0, d.channels);
    if (!stateWord(r, word) || out.capacity < count) return kRefused;
    memset(out.buffer, 0, static_cast<size_t>(count));
    spreadBits(reinterpret_cast<uint8_t*>(out.buffer), word, count);
    return done(out, count);
}

// Type 39: one state byte.
int oneStateByte(const Reply& r, const DeviceCounts&, Output& out)
{
    uint32_t word = 0;
    if (!stateWord(r, word) || out.capacity < 1) return kRefused;
    out.buffer[0] = static_cast<char>(r.data[0]);
    return done(out, 4);
}

// Types 62, 63, 64, 67: one group of 32 inputs or channels into the 264-byte block.
int alarmGroup(const Reply& r, const DeviceCounts&, Output& out)
{
    uint32_t word = 0;
    using Groups = QXDEV_ALARM_GROUP_STATE;
    const int size = sizeof(Groups);
    if (!stateWord(r, word) || !r.header || out.capacity < size ||
        LeU32(reinterpret_cast<unsigned char*>(out.buffer)) < static_cast<uint32_t>(size))
        return kRefused;
    const int group = r.header[13];
    if (group < static_cast<int>(std::size(Groups().dwGroupStates)))
        PutHost32(out.buffer + offsetof(Groups, dwGroupStates) + 4 * group, word);
    return done(out, size);
}

// Type 65: alarm details of up to 32 channels, "Channel:", "Alarm:" and "Level:" per record.
int alarmDetails(const Reply& r, const DeviceCounts& d, Output& out)
{
    const int count = std::max(0, std::min(d.channels, 32));
    const int size = sizeof(QXDEV_CHANNEL_ALARM_DETAIL);
    if (out.capacity < size * count || r.length < 8 || LeU32(r.data + 4) == 0) return kRefused;
    std::string text;
    if (!cfgstate::BodyText(r, text)) return kRefused;
    memset(out.buffer, 0, static_cast<size_t>(out.capacity));
    const char* at = text.c_str();
    for (int i = 0; i < count; ++i) {
        char value[128];
        const char* next = GetProtocolValue(at, "Channel:", "\r\n", value, sizeof value);
        if (!next) {
            if (i == 0) return kRefused;
            return done(out, size * i);
        }
        QXDEV_CHANNEL_ALARM_DETAIL detail{};
        detail.dwSize = sizeof detail;
        detail.nChannel = CheckedText::IntOf(value);
        char alarm[128] = {};
        if (GetProtocolValue(next, "Alarm:", "\r\n", alarm, sizeof alarm)) detail.bAlarm = CheckedText::IntOf(alarm) == 1 ? 1 : 0;
        char level[128] = {};
        if (GetProtocolValue(next, "Level:", "\r\n", level, sizeof level)) detail.nLevel = CheckedText::IntOf(level);
        PutRecord(out.buffer + size * i, detail);
        at = next;
    }
    return done(out, size * count);
}

// Type 4096: the state of a remote channel; any other answer ends the wait without output.
int remoteChannelState(const Reply& r, const DeviceCounts&, Output& out)
{
    if (r.length != 4 || r.value != 0) return done(out, -1);
    using State = QXDEV_REMOTE_CHANNEL_STATE;
    if (!r.header || out.capacity < static_cast<int>(sizeof(State)) ||
        LeU32(reinterpret_cast<unsigned char*>(out.buffer)) == 0)
        return kRefused;
    PutHost32(out.buffer + offsetof(State, nChannel), r.header[20]);
    PutHost32(out.buffer + offsetof(State, nState), r.data[0]);
    return done(out, sizeof(State));
}

const cfgstate::ConversionEntry kConversions[] = {
    {1, alarmAndChannels}, {2, sixteenStates}, {3, recordingBytes}, {5, loadValues},  {12, unitStatus},
    {34, channelStates},   {39, oneStateByte}, {62, alarmGroup},    {63, alarmGroup}, {64, alarmGroup},
    {65, alarmDetails},    {67, alarmGroup},   {0x1000, remoteChannelState},
};

} // namespace

const cfgstate::ConversionEntry* cfgstate::FindBinaryConversion(int type)
{
    return FindConversion(kConversions, type);
}
