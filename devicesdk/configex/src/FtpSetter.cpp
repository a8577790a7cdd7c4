// The network-storage (FTP) configuration: the device's block read, the
// fields the SDK structure names merged into it and the block written back;
// a device without the block takes the older record instead.
#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <string>

#include "AlarmBlockReads.h"
#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "RecordWords.h"

using namespace cfgexlog;

namespace {

const int kBlock = 14916, kBlockType = 57;
const size_t kChannelsAt = 388, kChannelBytes = 504, kPeriodBytes = 36;
const size_t kValueAt = 8452, kEntriesAt = 8580, kEntryBytes = 388;
const size_t kSdkValueAt = 12956, kSdkEntriesAt = 13080, kSdkProtocolAt = 12948;

using cfgexwords::put32;
using cfgexwords::word;

// At most `sourceLimit` characters of `text` in UTF-8, cut on a character
// boundary to `room` bytes, into a cleared field of `field` bytes.
void utf8Field(const char* text, size_t sourceLimit, unsigned char* out, int room, size_t field)
{
    std::string utf8 = ConvertAnsiToUtf8(std::string(text, strnlen(text, sourceLimit)));
    memset(out, 0, field);
    if (utf8.size() > static_cast<size_t>(room)) {
        // Never half a character: back off to the start of the one cut.
        size_t cut = static_cast<size_t>(room);
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
        utf8.resize(cut);
    }
    memcpy(out, utf8.data(), utf8.size());
}

void merge(const QXDEV_FTP_PROTO_CFG_EX& s, unsigned char* b)
{
    const auto* sdk = reinterpret_cast<const unsigned char*>(&s);
    put32(b, static_cast<uint32_t>(s.bEnable));
    const std::string host(s.szHostIp, strnlen(s.szHostIp, sizeof s.szHostIp));
    const in_addr_t address = inet_addr(host.c_str());
    memcpy(b + 4, &address, sizeof address);
    memcpy(b + 8, &s.wHostPort, sizeof s.wHostPort);
    b[10] = sdk[kSdkProtocolAt];
    utf8Field(s.szDirName, 239, b + 12, 239, 239);
    utf8Field(s.szUserName, 64, b + 252, 63, 63);
    memset(b + 316, 0, 63);
    memcpy(b + 316, s.szPassword, strnlen(s.szPassword, 63));
    put32(b + 380, static_cast<uint32_t>(s.iFileLen));
    put32(b + 384, static_cast<uint32_t>(s.iInterval));
    for (int c = 0; c < QX_FTP_CHANNELS; ++c)
        for (int d = 0; d < QX_WEEK_DAYS; ++d)
            for (int p = 0; p < QX_FTP_DAY_ENTRIES; ++p) {
                const QXDEV_FTP_CHANNEL_TIME& t = s.stChannelTime[c][d][p];
                unsigned char* e = b + kChannelsAt + c * kChannelBytes + (d * QX_FTP_DAY_ENTRIES + p) * kPeriodBytes;
                const int times[] = {t.stTime.iBeginHour, t.stTime.iBeginMin, t.stTime.iBeginSec,
                                     t.stTime.iEndHour,   t.stTime.iEndMin,   t.stTime.iEndSec};
                for (int k = 0; k < 6; ++k) e[k] = static_cast<unsigned char>(times[k]);
                put32(e + 8, static_cast<uint32_t>(t.iTypeFlag0));
                put32(e + 12, static_cast<uint32_t>(t.iTypeFlag1));
                put32(e + 16, static_cast<uint32_t>(t.iTypeFlag2));
            }
    put32(b + kValueAt, word(sdk + kSdkValueAt));
    for (size_t k = 0; k < 16; ++k) {
        const unsigned char* from = sdk + kSdkEntriesAt + k * kEntryBytes;
        unsigned char* to = b + kEntriesAt + k * kEntryBytes;
        put32(to, word(from));
        for (size_t at : {size_t(4), size_t(132)}) {
            const char* text = reinterpret_cast<const char*>(from + at);
            if (!text[0]) memset(to + at, 0, 128);
            else utf8Field(text, 128, to + at, 127, 128);
        }
    }
}

} // namespace

int CDevConfigEx::SetDevNewConfig_FtpCfgEX(long lLoginID, QXDEV_FTP_PROTO_CFG_EX* pCfg, int waittime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyget::LegacyModule(m_pManager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    alarmblock::Buffer block;
    if (!alarmblock::Allocate(block, kBlock)) {
        SDK_LOG(0, kLogNoMemory, "Cannot allocate memory, size=%d", kBlock);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int length = 0;
    const int read = legacy->QueryConfig(device, kBlockType, 0, reinterpret_cast<char*>(block.data()), kBlock, &length,
                                         waittime);
    int result;
    if (read < 0 || length != kBlock) {
        // The older record is the leading part of the extended one.
        result = legacy->SetDevConfig_FtpCfg(device, reinterpret_cast<const QXDEV_FTP_PROTO_CFG*>(pCfg), waittime);
    } else {
        merge(*pCfg, block.data());
        result = legacy->SetupConfig(device, kBlockType, 0, reinterpret_cast<const char*>(block.data()), kBlock);
        if (result >= 0) exwrite::Pause(20);
    }
    // The block holds the storage password.
    std::fill(block.begin(), block.end(), 0);
    return result;
}
