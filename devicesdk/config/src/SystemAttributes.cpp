// The system attributes: assembled from the attribute block, the version
// and serial texts, the general block, the encoding capability blocks and
// the video standards; only the general block's settings are written back.
#include <cstdint>
#include <cstring>
#include <strings.h>
#include <vector>

#include "BlockReads.h"
#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "SystemAttributes.h"
#include "Utils/LegacyConfigStrings.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacySystemStructures.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

static_assert(offsetof(QXDEV_SYSTEM_ATTR_CFG, byOverWrite) == sizeof(QX_SYSTEM_ATTR_REPORT),
              "the settings follow the reported part");

namespace {

const int kGeneralType = 0;
const int kGeneralBlock = 22;
const int kAttributeBlock = 32;
const int kEncodeCapsType = 210;
const int kEncodeLimitsType = 16;
const int kStreamCapsRoom = 8320;
const int kVideoStandardsQuery = 270;
const uint32_t kPal = 1, kNtsc = 2;
// Attribute block bytes in the order of the record's attribute bytes; -1 stays zero.
const int kAttributeBytes[17] = {2, 3, 26, 27, 25, 4, 5, 7, 8, 6, 9, 10, 28, -1, -1, -1, 11};

using cfgbytes::LeU32;

// The writable settings: their place in the record and in the general block.
const cfgbytes::Field kGeneralFields[] = {
    {offsetof(QXDEV_SYSTEM_ATTR_CFG, byOverWrite), 12, 1},
    {offsetof(QXDEV_SYSTEM_ATTR_CFG, byPacketLength), 13, 1},
    {offsetof(QXDEV_SYSTEM_ATTR_CFG, byDSTEnable), 18, 1},
    {offsetof(QXDEV_SYSTEM_ATTR_CFG, wDevNo), 8, 2},
    {offsetof(QXDEV_SYSTEM_ATTR_CFG, byVideoStandard), 10, 1},
    {offsetof(QXDEV_SYSTEM_ATTR_CFG, byDateFormat), 15, 1},
    {offsetof(QXDEV_SYSTEM_ATTR_CFG, reserved2), 16, 1},
    {offsetof(QXDEV_SYSTEM_ATTR_CFG, byTimeFormat), 17, 1},
    {offsetof(QXDEV_SYSTEM_ATTR_CFG, byLanguage), 11, 1},
};

void copyCut(char* field, size_t width, const char* text, size_t length)
{
    memcpy(field, text, length < width ? length : width);
    field[width - 1] = 0;
}

void fromAttributeBlock(const unsigned char* block, QX_SYSTEM_ATTR_REPORT& report)
{
    report.dwSoftwareVersion = block[0] * 65536u + block[1];
    report.dwBuildDate = (block[12] | block[13] << 8) * 65536u + block[14] * 256u + block[15];
    report.dwVersionWord9 = LeU32(block + 18);
    for (int i = 0; i < 17; ++i) report.byAttributes[i] = kAttributeBytes[i] < 0 ? 0 : block[kAttributeBytes[i]];
}

} // namespace

uint32_t cfgsystem::VideoStandards(const char* reply)
{
    uint32_t mask = 0;
    const char* at = reply;
    for (bool first = true;; first = false) {
        char value[64] = {};
        const char* next = GetProtocolValue(at, "SupportItem:", "\r\n", value, sizeof value);
        if (!next && !first) break;
        if (strcasecmp(value, "PAL") == 0) mask |= kPal;
        else if (strcasecmp(value, "NTSC") == 0) mask |= kNtsc;
        else return mask | kPal | kNtsc;
        at = next;
    }
    return mask;
}

int CDevConfig::GetDevConfig_DevCfg(afk_device_s* device, QXDEV_SYSTEM_ATTR_CFG& config, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    memset(&config, 0, sizeof config);
    QX_SYSTEM_ATTR_REPORT report{};
    report.dwSize = sizeof config;
    // Every way out hands over what was filled so far.
    struct Publish {
        QXDEV_SYSTEM_ATTR_CFG& config;
        QX_SYSTEM_ATTR_REPORT& report;
        ~Publish() { memcpy(&config, &report, sizeof report); }
    } publish{config, report};

    unsigned char block[kAttributeBlock] = {};
    int returned = 0;
    int result = QuerySystemInfo(device, 1, reinterpret_cast<char*>(block), sizeof block, &returned, waitTime, 0);
    if (result < 0) return result;
    if (returned != kAttributeBlock) {
        cfgblock::LogLength(returned, kAttributeBlock);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    fromAttributeBlock(block, report);
    const int type = device->type(device);
    report.byDevType = static_cast<uint8_t>(type);

    char text[33] = {};
    if (QuerySystemInfo(device, 8, text, 32, &returned, waitTime, 0) >= 0) {
        unsigned int version = 0;
        ParseVersionString(text, returned, &version);
        report.dwSoftwareVersion = version;
    }
    memset(text, 0, sizeof text);
    if (QuerySystemInfo(device, 7, text, 32, &returned, waitTime, 0) >= 0)
        copyCut(report.szSerialNo, sizeof report.szSerialNo, text, 32);

    unsigned char general[kGeneralBlock] = {};
    result = cfgblock::ReadExact(*this, device, kGeneralType, 0, reinterpret_cast<char*>(general), kGeneralBlock,
                                 waitTime);
    if (result < 0) return result;
    cfgbytes::ToStruct(kGeneralFields, general, &config);

    if (type != 26 && type != 51) {
        result = readEncodeCaps(device, report, waitTime);
        if (result < 0) return result;
    }

    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    std::vector<char> reply(513, 0);
    int received = 0;
    const bool answered = decoder &&
                          static_cast<int>(decoder->SysQueryInfo(reinterpret_cast<long>(device), kVideoStandardsQuery,
                                                                 nullptr, reply.data(), 512, &received, waitTime)) >= 0 &&
                          received > 0;
    report.dwVideoStandardMask = answered ? cfgsystem::VideoStandards(reply.data()) : kPal | kNtsc;

    memset(text, 0, sizeof text);
    if (QuerySystemInfo(device, 11, text, 32, &returned, waitTime, 0) >= 0)
        copyCut(report.szDevType, sizeof report.szDevType, text, 32);
    return 0;
}

int CDevConfig::readEncodeCaps(afk_device_s* device, QX_SYSTEM_ATTR_REPORT& report, int waitTime)
{
    unsigned char words[8] = {};
    int returned = 0;
    const int result =
        QueryConfig(device, kEncodeCapsType, 0, reinterpret_cast<char*>(words), sizeof words, &returned, waitTime);
    if (result < 0) {
        report.dwEncodeCaps1 = report.dwEncodeCaps2 = 0;
        return result;
    }
    if (returned != 8) {
        cfgblock::LogLength(returned, 8);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    report.dwEncodeCaps1 = LeU32(words + 4);
    report.dwEncodeCaps2 = LeU32(words);

    std::vector<unsigned char> streams;
    try {
        streams.assign(kStreamCapsRoom, 0);
    } catch (const std::bad_alloc&) {
        SDK_LOG(0, cfglog::kLogNoMemory, "Cannot allocate memory, size=%d", kStreamCapsRoom);
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    if (QueryConfig(device, kEncodeCapsType, 1, reinterpret_cast<char*>(streams.data()), kStreamCapsRoom, &returned,
                    waitTime) >= 0 &&
        returned > 8) {
        report.dwStreamCaps = LeU32(streams.data());
        for (int i = 0; i < 8; ++i) report.dwAssistStreamMasks[i] = LeU32(&streams[4 + 4 * i]);
    } else {
        report.dwStreamCaps = 1;
    }

    unsigned char limits[8] = {};
    if (QueryConfig(device, kEncodeLimitsType, 0, reinterpret_cast<char*>(limits), sizeof limits, &returned,
                    waitTime) >= 0 &&
        returned == 8) {
        report.nEncodeLimit = static_cast<int32_t>(LeU32(limits));
        report.wChannelLimitA = static_cast<uint16_t>(limits[4] | limits[5] << 8);
        report.wChannelLimitB = static_cast<uint16_t>(limits[6] | limits[7] << 8);
    } else {
        report.nEncodeLimit = -1;
        report.wChannelLimitA = 1;
        report.wChannelLimitB = 0;
    }
    return 0;
}

int CDevConfig::SetDevConfig_DevCfg(afk_device_s* device, const QXDEV_SYSTEM_ATTR_CFG* config, int waitTime)
{
    if (!config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    unsigned char general[kGeneralBlock] = {};
    const int result = cfgblock::ReadExact(*this, device, kGeneralType, 0, reinterpret_cast<char*>(general),
                                           kGeneralBlock, waitTime);
    if (result < 0) return result;
    cfgbytes::ToRecord(kGeneralFields, config, general);
    return SetupConfig(device, kGeneralType, 0, reinterpret_cast<const char*>(general), kGeneralBlock);
}
