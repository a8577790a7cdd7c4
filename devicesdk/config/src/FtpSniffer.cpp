// The upload settings (type 37) and the packet-sniffer settings (type 15):
// fixed blocks converted field by field; the writers change only their
// fields of the device's current block. The upload block's password is
// wiped with its buffer.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BlockReads.h"
#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DottedAddress.h"
#include "FunctionTables.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "Utils/TimeFunctions.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/SecretBuffer.h"

namespace {

const int kFtpType = 37, kFtpSize = 8580;
const int kFtpAddressAt = 4, kFtpPortAt = 8, kFtpProtocolAt = 10, kFtpFurtherAt = 11, kFtpDirAt = 12, kFtpDirWidth = 240;
const int kFtpUserAt = 252, kFtpPasswordAt = 316, kFtpCarried = 63, kFtpSettingsAt = 380, kFtpPeriodsAt = 388;
const int kFtpFurtherValueAt = 8452;
const int kSnifferType = 15, kSnifferSize = 4624, kGroupSize = 1156;
const int kHeadersAt = 44, kItemsAt = 188, kSettingsAt = 1148, kItemSize = 40, kItemText = 12;

unsigned char* periodAt(unsigned char* block, int channel, int day, int period)
{
    return block + kFtpPeriodsAt + 504 * channel + 72 * day + 36 * period;
}



// A local text of at most `most` characters into `width` block bytes of
// UTF-8, no sequence split.
void putUtf8(unsigned char* at, size_t width, const char* text, size_t most)
{
    std::string wire = ConvertAnsiToUtf8(std::string(text, strnlen(text, most)));
    wire.resize(std::max(wire.size(), width) + 1, '\0');
    Cut_UTF8_Tail(reinterpret_cast<unsigned char*>(&wire[0]), static_cast<int>(width));
    memset(at, 0, width);
    memcpy(at, wire.data(), strnlen(wire.data(), width));
    cfgsecret::Wipe(&wire[0], wire.size());
}

// `width` block bytes of UTF-8 into a local field of `width` characters,
// filled to the last byte when the text is that long.
void takeUtf8(const unsigned char* at, size_t width, char* field)
{
    const std::string local = ConvertUtf8ToAnsi(std::string(reinterpret_cast<const char*>(at),
                                                             strnlen(reinterpret_cast<const char*>(at), width)));
    memset(field, 0, width);
    memcpy(field, local.data(), std::min(local.size(), width));
}


// The upload block's buffer; empty (logged) without memory.
bool allocated(const cfgsecret::Buffer<unsigned char>& block)
{
    if (block) return true;
    SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", kFtpSize);
    return false;
}

} // namespace

int CDevConfig::readFtpBlock(afk_device_s* device, unsigned char* block, int waitTime)
{
    return cfgblock::ReadExact(*this, device, kFtpType, 0, reinterpret_cast<char*>(block), kFtpSize, waitTime);
}

int CDevConfig::GetDevConfig_FtpCfg(afk_device_s* device, QXDEV_FTP_PROTO_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(config, 0, sizeof *config);
    config->dwSize = sizeof *config;
    std::vector<char> functions(2048, 0);
    int returned = 0;
    unsigned int positions = 0;
    if (GetDevFunctionInfo(device, 26, functions.data(), static_cast<int>(functions.size()), &returned, waitTime) >= 0 &&
        cfgfunc::EntrySet(functions.data(), returned, "STORE POSITION", &positions))
        config->dwStorePositions = positions;
    cfgsecret::Buffer<unsigned char> block(kFtpSize);
    if (!allocated(block)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    unsigned char* b = block.get();
    const int result = readFtpBlock(device, b, waitTime);
    if (result < 0) return result;
    if (!config->dwStorePositions) config->dwStorePositions = 1;
    config->bEnable = cfgbytes::Le32(b);
    config->iFileLen = cfgbytes::Le32(b + kFtpSettingsAt);
    config->iInterval = cfgbytes::Le32(b + kFtpSettingsAt + 4);
    ConvertUtf8ToAnsi(std::string(reinterpret_cast<char*>(b + kFtpUserAt), strnlen(reinterpret_cast<char*>(b + kFtpUserAt), 64)),
                      config->szUserName, sizeof config->szUserName);
    memcpy(config->szPassword, b + kFtpPasswordAt, kFtpCarried);
    std::string dir(reinterpret_cast<char*>(b + kFtpDirAt), strnlen(reinterpret_cast<char*>(b + kFtpDirAt), kFtpDirWidth));
    dir.resize(kFtpDirWidth + 1, '\0');
    Cut_UTF8_Tail(reinterpret_cast<unsigned char*>(&dir[0]), kFtpDirWidth - 1);
    dir[kFtpDirWidth - 1] = '\0';
    ConvertUtf8ToAnsi(std::string(dir.c_str()), config->szDirName, sizeof config->szDirName);
    config->wHostPort = cfgbytes::Le16(b + kFtpPortAt);
    cfgaddress::ToText(b + kFtpAddressAt, config->szHostIp, sizeof config->szHostIp);
    config->protocol = b[kFtpProtocolAt];
    config->byFurther = b[kFtpFurtherAt];
    config->byFurtherValue = b[kFtpFurtherValueAt];
    for (int c = 0; c < 16; ++c)
        for (int d = 0; d < 7; ++d)
            for (int p = 0; p < 2; ++p) {
                const unsigned char* at = periodAt(b, c, d, p);
                int32_t* values = config->stPeriods[c][d][p].nValues;
                for (int i = 0; i < 6; ++i) values[1 + i] = at[i];
                for (int i = 0; i < 3; ++i) values[7 + i] = cfgbytes::Le32(at + 8 + 4 * i);
            }
    return result;
}

int CDevConfig::SetDevConfig_FtpCfg(afk_device_s* device, const QXDEV_FTP_PROTO_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    cfgsecret::Buffer<unsigned char> block(kFtpSize);
    if (!allocated(block)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    unsigned char* b = block.get();
    const int read = readFtpBlock(device, b, waitTime);
    if (read < 0) return read;
    cfgbytes::Put32(b, config->bEnable);
    cfgbytes::Put32(b + kFtpSettingsAt, config->iFileLen);
    cfgbytes::Put32(b + kFtpSettingsAt + 4, config->iInterval);
    putUtf8(b + kFtpUserAt, kFtpCarried, config->szUserName, sizeof config->szUserName);
    memset(b + kFtpPasswordAt, 0, kFtpCarried);
    memcpy(b + kFtpPasswordAt, config->szPassword, strnlen(config->szPassword, kFtpCarried));
    putUtf8(b + kFtpDirAt, kFtpDirWidth - 1, config->szDirName, kFtpDirWidth - 1);
    cfgbytes::Put16(b + kFtpPortAt, config->wHostPort);
    cfgaddress::ToBlock(b + kFtpAddressAt, config->szHostIp, sizeof config->szHostIp);
    b[kFtpProtocolAt] = config->protocol;
    cfgbytes::Put32(b + kFtpFurtherValueAt, config->byFurtherValue);
    for (int c = 0; c < 16; ++c)
        for (int d = 0; d < 7; ++d)
            for (int p = 0; p < 2; ++p) {
                unsigned char* at = periodAt(b, c, d, p);
                const int32_t* values = config->stPeriods[c][d][p].nValues;
                for (int i = 0; i < 6; ++i) at[i] = static_cast<unsigned char>(values[1 + i]);
                for (int i = 0; i < 3; ++i) cfgbytes::Put32(at + 8 + 4 * i, values[7 + i]);
            }
    const int result = SetupConfig(device, kFtpType, 0, reinterpret_cast<const char*>(b), kFtpSize);
    if (result >= 0) cfgpause::Pause(cfgpause::kSheetMs);
    return result;
}

int CDevConfig::snifferOffered(afk_device_s* device, int waitTime)
{
    std::vector<char> functions(2048, 0);
    int returned = 0;
    if (GetDevFunctionInfo(device, 26, functions.data(), static_cast<int>(functions.size()), &returned, waitTime) < 0 ||
        returned <= 0)
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return cfgfunc::EntrySet(functions.data(), returned, "CommSniffer") ||
                   cfgfunc::EntrySet(functions.data(), returned, "NetSniffer")
               ? 0
               : static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

int CDevConfig::GetDevConfig_SnifferCfg(afk_device_s* device, QXDEV_SNIFFER_CFG* config, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int offered = snifferOffered(device, waitTime);
    if (offered < 0) return offered;
    memset(config, 0, sizeof *config);
    config->dwSize = sizeof *config;
    std::vector<unsigned char> block(kSnifferSize, 0);
    const int result = cfgblock::ReadExact(*this, device, kSnifferType, 0, reinterpret_cast<char*>(block.data()),
                                           kSnifferSize, waitTime);
    if (result < 0) return result;
    for (int g = 0; g < 4; ++g) {
        const unsigned char* at = &block[static_cast<size_t>(g) * kGroupSize];
        QX_SNIFFER_GROUP& group = config->stGroups[g];
        cfgaddress::ToText(at, group.szSrcIp, sizeof group.szSrcIp);
        group.nSrcPort = cfgbytes::Le32(at + 4);
        cfgaddress::ToText(at + 8, group.szDstIp, sizeof group.szDstIp);
        group.nDstPort = cfgbytes::Le32(at + 12);
        group.nSetting1 = cfgbytes::Le32(at + kSettingsAt);
        group.nSetting2 = cfgbytes::Le32(at + kSettingsAt + 4);
        for (int f = 0; f < 6; ++f) {
            QX_SNIFFER_FRAME& frame = group.stFrames[f];
            memcpy(frame.byHeader, at + kHeadersAt + 24 * f, sizeof frame.byHeader);
            for (int i = 0; i < 4; ++i) {
                const unsigned char* item = at + kItemsAt + kItemSize * (4 * f + i);
                memcpy(frame.stItems[i].byNumbers, item, 16);
                takeUtf8(item + 16, kItemText, frame.stItems[i].szText1);
                takeUtf8(item + 16 + kItemText, kItemText, frame.stItems[i].szText2);
            }
        }
    }
    return result;
}

int CDevConfig::SetDevConfig_SnifferCfg(afk_device_s* device, const QXDEV_SNIFFER_CFG* config, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int offered = snifferOffered(device, waitTime);
    if (offered < 0) return offered;
    std::vector<unsigned char> block(kSnifferSize, 0);
    const int read = cfgblock::ReadExact(*this, device, kSnifferType, 0, reinterpret_cast<char*>(block.data()),
                                         kSnifferSize, waitTime);
    if (read < 0) return read;
    for (int g = 0; g < 4; ++g) {
        unsigned char* at = &block[static_cast<size_t>(g) * kGroupSize];
        const QX_SNIFFER_GROUP& group = config->stGroups[g];
        cfgaddress::ToBlock(at, group.szSrcIp, sizeof group.szSrcIp);
        cfgbytes::Put32(at + 4, group.nSrcPort);
        cfgaddress::ToBlock(at + 8, group.szDstIp, sizeof group.szDstIp);
        cfgbytes::Put32(at + 12, group.nDstPort);
        cfgbytes::Put32(at + kSettingsAt, group.nSetting1);
        cfgbytes::Put32(at + kSettingsAt + 4, group.nSetting2);
        for (int f = 0; f < 6; ++f) {
            const QX_SNIFFER_FRAME& frame = group.stFrames[f];
            memcpy(at + kHeadersAt + 24 * f, frame.byHeader, sizeof frame.byHeader);
            for (int i = 0; i < 4; ++i) {
                unsigned char* item = at + kItemsAt + kItemSize * (4 * f + i);
                memcpy(item, frame.stItems[i].byNumbers, 16);
                putUtf8(item + 16, kItemText, frame.stItems[i].szText1, kItemText);
                putUtf8(item + 16 + kItemText, kItemText, frame.stItems[i].szText2, kItemText);
            }
        }
    }
    return SetupConfig(device, kSnifferType, 0, reinterpret_cast<const char*>(block.data()), kSnifferSize);
}
