// Reading the device's login reply into the device description.
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "Platform/StringFunctions.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrlogin.h"
#include "CheckedText.h"

namespace {

const int kReplyInvalidParam = static_cast<int>(0x90000001);
const int kReplyLoginFailed = static_cast<int>(0x90010002);
const int kUnknownType = 25;
const char kUnknownName[] = "Unknown device type.";

struct CatalogueRow {
    int classCode;
    int type;
    const char* name;
};

// Device class codes of the reply (byte 12) and the product classes they name.
// Types 1 to 13 are the older product classes whose capabilities come from the
// table below; 6 and above stand behind a device object.
const CatalogueRow kCatalogue[] = {
    {0, 1, "DVR"},           {1, 2, "DVR"},          {2, 3, "DVR"},          {3, 4, "DVR"},
    {4, 5, "DVR"},           {5, 6, "DVR"},          {6, 7, "DVR"},          {7, 8, "DVR"},
    {8, 9, "DVR"},           {9, 10, "DVR"},         {10, 11, "DVR"},        {11, 12, "DVR"},
    {12, 13, "DVR"},         {50, 15, "NVS"},        {51, 16, "NVS"},        {55, 17, "ATM"},
    {60, 18, "NVR"},         {61, 19, "DVR"},        {62, 20, "IPC"},        {63, 21, "IPC"},
    {64, 22, "NVS"},         {65, 23, "DVR"},        {66, 24, "DVR"},        {67, 26, "DVR"},
    {68, 27, "DVR"},         {69, 28, "HDVR"},       {70, 29, "IPC"},        {71, 30, "NVD"},
    {72, 31, "DVR"},         {73, 32, "IPC"},        {74, 33, "DVR"},        {76, 34, "NVR"},
    {77, 35, "DVR"},
};

// Variants selected by reply byte 13 for the class codes that have them.
const CatalogueRow kVariants[] = {{63, 36, "IPC-PTZ"}, {73, 37, "IPC-PTZ"}};

struct ClassWord {
    const char* word;
    int type;
    bool nameFromDeviceType;
};
const ClassWord kClassWords[] = {{"DVR", 6, true}, {"NVR", 18, true}, {"IPC", 20, true},
                                 {"NVS", 15, true}, {"NVD", 30, true}, {"ATM", 17, false}};

void copyName(char* name, const char* text, size_t length)
{
    const size_t n = length < 255 ? length : 255;
    std::memcpy(name, text, n);
    name[n] = '\0';
}

// The extension as a C string, past the leading text that classes 254 and 255 carry.
std::string extensionText(const unsigned char* reply, int len)
{
    if (len <= dvrproto::kHeaderLength) return std::string();
    std::string text(reinterpret_cast<const char*>(reply + dvrproto::kHeaderLength),
                     static_cast<size_t>(len - dvrproto::kHeaderLength));
    if (reply[12] == 254 || reply[12] == 255) {
        const size_t end = text.find('\0');
        text = end == std::string::npos ? std::string() : text.substr(end + 1);
    }
    const size_t end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    return text;
}

bool value(const std::string& text, const char* key, char* out, int size)
{
    return GetProtocolValue(text.c_str(), key, "\r\n", out, size) != nullptr;
}

} // namespace

int alarminputCount(int type)
{
    static const int inputs[] = {8, 4, 8, 4, 8, 8, 16, 8, 8, 8, 16, 4, 8};
    return type >= 1 && type <= 13 ? inputs[type - 1] : 8;
}

int alarmoutputCount(int type)
{
    return type == 12 ? 2 : 3;
}

int transability(int type)
{
    return type >= 8 && type <= 12 ? 1 : 0;
}

int talkability(int)
{
    return 1;
}

namespace {

// The catalogue lookup, reading no further than len bytes of the reply.
void loginDevType(const unsigned char* reply, int len, int* type, char* name)
{
    const int code = reply[12];
    *type = kUnknownType;
    copyName(name, kUnknownName, sizeof kUnknownName - 1);
    if (code == 255) {
        const int kept = len - dvrproto::kHeaderLength;
        const int length = reply[4] < kept ? reply[4] : kept;
        copyName(name, reinterpret_cast<const char*>(reply + dvrproto::kHeaderLength), static_cast<size_t>(length));
        return;
    }
    if (code == 254) {
        const std::string text = extensionText(reply, len);
        char deviceClass[257] = {};
        if (!value(text, "DeviceClass:", deviceClass, sizeof deviceClass)) return;
        for (const ClassWord& word : kClassWords) {
            if (strcasecmp(deviceClass, word.word) != 0) continue;
            *type = word.type;
            char deviceType[256] = {};
            if (word.nameFromDeviceType && value(text, "DeviceType:", deviceType, sizeof deviceType))
                copyName(name, deviceType, std::strlen(deviceType));
            else
                copyName(name, word.word, std::strlen(word.word));
            return;
        }
        return;
    }
    for (const CatalogueRow& row : kVariants) {
        if (row.classCode == code && reply[13] != 0) {
            *type = row.type;
            copyName(name, row.name, std::strlen(row.name));
            return;
        }
    }
    for (const CatalogueRow& row : kCatalogue) {
        if (row.classCode == code) {
            *type = row.type;
            copyName(name, row.name, std::strlen(row.name));
            return;
        }
    }
}

} // namespace

void device_get_login_dev_type(unsigned char* reply, int* type, char* name)
{
    if (!reply || !type || !name) return;
    loginDevType(reply, dvrproto::kHeaderLength + static_cast<int>(dvrproto::getLe32(reply + 4)), type, name);
}

int parse_login_respond(unsigned char* reply, int len, afk_dvrdevice_info& info, int* error, int* protocolVer,
                        int* extFlag, int* byte1, int* byte20, int* thirdPort, authorization_info* auth,
                        unsigned char* byte23, device_cloudlog_param* cloud)
{
    if (!reply || len < dvrproto::kHeaderLength || !error || !protocolVer || !extFlag || !byte1 || !byte20 ||
        !byte23) {
        DVR_LOG(LOG_LEVEL_ERROR, kReplyInvalidParam, "Invalid param");
        return 0;
    }
    std::memset(&info, 0, sizeof info);
    *error = reply[9];
    if (*error == 11) {
        DVR_LOG(LOG_LEVEL_ERROR, kReplyLoginFailed, "Failed to login device , err:%d", *error);
        return 0;
    }
    // The extension announced may be longer than the bytes kept: read only those.
    const int whole = dvrproto::kHeaderLength + static_cast<int>(dvrproto::getLe32(reply + 4));
    const int available = whole < len ? whole : len;
    const std::string text = extensionText(reply, available);
    if (reply[8] != 0) {
        char lockLeft[64] = {};
        info.nLockLeftTime = value(text, "LockLeftTime:", lockLeft, sizeof lockLeft) ? CheckedText::IntOf(lockLeft) : -1;
        if (!cloud) {
            if (thirdPort) *thirdPort = reply[21] | reply[22] << 8;
            if (*error == 0) info.nLoginFailByte = reply[29];
            DVR_LOG(LOG_LEVEL_ERROR, kReplyLoginFailed, "Failed to login device , err:%d", *error);
            return 0;
        }
    }
    loginDevType(reply, available, &info.nDevType, info.szTypeName);
    if (!text.empty()) {
        if (auth) {
            auth->bHasAuthorization = value(text, "Authorization:", auth->szAuthorization, 64) ? 1 : 0;
            value(text, "Mac:", auth->szMac, 16);
        }
        if (cloud) {
            value(text, "Realm:", cloud->szRealm, 64);
            value(text, "Random:", cloud->szRandom, 64);
        }
        char word[64] = {};
        if (value(text, "KeepAlive:", word, sizeof word) && strcasecmp(word, "Device") == 0)
            info.bDeviceKeepAlive = 1;
        char interval[64] = {};
        char inactive[64] = {};
        if (value(text, "Interval:", interval, sizeof interval) && value(text, "Inactive:", inactive, sizeof inactive)) {
            // Held at int's bounds: the device's two numbers may each be large.
            const int64_t seconds = int64_t{CheckedText::IntOf(interval)} * CheckedText::IntOf(inactive);
            info.nKeepAliveSeconds = static_cast<int>(std::max<int64_t>(
                std::numeric_limits<int>::min(), std::min<int64_t>(seconds, std::numeric_limits<int>::max())));
        } else
            info.bDeviceKeepAlive = 0;
    }
    info.nChannelCount = reply[10] | reply[2] << 8;
    info.nAlarmInCount = alarminputCount(info.nDevType);
    info.nAlarmOutCount = alarmoutputCount(info.nDevType);
    info.bNoByte28 = reply[28] == 0 ? 1 : 0;
    info.nTransAbility = transability(info.nDevType);
    info.byReplyByte11 = reply[11];
    info.nTalkAbility = talkability(info.nDevType);
    info.bByte1Set = reply[1] != 0 ? 1 : 0;
    info.nAbilityBit = reply[11] & 0x10;
    *protocolVer = reply[3] >> 4;
    *extFlag = (reply[31] >> 3) & 1;
    *byte1 = reply[1];
    *byte20 = reply[20];
    *byte23 = reply[23];
    return 1;
}
