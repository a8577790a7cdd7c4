// Alarm, channel and record states that come back as binary replies: bits of
// a state word spread into bytes, the load values and a unit's status block.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ByteFields.h"
#include "Platform/StringFunctions.h"
#include "StateReplies.h"

namespace {

using cfgstate::DeviceCounts;
using cfgstate::kAccepted;
using cfgstate::kRefused;
using cfgstate::Output;
using cfgstate::Reply;

using cfgbytes::Le16;
using cfgbytes::LeU32;
using cfgbytes::PutHost16;
using cfgbytes::PutHost32;

int done(Output& out, int returned, int result = 0)
{
    if (returned >= 0) *out.returned = returned;
    *out.result = result;
    return kAccepted;
}

// One byte per bit of `word`, for the first `count` bytes (at most 32 bits).
void spreadBits(char* to, uint32_t word, int count)
{
    for (int i = 0; i < std::min(count, 32); ++i) to[i] = static_cast<char>((word >> i) & 1);
}

// A 0x69 reply carrying one 32-bit state word and reply value 0.
bool stateWord(const Reply& r, uint32_t& word)
{
    if (r.length != 4 || r.value != 0) return false;
    word = LeU32(r.data);
    return true;
}

// Type 1: the alarm inputs and both channel sets, long or short form by the buffer.
int alarmAndChannels(const Reply& r, const DeviceCounts& d, Output& out)
{
    if (r.length != 32) return kRefused;
    const bool longForm = out.capacity >= 136;
    if (!longForm && out.capacity < 56) return kRefused;
    const int cap = longForm ? 32 : 16;
    const int channels = std::max(0, std::min(d.channels, cap));
    const int inputs = std::max(0, std::min(d.alarmInputs, cap));
    const int size = longForm ? 136 : 56;
    memset(out.buffer, 0, static_cast<size_t>(size));
    PutHost32(out.buffer, static_cast<uint32_t>(channels));
    PutHost32(out.buffer + 4, static_cast<uint32_t>(inputs));
    char* states = out.buffer + 8;
    spreadBits(states, LeU32(r.data + 16), inputs);
    spreadBits(states + cap, LeU32(r.data + 24), channels);
    spreadBits(states + 2 * cap, LeU32(r.data + 20), channels);
    return done(out, size);
}

// Type 2: sixteen state bytes.
int sixteenStates(const Reply& r, const DeviceCounts&, Output& out)
{
    uint32_t word = 0;
    if (!stateWord(r, word) || out.capacity < 16) return kRefused;
    spreadBits(out.buffer, word, 16);
    return done(out, 16);
}

// Type 3 on the legacy road: one recording byte per channel.
int recordingBytes(const Reply& r, const DeviceCounts&, Output& out)
{
    if (r.length != 32 || out.capacity < 16) return kRefused;
    const int count = std::min(out.capacity, 32);
    memset(out.buffer, 0, static_cast<size_t>(count));
    spreadBits(out.buffer, LeU32(r.data + 9), count);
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
void unitTimeAndValues(const unsigned char* packet, char* block)
{
    const uint32_t t = LeU32(packet + 32);
    const uint32_t fields[6] = {t >> 26, (t >> 22) & 15, (t >> 17) & 31, (t >> 12) & 31, (t >> 6) & 63, t & 63};
    for (int i = 0; i < 6; ++i) PutHost32(block + 4 + 4 * i, fields[i]);
    for (int i = 0; i < 4; ++i) PutHost32(block + 28 + 4 * i, LeU32(packet + 36 + 4 * i));
}

int unitStatus(const Reply& r, const DeviceCounts&, Output& out)
{
    if (r.length < 32 || r.data[0] != 0xB1 || r.data[8] != 4 || out.capacity < 48) return kRefused;
    const int length = r.length;
    if (LeU32(r.data + 4) != 0 && length != 68 && length != 72 && length != 56) return kRefused;
    char* block = out.buffer;
    memset(block, 0, 48);
    const int status = r.data[15];
    if (LeU32(r.data + 4) == 0) return done(out, 48, status);
    if (length == 56) {
        const uint16_t word = Le16(r.data + 52);
        PutHost16(block + 44, word == 4 ? 0 : word);
        block[0] = word != 0;
        if (word == 1) unitTimeAndValues(r.data, block);
        return done(out, 48, status);
    }
    unitTimeAndValues(r.data, block);
    block[3] = static_cast<char>(r.data[52]);
    block[2] = static_cast<char>(r.data[56]);
    block[1] = static_cast<char>(r.data[60]);
    block[0] = static_cast<char>(r.data[64]);
    PutHost16(block + 44, 0xFFFF);
    PutHost16(block + 46, length == 72 ? Le16(r.data + 68) : 0xFFFF);
    return done(out, 48, status);
}

// Type 34: one state byte per channel.
int channelStates(const Reply& r, const DeviceCounts& d, Output& out)
{
    uint32_t word = 0;
    const int count = std::max(0, d.channels);
    if (!stateWord(r, word) || out.capacity < count) return kRefused;
    memset(out.buffer, 0, static_cast<size_t>(count));
    spreadBits(out.buffer, word, count);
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
    if (!stateWord(r, word) || !r.header || out.capacity < 264 || LeU32(reinterpret_cast<unsigned char*>(out.buffer)) < 264)
        return kRefused;
    const int group = r.header[13];
    if (group <= 63) PutHost32(out.buffer + 8 + 4 * group, word);
    return done(out, 264);
}

// Type 65: alarm details of up to 32 channels, "Channel:", "Alarm:" and "Level:" per record.
int alarmDetails(const Reply& r, const DeviceCounts& d, Output& out)
{
    const int count = std::max(0, std::min(d.channels, 32));
    if (out.capacity < 16 * count || r.length < 8 || LeU32(r.data + 4) == 0) return kRefused;
    std::string text;
    if (!cfgstate::BodyText(r, text)) return kRefused;
    memset(out.buffer, 0, static_cast<size_t>(out.capacity));
    const char* at = text.c_str();
    for (int i = 0; i < count; ++i) {
        char value[128];
        const char* next = GetProtocolValue(at, "Channel:", "\r\n", value, sizeof value);
        if (!next) {
            if (i == 0) return kRefused;
            return done(out, 16 * i);
        }
        char* record = out.buffer + 16 * i;
        PutHost32(record, 16);
        PutHost32(record + 4, static_cast<uint32_t>(atoi(value)));
        char alarm[128] = {};
        if (GetProtocolValue(next, "Alarm:", "\r\n", alarm, sizeof alarm)) PutHost32(record + 8, atoi(alarm) == 1 ? 1 : 0);
        char level[128] = {};
        if (GetProtocolValue(next, "Level:", "\r\n", level, sizeof level))
            PutHost32(record + 12, static_cast<uint32_t>(atoi(level)));
        at = next;
    }
    return done(out, 16 * count);
}

// Type 4096: the state of a remote channel; any other answer ends the wait without output.
int remoteChannelState(const Reply& r, const DeviceCounts&, Output& out)
{
    if (r.length != 4 || r.value != 0) return done(out, -1);
    if (!r.header || out.capacity < 12 || LeU32(reinterpret_cast<unsigned char*>(out.buffer)) == 0) return kRefused;
    PutHost32(out.buffer + 4, r.header[20]);
    PutHost32(out.buffer + 8, r.data[0]);
    return done(out, 12);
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
