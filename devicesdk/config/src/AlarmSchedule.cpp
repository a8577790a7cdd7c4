// The alarm schedule: the older protocol's two all-entries blocks, or the
// newer protocol's per-kind blocks, gated by the user's alarm rights.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "AlarmBlocks.h"
#include "BlockReads.h"
#include "ConfigLogCodes.h"
#include "ConfigRows.h"
#include "WritePause.h"
#include "WorkArea.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "config/LegacyAlarmSchedule.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kInputBlockType = 7, kVideoBlockType = 6;
const int kInputBlock = QX_MAX_ALARM_IN * cfgalarm::kOlderInputEntry;
const int kVideoBlock = QX_MAX_VIDEO_IN * cfgalarm::kOlderVideoEntry;
const int kRegionInfo = 14;
const int kOlderSettle = 30;

// Rights bytes of the logged-in user: alarm inputs, and the video-channel alarms.
const int kAlarmInputRight = 55, kVideoAlarmRight = 56;

struct Rights {
    explicit Rights(afk_device_s* device) { device->get_info(device, 20, bytes.data()); }
    bool inputs() const { return bytes[kAlarmInputRight] == 1; }
    bool video() const { return bytes[kVideoAlarmRight] == 1; }
    std::array<unsigned char, 80> bytes{};
};

using cfgrows::ClearAfterSize;

bool withoutChannels(afk_device_s* device)
{
    const int type = device->type(device);
    return type == 26 || type == 51;
}

} // namespace

int CDevConfig::regionSize(afk_device_s* device, int maxRows, int& rows, int& columns, int waitTime)
{
    char record[16] = {};
    int returned = 0;
    const int result = QuerySystemInfo(device, kRegionInfo, record, sizeof record, &returned, waitTime);
    cfgalarm::RegionSize(record, returned, result, maxRows, rows, columns);
    return result;
}

// The alarm-input enables as the I/O control reports them; failures leave them.
void CDevConfig::readInputEnables(afk_device_s* device, QX_ALARMIN_CFG* inputs, int waitTime)
{
    int count = 0;
    if (QueryIOControlState(device, QX_ALARMINPUT, nullptr, 0, &count, waitTime) < 0 || count > QX_MAX_ALARM_IN) return;
    ALARM_CONTROL states[QX_MAX_ALARM_IN] = {};
    if (QueryIOControlState(device, QX_ALARMINPUT, states, sizeof states, &count, waitTime) < 0 || count <= 0) return;
    for (int i = 0; i < std::min(count, QX_MAX_ALARM_IN); ++i) inputs[i].byAlarmEn = static_cast<uint8_t>(states[i].state);
}

int CDevConfig::GetDevConfig_AlmCfg(afk_device_s* device, QXDEV_ALARM_SCHEDULE& schedule, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const Rights rights(device);
    ClearAfterSize(schedule);
    if (rights.inputs()) {
        std::vector<char> block(kInputBlock);
        const int result = cfgblock::ReadExact(*this, device, kInputBlockType, 0, block.data(), kInputBlock, waitTime);
        if (result < 0) return result;
        for (int i = 0; i < QX_MAX_ALARM_IN; ++i)
            cfgalarm::ReadOlderInput(reinterpret_cast<unsigned char*>(&block[i * cfgalarm::kOlderInputEntry]),
                                     schedule.struLocalAlmIn[i]);
    }
    readInputEnables(device, schedule.struLocalAlmIn, waitTime);
    if (!rights.video()) return 0;

    std::vector<char> block(kVideoBlock);
    const int result = cfgblock::ReadExact(*this, device, kVideoBlockType, 0, block.data(), kVideoBlock, waitTime);
    if (result < 0) return result;
    // One region size serves every channel.
    int rows = 0, columns = 0;
    regionSize(device, cfgalarm::kOlderRegionRows, rows, columns, waitTime);
    for (int i = 0; i < QX_MAX_VIDEO_IN; ++i)
        cfgalarm::ReadOlderVideo(reinterpret_cast<unsigned char*>(&block[i * cfgalarm::kOlderVideoEntry]), rows,
                                 columns, schedule.struMotion[i], schedule.struVideoLost[i], schedule.struBlind[i]);
    return 0;
}

// Every step is tried; the result only says whether one of them failed.
int CDevConfig::SetDevConfig_AlmCfg(afk_device_s* device, const QXDEV_ALARM_SCHEDULE* schedule, int waitTime)
{
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0 || !schedule)
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const Rights rights(device);
    std::vector<char> block;
    if (!cfgwork::Allocate(block, kVideoBlock)) return static_cast<int>(CLIENT_ERR_RECORD_CONFIG_UNWRITTEN);
    int failures = 0;
    int returned = 0;
    if (rights.inputs()) {
        // Every entry is rewritten over the bytes the device served, so what
        // this module does not model goes back unchanged in all sixteen.
        if (QueryConfig(device, kInputBlockType, 0, block.data(), kInputBlock, &returned, waitTime) < 0 ||
            returned != kInputBlock) {
            failures = 1;
        } else {
            for (int i = 0; i < QX_MAX_ALARM_IN; ++i)
                cfgalarm::WriteOlderInput(schedule->struLocalAlmIn[i],
                                          reinterpret_cast<unsigned char*>(&block[i * cfgalarm::kOlderInputEntry]));
            if (SetupConfig(device, kInputBlockType, 0, block.data(), kInputBlock) < 0) {
                failures = 1;
            } else {
                cfgpause::Pause(kOlderSettle);
                failures = 0;
            }
        }
        int count = 0;
        if (QueryIOControlState(device, QX_ALARMINPUT, nullptr, 0, &count, waitTime) < 0) {
            ++failures;
        } else {
            const int inputs = std::min(std::max(count, 0), QX_MAX_ALARM_IN);
            ALARM_CONTROL states[QX_MAX_ALARM_IN] = {};
            for (int i = 0; i < inputs; ++i)
                states[i] = ALARM_CONTROL{static_cast<uint16_t>(i), schedule->struLocalAlmIn[i].byAlarmEn};
            if (IOControl(device, QX_ALARMINPUT, states, inputs * static_cast<int>(sizeof(ALARM_CONTROL)), 3000) < 0)
                ++failures;
            else
                cfgpause::Pause(cfgpause::kBlockMs);
        }
    }
    if (rights.video()) {
        if (QueryConfig(device, kVideoBlockType, 0, block.data(), kVideoBlock, &returned, waitTime) < 0 ||
            returned != kVideoBlock) {
            ++failures;
        } else {
            for (int i = 0; i < QX_MAX_VIDEO_IN; ++i)
                cfgalarm::WriteOlderVideo(schedule->struMotion[i], schedule->struVideoLost[i], schedule->struBlind[i],
                                          reinterpret_cast<unsigned char*>(&block[i * cfgalarm::kOlderVideoEntry]));
            if (SetupConfig(device, kVideoBlockType, 0, block.data(), kVideoBlock) < 0)
                ++failures;
            else
                cfgpause::Pause(kOlderSettle);
        }
    }
    return failures == 0 ? 0 : static_cast<int>(CLIENT_ERR_ALARM_SCHEDULE_PART_FAILED);
}

int CDevConfig::GetDevConfig_AlmCfgNew(afk_device_s* device, QXDEV_ALARM_SCHEDULE& schedule, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const Rights rights(device);
    ClearAfterSize(schedule);
    int result = 0;
    if (device->alarminputcount(device) != 0 && rights.inputs()) {
        if ((result = GetDevConfig_AlmCfgLocalAlarm(device, schedule.struLocalAlmIn, waitTime)) < 0) return result;
        if ((result = GetDevConfig_AlmCfgNetAlarm(device, schedule.struNetAlmIn, waitTime)) < 0) return result;
    }
    if (withoutChannels(device)) return 0;
    if (rights.video()) {
        if ((result = GetDevConfig_AlmCfgMotion(device, schedule.struMotion, waitTime)) < 0) return result;
        if ((result = GetDevConfig_AlmCfgLoss(device, schedule.struVideoLost, waitTime)) < 0) return result;
        if ((result = GetDevConfig_AlmCfgBlind(device, schedule.struBlind, waitTime)) < 0) return result;
    }
    if ((result = GetDevConfig_AlmCfgDisk(device, &schedule.struDiskAlarm, waitTime)) < 0) return result;
    if ((result = GetDevConfig_AlmCfgNetBroken(device, &schedule.struNetBrokenAlarm, waitTime)) < 0) return result;
    return 0;
}

int CDevConfig::SetDevConfig_AlmCfgNew(afk_device_s* device, const QXDEV_ALARM_SCHEDULE& schedule, int waitTime)
{
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const Rights rights(device);
    auto step = [](int result) {
        if (result >= 0) cfgpause::Pause(cfgpause::kBlockMs);
        return result;
    };
    int result = 0;
    if (device->alarminputcount(device) != 0 && rights.inputs()) {
        if ((result = step(SetDevConfig_AlmCfgLocalAlarm(device, schedule.struLocalAlmIn, waitTime))) < 0) return result;
        if ((result = step(SetDevConfig_AlmCfgNetAlarm(device, schedule.struNetAlmIn, waitTime))) < 0) return result;
    }
    if (withoutChannels(device)) return 0;
    if (rights.video()) {
        if ((result = step(SetDevConfig_AlmCfgMotion(device, schedule.struMotion, waitTime))) < 0) return result;
        if ((result = step(SetDevConfig_AlmCfgLoss(device, schedule.struVideoLost, waitTime))) < 0) return result;
        if ((result = step(SetDevConfig_AlmCfgBlind(device, schedule.struBlind, waitTime))) < 0) return result;
    }
    if ((result = step(SetDevConfig_AlmCfgDisk(device, &schedule.struDiskAlarm, waitTime))) < 0) return result;
    if ((result = step(SetDevConfig_AlmCfgNetBroken(device, &schedule.struNetBrokenAlarm, waitTime))) < 0) return result;
    return 0;
}
