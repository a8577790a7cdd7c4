// The two forms of packet devices push to the alarm server: the old binary
// one (a bit mask after the header) and the newer key-value text, each
// turned into the command and record the service callback receives.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "manager/AlarmServerRecords.h"
#include "manager/ServerSet.h"
#include "devicesdk/SdkCodes.h"
#include "CheckedText.h"

namespace {

const int kServerHeaderLength = 32;
const unsigned char kAlarmPacket = 0x69;

uint32_t le32(const char* at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
}

// The values of one new packet's text, read by key.
class PacketText {
public:
    explicit PacketText(std::string text) : m_text(std::move(text)) {}

    // The value when it has `least` to `most` characters.
    bool get(const char* key, std::string& value, int least = 1, int most = 255) const
    {
        char out[1024];
        const int length = CServerSet::GetValueFormNewPacket(m_text.c_str(), key, out, most);
        if (length < least) return false;
        value.assign(out, static_cast<size_t>(length));
        return true;
    }
    bool has(const char* key) const
    {
        std::string value;
        return get(key, value);
    }
    int number(const char* key) const
    {
        std::string value;
        return get(key, value, 1, 63) ? CheckedText::IntOf(value.c_str()) : 0;
    }
    uint32_t unsignedNumber(const char* key) const
    {
        std::string value;
        return get(key, value, 1, 63) ? static_cast<uint32_t>(strtoul(value.c_str(), nullptr, 10)) : 0;
    }
    // At most `size` - 1 characters of the value into `out` (the local
    // character set is UTF-8 here: texts are taken as they came).
    void copy(const char* key, char* out, size_t size) const
    {
        std::string value;
        if (!get(key, value, 1, static_cast<int>(size) - 1)) return;
        memcpy(out, value.data(), value.size());
        out[value.size()] = '\0';
    }
    // Without its last character, at most `size` - 1 characters; an empty
    // value stays empty.
    void copyChopped(const char* key, char* out, size_t size) const
    {
        std::string value;
        if (!get(key, value, 1, 1023) || value.size() < 1) return;
        value.pop_back();
        const size_t n = value.size() < size - 1 ? value.size() : size - 1;
        memcpy(out, value.data(), n);
        out[n] = '\0';
    }

private:
    std::string m_text;
};

void readTime(const std::string& text, ALARM_SERVER_TIME& time)
{
    const char* format = text.find('/') != std::string::npos   ? "%d/%d/%d %d:%d:%d"
                         : text.find('-') != std::string::npos ? "%d-%d-%d %d:%d:%d"
                                                               : nullptr;
    if (format)
        sscanf(text.c_str(), format, &time.nYear, &time.nMonth, &time.nDay, &time.nHour, &time.nMinute,
               &time.nSecond);
}

// Time, domain name and alarm channel of the records that carry them.
template <class Record>
void takeCommon(Record& record, const ALARM_SERVER_DEFAULT& common)
{
    readTime(common.szTime, record.stuTime);
    memcpy(record.szDomainName, common.szDomainName, sizeof record.szDomainName);
    record.nChannel = common.nChannel;
}

template <class Record>
std::unique_ptr<Record> newRecord()
{
    std::unique_ptr<Record> record(new (std::nothrow) Record());
    if (record) record->dwSize = sizeof(Record);
    return record;
}

std::unique_ptr<ALARM_SERVER_PICTURE> pictureRecord(const PacketText& text, const ALARM_SERVER_DEFAULT& common)
{
    auto record = newRecord<ALARM_SERVER_PICTURE>();
    if (!record) return record;
    takeCommon(*record, common);
    text.copy("mac", record->szMac, sizeof record->szMac);
    text.copy("picpath", record->szPicPath, sizeof record->szPicPath);
    record->nPicNum = text.number("picnum");
    record->nPicSnaped = text.number("picsnaped");
    text.copy("regionname", record->szRegionName, sizeof record->szRegionName);
    record->nPicChannelMask = text.number("picchannelmask");
    return record;
}

std::unique_ptr<ALARM_SERVER_LOGIN_FAILURE> loginFailureRecord(const PacketText& text)
{
    auto record = newRecord<ALARM_SERVER_LOGIN_FAILURE>();
    if (!record) return record;
    const int type = text.number("LoginErrorType");
    record->nLoginErrorType = type >= 0 && type < 8 ? type + 1 : 0;
    text.copy("RemoteIP", record->szRemoteIp, sizeof record->szRemoteIp);
    record->nRemotePort = text.number("RemotePort");
    return record;
}

std::unique_ptr<ALARM_SERVER_TEMPERATURE_SMOKE> temperatureRecord(const PacketText& text,
                                                                  const ALARM_SERVER_DEFAULT& common)
{
    auto record = newRecord<ALARM_SERVER_TEMPERATURE_SMOKE>();
    if (!record) return record;
    memcpy(record->szIp, common.szIp, sizeof record->szIp);
    memcpy(record->szDomainName, common.szDomainName, sizeof record->szDomainName);
    record->nPort = common.nPort;
    memcpy(record->szTime, common.szTime, sizeof record->szTime);
    record->nChannel = common.nChannel;
    std::string state;
    text.get("AlarmState", state);
    record->bHighTemperature = state == "HighTemperature" || state == "HighTemperature&&Smother";
    record->bSmoke = state == "Smother" || state == "HighTemperature&&Smother";
    return record;
}

std::unique_ptr<ALARM_SERVER_ANALYSIS> analysisRecord(const PacketText& text, const ALARM_SERVER_DEFAULT& common)
{
    auto record = newRecord<ALARM_SERVER_ANALYSIS>();
    if (!record) return record;
    takeCommon(*record, common);
    if (text.has("Channel")) record->nChannel = text.number("Channel");
    text.copy("VideoAnalyseRule", record->szVideoAnalyseRule, sizeof record->szVideoAnalyseRule);
    record->nAlarmState = text.number("AlarmState");
    text.copy("RuleName", record->szRuleName, sizeof record->szRuleName);
    text.copyChopped("IP", record->szIp, sizeof record->szIp);
    record->nPort = text.number("Port");
    text.copyChopped("MacAddr", record->szMacAddr, sizeof record->szMacAddr);
    text.copy("PicPath", record->szPicPath, sizeof record->szPicPath);
    record->nPicNum = text.number("PicNum");
    record->nPicSnaped = text.number("PicSnaped");
    record->nChannelMask = text.number("ChannelMask");
    return record;
}

// The commands of the new packets' alarm types that carry the default record.
int defaultCommand(int type)
{
    switch (type) {
    case 2: return CLIENT_ALARM_SERVER_TYPE_2;
    case 3: return CLIENT_ALARM_SERVER_TYPE_3;
    case 4: return CLIENT_ALARM_SERVER_TYPE_4;
    case 5: return CLIENT_ALARM_SERVER_TYPE_5;
    case 6: return CLIENT_ALARM_SERVER_TYPE_6;
    case 7: return CLIENT_ALARM_SERVER_TYPE_7;
    case 8:
    case 150: return 0;
    case 9: return CLIENT_ALARM_SERVER_TYPE_9;
    case 15: return CLIENT_ALARM_SERVER_TYPE_15;
    case 38: return CLIENT_ALARM_SERVER_TYPE_38;
    case 120: return CLIENT_ALARM_SERVER_TYPE_120;
    case 122: return CLIENT_ALARM_SERVER_TYPE_122;
    case 123: return CLIENT_ALARM_SERVER_TYPE_123;
    case 167: return CLIENT_ALARM_SERVER_TYPE_167;
    default: return -1;
    }
}

} // namespace

int CServerSet::GetValueFormNewPacket(const char* text, const char* key, char* out, int outLength)
{
    if (!text || !key || !key[0] || !out || outLength <= 0) return -2;
    const size_t keyLength = strlen(key);
    const char* found = strstr(text, key);
    if (!found) return -1;
    // The key's own line: at the start of the text or after "\r\n", then ":".
    for (; found; found = strstr(found + 1, key)) {
        const bool lineStart = found == text || (found - text >= 2 && found[-2] == '\r' && found[-1] == '\n');
        if (lineStart && found[keyLength] == ':') break;
    }
    if (!found) return -3;
    const char* value = found + keyLength + 1;
    const char* end = strstr(value, "\r\n");
    if (!end) return -3;
    const long length = end - value;
    if (length > outLength) return 0;
    memcpy(out, value, static_cast<size_t>(length));
    return static_cast<int>(length);
}

int CServerSet::DealAlarmPacket(char* address, int port, char* packet, int length)
{
    if (!packet || length < kServerHeaderLength + 4 || !m_cbService.load() ||
        static_cast<unsigned char>(packet[0]) != kAlarmPacket)
        return 1;
    const int type = static_cast<unsigned char>(packet[12]);
    if (type < 1 || type > 22) return 1;
    const uint32_t mask = le32(packet + kServerHeaderLength);
    unsigned char flags[32];
    for (int i = 0; i < 32; ++i) flags[i] = (mask >> i) & 1;
    if (type <= 5 || type == 22) {
        deliver(address, port, type == 22 ? CLIENT_ALARM_TYPE_22 : 0x2100 + type, flags, 16);
    } else if (type == 6) {
        unsigned char on = 1;
        if (mask) deliver(address, port, CLIENT_ALARM_STORAGE_LOW_SPACE, &on, 1);
    } else if (type == 7) {
        deliver(address, port, CLIENT_ALARM_STORAGE_FAILURE, flags, 32);
    } else if (type == 9 && length % 8 == 0) {
        // The count says what the record holds, never more than its 20 entries.
        ALARM_SERVER_OLD_ENTRIES record{};
        const int entries = (length - kServerHeaderLength) / 8;
        record.nCount = entries < 20 ? entries : 20;
        memcpy(record.entries, packet + kServerHeaderLength, static_cast<size_t>(record.nCount) * 8);
        deliver(address, port, CLIENT_ALARM_TYPE_156, &record, sizeof record);
    }
    return 1;
}

int CServerSet::DealNewAlarmPacket(char* address, int port, char* packet, int length)
{
    if (!address || !packet || length < kServerHeaderLength) return -1;
    if (static_cast<unsigned char>(packet[0]) != kAlarmPacket) return 0;
    const std::string body(packet + kServerHeaderLength, static_cast<size_t>(length - kServerHeaderLength));
    // The text ends at the first zero byte, as a zero-terminated copy would.
    const PacketText text(body.substr(0, body.find('\0')));

    ALARM_SERVER_DEFAULT common{};
    std::string value;
    snprintf(common.szIp, sizeof common.szIp, "%s", text.get("IP", value, 1, 14) ? value.c_str() : address);
    common.nPort = text.has("Port") ? text.number("Port") : port;
    common.nChannel = text.number("alarm channel");
    common.dwHighMask = text.unsignedNumber("HighMask");
    common.byHeaderByte13 = static_cast<uint8_t>(packet[13]);
    text.copy("Domain name", common.szDomainName, sizeof common.szDomainName);
    text.copy("Time", common.szTime, 39);

    const int type = static_cast<unsigned char>(packet[12]);
    switch (type) {
    case 1:
        if (text.has("mac")) {
            if (auto record = pictureRecord(text, common)) {
                common.nCommand = CLIENT_ALARM_SERVER_PICTURE;
                deliver(address, port, CLIENT_ALARM_SERVER_PICTURE, record.get(), sizeof *record);
                return 0;
            }
        }
        common.nCommand = CLIENT_ALARM_SERVER_TYPE_1;
        deliver(address, port, CLIENT_ALARM_SERVER_TYPE_1, &common, sizeof common);
        return 0;
    case 24:
        if (auto record = loginFailureRecord(text)) deliver(address, port, CLIENT_ALARM_SERVER_LOGIN_FAILURE, record.get(), sizeof *record);
        return 0;
    case 121: {
        // The record holds the body's first 512 bytes; its length says no more than that.
        char record[512] = {};
        const size_t held = body.size() < sizeof record ? body.size() : sizeof record;
        memcpy(record, body.data(), held);
        deliver(address, port, CLIENT_ALARM_SERVER_TYPE_121, record, static_cast<unsigned int>(held));
        return 0;
    }
    case 172:
        if (auto record = temperatureRecord(text, common)) deliver(address, port, CLIENT_ALARM_SERVER_TEMPERATURE, record.get(), sizeof *record);
        return 0;
    case 182:
        if (auto record = analysisRecord(text, common)) {
            deliver(address, port, CLIENT_ALARM_SERVER_TYPE_182, record.get(), sizeof *record);
            return 0;
        }
        common.nCommand = CLIENT_ALARM_SERVER_TYPE_182;
        deliver(address, port, CLIENT_ALARM_SERVER_TYPE_182, &common, sizeof common);
        return 0;
    default:
        break;
    }
    const int command = defaultCommand(type);
    if (command < 0) return 0;
    if (type == 9) common.byDeAlarmIndex = static_cast<uint8_t>(text.number("DeAlarm index"));
    if (type == 120 && text.get("Global IP", value, 1, 15)) {
        memset(common.szIp, 0, sizeof common.szIp);
        memcpy(common.szIp, value.data(), value.size());
    }
    common.nCommand = command;
    deliver(address, port, command, &common, sizeof common);
    return 0;
}
