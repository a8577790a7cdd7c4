// Key-value alarm texts of PTZ positions and traffic lanes.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "AlarmRecord.h"
#include "AlarmTexts.h"
#include "KeyValueText.h"

namespace alarmdecode {

namespace {

using Value = KeyValueText::Value;

void putSplitTime(unsigned char* at, const Value& value)
{
    const NET_TIME time = timeSplitAtDash(value.text);
    memcpy(at, &time, sizeof time);
}

// The values of a chain of keys, each looked up after the previous; those
// after a missing key stay missing.
std::vector<Value> chain(const KeyValueText& text, std::initializer_list<const char*> keys, size_t from = 0)
{
    std::vector<Value> out;
    for (const char* key : keys) {
        out.push_back(text.find(key, from));
        from = out.back().found ? out.back().after : std::string::npos;
    }
    return out;
}

Handled ptzPosition(__AFK_ALARM_DATA& record, const KeyValueText& text)
{
    if (!attachBuffer(record, CLIENT_ALARM_TYPE_23, 1028)) return Handled::Drop;
    const auto v = chain(text, {"PTZPan:", "PTZTilt:", "PTZZoom:", "Channel:", "PTZState:", "PTZAction:", "PTZActionID:",
                                "IsEffectiveInTimeSection:"});
    unsigned char* out = bytesOf(record);
    putLe32(out, static_cast<uint32_t>(number(v[3])));
    for (int i = 0; i < 3; ++i) putLe32(out + 4 + 4 * i, static_cast<uint32_t>(number(v[i])));
    out[16] = static_cast<unsigned char>(wordIndex(v[4].text, {{"Unknown", 0}, {"Moving", 1}, {"Idle", 2}}));
    out[17] = static_cast<unsigned char>(number(v[5]));
    out[19] = static_cast<unsigned char>(number(v[7]));
    putLe32(out + 20, static_cast<uint32_t>(number(v[6])));
    return Handled::Queue;
}

// Types 125 to 128: a drive way with its channel, a time and a state.
Handled driveWay(__AFK_ALARM_DATA& record, const KeyValueText& text, int type)
{
    static const int kCommands[] = {CLIENT_ALARM_TYPE_25, CLIENT_ALARM_TYPE_26, CLIENT_ALARM_TYPE_27, CLIENT_ALARM_TYPE_28};
    static const size_t kSizes[] = {104, 68, 64, 64};
    const int row = type - 125;
    if (!attachBuffer(record, kCommands[row], kSizes[row])) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    const auto way = chain(text, {"DriveWayID:", "Channel:"});
    putLe32(out, static_cast<uint32_t>(number(way[0])));
    if (type == 125) {
        const auto v = chain(text, {"Time:", "WindingID:", "State:"});
        putLe32(out + 4, v[1].found ? 1 : 0);
        putSplitTime(out + 8, v[0]);
        putLe32(out + 32, static_cast<uint32_t>(number(v[2])));
        putLe32(out + 36, static_cast<uint32_t>(number(way[1])));
        putLe32(out + 72, v[1].found ? 1 : 0);
    } else if (type == 126) {
        const auto v = chain(text, {"Time:", "CongestionLevel:", "State:"});
        putLe32(out + 4, static_cast<uint32_t>(number(v[1])));
        putSplitTime(out + 8, v[0]);
        putLe32(out + 32, static_cast<uint32_t>(number(v[2])));
        putLe32(out + 36, static_cast<uint32_t>(number(way[1])));
    } else {
        const auto v = chain(text, {"Time:", "State:"});
        putSplitTime(out + 4, v[0]);
        putLe32(out + 28, static_cast<uint32_t>(number(v[1])));
        putLe32(out + 32, static_cast<uint32_t>(number(way[1])));
    }
    return Handled::Queue;
}

Handled laneStates(__AFK_ALARM_DATA& record, const KeyValueText& text)
{
    if (!attachBuffer(record, CLIENT_ALARM_212D, 668)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    const Value time = text.find("Time:");
    if (!time.found) return Handled::Queue;
    putSplitTime(out, time);
    uint32_t lanes = 0;
    size_t from = time.after;
    while (lanes < 10) {
        const auto v = chain(text, {"Direction:", "State:"}, from);
        if (!v[1].found) break;
        unsigned char* lane = out + 28 + 64 * lanes++;
        lane[0] = static_cast<unsigned char>(
            wordIndex(v[0].text, {{"TurnLeft", 1}, {"TurnRight", 2}, {"Straight", 3}, {"U-Turn", 4}}));
        lane[1] = static_cast<unsigned char>(wordIndex(v[1].text, {{"Trouble", 1}, {"Normal", 2}}));
        from = v[1].after;
    }
    putLe32(out + 24, lanes);
    return Handled::Queue;
}

} // namespace

Handled decodeTrafficText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length)
{
    const KeyValueText text(data, length);
    switch (type) {
    case 123: return ptzPosition(record, text);
    case 125: case 126: case 127: case 128: return driveWay(record, text, type);
    case 271: return laneStates(record, text);
    default: return Handled::No;
    }
}

} // namespace alarmdecode
