// Device states whose legacy reply body is text: "key:value\r\n" lines or
// "&&"-joined lists, read into the caller's fixed records.
#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "ByteFields.h"
#include "Platform/StringFunctions.h"
#include "devicesdk/DeviceStateSdk.h"
#include "devicesdk/PtzSdk.h"
#include "StateReplies.h"
#include "Utils/Utils_StrParser.h"
#include "CheckedText.h"

namespace {

using cfgstate::DeviceCounts;
using cfgstate::kAccepted;
using cfgstate::kRefused;
using cfgstate::Output;
using cfgstate::Reply;

using cfgbytes::HostI32;
using cfgbytes::PutHost32;
using cfgbytes::PutRecord;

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
        values.push_back({CheckedText::ClampedWhole<long>(parts[0]), CheckedText::ClampedWhole<long>(parts[1]),
                          CheckedText::ClampedWhole<long>(parts[2])});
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
        values[i] = CheckedText::IntOf(value);
    }
    if (GetProtocolValue(text.c_str(), "TD-LTE:", "\r\n", value, sizeof value)) values[5] = CheckedText::IntOf(value);
    int32_t kind = 0;
    if (GetProtocolValue(text.c_str(), "NetType:", "\r\n", value, sizeof value))
        for (int i = 0; i < 6; ++i)
            if (_stricmp(value, kKinds[i]) == 0) kind = i + 1;
    QXDEV_MOBILE_NETWORK_STATE state{};
    state.dwSize = sizeof state;
    state.nTDSCDMA = values[0];
    state.nWCDMA = values[1];
    state.nCDMA1x = values[2];
    state.nEDGE = values[3];
    state.nEVDO = values[4];
    state.nNetType = kind;
    state.nTDLTE = values[5];
    PutRecord(out.buffer, state);
    return textDone(out, sizeof state);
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
    const int taken = textBody(r, OnValue::Accept, sizeof(QXDEV_STATE_BYTE_BLOCK), out, text, finished);
    if (finished) return taken;
    char value[8] = {};
    if (!GetProtocolValue(text.c_str(), "State:", "\r\n", value, sizeof value)) return kRefused;
    int state = -1;
    if (_stricmp(value, "ON") == 0) state = 1;
    else if (_stricmp(value, "OFF") == 0) state = 0;
    else if (_stricmp(value, "ForceON") == 0) state = 2;
    if (state < 0) return kRefused;
    QXDEV_STATE_BYTE_BLOCK block{};
    block.byState = static_cast<uint8_t>(state);
    PutRecord(out.buffer, block);
    return textDone(out, sizeof block);
}

int numberState(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, sizeof(QXDEV_STATE_BYTE_BLOCK), out, text, finished);
    if (finished) return taken;
    char value[8] = {};
    GetProtocolValue(text.c_str(), "State:", "\r\n", value, sizeof value);
    QXDEV_STATE_BYTE_BLOCK block{};
    block.byState = CheckedText::CastWhole<uint8_t>(value);
    PutRecord(out.buffer, block);
    return textDone(out, sizeof block);
}

// Type 43: three texts of a driver check.
int driverInfo(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Refuse, sizeof(QXDEV_DRIVER_CHECK), out, text, finished);
    if (finished) return taken;
    // Only the three texts are written: the rest of the caller's record stays.
    using Check = QXDEV_DRIVER_CHECK;
    static const struct {
        const char* key;
        size_t at;
    } kTexts[] = {{"InfoType:", offsetof(Check, szInfoType)},
                  {"CheckInfo:", offsetof(Check, szCheckInfo)},
                  {"DiverNO:", offsetof(Check, szDriverNo)}};
    const size_t width = sizeof(Check::szInfoType);
    char values[3][width];
    for (int i = 0; i < 3; ++i)
        if (!GetProtocolValue(text.c_str(), kTexts[i].key, "\r\n", values[i], sizeof values[i])) return kRefused;
    for (int i = 0; i < 3; ++i) putText(out.buffer + kTexts[i].at, width, values[i], width - 1);
    return textDone(out, kKeepReturned);
}

// Type 44: the speed alarm, limit, speed and crossing.
int speedState(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Refuse, sizeof(QXDEV_SPEED_STATE), out, text, finished);
    if (finished) return taken;
    const char* t = text.c_str();
    char alarm[32], limit[8], speed[8], crossing[32];
    if (!GetProtocolValue(t, "SpeedAlarm:", "\r\n", alarm, sizeof alarm) ||
        !GetProtocolValue(t, "SpeedLimit:", "\r\n", limit, sizeof limit) ||
        !GetProtocolValue(t, "Speed:", "\r\n", speed, sizeof speed) ||
        !GetProtocolValue(t, "CrossingID:", "\r\n", crossing, sizeof crossing))
        return kRefused;
    // The members only: the reserved bytes of the caller's record stay.
    using Speed = QXDEV_SPEED_STATE;
    putText(out.buffer + offsetof(Speed, szSpeedAlarm), sizeof(Speed::szSpeedAlarm), alarm, sizeof alarm - 1);
    PutHost32(out.buffer + offsetof(Speed, nSpeedLimit), CheckedText::IntOf(limit));
    PutHost32(out.buffer + offsetof(Speed, nSpeed), CheckedText::IntOf(speed));
    putText(out.buffer + offsetof(Speed, szCrossingID), sizeof(Speed::szCrossingID), crossing, sizeof crossing - 1);
    return textDone(out, sizeof(Speed));
}

// Type 47: up to ten numbered texts, "number&&text" items joined by "::".
int numberedTexts(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (!cfgstate::WholeText(r, 0xB1, 0x0F, text) || out.capacity < static_cast<int>(sizeof(QXDEV_NUMBERED_TEXTS)))
        return kRefused;
    auto texts = std::make_unique<QXDEV_NUMBERED_TEXTS>();
    const int most = static_cast<int>(std::size(texts->stuTexts));
    int& count = texts->nTextNum;
    size_t at = 0;
    while (count < most && at < text.size()) {
        const size_t mark = text.find("&&", at);
        if (mark == std::string::npos) break; // an item without its number is not counted
        QXDEV_NUMBERED_TEXT& record = texts->stuTexts[count++];
        if (mark - at <= 63) record.nNumber = CheckedText::IntOf(text.substr(at, mark - at).c_str());
        const size_t end = text.find("::", mark + 2);
        const std::string item = text.substr(mark + 2, end == std::string::npos ? std::string::npos : end - mark - 2);
        const std::string cut = item.substr(0, 128);
        Change_Utf8_Assic(reinterpret_cast<const unsigned char*>(cut.c_str()), record.szText, sizeof record.szText);
        if (end == std::string::npos) break;
        at = end + 2;
    }
    PutRecord(out.buffer, *texts);
    return textDone(out, sizeof *texts);
}

// Type 50: up to 64 iSCSI paths.
int iscsiPaths(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (!cfgstate::WholeText(r, 0xB1, 0x11, text) || out.capacity < static_cast<int>(sizeof(QXDEV_ISCSI_PATHS)))
        return kRefused;
    auto paths = std::make_unique<QXDEV_ISCSI_PATHS>();
    KeyChain keys(text.c_str());
    int& count = paths->nPathNum;
    char value[256];
    while (count < static_cast<int>(std::size(paths->szPaths)) && keys.next("ISCSIPath:", value, sizeof value)) {
        putText(paths->szPaths[count], sizeof paths->szPaths[count], value, sizeof paths->szPaths[count] - 1);
        ++count;
    }
    PutRecord(out.buffer, *paths);
    return textDone(out, sizeof *paths);
}

// Type 54: the PTZ position of a remote channel; a reply value is the device's refusal.
int ptzLocation(const Reply& r, const DeviceCounts&, Output& out)
{
    if (r.value != 0) {
        *out.result = r.value;
        return kAccepted;
    }
    std::string text;
    using Location = QX_PTZ_LOCATION_INFO;
    if (out.capacity < static_cast<int>(sizeof(Location)) || !cfgstate::BodyText(r, text)) return kRefused;
    KeyChain keys(text.c_str());
    char value[64];
    // The members the text names, each in place: the JSON status may fill the others.
    static const struct {
        const char* key;
        size_t offset;
    } kNumbers[] = {{"Channel:", offsetof(Location, nChannelID)},
                    {"PTZPan:", offsetof(Location, nPTZPan)},
                    {"PTZTilt:", offsetof(Location, nPTZTilt)},
                    {"PTZZoom:", offsetof(Location, nPTZZoom)}};
    bool more = true;
    for (const auto& field : kNumbers)
        if ((more = more && keys.next(field.key, value, sizeof value))) PutHost32(out.buffer + field.offset, CheckedText::IntOf(value));
    if (more && (more = keys.next("PTZState:", value, sizeof value))) {
        static const char* const kStates[] = {"Unknown", "Moving", "Idle"};
        for (int i = 0; i < 3; ++i)
            if (_stricmp(value, kStates[i]) == 0) out.buffer[offsetof(Location, bState)] = static_cast<char>(i);
    }
    if (more && (more = keys.next("PTZAction:", value, sizeof value)))
        out.buffer[offsetof(Location, bAction)] = static_cast<char>(CheckedText::CastWhole<unsigned char>(value));
    if (more && (more = keys.next("PTZActionID:", value, sizeof value)))
        PutHost32(out.buffer + offsetof(Location, nPtzActionID), CheckedText::IntOf(value));
    if (more && keys.next("IsEffectiveInTimeSection:", value, sizeof value))
        out.buffer[offsetof(Location, bEffectiveInTimeSection)] = static_cast<char>(CheckedText::CastWhole<unsigned char>(value));
    return textDone(out, sizeof(Location));
}

// Type 55: preset and actual object counts per channel.
int presetObjects(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    if (out.capacity < static_cast<int>(sizeof(QXDEV_PRESET_OBJECTS)) || !cfgstate::WholeText(r, 0xB1, 0x10, text))
        return kRefused;
    struct Counts {
        int channel, preset, actual;
    };
    std::vector<Counts> records;
    KeyChain keys(text.c_str());
    char channel[64], preset[64], actual[64];
    while (keys.next("Channel:", channel, sizeof channel)) {
        if (!keys.next("PresetObjectNum:", preset, sizeof preset) || !keys.next("ActualObjectNum:", actual, sizeof actual))
            return kRefused;
        records.push_back({CheckedText::IntOf(channel), CheckedText::IntOf(preset), CheckedText::IntOf(actual)});
    }
    auto objects = std::make_unique<QXDEV_PRESET_OBJECTS>();
    objects->nChannelNum = static_cast<int>(records.size());
    for (const Counts& c : records) {
        if (c.channel < 0 || c.channel >= static_cast<int>(std::size(objects->stuChannels))) continue; // no record for it
        objects->stuChannels[c.channel].nPresetObjectNum = c.preset;
        objects->stuChannels[c.channel].nActualObjectNum = c.actual;
    }
    PutRecord(out.buffer, *objects);
    return textDone(out, sizeof *objects);
}

// Type 56: up to 16 storage groups.
int storageGroups(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, sizeof(QXDEV_STORAGE_GROUPS), out, text, finished);
    if (finished) return taken;
    auto groups = std::make_unique<QXDEV_STORAGE_GROUPS>();
    KeyChain keys(text.c_str());
    int& count = groups->nGroupNum;
    char value[64];
    while (count < static_cast<int>(std::size(groups->stuGroups)) && keys.next("Name:", value, sizeof value)) {
        QXDEV_STORAGE_GROUP group{};
        memcpy(group.szName, value, sizeof group.szName);
        if (!keys.next("Type:", value, sizeof value)) break;
        group.byType = CheckedText::CastWhole<uint8_t>(value);
        if (!keys.next("Status:", value, sizeof value)) break;
        group.byStatus = CheckedText::CastWhole<uint8_t>(value);
        if (!keys.next("Member:", value, sizeof value)) break;
        const std::vector<std::string> members = split(value, ",");
        group.nMemberNum = std::min<int>(static_cast<int>(members.size()), 16);
        for (int i = 0; i < group.nMemberNum; ++i) group.nMembers[i] = CheckedText::IntOf(members[static_cast<size_t>(i)].c_str());
        int* const space[] = {&group.nCapacity, &group.nRemainSpace, &group.nTank};
        static const char* const kSpace[] = {"Capacity:", "RemainSpace:", "Tank:"};
        bool whole = true;
        for (int i = 0; i < 3 && whole; ++i)
            if ((whole = keys.next(kSpace[i], value, sizeof value))) *space[i] = CheckedText::IntOf(value);
        if (!whole) break;
        groups->stuGroups[count++] = group;
    }
    PutRecord(out.buffer, *groups);
    return textDone(out, sizeof *groups);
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
    if (GetProtocolValue(t, "DisChn:", "\r\n", value, sizeof value) && CheckedText::IntOf(value) != channel) return kRefused;
    int32_t link = 0;
    if (GetProtocolValue(t, "LinkState:", "\r\n", value, sizeof value)) {
        if (strcmp(value, "Connecting") == 0) link = 1;
        else if (strcmp(value, "Connected") == 0) link = 2;
    }
    int32_t port = 0;
    if (GetProtocolValue(t, "POEPort:", "\r\n", value, sizeof value)) port = CheckedText::IntOf(value);
    using Link = QXDEV_REMOTE_CHANNEL_LINK;
    PutHost32(out.buffer + offsetof(Link, nLinkState), link);
    PutHost32(out.buffer + offsetof(Link, nPoEPort), port);
    // Each field only when the caller's record reaches to its end.
    static const struct {
        const char* key;
        size_t offset, size;
    } kTexts[] = {{"DeviceName:", offsetof(Link, szDeviceName), sizeof(Link::szDeviceName)},
                  {"DeviceType:", offsetof(Link, szDeviceType), sizeof(Link::szDeviceType)},
                  {"System:", offsetof(Link, szSystem), sizeof(Link::szSystem)},
                  {"SerialNo:", offsetof(Link, szSerialNo), sizeof(Link::szSerialNo)}};
    for (const auto& field : kTexts) {
        if (static_cast<size_t>(size) < field.offset + field.size) break;
        const bool present = GetProtocolValue(t, field.key, "\r\n", value, sizeof value) != nullptr;
        putText(out.buffer + field.offset, field.size, present ? value : "", field.size - 1);
    }
    static const struct {
        const char* key;
        size_t offset;
    } kCounts[] = {{"VideoInput:", offsetof(Link, nVideoInputs)},
                   {"AudioInput:", offsetof(Link, nAudioInputs)},
                   {"AlarmOutput:", offsetof(Link, nAlarmOutputs)}};
    for (const auto& field : kCounts) {
        if (static_cast<size_t>(size) < field.offset + 4) break;
        const bool present = GetProtocolValue(t, field.key, "\r\n", value, sizeof value) != nullptr;
        PutHost32(out.buffer + field.offset, present ? CheckedText::IntOf(value) : 0);
    }
    return textDone(out, sizeof(Link));
}

// Type 60: the listed channels, one byte each, at most 32.
int channelList(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, sizeof(QXDEV_CHANNEL_LIST), out, text, finished);
    if (finished) return taken;
    char value[128] = {};
    GetProtocolValue(text.c_str(), "Channel:", "\r\n", value, sizeof value);
    const std::vector<std::string> items = split(value, ",");
    QXDEV_CHANNEL_LIST list{};
    list.nChannelNum = std::min<int>(static_cast<int>(items.size()), static_cast<int>(sizeof list.byChannels));
    for (int i = 0; i < list.nChannelNum; ++i)
        list.byChannels[i] = CheckedText::CastWhole<uint8_t>(items[static_cast<size_t>(i)].c_str());
    PutRecord(out.buffer, list);
    return textDone(out, sizeof list);
}

// Type 92: state, lock and infrared values.
int lockState(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    const int taken = textBody(r, OnValue::Accept, sizeof(QXDEV_LOCK_INFRARED_STATE), out, text, finished);
    if (finished) return taken;
    QXDEV_LOCK_INFRARED_STATE state{};
    const char* t = text.c_str();
    char value[64];
    if (GetProtocolValue(t, "State:", "\r\n", value, sizeof value)) {
        static const char* const kStates[] = {"Normal", "Timeout", "Emergencycall"};
        for (int i = 0; i < 3; ++i)
            if (strcmp(value, kStates[i]) == 0) state.nState = i + 1;
    }
    if (GetProtocolValue(t, "Lock:", "\r\n", value, sizeof value)) state.nLock = CheckedText::IntOf(value);
    if (GetProtocolValue(t, "Infrared:", "\r\n", value, sizeof value)) state.nInfrared = CheckedText::IntOf(value);
    PutRecord(out.buffer, state);
    return textDone(out, kKeepReturned);
}

// Type 4097: the last start or stop of a remote channel.
int remoteChannelAction(const Reply& r, const DeviceCounts&, Output& out)
{
    std::string text;
    bool finished = false;
    using Action = QXDEV_REMOTE_CHANNEL_ACTION;
    const int taken = textBody(r, OnValue::Accept, sizeof(Action), out, text, finished);
    if (finished) return taken;
    // Each member as its key comes: the ones after a missing key stay as they were.
    KeyChain keys(text.c_str());
    char value[64];
    if (!keys.next("Action:", value, sizeof value)) return textDone(out, kKeepReturned);
    PutHost32(out.buffer + offsetof(Action, nAction),
              _stricmp(value, "Start") == 0 ? 0 : _stricmp(value, "Stop") == 0 ? 1 : -1);
    if (!keys.next("Time:", value, sizeof value)) return textDone(out, kKeepReturned);
    int time[6] = {};
    sscanf(value, "%d-%d-%d %d:%d:%d", &time[0], &time[1], &time[2], &time[3], &time[4], &time[5]);
    for (int i = 0; i < 6; ++i) PutHost32(out.buffer + offsetof(Action, nYear) + 4 * i, time[i]);
    if (!keys.next("Channel:", value, sizeof value)) return textDone(out, kKeepReturned);
    PutHost32(out.buffer + offsetof(Action, nChannel), CheckedText::IntOf(value));
    if (keys.next("IPAddress:", value, sizeof value))
        putText(out.buffer + offsetof(Action, szIP), sizeof(Action::szIP), value, sizeof(Action::szIP) - 1);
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
