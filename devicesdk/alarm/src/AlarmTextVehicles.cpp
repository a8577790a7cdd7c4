// Key-value alarm texts of vehicles, drivers and their cards.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "AlarmRecord.h"
#include "AlarmTexts.h"
#include "CheckedText.h"
#include "KeyValueText.h"
#include "Platform/StringFunctions.h"
#include "Utils/Utils_StrParser.h"
#include "qxdvr/dvrinterface.h"

namespace alarmdecode {

namespace {

using Value = KeyValueText::Value;

int32_t longNumber(const Value& value) { return CheckedText::ClampedWhole<int32_t>(value.text); }

void put32(unsigned char* at, int32_t value) { putLe32(at, static_cast<uint32_t>(value)); }

// Types 133 and 270: an over-speed report; 270 requires its crossing.
Handled overspeed(__AFK_ALARM_DATA& record, const KeyValueText& text, bool crossingRequired)
{
    const Value alarm = text.find("SpeedAlarm:", 0, 32);
    const Value limit = text.find("SpeedLimit:", 0, 8);
    const Value speed = text.find("Speed:", 0, 8);
    const Value crossing = text.find("CrossingID:", 0, 32);
    if (!alarm.found || !limit.found || !speed.found || (crossingRequired && !crossing.found)) return Handled::Drop;
    if (!attachBuffer(record, crossing.found ? CLIENT_ALARM_TYPE_170 : CLIENT_ALARM_TYPE_33, 104)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    putText(out, 32, alarm.text);
    put32(out + 32, number(limit));
    put32(out + 36, number(speed));
    putText(out + 40, 32, crossing.text);
    put32(out + 72, longNumber(text.find("Longitude:", 0, 16)));
    put32(out + 76, longNumber(text.find("Latitude:", 0, 16)));
    putLe32(out + 80, receptionTime());
    return Handled::Queue;
}

Handled driverCheck(__AFK_ALARM_DATA& record, const KeyValueText& text)
{
    const Value info = text.find("InfoType:", 0, 32);
    const Value check = text.find("CheckInfo:", 0, 32);
    const Value driver = text.find("DriverNO:", 0, 32);
    if (!info.found || !check.found || !driver.found || !attachBuffer(record, CLIENT_ALARM_TYPE_34, 160)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    // Devices misspell the check; the application sees the right word.
    putText(out, 32, sameWord(info.text, "DirverCheck") ? std::string("DriverCheck") : info.text);
    putText(out + 32, 32, check.text);
    putText(out + 64, 32, driver.text);
    putLe32(out + 96, receptionTime());
    return Handled::Queue;
}

// Card text with every "|" as CR LF; the expansion stops where it would
// pass 254 characters, so the field keeps its NUL.
void putCardInfo(unsigned char* at, const std::string& value)
{
    std::string expanded;
    for (char c : value) {
        const size_t need = c == '|' ? 2 : 1;
        if (expanded.size() + need > 254) break;
        expanded += c == '|' ? std::string("\r\n") : std::string(1, c);
    }
    memcpy(at, expanded.data(), expanded.size());
}

Handled cardOverlays(__AFK_ALARM_DATA& record, const unsigned char* data, unsigned int length, afk_device_s* device)
{
    if (length < 3) return Handled::Drop;
    record.nCommand = CLIENT_ALARM_TYPE_35;
    const KeyValueText text(data, length, true);
    const int most = device->channelcount ? device->channelcount(device) : 0;
    static const char* const kKeys[] = {"Channel:", "CardEn:", "CardInfo:", "CardRecTime:", "PreviewOverlayEn:",
                                        "OverlayPos:"};
    std::vector<std::vector<unsigned char>> entries;
    size_t from = 0;
    while (static_cast<int>(entries.size()) < most) {
        Value v[6];
        bool complete = true;
        for (int i = 0; i < 6 && complete; ++i) {
            v[i] = text.find(kKeys[i], from, 256);
            complete = v[i].found;
            if (complete) from = v[i].after;
        }
        if (!complete) break;
        std::vector<unsigned char> entry(352);
        put32(entry.data(), number(v[0]));
        put32(entry.data() + 4, sameWord(v[1].text, "true") ? 1 : 0);
        putCardInfo(entry.data() + 8, v[2].text);
        putTime(entry.data() + 264, v[3]);
        put32(entry.data() + 288, sameWord(v[4].text, "true") ? 1 : 0);
        entry[292] = static_cast<unsigned char>(
            wordIndex(v[5].text, {{"LeftTop", 1}, {"LeftBottom", 2}, {"RightTop", 3}, {"RightBottom", 4}}));
        entries.push_back(std::move(entry));
    }
    if (entries.empty()) return Handled::Queue;
    if (!attachBuffer(record, CLIENT_ALARM_TYPE_35, 352 * entries.size())) return Handled::Drop;
    for (size_t i = 0; i < entries.size(); ++i) memcpy(bytesOf(record) + 352 * i, entries[i].data(), 352);
    return Handled::Queue;
}

Handled plate(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length)
{
    if (length == 0 || !attachBuffer(record, CLIENT_ALARM_213C, 60)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    putLe32(out, 60);
    const Value number = text.find("PlateNumber:");
    if (number.found)
        ConvertUtf8ToAnsi(number.text.c_str(), static_cast<int>(number.text.size()), reinterpret_cast<char*>(out + 4),
                          32);
    putTime(out + 36, text.find("Time:", number.found ? number.after : std::string::npos));
    return Handled::Queue;
}

// Up to 16 ","-separated words of a value, each through its table.
uint32_t putWords(unsigned char* at, const std::string& value, std::initializer_list<std::pair<const char*, int>> words)
{
    CStrParse parts;
    parts.setSpliter(",");
    uint32_t count = 0;
    if (!parts.Parse(value)) return 0;
    for (size_t i = 0; i < parts.Size() && count < 16; ++i)
        at[count++] = static_cast<unsigned char>(wordIndex(parts.getWord(static_cast<int>(i)), words));
    return count;
}

Handled enclosure(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length)
{
    if (length < 5 || !attachBuffer(record, CLIENT_ALARM_TYPE_165, 236)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    auto find = [&](const char* key) { return text.find(key, 0, 256); };
    putLe32(out, putWords(out + 4, find("AlarmType:").text,
                          {{"LimitSpeed", 1}, {"DriveAllow", 2}, {"ForbidDrive", 4}, {"LoadGoods", 8},
                           {"UploadGoods", 16}}));
    putLe32(out + 20, putWords(out + 24, find("AlarmDetail:").text,
                               {{"DriveIn", 0}, {"DriveOut", 1}, {"OverSpeed", 2}, {"SpeedClear", 3}}));
    putText(out + 40, 32, find("DriverNo:").text);
    put32(out + 72, number(find("EnclosureID:")));
    put32(out + 76, number(find("LimitSpeed:")));
    put32(out + 80, number(find("CurrentSpeed:")));
    putTime(out + 84, find("CurrentTime:"));
    put32(out + 108, longNumber(text.find("Longitude:", 0, 16)));
    put32(out + 112, longNumber(text.find("Latitude:", 0, 16)));
    return Handled::Queue;
}

Handled position(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length, int command)
{
    if (length < 5 || !attachBuffer(record, command, 196)) return Handled::Drop;
    unsigned char* out = bytesOf(record);
    putTime(out, text.find("CurrentTime:"), "%d-%d-%d-%d-%d-%d");
    put32(out + 24, longNumber(text.find("Latitude:")));
    put32(out + 28, longNumber(text.find("Longitude:")));
    putBytes(out + 32, 32, text.find("DriverNo:").text);
    put32(out + 64, longNumber(text.find("CurrentSpeed:")));
    return Handled::Queue;
}

// Cash-machine trades: one entry per "Channel:", the entry's other keys
// after it. The keys are named after the record's fields.
Handled atmTrades(__AFK_ALARM_DATA& record, const KeyValueText& text, unsigned int length, afk_device_s* device)
{
    if (length < 5) return Handled::Drop;
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const int most = channels < 16 ? channels : 16;
    const size_t kEntry = 140;
    unsigned char entries[16][kEntry] = {};
    int count = 0;
    for (size_t from = 0; count < most; ++count) {
        const Value channel = text.find("Channel:", from, 256);
        if (!channel.found) break;
        unsigned char* out = entries[count];
        auto find = [&](const char* key) { return text.find(key, channel.after, 256); };
        put32(out, number(channel));
        putText(out + 4, 32, find("ATMID:").text);
        putText(out + 36, 32, find("CardNo:").text);
        putText(out + 68, 32, find("Tradetime:").text);
        put32(out + 100, number(find("TradeType:")));
        put32(out + 104, number(find("Amount:")));
        from = channel.after;
    }
    if (count == 0 || !attachBuffer(record, CLIENT_ALARM_TYPE_36, 4 + 16 * kEntry)) return Handled::Drop;
    put32(bytesOf(record), count);
    memcpy(bytesOf(record) + 4, entries, sizeof entries);
    return Handled::Queue;
}

} // namespace

Handled decodeVehicleText(__AFK_ALARM_DATA& record, int type, const unsigned char* data, unsigned int length,
                          afk_device_s* device)
{
    const KeyValueText text(data, length);
    switch (type) {
    case 133: return overspeed(record, text, false);
    case 270: return overspeed(record, text, true);
    case 134: return driverCheck(record, text);
    case 135: return cardOverlays(record, data, length, device);
    case 136: return atmTrades(record, text, length, device);
    case 143: return plate(record, text, length);
    case 265: return enclosure(record, text, length);
    case 268: return position(record, text, length, CLIENT_ALARM_TYPE_168);
    case 269: return position(record, text, length, CLIENT_ALARM_TYPE_169);
    default: return Handled::No;
    }
}

} // namespace alarmdecode
