#include "TextStateReaders.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "Platform/StringFunctions.h"
#include "devicesdk/SdkCodes.h"
#include "CheckedText.h"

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

using Trades = QXDEV_TRADE_TYPES;
const int kTypeSlot = sizeof(Trades::szTradeTypes[0]);
const int kTypeSlots = sizeof(Trades::szTradeTypes) / kTypeSlot;

// Every value of `key`, in order, converted into the next slot of `slots`.
int32_t allValues(const char* text, const char* key, unsigned char* slots)
{
    int32_t count = 0;
    char value[kTypeSlot];
    for (const char* at = text; count < kTypeSlots && (at = strstr(at, key)) != nullptr; at += strlen(key)) {
        if (!GetProtocolValue(at, key, "\r\n", value, sizeof value)) continue;
        Change_Utf8_Assic(reinterpret_cast<unsigned char*>(value), reinterpret_cast<char*>(slots + kTypeSlot * count++),
                          kTypeSlot);
    }
    return count;
}

} // namespace

bool BackupFlag(const std::string& text, int& flag)
{
    char value[64] = {};
    if (!protocolValue(text.c_str(), "EnableExBackup:", value, sizeof value)) return false;
    flag = CheckedText::IntOf(value);
    return true;
}

void DeviceNames(const std::string& text, unsigned char* record)
{
    QXDEV_DEVICE_NAMES names{};
    int& count = names.nNameNum;
    for (char key[32], value[sizeof names.szNames[0]]; count < static_cast<int>(std::size(names.szNames)); ++count) {
        snprintf(key, sizeof key, "DeviceName[%d]:", count);
        if (!protocolValue(text.c_str(), key, value, sizeof value)) break;
        memcpy(names.szNames[count], value, sizeof value);
    }
    cfgbytes::PutRecord(record, names);
}

void TradeTypes(const std::string& text, unsigned char* record)
{
    memset(record, 0, kTradeTypes);
    cfgbytes::PutHost32(record + offsetof(Trades, nTradeTypeNum),
                        allValues(text.c_str(), "SupportTradeType:", record + offsetof(Trades, szTradeTypes)));
    cfgbytes::PutHost32(record + offsetof(Trades, nExceptionTypeNum),
                        allValues(text.c_str(), "SupportExceptionType:", record + offsetof(Trades, szExceptionTypes)));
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
    // Each member as it is read: a failure keeps the ones before it.
    using Wifi = QXDEV_WIFI_STATE;
    auto put = [record](size_t at, int value) { cfgbytes::PutHost32(record + at, static_cast<uint32_t>(value)); };
    const char* t = text.c_str();
    char value[256] = {};
    if (!protocolValue(t, "SSID:", value, sizeof(Wifi::szSSID))) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    ConvertUtf8ToAnsi(value, static_cast<int>(strlen(value)), reinterpret_cast<char*>(record + offsetof(Wifi, szSSID)),
                      sizeof(Wifi::szSSID));
    if (!protocolValue(t, "Enable:", value, 256)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    put(offsetof(Wifi, bEnable), CheckedText::IntOf(value) > 0 ? 1 : 0);
    int index = protocolValue(t, "SafeType:", value, 256) ? indexIn(kSafeTypes, value) : -1;
    if (index < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    put(offsetof(Wifi, nSafeType), index);
    index = protocolValue(t, "Encryprion:", value, 256) ? indexIn(kEncryptions, value) : -1;
    if (index < 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    put(offsetof(Wifi, nEncryption), index);
    if (!protocolValue(t, "Strength:", value, 256)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    put(offsetof(Wifi, nStrength), CheckedText::IntOf(value));
    const struct {
        const char* key;
        size_t at;
    } addresses[] = {{"HostIP:", offsetof(Wifi, szHostIP)},
                     {"HostNetmask:", offsetof(Wifi, szHostNetmask)},
                     {"HostGateway:", offsetof(Wifi, szHostGateway)}};
    const size_t width = sizeof(Wifi::szHostIP);
    for (const auto& address : addresses) {
        if (!protocolValue(t, address.key, value, width)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        memcpy(record + address.at, value, width);
    }
    if (protocolValue(t, "PriLevel:", value, 256)) put(offsetof(Wifi, nPriority), CheckedText::IntOf(value));
    if (protocolValue(t, "Dhcp:", value, 256)) put(offsetof(Wifi, bDhcp), CheckedText::IntOf(value) > 0 ? 1 : 0);
    return 0;
}

bool SubModules(const std::string& text, unsigned char* record)
{
    const char* t = text.c_str();
    char value[1024] = {};
    if (!protocolValue(t, "SubModuleNum:", value, 128)) return false;
    // The caller's record is not cleared: only what the answer names is written.
    using Modules = QXDEV_MODULE_VERSIONS;
    using Module = QXDEV_MODULE_VERSION;
    const int count = std::min(CheckedText::IntOf(value), static_cast<int>(std::size(Modules().stuModules)));
    cfgbytes::PutHost32(record + offsetof(Modules, nModuleNum), static_cast<uint32_t>(count));
    if (count < 1) return true;
    const struct {
        const char* key;
        size_t at;
        size_t most;
    } passes[] = {{"ModuleName:", offsetof(Module, szModuleName), sizeof(Module::szModuleName) - 1},
                  {"HardWareVersion:", offsetof(Module, szHardwareVersion), sizeof(Module::szHardwareVersion) - 1},
                  {"SoftwareVersion:", offsetof(Module, szSoftwareVersion), sizeof(Module::szSoftwareVersion) - 1}};
    for (const auto& pass : passes) {
        const char* at = t;
        for (int i = 0; i < count; ++i) {
            const char* found = GetProtocolValue(at, pass.key, "\r\n", value, sizeof value);
            if (!found) break;
            char* field = reinterpret_cast<char*>(record + offsetof(Modules, stuModules) + sizeof(Module) * i + pass.at);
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
    state = CheckedText::IntOf(value);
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
    using Test = QXDEV_REMOTE_SERVER_TEST;
    auto width = [block](size_t at, size_t size) {
        return static_cast<int>(strnlen(reinterpret_cast<const char*>(block + at), size));
    };
    auto field = [block](size_t at) { return reinterpret_cast<const char*>(block + at); };
#define SERVER_TEST_TEXT(member) width(offsetof(Test, member), sizeof(Test::member)), field(offsetof(Test, member))
    const int used = snprintf(text, kServerRequest,
                              "Protocol:%.*s\r\nAddress:%.*s\r\nPort:%d\r\nHostName:%.*s\r\nUserName:%.*s\r\n"
                              "Password:%.*s\r\n",
                              SERVER_TEST_TEXT(szProtocol), SERVER_TEST_TEXT(szAddress),
                              cfgbytes::HostI32(block + offsetof(Test, nPort)), SERVER_TEST_TEXT(szHostName),
                              SERVER_TEST_TEXT(szUserName), SERVER_TEST_TEXT(szPassword));
#undef SERVER_TEST_TEXT
    return used >= 0 && used < kServerRequest;
}

void ServerTestAnswer(const unsigned char* answer, int length, unsigned char* block)
{
    using Test = QXDEV_REMOTE_SERVER_TEST;
    const int kMessageAt = 32;
    cfgbytes::PutHost32(block + offsetof(Test, nResult), static_cast<uint32_t>(TestResult(answer)));
    const int32_t message = cfgbytes::Le32(answer + 4);
    // Only a message that lies whole inside the answer is taken.
    if (message < 1 || message > 126 || kMessageAt + message > length) return;
    char text[128] = {};
    memcpy(text, answer + kMessageAt, static_cast<size_t>(message));
    Change_Utf8_Assic(reinterpret_cast<unsigned char*>(text), reinterpret_cast<char*>(block + offsetof(Test, szMessage)),
                      sizeof(Test::szMessage));
}

} // namespace cfgtextstate
