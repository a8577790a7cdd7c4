#include "Utils/PasswordUtils.h"

#include <cstring>
#include <mutex>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/Md5.h"
#include "Platform/StringFunctions.h"

namespace {

const char* const szStreamType[10] = {"", "Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Object", "Auto",
                                      "Preview", "None"};

void md5Hex(const char* data, unsigned long length, char* out)
{
    DuzAde::Utils::CMd5 md5;
    md5.update(reinterpret_cast<const unsigned char*>(data), length);
    md5.hex(out);
}

} // namespace

void md5_hexstr(const char* data, unsigned long length, char* out)
{
    md5Hex(data, length, out);
    _strupr(out);
}

void md5_hexstr_Low(const char* data, unsigned long length, char* out)
{
    md5Hex(data, length, out);
}

void QX_Superencipherment(signed char* out, unsigned char* text)
{
    if (!out || !text) return;
    DuzAde::Utils::CMd5 md5;
    md5.init();
    md5.update(text, strlen(reinterpret_cast<char*>(text)));
    unsigned char digest[16];
    md5.final(digest);
    for (int i = 0; i < 8; ++i) {
        const int v = (digest[2 * i] + digest[2 * i + 1]) % 62;
        const char c = v < 10 ? static_cast<char>('0' + v) : v < 36 ? static_cast<char>('A' + v - 10) : static_cast<char>('a' + v - 36);
        out[i] = static_cast<signed char>(c);
    }
    out[8] = 0;
}

unsigned int GetPacketSequence()
{
    static std::mutex mutex;
    static unsigned int value = 0;
    std::lock_guard<std::mutex> lock(mutex);
    if (++value >= 0x7FFFF1u) value = 1;
    return value;
}

void SetInt(int value, unsigned char (&out)[4], unsigned int littleEndian)
{
    const auto bits = static_cast<unsigned int>(value);
    for (int k = 0; k < 4; ++k) out[k] = static_cast<unsigned char>(bits >> (8 * (littleEndian ? k : 3 - k)));
}

int GetInt(const unsigned char (&in)[4], unsigned int littleEndian)
{
    unsigned int bits = 0;
    for (int k = 0; k < 4; ++k) bits |= static_cast<unsigned int>(in[k]) << (8 * (littleEndian ? k : 3 - k));
    return static_cast<int>(bits);
}

void SetShort(short value, unsigned char (&out)[2], unsigned int littleEndian)
{
    const auto bits = static_cast<unsigned short>(value);
    out[littleEndian ? 0 : 1] = static_cast<unsigned char>(bits & 0xFF);
    out[littleEndian ? 1 : 0] = static_cast<unsigned char>(bits >> 8);
}

short GetShort(const unsigned char (&in)[2], unsigned int littleEndian)
{
    const unsigned int low = in[littleEndian ? 0 : 1];
    const unsigned int high = in[littleEndian ? 1 : 0];
    return static_cast<short>(static_cast<unsigned short>(low | high << 8));
}

int IsLE()
{
    return 1;
}

bool StrBeginWith(const char* text, const char* prefix, bool caseSensitive)
{
    if (!text || !prefix || !*text || !*prefix) return false;
    const size_t length = strlen(prefix);
    if (strlen(text) < length) return false;
    if (caseSensitive) return strncmp(text, prefix, length) == 0;
    return _strnicmp(text, prefix, static_cast<int>(length)) == 0;
}

int ParseFailedCause(char* word)
{
    static const char* const causes[] = {"Disconnect", "ChannelNotExist", "LoginOverTime", "NoVideo",
                                         "NoRight", "PlatformLoginFailed", "PlatformDisconnect",
                                         "GetStreamOverTime", "NoEnoughStream", "DecodeStreamFailed", "OffLine"};
    if (!word) return 12;
    for (int i = 0; i < 11; ++i)
        if (_stricmp(word, causes[i]) == 0) return i + 1;
    return 12;
}

int ParseCollectivityState(char* word)
{
    return word && _stricmp(word, "Successed") == 0 ? 1 : 0;
}

int ParseResultType(char* word)
{
    if (!word) return 2;
    if (_stricmp(word, "Rotation") == 0 || _stricmp(word, "Tour") == 0) return 0;
    if (_stricmp(word, "Real") == 0 || _stricmp(word, "RealTime") == 0) return 1;
    return 2;
}

int ParseStreamType(const char* word)
{
    if (!word) return 0;
    for (int i = 0; i < 10; ++i)
        if (_stricmp(word, szStreamType[i]) == 0) return i;
    return 0;
}

std::string PacketStreamType(const unsigned int& code)
{
    return code < 10 ? szStreamType[code] : "";
}

void packetStrToJsonNode(DuzADE::Json::Value& node, const char* text, int)
{
    SetJsonString(node, text, true);
}

void parseJsonNodeToStr(const DuzADE::Json::Value& node, char* out, int size)
{
    if (!out || node.isNull()) return;
    GetJsonString(node, out, size, true);
}

int GetModulePathLen(char* path)
{
    static const char kModule[] = "zarizodu.dll";
    if (!path) return -1;
    const size_t length = strnlen(path, 1024 + sizeof kModule);
    for (size_t offset = 0; offset <= 1023 && offset + 12 <= length; ++offset)
        if (memcmp(path + offset, kModule, 12) == 0) return static_cast<int>(offset);
    return -1;
}
