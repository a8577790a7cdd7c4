#include "TextStateReaders.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "Platform/StringFunctions.h"
#include "devicesdk/SdkCodes.h"

namespace cfgtextstate {

namespace {

const char* const kSafeTypes[] = {"OPEN", "RESTRICTE", "WEP", "WPA", "WPA2", "WPA-PSK", "WPA2-PSK"};
const char* const kEncryptions[] = {"OPEN", "TKIP", "WEP", "AES", "NONE", "AUTO", "SHARED"};

bool protocolValue(const char* text, const char* key, char* value, int size)
{
    return GetProtocolValue(text, key, "\r\n", value, size) != nullptr;
}

template <size_t N>
int indexIn(const char* const (&table)[N], const char* value)
{
    for (size_t i = 0; i < N; ++i)
        if (_stricmp(table[i], value) == 0) return static_cast<int>(i);
    return -1;
}

// Every value of `key`, in order, converted into the next 64-byte slot of `slots` (at most 1024).
int32_t allValues(const char* text, const char* key, unsigned char* slots)
{
    int32_t count = 0;
    char value[64];
    for (const char* at = text; count < 1024 && (at = strstr(at, key)) != nullptr; at += strlen(key)) {
        if (!GetProtocolValue(at, key, "\r\n", value, sizeof value)) continue;
        Change_Utf8_Assic(reinterpret_cast<unsigned char*>(value), reinterpret_cast<char*>(slots + 64 * count++), 64);
    }
    return count;
}

} // namespace

bool BackupFlag(const std::string& text, int& flag)
{
    char value[64] = {};
    if (!protocolValue(text.c_str(), "EnableExBackup:", value, sizeof value)) return false;
    flag = atoi(value);
    return true;
}

void DeviceNames(const std::string& text, unsigned char* record)
{
    memset(record, 0, kDeviceNames);
    int count = 0;
    for (char key[32], value[32]; count < 16; ++count) {
        snprintf(key, sizeof key, "DeviceName[%d]:", count);
        if (!protocolValue(text.c_str(), key, value, sizeof value)) break;
        memcpy(record + 4 + 32 * count, value, sizeof value);
    }
    cfgbytes::Put32(record, count);
}

void TradeTypes(const std::string& text, unsigned char* record)
{
    memset(record, 0, kTradeTypes);
    cfgbytes::Put32(record, allValues(text.c_str(), "SupportTradeType:", record + 8));
    cfgbytes::Put32(record + 4, allValues(text.c_str(), "SupportExceptionType:", record + 8 + 64 * 1024));
}

int SipState(const std::string& text)
{
    const char* const kStates[] = {"online", "offline", "sip_invalid", "registering", "talking"};
    char value[64] = {};
    if (!protocolValue(text.c_str(), "RegisteredState:", value, sizeof value)) return -1;
    return std::max(indexIn(kStates, value), 0);
}

int WifiLink(const std::string& text, unsigned char* record)
{
    const char* t = text.c_str();
    char value[256] = {};
    if (!protocolValue(t, "SSID:", value, 128)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    ConvertUtf8ToAnsi(value, static_cast<int>(strlen(value)), reinterpret_cast<char*>(record), 128);
    if (!protocolValue(t, "Enable:", value, 256)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    cfgbytes::Put32(record + 128, atoi(value) > 0 ? 1 : 0);
    int index = protocolValue(t, "SafeType:", value, 256) ? indexIn(kSafeTypes, value) : -1;
    if (index < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    cfgbytes::Put32(record + 132, index);
    index = protocolValue(t, "Encryprion:", value, 256) ? indexIn(kEncryptions, value) : -1;
    if (index < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    cfgbytes::Put32(record + 136, index);
    if (!protocolValue(t, "Strength:", value, 256)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    cfgbytes::Put32(record + 140, atoi(value));
    const char* addresses[] = {"HostIP:", "HostNetmask:", "HostGateway:"};
    for (int i = 0; i < 3; ++i) {
        if (!protocolValue(t, addresses[i], value, 128)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        memcpy(record + 144 + 128 * i, value, 128);
    }
    if (protocolValue(t, "PriLevel:", value, 256)) cfgbytes::Put32(record + 528, atoi(value));
    if (protocolValue(t, "Dhcp:", value, 256)) cfgbytes::Put32(record + 532, atoi(value) > 0 ? 1 : 0);
    return 0;
}

bool SubModules(const std::string& text, unsigned char* record)
{
    const char* t = text.c_str();
    char value[1024] = {};
    if (!protocolValue(t, "SubModuleNum:", value, 128)) return false;
    const int count = std::min(atoi(value), 32);
    if (count < 1) {
        cfgbytes::Put32(record, count);
        return true;
    }
    cfgbytes::Put32(record, count);
    const struct {
        const char* key;
        int at;
        size_t most;
    } passes[] = {{"ModuleName:", 0, 63}, {"HardWareVersion:", 64, 31}, {"SoftwareVersion:", 96, 31}};
    for (const auto& pass : passes) {
        const char* at = t;
        for (int i = 0; i < count; ++i) {
            const char* found = GetProtocolValue(at, pass.key, "\r\n", value, sizeof value);
            if (!found) break;
            char* field = reinterpret_cast<char*>(record + 4 + 256 * i + pass.at);
            memset(field, 0, pass.most + 1);
            memcpy(field, value, std::min(strlen(value), pass.most));
            at = found;
        }
    }
    return true;
}

bool HardKeyState(const std::string& text, int& state)
{
    char value[64] = {};
    if (!protocolValue(text.c_str(), "HardKeyState:", value, sizeof value)) return false;
    state = atoi(value);
    return true;
}

int TestResult(const unsigned char* answer)
{
    return static_cast<signed char>(answer[9]);
}

bool ServerTestRequest(const unsigned char* block, char* text)
{
    // Each field as far as its own width: the password goes from the block
    // straight into the request, without another copy of it.
    auto width = [block](int at, size_t size) {
        return static_cast<int>(strnlen(reinterpret_cast<const char*>(block + at), size));
    };
    auto field = [block](int at) { return reinterpret_cast<const char*>(block + at); };
    const int used = snprintf(text, kServerRequest,
                              "Protocol:%.*s\r\nAddress:%.*s\r\nPort:%d\r\nHostName:%.*s\r\nUserName:%.*s\r\n"
                              "Password:%.*s\r\n",
                              width(0, 32), field(0), width(32, 256), field(32), cfgbytes::Le32(block + 288),
                              width(292, 256), field(292), width(548, 64), field(548), width(612, 288), field(612));
    return used >= 0 && used < kServerRequest;
}

void ServerTestAnswer(const unsigned char* answer, int length, unsigned char* block)
{
    const int kMessageAt = 32;
    cfgbytes::Put32(block + 900, TestResult(answer));
    const int32_t message = cfgbytes::Le32(answer + 4);
    // Only a message that lies whole inside the answer is taken.
    if (message < 1 || message > 126 || kMessageAt + message > length) return;
    char text[128] = {};
    memcpy(text, answer + kMessageAt, static_cast<size_t>(message));
    Change_Utf8_Assic(reinterpret_cast<unsigned char*>(text), reinterpret_cast<char*>(block + 936), 192);
}

} // namespace cfgtextstate
