// The newer protocol's alarm kinds, one block of equal entries per kind
// (local and network inputs, motion, video loss, blinding), the disk alarms,
// the network disconnection and the audio detection, each with its schedules
// in work sheets where the kind has them.
#include <algorithm>
#include <cstring>
#include <vector>

#include "AlarmBlocks.h"
#include "BlockReads.h"
#include "ConfigLogCodes.h"
#include "ByteFields.h"
#include "FunctionTables.h"
#include "Platform/SdkLog.h"
#include "WorkArea.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "config/LegacyAlarmSchedule.h"
#include "config/LegacyConfigBlocks.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kEntries = 16;
const int kLocalInputs = 250, kNetInputs = 251, kMotion = 253, kBlind = 254, kLoss = 255;
const int kNoDisk = 256, kDiskError = 257, kLowSpace = 258, kNetBroken = 259, kAudio = 262, kDiskSetting = 263;
const int kInputEntry = 256, kMotionEntry = 384, kLossEntry = 252, kBlindEntry = 256, kAudioEntry = 260;
const int kAudioChannelsInfo = 12;

using Bytes = std::vector<unsigned char>;

template <class T>
void copySchedule(const tagWORKSHEET& sheet, T& record)
{
    memcpy(record.stSect, sheet.tsSchedule, sizeof record.stSect);
}

template <class T>
void toSheet(const T& record, int index, tagWORKSHEET& sheet)
{
    sheet.iChannel = index;
    memcpy(sheet.tsSchedule, record.stSect, sizeof sheet.tsSchedule);
}

// The function list's entry `name` is set (false when the list cannot be read).
bool functionListed(CDevConfig& config, afk_device_s* device, const char* name, int waitTime)
{
    std::vector<char> block(2048, 0);
    int returned = 0;
    return config.GetDevFunctionInfo(device, 26, block.data(), static_cast<int>(block.size()), &returned, waitTime) >= 0 &&
           returned > 0 && cfgfunc::EntrySet(block.data(), returned, name);
}

int alarmInputs(CDevConfig& config, afk_device_s* device, int failed, int waitTime)
{
    tagafk_dev_attribute_s attribute{};
    if (config.QueryAttribute(device, attribute, waitTime) < 0) return failed;
    return std::min(std::max(attribute.nAlarmInCount, 0), kEntries);
}

int videoChannels(afk_device_s* device) { return std::min(std::max(device->channelcount(device), 0), kEntries); }

} // namespace

// The kind's block into `records` entry by entry, then `sheets` schedules of `sheetType`.
template <class T, class Fill>
int CDevConfig::readAlarmKind(afk_device_s* device, int type, int entrySize, T* records, int sheetType, int sheets,
                              Fill fill, int waitTime)
{
    std::vector<tagWORKSHEET> area;
    if (!cfgwork::Allocate(area, kEntries)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    char* bytes = reinterpret_cast<char*>(area.data());
    const int capacity = static_cast<int>(area.size() * sizeof(tagWORKSHEET));
    int returned = 0;
    const int result = QueryConfig(device, type, 0, bytes, capacity, &returned, waitTime);
    if (result < 0) return result;
    const int count = returned / entrySize;
    if (count > kEntries) {
        SDK_LOG(0, cfglog::kLogReplyLength, "response data len error. retlen=%d, max expectedLen=%d.", returned,
                kEntries * entrySize);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    for (int i = 0; i < count; ++i) fill(reinterpret_cast<const unsigned char*>(bytes) + i * entrySize, records[i]);
    std::fill(area.begin(), area.end(), tagWORKSHEET{});
    const int schedules = std::min(std::max(sheets, 0), kEntries);
    const int read = GetDevConfig_WorkSheet(device, sheetType, area.data(), waitTime, schedules, 0);
    if (read < 0) return read;
    for (int i = 0; i < schedules; ++i) copySchedule(area[i], records[i]);
    return 0;
}

// Sixteen entries built from zero; then `sheets` schedules of `sheetType`
// (none for 0 with `sheetType` 0).
template <class T, class Make>
int CDevConfig::writeAlarmKind(afk_device_s* device, int type, int entrySize, const T* records, int sheetType,
                               int sheets, Make make)
{
    std::vector<tagWORKSHEET> area;
    if (!cfgwork::Allocate(area, kEntries)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    auto* bytes = reinterpret_cast<unsigned char*>(area.data());
    for (int i = 0; i < kEntries; ++i) make(records[i], bytes + i * entrySize);
    const int result = SetupConfig(device, type, 0, reinterpret_cast<const char*>(bytes), kEntries * entrySize);
    if (result < 0 || sheetType == 0) return result;
    cfgpause::Pause(cfgpause::kBlockMs);
    if (sheets < 0) return 0; // the kind's schedules are not written to this device
    std::fill(area.begin(), area.end(), tagWORKSHEET{});
    for (int i = 0; i < std::min(sheets, kEntries); ++i) toSheet(records[i], i, area[i]);
    return SetDevConfig_WorkSheet(device, sheetType, area.data(), 0, sheets, 0) < 0 ? -1 : 0;
}

namespace {

void readInput(const unsigned char* entry, QX_ALARMIN_CFG& input)
{
    cfgalarm::ReadEntry(entry, 8, input.byAlarmEn, &input.byAlarmType, input.struHandle);
}
void writeInput(const QX_ALARMIN_CFG& input, unsigned char* entry)
{
    cfgalarm::WriteEntry(input.byAlarmEn, &input.byAlarmType, input.struHandle, 8, entry);
}
void readLoss(const unsigned char* entry, QX_VIDEO_LOST_CFG& loss)
{
    cfgalarm::ReadEntry(entry, 4, loss.byAlarmEn, nullptr, loss.struHandle);
}
void writeLoss(const QX_VIDEO_LOST_CFG& loss, unsigned char* entry)
{
    cfgalarm::WriteEntry(loss.byAlarmEn, nullptr, loss.struHandle, 4, entry);
}
void readBlind(const unsigned char* entry, QX_BLIND_CFG& blind)
{
    cfgalarm::ReadEntry(entry, 8, blind.byBlindEnable, &blind.byBlindLevel, blind.struHandle);
}
void writeBlind(const QX_BLIND_CFG& blind, unsigned char* entry)
{
    cfgalarm::WriteEntry(blind.byBlindEnable, &blind.byBlindLevel, blind.struHandle, 8, entry);
}

} // namespace

int CDevConfig::GetDevConfig_AlmCfgLocalAlarm(afk_device_s* device, QX_ALARMIN_CFG* inputs, int waitTime)
{
    if (!device || !inputs) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return readAlarmKind(device, kLocalInputs, kInputEntry, inputs, WSHEET_LOCAL_ALARM,
                         alarmInputs(*this, device, kEntries, waitTime), readInput, waitTime);
}

int CDevConfig::SetDevConfig_AlmCfgLocalAlarm(afk_device_s* device, const QX_ALARMIN_CFG* inputs, int waitTime)
{
    if (!device || !inputs) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // No input count, no schedules: the work-sheet writer refuses an empty list.
    return writeAlarmKind(device, kLocalInputs, kInputEntry, inputs, WSHEET_LOCAL_ALARM,
                          alarmInputs(*this, device, 0, waitTime), writeInput);
}

int CDevConfig::GetDevConfig_AlmCfgNetAlarm(afk_device_s* device, QX_ALARMIN_CFG* inputs, int waitTime)
{
    if (!device || !inputs) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return readAlarmKind(device, kNetInputs, kInputEntry, inputs, WSHEET_NET_ALARM,
                         alarmInputs(*this, device, kEntries, waitTime), readInput, waitTime);
}

int CDevConfig::SetDevConfig_AlmCfgNetAlarm(afk_device_s* device, const QX_ALARMIN_CFG* inputs, int)
{
    if (!device || !inputs) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return writeAlarmKind(device, kNetInputs, kInputEntry, inputs, 0, 0, writeInput);
}

int CDevConfig::GetDevConfig_AlmCfgMotion(afk_device_s* device, QX_MOTION_DETECT_CFG* motions, int waitTime)
{
    if (!device || !motions) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int rows = 0, columns = 0;
    return readAlarmKind(
        device, kMotion, kMotionEntry, motions, WSHEET_MOTION, videoChannels(device),
        [&](const unsigned char* entry, QX_MOTION_DETECT_CFG& motion) {
            regionSize(device, cfgalarm::kRegionMax, rows, columns, waitTime);
            cfgalarm::ReadMotionEntry(entry, rows, columns, motion);
        },
        waitTime);
}

int CDevConfig::SetDevConfig_AlmCfgMotion(afk_device_s* device, const QX_MOTION_DETECT_CFG* motions, int)
{
    if (!device || !motions) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return writeAlarmKind(device, kMotion, kMotionEntry, motions, WSHEET_MOTION, kEntries, cfgalarm::WriteMotionEntry);
}

int CDevConfig::GetDevConfig_AlmCfgLoss(afk_device_s* device, QX_VIDEO_LOST_CFG* losses, int waitTime)
{
    if (!device || !losses) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return readAlarmKind(device, kLoss, kLossEntry, losses, WSHEET_LOSS, videoChannels(device), readLoss, waitTime);
}

int CDevConfig::SetDevConfig_AlmCfgLoss(afk_device_s* device, const QX_VIDEO_LOST_CFG* losses, int waitTime)
{
    if (!device || !losses) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const bool sheets = functionListed(*this, device, "DavinciModule", waitTime);
    return writeAlarmKind(device, kLoss, kLossEntry, losses, WSHEET_LOSS, sheets ? kEntries : -1, writeLoss);
}

int CDevConfig::GetDevConfig_AlmCfgBlind(afk_device_s* device, QX_BLIND_CFG* blinds, int waitTime)
{
    if (!device || !blinds) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return readAlarmKind(device, kBlind, kBlindEntry, blinds, WSHEET_BLIND, videoChannels(device), readBlind, waitTime);
}

int CDevConfig::SetDevConfig_AlmCfgBlind(afk_device_s* device, const QX_BLIND_CFG* blinds, int waitTime)
{
    if (!device || !blinds) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const bool sheets = functionListed(*this, device, "DavinciModule", waitTime);
    return writeAlarmKind(device, kBlind, kBlindEntry, blinds, WSHEET_BLIND, sheets ? kEntries : -1, writeBlind);
}

int CDevConfig::GetDevConfig_AlmCfgDisk(afk_device_s* device, QX_DISK_ALARM_CFG* disks, int waitTime)
{
    if (!device || !disks) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<char> block;
    if (!cfgwork::Allocate(block, kInputEntry)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const auto* entry = reinterpret_cast<const unsigned char*>(block.data());
    int result = cfgblock::ReadExact(*this, device, kLowSpace, 0, block.data(), 256, waitTime);
    if (result < 0) return result;
    cfgalarm::ReadEntry(entry, 8, disks->byLowCapEn, &disks->byLowerLimit, disks->struLCHandle);
    if ((result = cfgblock::ReadExact(*this, device, kNoDisk, 0, block.data(), 252, waitTime)) < 0) return result;
    cfgalarm::ReadEntry(entry, 4, disks->byNoDiskEn, nullptr, disks->struNDHandle);
    if ((result = cfgblock::ReadExact(*this, device, kDiskError, 0, block.data(), 252, waitTime)) < 0) return result;
    cfgalarm::ReadEntry(entry, 4, disks->byDiskErrEn, nullptr, disks->struEDHandle);
    // The disk-error setting is optional: a device without it keeps 0.
    int returned = 0;
    if (QueryConfig(device, kDiskSetting, 0, block.data(), 256, &returned, waitTime) >= 0 && returned == 256)
        disks->bDiskNum = entry[4];
    return 0;
}

int CDevConfig::SetDevConfig_AlmCfgDisk(afk_device_s* device, const QX_DISK_ALARM_CFG* disks, int waitTime)
{
    if (!device || !disks) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<char> block;
    if (!cfgwork::Allocate(block, kInputEntry)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    auto* entry = reinterpret_cast<unsigned char*>(block.data());
    auto write = [&](int type, int length) { return SetupConfig(device, type, 0, block.data(), length); };
    cfgalarm::WriteEntry(disks->byLowCapEn, &disks->byLowerLimit, disks->struLCHandle, 8, entry);
    int result = write(kLowSpace, 256);
    if (result < 0) return result;
    cfgpause::Pause(cfgpause::kBlockMs);
    std::fill(block.begin(), block.end(), 0);
    cfgalarm::WriteEntry(disks->byNoDiskEn, nullptr, disks->struNDHandle, 4, entry);
    if ((result = write(kNoDisk, 252)) < 0) return result;
    cfgpause::Pause(cfgpause::kBlockMs);
    std::fill(block.begin(), block.end(), 0);
    cfgalarm::WriteEntry(disks->byDiskErrEn, nullptr, disks->struEDHandle, 4, entry);
    if ((result = write(kDiskError, 252)) < 0) return result;
    int returned = 0;
    std::fill(block.begin(), block.end(), 0);
    if (QueryConfig(device, kDiskSetting, 0, block.data(), 256, &returned, waitTime) < 0 || returned != 256) return 0;
    cfgbytes::Put32(entry + 4, disks->bDiskNum);
    return write(kDiskSetting, 256);
}

int CDevConfig::GetDevConfig_AlmCfgNetBroken(afk_device_s* device, QX_NETBROKEN_ALARM_CFG* broken, int waitTime)
{
    if (!device || !broken) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<char> block;
    if (!cfgwork::Allocate(block, kLossEntry)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int result = cfgblock::ReadExact(*this, device, kNetBroken, 0, block.data(), kLossEntry, waitTime);
    if (result < 0) return result;
    cfgalarm::ReadEntry(reinterpret_cast<const unsigned char*>(block.data()), 4, broken->byEnable, nullptr,
                        broken->struHandle);
    return 0;
}

int CDevConfig::SetDevConfig_AlmCfgNetBroken(afk_device_s* device, const QX_NETBROKEN_ALARM_CFG* broken, int)
{
    if (!device || !broken) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<char> block;
    if (!cfgwork::Allocate(block, kLossEntry)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    cfgalarm::WriteEntry(broken->byEnable, nullptr, broken->struHandle, 4,
                         reinterpret_cast<unsigned char*>(block.data()), false);
    return SetupConfig(device, kNetBroken, 0, block.data(), kLossEntry);
}

int CDevConfig::GetDevConfig_AudioDetectCfg(afk_device_s* device, QX_AUDIO_DETECT_CFG* audio, int waitTime)
{
    if (!device || !audio) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!functionListed(*this, device, "AudioDetect", waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    audio->dwSize = sizeof *audio;
    std::vector<char> block;
    if (!cfgwork::Allocate(block, kEntries * kAudioEntry)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int returned = 0;
    const int result = QueryConfig(device, kAudio, 0, block.data(), static_cast<int>(block.size()), &returned, waitTime);
    if (result < 0) return result;
    if (returned <= 0 || returned % kAudioEntry != 0) {
        cfgblock::LogLength(returned, kAudioEntry);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const int count = std::min(returned / kAudioEntry, kEntries);
    int stored = count;
    device->set_info(device, kAudioChannelsInfo, &stored);
    audio->nChannelCount = count;
    for (int i = 0; i < count; ++i)
        cfgalarm::ReadAudioEntry(reinterpret_cast<const unsigned char*>(block.data()) + i * kAudioEntry,
                                 audio->stAudioInfo[i]);
    std::vector<tagWORKSHEET> sheets;
    if (!cfgwork::Allocate(sheets, kEntries)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int read = GetDevConfig_WorkSheet(device, WSHEET_MOTION, sheets.data(), waitTime, count, 0);
    if (read < 0) return read;
    for (int i = 0; i < count; ++i) copySchedule(sheets[i], audio->stAudioInfo[i]);
    return 0;
}

int CDevConfig::SetDevConfig_AudioDetectCfg(afk_device_s* device, const QX_AUDIO_DETECT_CFG* audio, int waitTime)
{
    if (!device || !audio) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int count = 0;
    device->get_info(device, kAudioChannelsInfo, &count);
    if (count <= 0 || count > kEntries) count = kEntries;
    if (!functionListed(*this, device, "AudioDetect", waitTime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    std::vector<char> block;
    if (!cfgwork::Allocate(block, kEntries * kAudioEntry)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    for (int i = 0; i < count; ++i)
        cfgalarm::WriteAudioEntry(audio->stAudioInfo[i],
                                  reinterpret_cast<unsigned char*>(block.data()) + i * kAudioEntry);
    if (SetupConfig(device, kAudio, 0, block.data(), count * kAudioEntry) < 0)
        return static_cast<int>(CLIENT_ERR_ALARM_KINDS_UNWRITTEN);
    cfgpause::Pause(cfgpause::kBlockMs);
    std::vector<tagWORKSHEET> sheets;
    if (!cfgwork::Allocate(sheets, kEntries)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (GetDevConfig_WorkSheet(device, WSHEET_LOCAL_ALARM, sheets.data(), waitTime, count, 0) < 0) return -1;
    for (int i = 0; i < count; ++i) toSheet(audio->stAudioInfo[i], i, sheets[i]);
    return SetDevConfig_WorkSheet(device, WSHEET_MOTION, sheets.data(), 0, count, 0);
}
