// Device states whose legacy reply body is text: "key:value\r\n" lines or
// "&&"-joined lists, read into the caller's fixed records.
#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ByteFields.h"
#include "Platform/StringFunctions.h"
#include "StateReplies.h"
#include "Utils/Utils_StrParser.h"

namespace {

using cfgstate::DeviceCounts;
using cfgstate::kAccepted;
using cfgstate::kRefused;
using cfgstate::Output;
using cfgstate::Reply;

using cfgbytes::HostI32;
using cfgbytes::PutHost32;

int textDone(Output& out, int returned)
{
    if (returned >= 0) *out.returned = returned;
    *out.result = 0;
    return kAccepted;
}
const int kKeepReturned = -1;

// Copies at most `limit` characters of `text` into a NUL-padded field of `size` bytes.
void putText(char* field, size_t size, const char* text, size_t limit)
{
    memset(field, 0, size);
    memcpy(field, text, std::min({strlen(text), limit, size - 1}));
}

// Reads the keys of one record in order, each searched after the previous
// one: false at the first key missing (its value and the later ones untouched).
struct KeyChain {
    explicit KeyChain(const char* text) : at(text) {}
    bool next(const char* key, char* value, int size)
    {
        if (!at) return false;
        const char* found = GetProtocolValue(at, key, "\r\n", value, size);
        at = found;
        return found != nullptr;
    }
    const char* at;
};

std::vector<std::string> split(const std::string& text, const char* separator)
{
    CStrParse parse;
    parse.setSpliter(separator);
    std::vector<std::string> items;
    if (!parse.Parse(text)) return items;
    for (size_t i = 0; i < parse.Size(); ++i) items.push_back(parse.getWord(static_cast<int>(i)));
    return items;
}

// Type 6: "a:b:c" items; value a = c where b is 0.
int channelValues(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (!cfgstate::WholeText(r, 0xB1, 0x0C, text) || text.size() > 1024) return kRefused;
    const std::vector<std::string> items = split(text, "&&");
    if (items.empty()) return kRefused;
    struct Item {
        long a, b, c;
    };
    std::vector<Item> values;
    for (const std::string& item : items) {
        if (item.empty()) break;
        const std::vector<std::string> parts = split(item, ":");
        if (parts.size() != 3) return kRefused;
        values.push_back({atol(parts[0].c_str()), atol(parts[1].c_str()), atol(parts[2].c_str())});
    }
    const int capacity = out.capacity / 4;
    for (const Item& v : values)
        if (v.a >= 0 && v.a < capacity && v.b == 0) PutHost32(out.buffer + 4 * v.a, static_cast<int32_t>(v.c));
    return textDone(out, std::min(capacity, 16) * 4);
}

// Type 7: the count of connected peers, then as many IPv4 addresses as fit.
int connectedAddresses(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (!cfgstate::WholeText(r, 0xB5, 0x0B, text) || out.capacity < 4) return kRefused;
    memset(out.buffer, 0, static_cast<size_t>(out.capacity));
    const int slots = out.capacity / 4 - 1;
    int count = 0;
    for (const std::string& item : split(text, "&&")) {
        if (item.empty()) break;
        const std::vector<std::string> parts = split(item, ":");
        if (parts.size() != 2) continue;
        if (count < slots) {
            const in_addr_t address = inet_addr(parts[1].c_str());
            memcpy(out.buffer + 4 + 4 * count, &address, sizeof address);
        }
        ++count;
    }
    PutHost32(out.buffer, count);
    return textDone(out, count < slots ? count * 4 + 4 : out.capacity / 4 * 4);
}

// Type 23: the mobile network's values and its type.
int mobileNetwork(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (!cfgstate::WholeText(r, 0xB1, 0x0D, text) || out.capacity < 280) return kRefused;
    static const char* const kKinds[] = {"TD-SCDMA", "WCDMA", "CDMA1x", "EDGE", "EVDO", "TD-LTE"};
    int32_t values[6] = {};
    char value[64];
    for (int i = 0; i < 5; ++i) {
        const std::string key = std::string(kKinds[i]) + ":";
        if (!GetProtocolValue(text.c_str(), key.c_str(), "\r\n", value, sizeof value)) return kRefused;
        values[i] = atoi(value);
    }
    if (GetProtocolValue(text.c_str(), "TD-LTE:", "\r\n", value, sizeof value)) values[5] = atoi(value);
    int32_t kind = 0;
    if (GetProtocolValue(text.c_str(), "NetType:", "\r\n", value, sizeof value))
        for (int i = 0; i < 6; ++i)
            if (_stricmp(value, kKinds[i]) == 0) kind = i + 1;
    memset(out.buffer, 0, 280);
    PutHost32(out.buffer, 280);
    for (int i = 0; i < 5; ++i) PutHost32(out.buffer + 4 + 4 * i, values[i]);
    PutHost32(out.buffer + 24, kind);
    PutHost32(out.buffer + 28, values[5]);
    return textDone(out, 280);
}

// A 0x69 text reply; a non-zero reply value ends the wait without output when `endsOnValue`.
enum class OnValue { Accept, Refuse };
int textBody(const Reply& r, OnValue onValue, int minimum, Output& out, std::string& text, bool& finished)
{
    finished = true;
    if (r.value != 0) return onValue == OnValue::Accept ? textDone(out, kKeepReturned) : kRefused;
    if (out.capacity < minimum || !cfgstate::BodyText(r, text)) return kRefused;
    finished = false;
    return kAccepted;
}

// Types 38 and 41: one state byte in a 32-byte block.
int onOffState(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, 32, out, text, finished);
    if (finished) return taken;
    char value[8] = {};
    if (!GetProtocolValue(text.c_str(), "State:", "\r\n", value, sizeof value)) return kRefused;
    int state = -1;
    if (_stricmp(value, "ON") == 0) state = 1;
    else if (_stricmp(value, "OFF") == 0) state = 0;
    else if (_stricmp(value, "ForceON") == 0) state = 2;
    if (state < 0) return kRefused;
    memset(out.buffer, 0, 32);
    out.buffer[0] = static_cast<char>(state);
    return textDone(out, 32);
}

int numberState(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, 32, out, text, finished);
    if (finished) return taken;
    char value[8] = {};
    GetProtocolValue(text.c_str(), "State:", "\r\n", value, sizeof value);
    memset(out.buffer, 0, 32);
    out.buffer[0] = static_cast<char>(atoi(value));
    return textDone(out, 32);
}

// Type 43: three texts of a driver check.
int driverInfo(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Refuse, 160, out, text, finished);
    if (finished) return taken;
    static const char* const kKeys[] = {"InfoType:", "CheckInfo:", "DiverNO:"};
    char values[3][32];
    for (int i = 0; i < 3; ++i)
        if (!GetProtocolValue(text.c_str(), kKeys[i], "\r\n", values[i], sizeof values[i])) return kRefused;
    for (int i = 0; i < 3; ++i) putText(out.buffer + 32 * i, 32, values[i], 31);
    return textDone(out, kKeepReturned);
}

// Type 44: the speed alarm, limit, speed and crossing.
int speedState(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Refuse, 104, out, text, finished);
    if (finished) return taken;
    const char* t = text.c_str();
    char alarm[32], limit[8], speed[8], crossing[32];
    if (!GetProtocolValue(t, "SpeedAlarm:", "\r\n", alarm, sizeof alarm) ||
        !GetProtocolValue(t, "SpeedLimit:", "\r\n", limit, sizeof limit) ||
        !GetProtocolValue(t, "Speed:", "\r\n", speed, sizeof speed) ||
        !GetProtocolValue(t, "CrossingID:", "\r\n", crossing, sizeof crossing))
        return kRefused;
    putText(out.buffer, 32, alarm, 31);
    PutHost32(out.buffer + 32, atoi(limit));
    PutHost32(out.buffer + 36, atoi(speed));
    putText(out.buffer + 40, 32, crossing, 31);
    return textDone(out, 104);
}

// Type 47: up to ten numbered texts, "number&&text" items joined by "::".
int numberedTexts(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (!cfgstate::WholeText(r, 0xB1, 0x0F, text) || out.capacity < 6444) return kRefused;
    memset(out.buffer, 0, 6444);
    int count = 0;
    size_t at = 0;
    while (count < 10 && at < text.size()) {
        const size_t mark = text.find("&&", at);
        if (mark == std::string::npos) break; // an item without its number is not counted
        char* record = out.buffer + 4 + 644 * count;
        ++count;
        if (mark - at <= 63) PutHost32(record, atoi(text.substr(at, mark - at).c_str()));
        const size_t end = text.find("::", mark + 2);
        const std::string item = text.substr(mark + 2, end == std::string::npos ? std::string::npos : end - mark - 2);
        const std::string cut = item.substr(0, 128);
        Change_Utf8_Assic(reinterpret_cast<const unsigned char*>(cut.c_str()), record + 4, 640);
        if (end == std::string::npos) break;
        at = end + 2;
    }
    PutHost32(out.buffer, count);
    return textDone(out, 6444);
}

// Type 50: up to 64 iSCSI paths.
int iscsiPaths(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (!cfgstate::WholeText(r, 0xB1, 0x11, text) || out.capacity < 15364) return kRefused;
    memset(out.buffer, 0, 15364);
    KeyChain keys(text.c_str());
    int count = 0;
    char value[256];
    while (count < 64 && keys.next("ISCSIPath:", value, sizeof value)) {
        putText(out.buffer + 4 + 240 * count, 240, value, 239);
        ++count;
    }
    PutHost32(out.buffer, count);
    return textDone(out, 15364);
}

// Type 54: the PTZ position of a remote channel; a reply value is the device's refusal.
int ptzLocation(const Reply& r, const DeviceCounts&, Output& out)
{
    if (r.value != 0) {
        *out.result = r.value;
        return kAccepted;
    }
    std::string text;
    if (out.capacity < 1028 || !cfgstate::BodyText(r, text)) return kRefused;
    KeyChain keys(text.c_str());
    char value[64];
    static const struct {
        const char* key;
        int offset;
    } kNumbers[] = {{"Channel:", 0}, {"PTZPan:", 4}, {"PTZTilt:", 8}, {"PTZZoom:", 12}};
    bool more = true;
    for (const auto& field : kNumbers)
        if ((more = more && keys.next(field.key, value, sizeof value))) PutHost32(out.buffer + field.offset, atoi(value));
    if (more && (more = keys.next("PTZState:", value, sizeof value))) {
        static const char* const kStates[] = {"Unknown", "Moving", "Idle"};
        for (int i = 0; i < 3; ++i)
            if (_stricmp(value, kStates[i]) == 0) out.buffer[16] = static_cast<char>(i);
    }
    if (more && (more = keys.next("PTZAction:", value, sizeof value))) out.buffer[17] = static_cast<char>(atoi(value));
    if (more && (more = keys.next("PTZActionID:", value, sizeof value))) PutHost32(out.buffer + 20, atoi(value));
    if (more && keys.next("IsEffectiveInTimeSection:", value, sizeof value)) out.buffer[19] = static_cast<char>(atoi(value));
    return textDone(out, 1028);
}

// Type 55: preset and actual object counts per channel.
int presetObjects(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (out.capacity < 4740 || !cfgstate::WholeText(r, 0xB1, 0x10, text)) return kRefused;
    struct Counts {
        int channel, preset, actual;
    };
    std::vector<Counts> records;
    KeyChain keys(text.c_str());
    char channel[64], preset[64], actual[64];
    while (keys.next("Channel:", channel, sizeof channel)) {
        if (!keys.next("PresetObjectNum:", preset, sizeof preset) || !keys.next("ActualObjectNum:", actual, sizeof actual))
            return kRefused;
        records.push_back({atoi(channel), atoi(preset), atoi(actual)});
    }
    memset(out.buffer, 0, 4740);
    PutHost32(out.buffer, static_cast<int32_t>(records.size()));
    for (const Counts& c : records) {
        if (c.channel < 0 || c.channel >= 65) continue; // no record for it
        PutHost32(out.buffer + 4 + 72 * c.channel, c.preset);
        PutHost32(out.buffer + 8 + 72 * c.channel, c.actual);
    }
    return textDone(out, 4740);
}

// Type 56: up to 16 storage groups.
int storageGroups(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, 3268, out, text, finished);
    if (finished) return taken;
    memset(out.buffer, 0, 3268);
    KeyChain keys(text.c_str());
    int count = 0;
    char value[64];
    while (count < 16 && keys.next("Name:", value, sizeof value)) {
        char* record = out.buffer + 4 + 196 * count;
        char group[196] = {};
        memcpy(group, value, 16);
        if (!keys.next("Type:", value, sizeof value)) break;
        group[16] = static_cast<char>(atoi(value));
        if (!keys.next("Status:", value, sizeof value)) break;
        group[17] = static_cast<char>(atoi(value));
        if (!keys.next("Member:", value, sizeof value)) break;
        const std::vector<std::string> members = split(value, ",");
        const int memberCount = std::min<int>(static_cast<int>(members.size()), 16);
        PutHost32(group + 20, memberCount);
        for (int i = 0; i < memberCount; ++i) PutHost32(group + 24 + 4 * i, atoi(members[static_cast<size_t>(i)].c_str()));
        static const char* const kSpace[] = {"Capacity:", "RemainSpace:", "Tank:"};
        bool whole = true;
        for (int i = 0; i < 3 && whole; ++i)
            if ((whole = keys.next(kSpace[i], value, sizeof value))) PutHost32(group + 152 + 4 * i, atoi(value));
        if (!whole) break;
        memcpy(record, group, sizeof group);
        ++count;
    }
    PutHost32(out.buffer, count);
    return textDone(out, 3268);
}

// Type 58: the link state of a remote channel and what the remote device reports.
int remoteLink(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (!cfgstate::WholeText(r, 0xB1, 0x12, text) || out.capacity < 16) return kRefused;
    const int32_t size = HostI32(out.buffer);
    const int32_t channel = HostI32(out.buffer + 4);
    if (size < 16 || size > out.capacity) return kRefused;
    const char* t = text.c_str();
    char value[128];
    if (GetProtocolValue(t, "DisChn:", "\r\n", value, sizeof value) && atoi(value) != channel) return kRefused;
    int32_t link = 0;
    if (GetProtocolValue(t, "LinkState:", "\r\n", value, sizeof value)) {
        if (strcmp(value, "Connecting") == 0) link = 1;
        else if (strcmp(value, "Connected") == 0) link = 2;
    }
    int32_t port = 0;
    if (GetProtocolValue(t, "POEPort:", "\r\n", value, sizeof value)) port = atoi(value);
    PutHost32(out.buffer + 8, link);
    PutHost32(out.buffer + 12, port);
    // Each field only when the caller's record reaches to its end.
    static const struct {
        const char* key;
        int offset, size, limit;
    } kTexts[] = {{"DeviceName:", 16, 64, 63}, {"DeviceType:", 80, 128, 127}, {"System:", 208, 128, 127},
                  {"SerialNo:", 336, 48, 47}};
    for (const auto& field : kTexts) {
        if (size < field.offset + field.size) break;
        const bool present = GetProtocolValue(t, field.key, "\r\n", value, sizeof value) != nullptr;
        putText(out.buffer + field.offset, static_cast<size_t>(field.size), present ? value : "", static_cast<size_t>(field.limit));
    }
    static const struct {
        const char* key;
        int offset;
    } kCounts[] = {{"VideoInput:", 384}, {"AudioInput:", 388}, {"AlarmOutput:", 392}};
    for (const auto& field : kCounts) {
        if (size < field.offset + 4) break;
        const bool present = GetProtocolValue(t, field.key, "\r\n", value, sizeof value) != nullptr;
        PutHost32(out.buffer + field.offset, present ? atoi(value) : 0);
    }
    return textDone(out, 396);
}

// Type 60: the listed channels, one byte each, at most 32.
int channelList(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, 164, out, text, finished);
    if (finished) return taken;
    char value[128] = {};
    GetProtocolValue(text.c_str(), "Channel:", "\r\n", value, sizeof value);
    const std::vector<std::string> items = split(value, ",");
    const int count = std::min<int>(static_cast<int>(items.size()), 32);
    memset(out.buffer, 0, 164);
    PutHost32(out.buffer, count);
    for (int i = 0; i < count; ++i) out.buffer[4 + i] = static_cast<char>(atoi(items[static_cast<size_t>(i)].c_str()));
    return textDone(out, 164);
}

// Type 92: state, lock and infrared values.
int lockState(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, 16, out, text, finished);
    if (finished) return taken;
    memset(out.buffer, 0, 16);
    const char* t = text.c_str();
    char value[64];
    if (GetProtocolValue(t, "State:", "\r\n", value, sizeof value)) {
        static const char* const kStates[] = {"Normal", "Timeout", "Emergencycall"};
        for (int i = 0; i < 3; ++i)
            if (strcmp(value, kStates[i]) == 0) PutHost32(out.buffer + 4, i + 1);
    }
    if (GetProtocolValue(t, "Lock:", "\r\n", value, sizeof value)) PutHost32(out.buffer + 8, atoi(value));
    if (GetProtocolValue(t, "Infrared:", "\r\n", value, sizeof value)) PutHost32(out.buffer + 12, atoi(value));
    return textDone(out, kKeepReturned);
}

// Type 4097: the last start or stop of a remote channel.
int remoteChannelAction(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, 296, out, text, finished);
    if (finished) return taken;
    KeyChain keys(text.c_str());
    char value[64];
    if (!keys.next("Action:", value, sizeof value)) return textDone(out, kKeepReturned);
    PutHost32(out.buffer + 4, _stricmp(value, "Start") == 0 ? 0 : _stricmp(value, "Stop") == 0 ? 1 : -1);
    if (!keys.next("Time:", value, sizeof value)) return textDone(out, kKeepReturned);
    int time[6] = {};
    sscanf(value, "%d-%d-%d %d:%d:%d", &time[0], &time[1], &time[2], &time[3], &time[4], &time[5]);
    for (int i = 0; i < 6; ++i) PutHost32(out.buffer + 8 + 4 * i, time[i]);
    if (!keys.next("Channel:", value, sizeof value)) return textDone(out, kKeepReturned);
    PutHost32(out.buffer, atoi(value));
    if (keys.next("IPAddress:", value, sizeof value)) putText(out.buffer + 32, 260, value, 259);
    return textDone(out, kKeepReturned);
}

const cfgstate::ConversionEntry kTextConversions[] = {
    {6, channelValues},  {7, connectedAddresses}, {23, mobileNetwork}, {38, onOffState},    {41, numberState},
    {43, driverInfo},    {44, speedState},        {47, numberedTexts}, {50, iscsiPaths},    {54, ptzLocation},
    {55, presetObjects}, {56, storageGroups},     {58, remoteLink},    {60, channelList},   {92, lockState},
    {0x1001, remoteChannelAction},
};

} // namespace

const cfgstate::ConversionEntry* cfgstate::FindTextConversion(int type)
{
    return FindConversion(kTextConversions, type);
}

bool cfgstate::WholeText(const Reply& reply, unsigned char command, unsigned char byte8, std::string& text)
{
    if (reply.length < 32 || reply.data[0] != command || reply.data[8] != byte8) return false;
    uint32_t body;
    memcpy(&body, reply.data + 4, sizeof body);
    if (body == 0 || body > static_cast<uint32_t>(reply.length - 32)) return false;
    const char* start = reinterpret_cast<const char*>(reply.data + 32);
    if (memchr(start, 0, body)) return false;
    text.assign(start, body);
    return true;
}

bool cfgstate::BodyText(const Reply& reply, std::string& text)
{
    const char* start = reinterpret_cast<const char*>(reply.data);
    if (reply.length < 0 || (reply.length > 0 && memchr(start, 0, static_cast<size_t>(reply.length)))) return false;
    text.assign(start, static_cast<size_t>(reply.length));
    return true;
}

namespace {

const cfgstate::ConversionEntry* conversionOf(int type)
{
    const cfgstate::ConversionEntry* entry = cfgstate::FindBinaryConversion(type);
    return entry ? entry : cfgstate::FindTextConversion(type);
}

} // namespace

int cfgstate::Convert(int type, const Reply& reply, const DeviceCounts& device, Output& out)
{
    const ConversionEntry* entry = conversionOf(type);
    return entry ? entry->convert(reply, device, out) : kRefused;
}

bool cfgstate::HasConversion(int type) { return conversionOf(type) != nullptr; }
