// The alarm configurations of the device as a whole or of a fixed set of
// inputs: storage, network break, address collisions, ACC power-off,
// explosion-proof, RAID, panorama switch, lost focus, alarm decoders and COM
// card links. Each record carries the alarm message block built from the
// SDK's handler; some are read first so that the device's other fields stay.
#include <algorithm>
#include <cstring>

#include "AlarmBlockReads.h"
#include "AlarmHandlerWrite.h"
#include "AlarmRights.h"
#include "BlockRead.h"
#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"
#include "manager/LoginDevice.h"

using namespace cfgexlog;
using alarmblock::Buffer;

namespace {

using cfgexwords::put32;

int allocationFailed(int size)
{
    SDK_LOG(0, kLogNoMemory, "Cannot allocate memory, size=%d", size);
    return static_cast<int>(CLIENT_ERR_NO_MEMORY);
}

// A zeroed record of `size` bytes: the enable word at 0, an optional value
// at 4, the block after them.
struct Record {
    Buffer bytes;
    bool Allocate(int size) { return alarmblock::Allocate(bytes, static_cast<size_t>(size)); }
    const char* data() const { return reinterpret_cast<const char*>(bytes.data()); }
    int size() const { return static_cast<int>(bytes.size()); }
};

template <class Handle>
void fill(Record& r, uint32_t enable, const Handle& handle, const alarmwrite::Limits& limits, int blockAt,
          const uint32_t* value = nullptr)
{
    put32(r.bytes.data(), enable);
    if (value) put32(r.bytes.data() + 4, *value);
    alarmwrite::BuildAt(handle, limits, r.bytes.data() + blockAt);
}

int nonNegative(int result) { return result < 0 ? result : 0; }

// One record built from zero and written; `limitsWidth` picks the form.
template <class Handle>
int writeFresh(CManager* manager, afk_device_s* device, int type, int size, uint32_t enable, const Handle& handle,
               int width)
{
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    Record r;
    if (!r.Allocate(size)) return allocationFailed(size);
    fill(r, enable, handle, alarmwrite::DeviceLimits(device, width), 4);
    return nonNegative(legacy->SetupConfig(device, type, 0, r.data(), r.size()));
}

// The read-first kinds: the user's right, protocol version 3 or more, and a
// record read back with exactly its size.
template <class T>
int writeReadFirst(CManager* manager, long login, int type, int size, const T* cfg, const uint32_t* value,
                   int waittime)
{
    afk_device_s* device = LoginDevice(login);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (const int refused = alarmblock::RightsRefused(device, "alarmConfigCap=%d")) return refused;
    if (alarmrights::Version(device) <= 2) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    Record r;
    if (!r.Allocate(size)) return allocationFailed(size);
    int length = 0;
    const int read = legacy->QueryConfig(device, type, 0, reinterpret_cast<char*>(r.bytes.data()), size, &length,
                                         waittime);
    if (read < 0) return read;
    if (length != size) {
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d.", length, size);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    fill(r, static_cast<uint32_t>(cfg->bEnable), cfg->stuMsg, alarmwrite::DeviceLimits(device, 32), value ? 8 : 4,
         value);
    return nonNegative(legacy->SetupConfig(device, type, 0, r.data(), r.size()));
}

// Panorama switch and lost focus: up to 16 records, their masks over
// channels and outputs 0-15, then one schedule per video channel.
int writeChannelEvents(CManager* manager, long login, int type, int sheetKind, const int32_t count,
                       const QX_CHANNEL_EVENT_ITEM* items)
{
    afk_device_s* device = LoginDevice(login);
    if (!device || !items) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const int kRecord = 252, kRecords = 16, kBufferSize = kRecords * static_cast<int>(sizeof(tagWORKSHEET));
    Buffer buffer;
    if (!alarmblock::Allocate(buffer, kBufferSize)) return allocationFailed(kBufferSize);
    const alarmwrite::Limits all16{16, 16, 16};
    for (int i = 0; i < std::min(std::max(count, 0), kRecords); ++i) {
        unsigned char* record = buffer.data() + i * kRecord;
        put32(record, static_cast<uint32_t>(items[i].bEnable));
        alarmwrite::BuildAt(items[i].stuHandle, all16, record + 4);
    }
    const int written = legacy->SetupConfig(device, type, 0, reinterpret_cast<const char*>(buffer.data()),
                                            kRecords * kRecord);
    if (written < 0) return written;
    std::fill(buffer.begin(), buffer.end(), 0);
    auto* sheets = reinterpret_cast<tagWORKSHEET*>(buffer.data());
    const int channels = std::min(device->channelcount ? std::max(device->channelcount(device), 0) : 0, kRecords);
    for (int i = 0; i < channels; ++i) {
        sheets[i].iChannel = i;
        memcpy(sheets[i].tsSchedule, items[i].stSect, sizeof sheets[i].tsSchedule);
    }
    if (channels == 0) return 0;
    return nonNegative(legacy->SetDevConfig_WorkSheet(device, sheetKind, sheets, 0, channels, 0));
}

} // namespace

int CDevConfigEx::SetDevNewConfig_DiskALMCfg(long lLoginID, QX_DISK_ALARM_CFG_EX* pCfg, int waittime)
{
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyget::LegacyModule(m_pManager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const int kWork = 256;
    Record r;
    if (!r.Allocate(kWork)) return allocationFailed(kWork);
    const alarmwrite::Limits limits = alarmwrite::DeviceLimits(device, 32);
    struct Part {
        int type, size;
        const QX_DISK_ALARM_PART_EX& part;
        bool withLimit;
    };
    const Part parts[] = {{258, 256, pCfg->stLowSpace, true}, {256, 252, pCfg->stNoDisk, false},
                          {257, 252, pCfg->stDiskError, false}};
    for (const Part& p : parts) {
        if (&p != parts) exwrite::Pause(10);
        std::fill(r.bytes.begin(), r.bytes.end(), 0);
        const uint32_t lower = p.part.byLowerLimit;
        fill(r, p.part.byEnable, p.part.stHandle, limits, p.withLimit ? 8 : 4, p.withLimit ? &lower : nullptr);
        const int written = legacy->SetupConfig(device, p.type, 0, r.data(), p.size);
        if (written < 0) return written;
    }
    // The failure part's second byte goes into record 263 when the device
    // serves that record whole; without it the three writes still stand.
    std::fill(r.bytes.begin(), r.bytes.end(), 0);
    int length = 0;
    if (legacy->QueryConfig(device, 263, 0, reinterpret_cast<char*>(r.bytes.data()), kWork, &length, waittime) < 0 ||
        length != kWork)
        return 0;
    put32(r.bytes.data() + 4, pCfg->stDiskError.byLowerLimit);
    return nonNegative(legacy->SetupConfig(device, 263, 0, r.data(), kWork));
}

int CDevConfigEx::SetDevNewConfig_NetBrokenALMCfg(long lLoginID, QX_NETBROKEN_ALARM_CFG_EX* pCfg, int)
{
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return writeFresh(m_pManager, device, 259, 252, pCfg->byEnable, pCfg->stHandle, 32);
}

int CDevConfigEx::SetDevNewConfig_IPCOllisionDetect(long lLoginID, __ALARM_IP_COLLISION_CFG* pCfg, int)
{
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return writeFresh(m_pManager, device, 266, 252, pCfg->byEnable, pCfg->stHandle, 16);
}

int CDevConfigEx::SetDevNewConfig_MACCOllisionDetect(long lLoginID, __ALARM_MAC_COLLISION_CFG* pCfg, int)
{
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return writeFresh(m_pManager, device, 268, 252, pCfg->byEnable, pCfg->stHandle, 16);
}

int CDevConfigEx::SetDevNewConfig_AccPowerOffALMCfg(long lLoginID, _QXDEV_ACC_POWEROFF_CFG* pCfg, int waittime)
{
    const uint32_t value = pCfg ? static_cast<uint32_t>(pCfg->nDelayTime) : 0;
    return writeReadFirst(m_pManager, lLoginID, 271, 384, pCfg, &value, waittime);
}

int CDevConfigEx::SetDevNewConfig_ExplosionProofALMCfg(long lLoginID, _QXDEV_EXPLOSION_PROOF_CFG* pCfg, int waittime)
{
    return writeReadFirst(m_pManager, lLoginID, 272, 312, pCfg, nullptr, waittime);
}

int CDevConfigEx::SetDevNewConfig_RaidEventALMCfg(long lLoginID, _QXDEV_RAID_EVENT_CFG* pCfg, int waittime)
{
    return writeReadFirst(m_pManager, lLoginID, 273, 252, pCfg, nullptr, waittime);
}

int CDevConfigEx::SetDevNewConfig_PanoramaSwitch(long lLoginID, __ALARM_PANORAMA_SWITCH_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return writeChannelEvents(m_pManager, lLoginID, 264, 14, pCfg->nAlarmChnNum, pCfg->stuAlarm);
}

int CDevConfigEx::SetDevNewConfig_LostFocus(long lLoginID, __ALARM_LOST_FOCUS_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return writeChannelEvents(m_pManager, lLoginID, 265, 15, pCfg->nAlarmChnNum, pCfg->stuAlarm);
}

int CDevConfigEx::SetDevNewConfig_AlmDecCfg(long lLoginID, QX_ALARMDEC_CFG* pCfg, int nIndex, int waittime)
{
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyget::LegacyModule(m_pManager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const int kSize = 2088, kHeader = 40, kInput = 256;
    Record r;
    if (!r.Allocate(kSize)) return allocationFailed(kSize);
    int length = 0;
    const int read = legacy->QueryConfig(device, 252, nIndex, reinterpret_cast<char*>(r.bytes.data()), kSize,
                                         &length, waittime);
    if (read < 0) return read;
    if (length != kSize) {
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d.", length, kSize);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    memcpy(r.bytes.data(), pCfg, kHeader);
    alarmwrite::Limits reduced{16, 16, 16};
    reduced.reduced = true;
    for (int i = 0; i < 8; ++i)
        alarmwrite::BuildAt(pCfg->stuInputs[i], reduced, r.bytes.data() + kHeader + i * kInput + 8);
    const int written = legacy->SetupConfig(device, 252, nIndex, r.data(), kSize);
    if (written < 0) return written;
    tagWORKSHEET sheet{};
    sheet.iChannel = nIndex;
    memcpy(sheet.tsSchedule, pCfg->stSect, sizeof sheet.tsSchedule);
    return legacy->SetDevConfig_WorkSheet(device, 11, &sheet, 0, 1, nIndex);
}

int CDevConfigEx::SetDevNewConfig_ComCardCfg(long lLoginID, __COM_CARD_SIGNAL_LINK_CFG* pCfg, unsigned int dwCommand,
                                             int)
{
    afk_device_s* device = LoginDevice(lLoginID);
    if (!device || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyget::LegacyModule(m_pManager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const int kSize = 368, kLink = 96;
    Record r;
    if (!r.Allocate(kSize)) return allocationFailed(kSize);
    memcpy(r.bytes.data(), pCfg->byLink, kLink);
    alarmwrite::Limits limits = alarmwrite::DeviceLimits(device, 16);
    limits.extraOutputs = false;
    alarmwrite::BuildAt(pCfg->stuHandle, limits, r.bytes.data() + kLink);
    return legacy->SetupConfig(device, dwCommand == 78 ? 269 : 270, 0, r.data(), kSize);
}
