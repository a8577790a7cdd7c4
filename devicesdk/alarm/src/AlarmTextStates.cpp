// Key-value alarm texts of device and peripheral states.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "AlarmRecord.h"
#include "AlarmTexts.h"
#include "CheckedText.h"
#include "KeyValueText.h"
#include "Utils/Utils_StrParser.h"
#include "qxdvr/dvrinterface.h"

namespace alarmdecode {

namespace {

using Value = KeyValueText::Value;

// Looks up each key of a chain after the previous one; a missing key makes
// every later one missing. Fills `out` and answers whether all were found.
bool chainAll(const KeyValueText& text, size_t from, const std::vector<const char*>& keys, std::vector<Value>& out,
              size_t size = 64)
{
    out.assign(keys.size(), Value{});
    for (size_t i = 0; i < keys.size(); ++i) {
        out[i] = text.find(keys[i], from, size);
        if (!out[i].found) return false;
        from = out[i].after;
    }
    return true;
}

// Items parsed one by one, copied into one buffer of `itemSize` each; no
// complete item queues the record with command 0 and no buffer.
Handled items(__AFK_ALARM_DATA& record, int command, const std::vector<std::vector<unsigned char>>& parsed)
{
    if (parsed.empty()) return Handled::Queue;
    const size_t itemSize = parsed.front().size();
    if (!attachBuffer(record, command, itemSize * parsed.size())) return Handled::Drop;
    for (size_t i = 0; i < parsed.size(); ++i) memcpy(bytesOf(record) + i * itemSize, parsed[i].data(), itemSize);
    return Handled::Queue;
}

std::vector<unsigned char> sizedItem(size_t size)
{
    std::vector<unsigned char> item(size);
    putLe32(item.data(), static_cast<uint32_t>(size));
    return item;
}

Handled channelAlarms(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length, afk_device_s* device)
{
    if (length < 5) return Handled::Drop;
    int most = device->channelcount ? device->channelcount(device) : 0;
    if (most > 32) most = 32;
    std::vector<std::vector<unsigned char>> parsed;
    size_t from = 0;
    while (static_cast<int>(parsed.size()) < most) {
        const Value channel = text.find("Channel:", from, 256);
        if (!channel.found) break;
        auto item = sizedItem(16);
        putLe32(item.data() + 4, static_cast<uint32_t>(number(channel)));
        putLe32(item.data() + 8, number(text.find("Alarm:", channel.after, 256)) == 1 ? 1 : 0);
        putLe32(item.data() + 12, static_cast<uint32_t>(number(text.find("Level:", channel.after, 256))));
        parsed.push_back(std::move(item));
        from = channel.after;
    }
    if (parsed.empty()) return Handled::Drop;
    return items(record, CLIENT_ALARM_2130, parsed);
}

Handled registeredState(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length)
{
    if (length < 5 || !attachBuffer(record, CLIENT_ALARM_TYPE_166, 68)) return Handled::Drop;
    putLe32(bytesOf(record), static_cast<uint32_t>(number(text.find("Chan:", 0, 8))));
    static const char* const kStates[] = {"online", "offline", "sip_invalid", "registering", "talking"};
    const Value state = text.find("RegisteredState:");
    for (unsigned char i = 0; i < 5; ++i)
        if (sameWord(state.text, kStates[i])) bytesOf(record)[4] = i;
    return Handled::Queue;
}

Handled storageGroups(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length)
{
    if (length < 5 || !attachBuffer(record, CLIENT_ALARM_TYPE_167, 3268)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    const std::vector<const char*> keys = {"Name:", "Type:", "Status:", "Member:", "Capacity:", "RemainSpace:", "Tank:"};
    std::vector<Value> v;
    uint32_t count = 0;
    size_t from = 0;
    while (count < 16 && chainAll(text, from, keys, v)) {
        unsigned char* entry = out + 4 + 196 * count;
        putBytes(entry, 16, v[0].text);
        entry[16] = static_cast<unsigned char>(number(v[1]));
        entry[17] = static_cast<unsigned char>(number(v[2]));
        CStrParse members;
        members.setSpliter(",");
        uint32_t memberCount = 0;
        if (members.Parse(v[3].text))
            for (size_t i = 0; i < members.Size() && memberCount < 16; ++i)
                putLe32(entry + 24 + 4 * memberCount++, static_cast<uint32_t>(members.getValue(static_cast<int>(i))));
        putLe32(entry + 20, memberCount);
        putLe32(entry + 152, static_cast<uint32_t>(number(v[4])));
        putLe32(entry + 156, static_cast<uint32_t>(number(v[5])));
        putLe32(entry + 160, static_cast<uint32_t>(number(v[6])));
        ++count;
        from = v[6].after;
    }
    putLe32(out, count);
    return Handled::Queue;
}

Handled fireState(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length)
{
    if (length < 5 || !attachBuffer(record, CLIENT_ALARM_212C, 156)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    putTime(out, text.find("Time:"));
    putLe32(out + 24, CheckedText::CastWhole<uint32_t>(text.find("Channel:").text));
    const std::string state = text.find("AlarmState:").text;
    const bool both = state == "HighTemperature&&Smother";
    out[28] = both || state == "HighTemperature";
    out[29] = both || state == "Smother";
    return Handled::Queue;
}

// Type 275: one item from the text's start, then one from each later "Action:".
Handled serverActions(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length)
{
    if (length < 5) return Handled::Drop;
    std::vector<std::vector<unsigned char>> parsed;
    size_t from = 0;
    for (;;) {
        auto find = [&](const char* key) { return text.find(key, from, 128); };
        auto item = sizedItem(232);
        const Value action = find("Action:");
        putLe32(item.data() + 4, action.text == "Start" ? 1 : 0);
        putText(item.data() + 8, 128, find("Protocol:").text);
        putBytes(item.data() + 136, 64, find("ServerAddr:").text);
        putLe32(item.data() + 200, static_cast<uint32_t>(number(find("Port:"))));
        putTime(item.data() + 204, find("Time:"));
        putLe32(item.data() + 228, static_cast<uint32_t>(number(find("Channel:"))));
        parsed.push_back(std::move(item));
        const size_t own = text.position("Action:", from);
        from = own == std::string::npos ? own : text.position("Action:", own);
        if (from == std::string::npos) break;
        from -= strlen("Action:");
    }
    return items(record, CLIENT_ALARM_2131, parsed);
}

// Types 280 and 281: items of a chain, each after the previous item's last key.
Handled itemChain(__AFK_ALARM_DATA& record, const KeyValueText& text, bool disks)
{
    std::vector<std::vector<unsigned char>> parsed;
    std::vector<Value> v;
    size_t from = 0;
    if (disks) {
        while (chainAll(text, from, {"Channel:", "HddNumber:", "HddState:"}, v)) {
            auto item = sizedItem(16);
            for (int i = 0; i < 3; ++i) putLe32(item.data() + 4 + 4 * i, static_cast<uint32_t>(number(v[i])));
            parsed.push_back(std::move(item));
            from = v[2].after;
        }
        return items(record, CLIENT_ALARM_STORAGE_STATE, parsed);
    }
    for (;;) {
        const Value dir = text.find("MountDir:", from, 260);
        const Value state = dir.found ? text.find("FSState:", dir.after) : Value{};
        if (!state.found) break;
        auto item = sizedItem(268);
        putText(item.data() + 4, 260, dir.text);
        putLe32(item.data() + 264, static_cast<uint32_t>(number(state)));
        parsed.push_back(std::move(item));
        from = state.after;
    }
    return items(record, CLIENT_ALARM_213F, parsed);
}

Handled callState(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length)
{
    if (length < 4 || !attachBuffer(record, CLIENT_ALARM_TYPE_194, 16)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    putLe32(out, 16);
    const std::string state = text.find("State:").text;
    putLe32(out + 4, state == "Normal" ? 1 : state == "Timeout" ? 2 : state == "Emergencycall" ? 3 : 0);
    putLe32(out + 8, static_cast<uint32_t>(number(text.find("Lock:"))));
    putLe32(out + 12, static_cast<uint32_t>(number(text.find("Infrared:"))));
    return Handled::Queue;
}

Handled detectStates(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length)
{
    if (length < 4 || !attachBuffer(record, CLIENT_ALARM_TYPE_202, 24)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    putLe32(out, 24);
    putLe32(out + 4, static_cast<uint32_t>(number(text.find("Channel:"))));
    const char* const keys[] = {"MotionDetect:", "LossDetect:", "BlindDetect:", "AlarmLocal:"};
    for (int i = 0; i < 4; ++i) {
        const std::string value = text.find(keys[i]).text;
        putLe32(out + 8 + 4 * i, value.empty() ? 0 : value[0] == '0' ? 1 : value[0] == '1' ? 2 : 0);
    }
    return Handled::Queue;
}

} // namespace

Handled decodeStateText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length,
                        afk_device_s* device)
{
    const KeyValueText text(data, length);
    switch (type) {
    case 137: return channelAlarms(record, text, length, device);
    case 266: return registeredState(record, text, length);
    case 267: return storageGroups(record, text, length);
    case 272: return fireState(record, text, length);
    case 275: return serverActions(record, text, length);
    case 280: return itemChain(record, text, true);
    case 281: return itemChain(record, text, false);
    case 294: return callState(record, text, length);
    case 302: return detectStates(record, text, length);
    default: return Handled::No;
    }
}

} // namespace alarmdecode
