// The newer alarms of device events: alarm decoders, panorama switch, lost
// focus, disks, network disconnection, address collisions, ACC power-off,
// explosion-proof and RAID events. Each reads fixed blocks of the legacy
// transaction and turns their event handlers into the SDK's records.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "AlarmHandlerRead.h"
#include "AlarmRights.h"
#include "BlockRead.h"
#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "qxdvr/dvrinterface.h"
#include "manager/LoginDevice.h"

using namespace cfgexlog;

namespace {

using Block = std::vector<unsigned char>;

// A cleared block of `size` bytes, the allocation logged when `logged`.
bool allocate(Block& block, size_t size, bool logged)
{
    // `assign` overwrites whatever the block held, so a caller may reuse one block for several
    // reads without old bytes showing through.
    try {
        block.assign(size, 0);
        return true;
    } catch (const std::bad_alloc&) {
        if (logged) SDK_LOG(0, kLogNoMemory, "Cannot allocate memory, size=%d", static_cast<int>(size));
        return false;
    }
}

// Block `type` of exactly `size` bytes into `block`.
int readExact(CManager* manager, afk_device_s* device, int type, int extra, size_t size, Block& block, bool logged,
              int waittime)
{
    // The requested size serves both as the buffer's capacity and as the length expected from the
    // device, so callers can use fixed offsets within that size once the result is not negative.
    if (!allocate(block, size, logged)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    return blockread::Exact(manager, device, type, extra, reinterpret_cast<char*>(block.data()),
                            static_cast<int>(size), static_cast<int>(size), waittime);
}

// Copied bytewise, so `at` needs no alignment. There is no range check: the caller must keep `at +
// 4` within the block.
uint32_t word(const Block& block, size_t at)
{
    uint32_t value = 0;
    memcpy(&value, block.data() + at, sizeof value);
    return value;
}

// The record's `stSect` sets the number of bytes copied, so it must not be larger than the sheet's
// `tsSchedule`.
template <class T>
void copySchedule(const tagWORKSHEET& sheet, T& record)
{
    memcpy(record.stSect, sheet.tsSchedule, sizeof record.stSect);
}

// The panorama-switch and lost-focus alarms: 16 entries of 252 bytes and
// one work sheet per channel kept.
template <class Cfg>
int channelEvents(CManager* manager, long login, Cfg* cfg, int type, int sheetType, int waittime)
{
    if (login == 0 || !cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::vector<tagWORKSHEET> area;
    try {
        // This one area is used twice, first as raw bytes for the entries and later as work
        // sheets. It must therefore hold at least 16 * 252 = 4032 bytes.
        area.assign(16, tagWORKSHEET{});
    } catch (const std::bad_alloc&) {
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    afk_device_s* device = LoginDevice(login);
    auto* bytes = reinterpret_cast<char*>(area.data());
    // All 16 entries are requested whatever the device's channel count; the count only limits how
    // many are decoded.
    const int result = blockread::Exact(manager, device, type, 0, bytes, static_cast<int>(area.size() * sizeof area[0]),
                                        16 * 252, waittime);
    if (result < 0) return result;
    // The count is held between 0 and 16: a device with 4 channels gives 4, one with 64 gives 16,
    // and a negative count gives 0.
    const int n = std::min(std::max(device->channelcount(device), 0), 16);
    cfg->nAlarmChnNum = n;
    const auto* entries = reinterpret_cast<const unsigned char*>(bytes);
    for (int i = 0; i < n; ++i) {
        // Each entry is an enable word followed by its handler. Entry 2 starts at byte 504 and its
        // handler at 508.
        memcpy(&cfg->stuAlarm[i].bEnable, entries + 252 * i, sizeof(int32_t));
        alarmhandler::Read(entries + 252 * i + 4, type, {16, 16}, cfg->stuAlarm[i].stuHandle);
    }
    // The entries must be fully decoded before this point, because clearing the area destroys
    // them. Without the clearing, their bytes could be taken for schedule data in the sheet read
    // that follows.
    std::fill(area.begin(), area.end(), tagWORKSHEET{});
    const int sheets = legacy->GetDevConfig_WorkSheet(device, sheetType, area.data(), waittime, n, 0);
    // The count, enable words and handlers are already in the caller's record here, so an error
    // leaves it filled except for the schedules.
    if (sheets < 0) return sheets;
    for (int i = 0; i < n; ++i) copySchedule(area[i], cfg->stuAlarm[i]);
    return 0;
}

// The address-collision alarms: an enable word and the short handler.
template <class Cfg>
int collision(CManager* manager, long login, Cfg* cfg, int type, int waittime)
{
    if (login == 0 || !cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    Block block;
    const int result = readExact(manager, LoginDevice(login), type, 0, 252, block, true, waittime);
    if (result < 0) return result;
    // Only the low byte of the enable word is kept. The record is first touched here, after the
    // read has succeeded.
    cfg->byEnable = static_cast<uint8_t>(word(block, 0));
    alarmhandler::Read(block.data() + 4, type, alarmhandler::ShortLists(LoginDevice(login)), cfg->stHandle);
    return 0;
}

// ACC power-off, explosion-proof and RAID events: gated by the alarm
// rights, filled in a work copy that reaches the caller only when complete.
template <class Cfg, class Fill>
int gatedEvent(CManager* manager, long login, Cfg* cfg, int type, size_t size, bool refusalIsEmpty, int waittime,
               Fill fill)
{
    if (login == 0 || !cfg) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    afk_device_s* device = LoginDevice(login);
    // Starts zeroed, so fields that `fill` does not set reach the caller as 0.
    Cfg work{};
    const int right = alarmrights::ConfigRight(device);
    if (right != 1) {
        SDK_LOG(0, kLogNoRight, "alarmConfigCap=%d", right);
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    // Versions up to 2 get the same error code as a missing right, but without a log line.
    if (alarmrights::Version(device) <= 2) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    Block block;
    if (!allocate(block, size, true)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int length = 0;
    // The plain read is used instead of the exact one so that a failed read can be told apart from
    // a reply of the wrong length.
    const int result = blockread::Read(manager, device, type, 0, reinterpret_cast<char*>(block.data()),
                                       static_cast<int>(size), &length, waittime);
    if (result < 0) {
        // With `refusalIsEmpty`, any negative read result turns into success with a zeroed record.
        // A wrong length is still an error in that case.
        if (!refusalIsEmpty) return result;
        *cfg = work;
        return 0;
    }
    if (length != static_cast<int>(size)) return blockread::LengthRefused(length, static_cast<int>(size));
    // The enable word opens the block for all users of this template; `fill` decodes what follows
    // it.
    memcpy(&work.bEnable, block.data(), sizeof work.bEnable);
    fill(block, work);
    *cfg = work;
    return 0;
}

} // namespace

// Fills the record from two reads: block 252 for the decoder's values and eight inputs, then its
// work sheet. The record is written in between, so a failing sheet read returns an error with
// everything but the schedule replaced.
int CDevConfigEx::GetDevNewConfig_AlmDecCfg(long lLoginID, int nDecoder, QX_ALARMDEC_CFG* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    CDevConfig* legacy = legacyget::LegacyModule(m_pManager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    afk_device_s* device = LoginDevice(lLoginID);
    Block block;
    // The 2088 bytes are a 40-byte head and eight inputs of 256 bytes each.
    const int result = readExact(m_pManager, device, 252, nDecoder, 2088, block, false, waittime);
    if (result < 0) return result;
    pCfg->dwValue1 = word(block, 0);
    pCfg->dwValue2 = word(block, 4);
    memcpy(pCfg->byDevice, block.data() + 8, sizeof pCfg->byDevice);
    // These bytes and the two input counts are constants set here, not values from the device.
    memset(pCfg->byFilled, 0xFF, sizeof pCfg->byFilled);
    pCfg->nInputNum = pCfg->nInputNum2 = 8;
    // Each handler starts 8 bytes into its input, hence 48 and not 40. The last one, k = 7, starts
    // at 1840 and has 248 bytes left.
    for (int k = 0; k < 8; ++k) alarmhandler::ReadReduced(block.data() + 48 + 256 * k, 252, pCfg->stuInputs[k]);
    tagWORKSHEET sheet{};
    // One sheet is read, starting at this decoder's index, whereas the per-channel alarms read a
    // series starting at 0.
    const int sheets = legacy->GetDevConfig_WorkSheet(device, 11, &sheet, waittime, 1, nDecoder);
    if (sheets < 0) return sheets;
    copySchedule(sheet, *pCfg);
    return 0;
}

int CDevConfigEx::GetDevNewConfig_PanoramaSwitch(long lLoginID, __ALARM_PANORAMA_SWITCH_CFG* pCfg, int waittime)
{
    // Block 264 holds the entries, and the schedules are work sheets of type 14.
    return channelEvents(m_pManager, lLoginID, pCfg, 264, 14, waittime);
}

int CDevConfigEx::GetDevNewConfig_LostFocus(long lLoginID, __ALARM_LOST_FOCUS_CFG* pCfg, int waittime)
{
    // Same layout as the panorama switch, with block 265 and sheet type 15.
    return channelEvents(m_pManager, lLoginID, pCfg, 265, 15, waittime);
}

int CDevConfigEx::GetDevNewConfig_DiskALMCfg(long lLoginID, QX_DISK_ALARM_CFG_EX* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_device_s* device = LoginDevice(lLoginID);
    const alarmhandler::Lists lists = alarmhandler::LongLists(device);
    Block block;
    // `part` refers straight into the caller's record, so a read that fails midway leaves the
    // earlier parts already updated. The low-space block has an extra limit word before its
    // handler, hence 256 bytes with the handler at 8 instead of 252 with it at 4; both leave 248
    // bytes for the handler.
    struct Part {
        int type;
        size_t size;
        QX_DISK_ALARM_PART_EX& part;
        int handlerAt;
    } parts[] = {
        {258, 256, pCfg->stLowSpace, 8},
        {256, 252, pCfg->stNoDisk, 4},
        {257, 252, pCfg->stDiskError, 4},
    };
    for (const Part& p : parts) {
        const int result = readExact(m_pManager, device, p.type, 0, p.size, block, true, waittime);
        if (result < 0) return result;
        p.part.byEnable = block[0];
        if (p.type == 258) p.part.byLowerLimit = block[4];
        alarmhandler::Read(block.data() + p.handlerAt, p.type, lists, p.part.stHandle);
    }
    // The disk-error block has no limit word, so its lower limit comes from block 263. Only byte 4
    // of that block is used.
    const int result = readExact(m_pManager, device, 263, 0, 256, block, true, waittime);
    if (result < 0) return result;
    pCfg->stDiskError.byLowerLimit = block[4];
    return 0;
}

int CDevConfigEx::GetDevNewConfig_NetBrokenALMCfg(long lLoginID, QX_NETBROKEN_ALARM_CFG_EX* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    Block block;
    const int result = readExact(m_pManager, LoginDevice(lLoginID), 259, 0, 252, block, true, waittime);
    if (result < 0) return result;
    pCfg->byEnable = block[0];
    // The handler takes the long lists here, whereas the address collisions use the short ones.
    alarmhandler::Read(block.data() + 4, 259, alarmhandler::LongLists(LoginDevice(lLoginID)), pCfg->stHandle);
    return 0;
}

int CDevConfigEx::GetDevNewConfig_IPCOllisionDetect(long lLoginID, __ALARM_IP_COLLISION_CFG* pCfg, int waittime)
{
    // Differs from the MAC collision only in the block number, 266 against 268.
    return collision(m_pManager, lLoginID, pCfg, 266, waittime);
}

int CDevConfigEx::GetDevNewConfig_MACCOllisionDetect(long lLoginID, __ALARM_MAC_COLLISION_CFG* pCfg, int waittime)
{
    return collision(m_pManager, lLoginID, pCfg, 268, waittime);
}

int CDevConfigEx::GetDevNewConfig_AccPowerOffALMCfg(long lLoginID, _QXDEV_ACC_POWEROFF_CFG* pCfg, int waittime)
{
    const alarmhandler::Lists lists = alarmhandler::LongLists(LoginDevice(lLoginID));
    // `true` makes a failed read count as an empty configuration; the other two gated getters
    // return the error.
    return gatedEvent(m_pManager, lLoginID, pCfg, 271, 384, true, waittime,
                      [&](const Block& block, _QXDEV_ACC_POWEROFF_CFG& work) {
                          work.nDelayTime = static_cast<int32_t>(word(block, 4));
                          // The delay word moves the handler to byte 8. The reader is given 267
                          // rather than the block's own number 271, as in the other gated getters.
                          alarmhandler::Read(block.data() + 8, 267, lists, work.stuMsg);
                      });
}

int CDevConfigEx::GetDevNewConfig_ExplosionProofALMCfg(long lLoginID, _QXDEV_EXPLOSION_PROOF_CFG* pCfg, int waittime)
{
    const alarmhandler::Lists lists = alarmhandler::LongLists(LoginDevice(lLoginID));
    // Without a delay word, the handler directly follows the enable word at byte 4 of the 312.
    return gatedEvent(m_pManager, lLoginID, pCfg, 272, 312, false, waittime,
                      [&](const Block& block, _QXDEV_EXPLOSION_PROOF_CFG& work) {
                          alarmhandler::Read(block.data() + 4, 267, lists, work.stuMsg);
                      });
}

int CDevConfigEx::GetDevNewConfig_RaidEventALMCfg(long lLoginID, _QXDEV_RAID_EVENT_CFG* pCfg, int waittime)
{
    const alarmhandler::Lists lists = alarmhandler::LongLists(LoginDevice(lLoginID));
    // Decoded like the explosion-proof event, but from a block of 252 bytes, which leaves 248
    // after the enable word.
    return gatedEvent(m_pManager, lLoginID, pCfg, 273, 252, false, waittime,
                      [&](const Block& block, _QXDEV_RAID_EVENT_CFG& work) {
                          alarmhandler::Read(block.data() + 4, 267, lists, work.stuMsg);
                      });
}
