// Key-value alarm texts of alarms that start and stop, each with its time.
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "AlarmRecord.h"
#include "AlarmTexts.h"
#include "KeyValueText.h"

namespace alarmdecode {

namespace {

// "Start" 1, "Stop" 0, anything else 0; exact unless `anyCase`.
int startIsOne(const std::string& value, bool anyCase = false)
{
    return anyCase ? sameWord(value, "Start") : value == "Start";
}

// "Start" 0, "Stop" 1, anything else 0.
int stopIsOne(const std::string& value, bool anyCase = false)
{
    return anyCase ? sameWord(value, "Stop") : value == "Stop";
}

// Action 0 when the value begins with "Start", else 1; no action 0.
int startPrefixIsZero(const KeyValueText::Value& action)
{
    return action.found && action.text.compare(0, 5, "Start") != 0 ? 1 : 0;
}

struct Buffer {
    unsigned char* out;
    Buffer& i32(size_t at, int32_t value)
    {
        putLe32(out + at, static_cast<uint32_t>(value));
        return *this;
    }
};

// A buffer whose first field is its own size.
bool sized(__AFK_ALARM_DATA& record, int command, size_t size)
{
    if (!attachBuffer(record, command, size)) return false;
    putLe32(bytesOf(record), static_cast<uint32_t>(size));
    return true;
}

Handled accessAction(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length)
{
    if (length < 5 || !attachBuffer(record, CLIENT_ALARM_NET_MONITOR_ABORT, 296)) return Handled::Drop;
    const auto action = text.find("Action:");
    int value = 0;
    if (action.found) value = sameWord(action.text, "Start") ? 0 : sameWord(action.text, "Stop") ? 1 : -1;
    Buffer{bytesOf(record)}.i32(4, number(text.find("Channel:"))).i32(8, value);
    putTime(bytesOf(record) + 12, text.find("Time:"));
    putText(bytesOf(record) + 36, 260, text.find("IPAddress:").text);
    return Handled::Queue;
}

Handled batteryLow(__AFK_ALARM_DATA& record, const KeyValueText& text)
{
    if (!sized(record, CLIENT_EVENT_BATTERY_LOW_POWER, 40)) return Handled::Drop;
    const auto action = text.find("Action:");
    const auto percent = text.find("Percent:", action.found ? action.after : std::string::npos);
    const auto time = text.find("Time:", percent.found ? percent.after : std::string::npos);
    Buffer{bytesOf(record)}.i32(4, stopIsOne(action.text, true)).i32(8, number(percent));
    putTime(bytesOf(record) + 12, time);
    return Handled::Queue;
}

Handled temperature(__AFK_ALARM_DATA& record, const KeyValueText& text)
{
    if (!sized(record, CLIENT_EVENT_TEMPERATURE_ALARM, 104)) return Handled::Drop;
    const char* const chain[] = {"Action:", "Name:", "Channel:", "Temperature:", "Time:"};
    KeyValueText::Value v[5];
    size_t from = 0;
    for (int i = 0; i < 5; ++i) {
        v[i] = text.find(chain[i], from);
        from = v[i].found ? v[i].after : std::string::npos;
    }
    unsigned char* out = bytesOf(record);
    putText(out + 4, 64, v[1].text);
    Buffer{out}.i32(68, number(v[2])).i32(72, stopIsOne(v[0].text, true));
    const float degrees = static_cast<float>(number(v[3])) / 10.0f;
    memcpy(out + 76, &degrees, sizeof degrees);
    putTime(out + 80, v[4]);
    return Handled::Queue;
}

Handled driveTime(__AFK_ALARM_DATA& record, const KeyValueText& text)
{
    if (!sized(record, CLIENT_ALARM_2136, 36)) return Handled::Drop;
    const auto action = text.find("Action:");
    const auto drive = text.find("DriveTime:", action.found ? action.after : std::string::npos);
    const auto time = text.find("Time:", drive.found ? drive.after : std::string::npos);
    Buffer{bytesOf(record)}.i32(4, stopIsOne(action.text, true)).i32(8, number(drive));
    putTime(bytesOf(record) + 12, time);
    return Handled::Queue;
}

Handled dataFlux(__AFK_ALARM_DATA& record, const KeyValueText& text, int command)
{
    if (!sized(record, command, 36)) return Handled::Drop;
    Buffer{bytesOf(record)}.i32(4, startPrefixIsZero(text.find("Action:"))).i32(8, number(text.find("DataFlux:")));
    putTime(bytesOf(record) + 12, text.find("Time:"));
    return Handled::Queue;
}

Handled fanSpeed(__AFK_ALARM_DATA& record, const KeyValueText& text)
{
    if (!sized(record, CLIENT_EVENT_FAN_SPEED_ALARM, 104)) return Handled::Drop;
    Buffer{bytesOf(record)}.i32(4, startPrefixIsZero(text.find("Action:"))).i32(8, number(text.find("Index:")));
    putText(bytesOf(record) + 12, 64, text.find("Name:").text);
    putTime(bytesOf(record) + 76, text.find("Time:"));
    return Handled::Queue;
}

// Types 276 to 279: values up to 127 characters, "Start" 1 and "Stop" 0.
Handled streamAction(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length, int type)
{
    static const int kCommands[] = {CLIENT_ALARM_2137, CLIENT_ALARM_2138, CLIENT_ALARM_2139, CLIENT_ALARM_213A};
    static const size_t kSizes[] = {40, 36, 60, 36};
    const int row = type - 276;
    if (length < 5 || !sized(record, kCommands[row], kSizes[row])) return Handled::Drop;
    auto find = [&](const char* key) { return text.find(key, 0, 128); };
    unsigned char* out = bytesOf(record);
    Buffer fields{out};
    fields.i32(4, startIsOne(find("Action:").text));
    switch (type) {
    case 276:
        fields.i32(8, number(find("Channel:"))).i32(12, number(find("StreamType:")));
        putTime(out + 16, find("Time:"));
        break;
    case 278:
        fields.i32(8, number(find("Channel:"))).i32(12, number(find("StreamType:")));
        putBytes(out + 16, 16, find("RemoteIP:").text);
        fields.i32(32, number(find("RemotePort:")));
        putTime(out + 36, find("Time:"));
        break;
    default:
        fields.i32(8, number(find("Used:")));
        putTime(out + 12, find("Time:"));
        break;
    }
    return Handled::Queue;
}

Handled videoAnalyse(__AFK_ALARM_DATA& record, const KeyValueText& text)
{
    if (!sized(record, CLIENT_ALARM_2140, 296)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    putTime(out + 4, text.find("AlarmTime:"));
    Buffer{out}.i32(28, number(text.find("Channel:"))).i32(292, number(text.find("AlarmState:")));
    putText(out + 32, 260, text.find("VideoAnalyseRule:").text);
    return Handled::Queue;
}

Handled stopFlag(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length, bool withChannel)
{
    if (length < 4 || !sized(record, withChannel ? CLIENT_ALARM_2181 : CLIENT_ALARM_2183, withChannel ? 36 : 32)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    const size_t timeAt = withChannel ? 8 : 4;
    if (withChannel) Buffer{out}.i32(4, number(text.find("Channel:")));
    putTime(out + timeAt, text.find("Time:"));
    Buffer{out}.i32(timeAt + 24, stopIsOne(text.find("Action:").text));
    return Handled::Queue;
}

} // namespace

Handled decodeActionText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length)
{
    const KeyValueText text(data, length);
    switch (type) {
    case 138: return accessAction(record, text, length);
    case 139: return batteryLow(record, text);
    case 140: return temperature(record, text);
    case 141: return driveTime(record, text);
    case 144: return dataFlux(record, text, CLIENT_ALARM_2160);
    case 145: return dataFlux(record, text, CLIENT_ALARM_2161);
    case 146: return fanSpeed(record, text);
    case 276: case 277: case 278: case 279: return streamAction(record, text, length, type);
    case 282: return videoAnalyse(record, text);
    case 289: return stopFlag(record, text, length, true);
    case 290: return stopFlag(record, text, length, false);
    default: return Handled::No;
    }
}

} // namespace alarmdecode
