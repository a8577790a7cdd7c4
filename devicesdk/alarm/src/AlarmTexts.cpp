// Key-value alarm texts with single values and simple lists.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "AlarmRecord.h"
#include "AlarmTexts.h"
#include "KeyValueText.h"
#include "Utils/Utils_StrParser.h"
#include "qxdvr/dvrinterface.h"
#include "CheckedText.h"

namespace alarmdecode {

namespace {

int channelCount(afk_device_s* device) { return device->channelcount ? device->channelcount(device) : 0; }

// A 1-byte or 32-byte buffer whose first byte is one value.
Handled byteValue(__AFK_ALARM_DATA& record, const KeyValueText& text, const char* key, int command, size_t size)
{
    if (!attachBuffer(record, command, size)) return Handled::Drop;
    const auto value = text.find(key);
    bytesOf(record)[0] = CheckedText::CastWhole<unsigned char>(value.text.c_str());
    return Handled::Queue;
}

Handled decoderAbility(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length)
{
    // A payload too short to carry its two closing bytes gives the value 0.
    if (length < 3) return queueIf(attachBuffer(record, CLIENT_ALARM_TYPE_13, 1));
    return byteValue(record, KeyValueText(data, length, true), "DecoderAbility:", CLIENT_ALARM_TYPE_13, 1);
}

Handled fiberStates(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length)
{
    const KeyValueText text(data, length);
    if (!attachBuffer(record, CLIENT_ALARM_TYPE_14, 260)) return Handled::Drop;
    int count = 0;
    size_t from = 0;
    while (count < 256) {
        const auto value = text.find("FiberState:", from);
        if (!value.found) break;
        bytesOf(record)[4 + count++] = CheckedText::CastWhole<unsigned char>(value.text.c_str());
        from = value.after;
    }
    putLe32(bytesOf(record), static_cast<uint32_t>(count));
    return Handled::Queue;
}

// "&"-separated numbers; false when the list cannot be split.
template <class Each>
bool eachNumber(const std::string& list, Each each)
{
    CStrParse parts;
    parts.setSpliter("&");
    if (!parts.Parse(list)) return false;
    for (size_t i = 0; i < parts.Size(); ++i) each(parts.getValue(static_cast<int>(i)));
    return true;
}

Handled dspState(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length)
{
    const KeyValueText text(data, length);
    if (!attachBuffer(record, CLIENT_ALARM_TYPE_17, 40)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    const auto state = text.find("DSPState:", 0, 512);
    const int dsp = CheckedText::IntOf(state.text.c_str());
    putLe32(out, static_cast<uint32_t>(dsp));
    if (!state.found || dsp == 0) return Handled::Queue;
    const auto errors = text.find("ErrorID:", state.after, 512);
    if (!errors.found) return Handled::Queue;
    // The numbers may be negative; their bit is taken as unsigned.
    uint32_t errorMask = 0;
    eachNumber(errors.text, [&](long v) { errorMask |= 1u << (static_cast<unsigned long>(v) % 32); });
    putLe32(out + 4, errorMask);
    const auto channels = text.find("DecodeChannel:", errors.after, 512);
    if (!channels.found) return Handled::Queue;
    uint32_t low = 0, high = 0;
    eachNumber(channels.text, [&](long v) {
        if (v >= 1 && v <= 32) low |= 1u << (v - 1);
        if (v >= 33 && v <= 64) high |= 1u << (v - 33);
    });
    putLe32(out + 8, low);
    putLe32(out + 12, high);
    return Handled::Queue;
}

Handled channelList(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length, afk_device_s* device)
{
    record.nCommand = CLIENT_ALARM_RECORD;
    if (length < 3) return Handled::Queue;
    const KeyValueText text(data, length, true);
    std::vector<int> channels;
    size_t from = 0;
    const int most = channelCount(device);
    while (static_cast<int>(channels.size()) < most) {
        const auto value = text.find("Channel:", from);
        if (!value.found) break;
        channels.push_back(CheckedText::IntOf(value.text.c_str()));
        from = value.after;
    }
    if (channels.empty()) return Handled::Queue;
    if (!attachBuffer(record, CLIENT_ALARM_RECORD, 16 * channels.size())) return Handled::Drop;
    for (size_t i = 0; i < channels.size(); ++i) putLe32(bytesOf(record) + 16 * i, static_cast<uint32_t>(channels[i]));
    return Handled::Queue;
}

Handled posState(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length)
{
    const KeyValueText text(data, length);
    if (!text.find("PosState:").found) return Handled::Drop;
    return byteValue(record, text, "PosState:", CLIENT_ALARM_TYPE_162, 1);
}

Handled channelNumbers(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length)
{
    const KeyValueText text(data, length);
    if (!attachBuffer(record, CLIENT_ALARM_212F, 164)) return Handled::Drop;
    CStrParse parts;
    parts.setSpliter(",");
    const auto value = text.find("Channel:", 0, 128);
    uint32_t count = 0;
    if (value.found && parts.Parse(value.text)) {
        for (size_t i = 0; i < parts.Size() && count < 32; ++i)
            bytesOf(record)[4 + count++] = static_cast<unsigned char>(parts.getValue(static_cast<int>(i)));
    }
    putLe32(bytesOf(record), count);
    return Handled::Queue;
}

Handled indexValue(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length)
{
    if (length < 4 || !attachBuffer(record, CLIENT_ALARM_2144, 8)) return Handled::Drop;
    putLe32(bytesOf(record), 8);
    putLe32(bytesOf(record) + 4, CheckedText::CastWhole<uint32_t>(KeyValueText(data, length).find("index:").text.c_str()));
    return Handled::Queue;
}

Handled timeout(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length)
{
    const auto value = KeyValueText(data, length).find("Timeout:");
    record.nCommand = value.found && CheckedText::IntOf(value.text.c_str()) == 1 ? 0x213B : 0;
    return Handled::Queue;
}

} // namespace

Handled decodeText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length,
                   afk_device_s* device)
{
    switch (type) {
    case 113: return decoderAbility(record, data, length);
    case 114: return fiberStates(record, data, length);
    case 117: return dspState(record, data, length);
    case 118: return channelList(record, data, length, device);
    case 132: return byteValue(record, KeyValueText(data, length), "State:", CLIENT_ALARM_TYPE_32, 32);
    case 264: return byteValue(record, KeyValueText(data, length), "State:", CLIENT_ALARM_TYPE_164, 32);
    case 262: return posState(record, data, length);
    case 274: return channelNumbers(record, data, length);
    case 283: return indexValue(record, data, length);
    case 142: return timeout(record, data, length);
    default: break;
    }
    Handled handled = decodeActionText(record, type, data, length);
    if (handled == Handled::No) handled = decodeTrafficText(record, type, data, length);
    if (handled == Handled::No) handled = decodeVehicleText(record, type, data, length, device);
    return handled != Handled::No ? handled : decodeStateText(record, type, data, length, device);
}

} // namespace alarmdecode
