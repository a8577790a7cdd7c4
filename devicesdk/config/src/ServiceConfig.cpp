// The small service settings: NTP (binary block or text lines, as the
// device's function list says), DDNS servers, URL, alarm centre, syslog
// server and registration servers.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>
#include <string>
#include <vector>

#include "BasicBlock.h"
#include "BlockReads.h"
#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DottedAddress.h"
#include "FunctionTables.h"
#include "Platform/AddressFunctions.h"
#include "Platform/SdkLog.h"
#include "ServiceTexts.h"
#include "TextFields.h"
#include "Utils/LegacyConfigStrings.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "qxdvr/dvrinterface.h"
#include "CheckedText.h"

namespace {

using cfgnet::kAlarmAddressAt;
using cfgnet::kAlarmEnableAt;
using cfgnet::kAlarmPortAt;
using cfgnet::kBasicSize;
using cfgnet::kBasicType;

const int kNtpType = 19, kNtpBlock = 16, kServiceTextRoom = 1024;
const int kMultiDdnsType = 140, kMultiDdnsRoom = 4000;
const int kUrlType = 36, kUrlRoom = 500;
const int kScheduleType = 120, kScheduleSize = 8;
const int kSyslogType = 58, kSyslogSize = 1068, kSyslogAddressAt = 4, kSyslogAddressWidth = 36, kSyslogValueAt = 40;
const int kRegisterType = 241;
const int kDdnsFlagsInfo = 0;
enum NtpForm { kNtpBinary = 1, kNtpText = 2 };

int noMemory(int size)
{
    SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", size);
    return static_cast<int>(CLIENT_ERR_NO_MEMORY);
}

using cfgtext::FieldText;

} // namespace

int CDevConfig::ntpForm(afk_device_s* device, int waitTime)
{
    std::vector<char> list(kServiceTextRoom + 1, 0);
    int returned = 0;
    if (QuerySystemInfo(device, 26, list.data(), kServiceTextRoom, &returned, waitTime) < 0)
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    if (returned <= 0) {
        SDK_LOG(0, cfglog::kLogEmptyReply, "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const auto items = cfgtext::Split(list.data(), strnlen(list.data(), static_cast<size_t>(returned)), "&&");
    for (const cfgtext::Piece& item : items) {
        const auto words = cfgtext::Split(item.at, item.length, ":");
        if (words.size() < 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        if (strcasecmp(words[0].str().c_str(), "NTP") != 0) continue;
        const int form = CheckedText::IntOf(words[1].str().c_str());
        return form == kNtpBinary || form == kNtpText ? form : static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

int CDevConfig::GetDevConfig_NTPCfg(afk_device_s* device, QXDEV_NTP_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(config, 0, sizeof *config);
    const int form = ntpForm(device, waitTime);
    if (form < 0) return form;
    if (form == kNtpBinary) {
        unsigned char block[kNtpBlock] = {};
        const int result = cfgblock::ReadExact(*this, device, kNtpType, 0, reinterpret_cast<char*>(block), kNtpBlock, waitTime);
        if (result < 0) return result;
        config->bEnable = static_cast<int8_t>(block[0]);
        config->nHostPort = cfgbytes::Le16(block + 2);
        unsigned int address = 0;
        memcpy(&address, block + 4, sizeof address);
        char text[32] = {};
        Ip2Str(address, text);
        snprintf(config->szHostIp, sizeof config->szHostIp, "%s", text);
        config->nUpdateInterval = cfgbytes::Le32(block + 8);
        config->nTimeZone = cfgbytes::Le32(block + 12);
        config->nType = 0;
        return result;
    }
    std::vector<char> text(kServiceTextRoom + 1, 0);
    const int length = cfgblock::ReadText(*this, device, kNtpType, 0, text.data(), kServiceTextRoom, waitTime);
    if (length < 0) return length;
    config->nType = 1;
    const int read = cfgservice::ReadNtpText(std::string(text.data(), strnlen(text.data(), static_cast<size_t>(length))), *config);
    return read < 0 ? read : 0;
}

int CDevConfig::SetDevConfig_NTPCfg(afk_device_s* device, const QXDEV_NTP_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int form = ntpForm(device, waitTime);
    if (form < 0) return form;
    if (form == kNtpBinary) {
        unsigned char block[kNtpBlock] = {};
        block[0] = config->bEnable ? 1 : 0;
        cfgbytes::Put16(block + 2, config->nHostPort);
        const unsigned int address = Str2Ip(FieldText(config->szHostIp).c_str());
        memcpy(block + 4, &address, sizeof address);
        cfgbytes::Put32(block + 8, config->nUpdateInterval);
        cfgbytes::Put32(block + 12, config->nTimeZone);
        return SetupConfig(device, kNtpType, 0, reinterpret_cast<const char*>(block), kNtpBlock);
    }
    const std::string text = cfgservice::ComposeNtpText(*config);
    return SetupConfig(device, kNtpType, 0, text.data(), static_cast<int>(text.size()));
}

int CDevConfig::GetDevConfig_MultiDdnsCfg(afk_device_s* device, QXDEV_MULTI_DDNS_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(config, 0, sizeof *config);
    config->dwSize = sizeof *config;
    std::unique_ptr<char[]> text(new (std::nothrow) char[kMultiDdnsRoom + 1]());
    if (!text) return noMemory(kMultiDdnsRoom);
    const int length = cfgblock::ReadText(*this, device, kMultiDdnsType, 0, text.get(), kMultiDdnsRoom, waitTime);
    if (length < 0) return length;
    unsigned int flags = 0;
    const int result = ParseMultiDdnsString(text.get(), length, config, &flags);
    // Only devices that sent the optional item fields get them written back.
    if (flags) device->set_info(device, kDdnsFlagsInfo, &flags);
    return result;
}

int CDevConfig::SetDevConfig_MultiDdnsCfg(afk_device_s* device, const QXDEV_MULTI_DDNS_CFG* config, int)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::unique_ptr<char[]> text(new (std::nothrow) char[kMultiDdnsRoom]());
    if (!text) return noMemory(kMultiDdnsRoom);
    unsigned int flags = 0;
    device->get_info(device, kDdnsFlagsInfo, &flags);
    QXDEV_MULTI_DDNS_CFG local = *config;
    int length = kMultiDdnsRoom;
    const int result = BuildMultiDdnsString(&local, text.get(), &length, flags);
    if (result < 0 || length <= 0) return result;
    return SetupConfig(device, kMultiDdnsType, 0, text.get(), length);
}

int CDevConfig::GetDevConfig_UrlCfg(afk_device_s* device, QXDEV_URL_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(config, 0, sizeof *config);
    config->dwSize = sizeof *config;
    std::unique_ptr<char[]> text(new (std::nothrow) char[kUrlRoom + 1]());
    if (!text) return noMemory(kUrlRoom);
    const int length = cfgblock::ReadText(*this, device, kUrlType, 0, text.get(), kUrlRoom, waitTime);
    if (length < 0) return length;
    return ParseUrlCfgString(text.get(), length, config);
}

int CDevConfig::SetDevConfig_UrlCfg(afk_device_s* device, const QXDEV_URL_CFG* config, int)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    char text[kUrlRoom] = {};
    QXDEV_URL_CFG local = *config;
    int length = kUrlRoom;
    const int result = BuildUrlCfgString(&local, text, &length);
    if (result < 0) return result;
    return SetupConfig(device, kUrlType, 0, text, length);
}

int CDevConfig::GetDevConfig_AlarmCenterCfg(afk_device_s* device, ALARMCENTER_UP_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(config, 0, sizeof *config);
    unsigned char block[kBasicSize] = {};
    const int result = cfgblock::ReadExact(*this, device, kBasicType, 0, reinterpret_cast<char*>(block), kBasicSize, waitTime);
    if (result < 0) return result;
    cfgaddress::ToText(block + kAlarmAddressAt, config->sHostIPAddr, sizeof config->sHostIPAddr);
    config->wHostPort = cfgbytes::Le16(block + kAlarmPortAt);
    config->byEnable = block[kAlarmEnableAt];
    unsigned char schedule[kScheduleSize] = {};
    int returned = 0;
    if (QueryConfig(device, kScheduleType, 0, reinterpret_cast<char*>(schedule), kScheduleSize, &returned, waitTime) >= 0 &&
        returned == kScheduleSize) {
        config->nByTimeEn = 1;
        config->nUploadDay = cfgbytes::Le32(schedule);
        config->nUploadHour = cfgbytes::Le32(schedule + 4);
    }
    return 0;
}

int CDevConfig::SetDevConfig_AlarmCenterCfg(afk_device_s* device, const ALARMCENTER_UP_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    unsigned char block[kBasicSize] = {};
    int returned = 0;
    if (QueryConfig(device, kBasicType, 0, reinterpret_cast<char*>(block), kBasicSize, &returned, waitTime) >= 0 &&
        returned == kBasicSize) {
        cfgaddress::ToBlock(block + kAlarmAddressAt, config->sHostIPAddr, sizeof config->sHostIPAddr);
        cfgbytes::Put16(block + kAlarmPortAt, config->wHostPort);
        block[kAlarmEnableAt] = config->byEnable;
        const int written = SetupConfig(device, kBasicType, 0, reinterpret_cast<const char*>(block), kBasicSize);
        if (written < 0) return written;
    }
    unsigned char schedule[kScheduleSize] = {};
    if (QueryConfig(device, kScheduleType, 0, reinterpret_cast<char*>(schedule), kScheduleSize, &returned, waitTime) >= 0 &&
        returned == kScheduleSize) {
        cfgbytes::Put32(schedule, config->nUploadDay);
        cfgbytes::Put32(schedule + 4, config->nUploadHour);
        SetupConfig(device, kScheduleType, 0, reinterpret_cast<const char*>(schedule), kScheduleSize);
    }
    return 0;
}

int CDevConfig::GetDevConfig_SyslogCfg(afk_device_s* device, QXDEV_SYSLOG_REMOTE_SERVER* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(config, 0, sizeof *config);
    std::vector<unsigned char> block(kSyslogSize, 0);
    const int result = cfgblock::ReadExact(*this, device, kSyslogType, 0, reinterpret_cast<char*>(block.data()), kSyslogSize,
                                           waitTime);
    if (result < 0) return result;
    config->bySwitch = block[0];
    memcpy(config->szServerAddr, &block[kSyslogAddressAt], kSyslogAddressWidth);
    config->nValue = cfgbytes::Le32(&block[kSyslogValueAt]);
    return result;
}

int CDevConfig::SetDevConfig_SyslogCfg(afk_device_s* device, const QXDEV_SYSLOG_REMOTE_SERVER* config, int)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<unsigned char> block(kSyslogSize, 0);
    cfgbytes::Put32(&block[0], config->bySwitch);
    memcpy(&block[kSyslogAddressAt], config->szServerAddr,
           strnlen(config->szServerAddr, kSyslogAddressWidth - 1));
    cfgbytes::Put32(&block[kSyslogValueAt], config->nValue);
    return SetupConfig(device, kSyslogType, 0, reinterpret_cast<const char*>(block.data()), kSyslogSize);
}

bool CDevConfig::autoRegisterOffered(afk_device_s* device, int waitTime)
{
    std::vector<char> block(2048, 0);
    int returned = 0;
    return GetDevFunctionInfo(device, 26, block.data(), static_cast<int>(block.size()), &returned, waitTime) >= 0 &&
           cfgfunc::EntrySet(block.data(), returned, "AutoRegister");
}

int CDevConfig::GetDevConfig_AutoRegisterCfg(afk_device_s* device, QXDEV_REGISTER_SERVER* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!autoRegisterOffered(device, waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    config->dwSize = sizeof *config;
    std::vector<char> text(kServiceTextRoom + 1, 0);
    const int length = cfgblock::ReadText(*this, device, kRegisterType, 0, text.data(), kServiceTextRoom, waitTime);
    if (length < 0) return length;
    const int read = cfgservice::ReadRegistrationText(
        std::string(text.data(), strnlen(text.data(), static_cast<size_t>(length))), *config);
    return read < 0 ? read : 0;
}

int CDevConfig::SetDevConfig_AutoRegisterCfg(afk_device_s* device, const QXDEV_REGISTER_SERVER* config, int waitTime)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    QXDEV_REGISTER_SERVER current{};
    const int read = GetDevConfig_AutoRegisterCfg(device, &current, waitTime);
    if (read < 0) return read;
    if (current.bServerNum > 10) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (current.bServerNum == 0) return 0;
    std::string text;
    // As many servers as the device keeps, whatever the caller's count.
    const int composed = cfgservice::ComposeRegistrationText(*config, current.bServerNum, kServiceTextRoom, text);
    if (composed < 0) return composed;
    return SetupConfig(device, kRegisterType, 0, text.data(), static_cast<int>(text.size()));
}
