// The per-channel alarm configurations written into the device's newer
// alarm blocks: the block read, the records of the channels being set
// rewritten, the block written back and the channels' weekly schedules sent
// after it. Devices of protocol version below 3 keep motion, loss and
// blinding in one older block and the local inputs in another.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "AlarmBlockReads.h"
#include "AlarmHandlerWrite.h"
#include "AlarmRights.h"
#include "ChannelAlarmMerge.h"
#include "BlockRead.h"
#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "OlderAlarmWrites.h"
#include "Platform/SdkLog.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "configex/NewConfigStructures.h"
#include "manager/DecoderDevice.h"
#include "manager/DecoderInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"
#include "manager/LoginDevice.h"

using namespace cfgexlog;
using alarmblock::Buffer;
using namespace channelalarm;

namespace {

using cfgexwords::count;

// The video channels the local inputs' masks reach: a decoder's own count
// for the decoder families, asked for once when the login has none.
int maskChannels(CManager* manager, afk_device_s* device, const Kind& kind, int waittime)
{
    const int family = device->type ? device->type(device) : 0;
    if (kind.command != kLocalInputs.command || (family != 26 && family != 51)) return count(device, &afk_device_s::channelcount);
    int channels = 0;
    device->get_info(device, 10, &channels);
    if (channels == 0) {
        if (auto* decoder = dynamic_cast<CDecoderDevice*>(manager->Module(ModuleSlot::DecoderDevice))) {
            auto info = std::make_unique<__DEV_DECODER_INFO>();
            decoder->QueryDecoderInfo(reinterpret_cast<long>(device), info.get(), waittime, false);
        }
        device->get_info(device, 10, &channels);
    }
    return std::max(channels, 0);
}

// Whether the device's answer can be merged into: whole records, at least
// `c` of them (the fire kind checks only whole records).
bool lengthFits(const Kind& kind, int length, int c)
{
    if (length > 0 && length % kind.record == 0 && (kind.command == kFire.command || length / kind.record >= c)) return true;
    if (kind.command == kFire.command)
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d.", length, kind.record);
    else
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d, iAlarmNum=%d", length,
                kind.record, c);
    return false;
}

// The schedules after the block: one sheet per channel for -1, else the one
// channel's sheet as a single block.
template <class T>
int writeSheets(CDevConfig& legacy, afk_device_s* device, const Kind& kind, const T* records, int channel, int c,
                Buffer& buffer)
{
    if (!kind.sheetKind) return 0;
    exwrite::Pause(10);
    std::fill(buffer.begin(), buffer.end(), 0);
    auto* sheets = reinterpret_cast<tagWORKSHEET*>(buffer.data());
    if (channel == -1) {
        for (int i = 0; i < c; ++i) {
            sheets[i].iChannel = i;
            memcpy(sheets[i].tsSchedule, sectionsOf(records[i]), sizeof sheets[i].tsSchedule);
        }
        return legacy.SetDevConfig_WorkSheet(device, kind.sheetKind, sheets, 0, c, 0);
    }
    sheets[0].iChannel = channel;
    memcpy(sheets[0].tsSchedule, sectionsOf(records[0]), sizeof sheets[0].tsSchedule);
    return legacy.SetupConfig(device, 125, (channel + 1) | (kind.sheetKind << 16),
                              reinterpret_cast<const char*>(buffer.data()), kSheetSize);
}

template <class T>
int writeChannels(CManager* manager, long login, const Kind& kind, const T* records, int channel, int waittime)
{
    afk_device_s* device = LoginDevice(login);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!records) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);

    const int c = kind.inputs ? count(device, &afk_device_s::alarminputcount)
                              : count(device, &afk_device_s::channelcount);
    const int right = alarmrights::ConfigRight(device);
    if (right != 1 || c == 0) {
        SDK_LOG(0, kLogNoRight, "iAlarmNum=%d, alarmConfigCap=%d", c, right);
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    if (alarmrights::Version(device) < 3) {
        if (kind.older == Older::Refused) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
        if constexpr (std::is_same<T, QX_ALARMIN_CFG_EX>::value) {
            return olderalarm::WriteLocalInputs(*legacy, device, records, channel, c);
        } else if constexpr (std::is_same<T, QX_MOTION_DETECT_CFG_EX>::value ||
                             std::is_same<T, QX_VIDEO_LOST_CFG_EX>::value ||
                             std::is_same<T, QX_BLIND_CFG_EX>::value) {
            return olderalarm::WriteSharedVideo(*legacy, device, records, channel, c, waittime);
        }
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }

    const int c16 = std::max(c, 16);
    const size_t size = static_cast<size_t>(c16) * (kind.command == kFire.command ? kind.record : std::max(kind.record, kSheetSize));
    Buffer buffer;
    if (!alarmblock::Allocate(buffer, size)) {
        SDK_LOG(0, kLogNoMemory, "Cannot allocate memory, size=%d", static_cast<int>(size));
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int length = 0;
    const int read = legacy->QueryConfig(device, kind.type, 0, reinterpret_cast<char*>(buffer.data()),
                                         static_cast<int>(size), &length, waittime);
    // A device may claim more than the buffer holds: only what arrived is merged and sent.
    length = std::min(std::max(length, 0), static_cast<int>(size));
    const bool fits = read >= 0 && lengthFits(kind, length, c);
    if (!fits && !kind.inputs) return read < 0 ? read : static_cast<int>(CLIENT_ERR_BAD_REPLY);

    if (fits) {
        alarmwrite::Limits limits = alarmwrite::DeviceLimits(device, 32);
        if (kind.inputs) {
            const int channels = maskChannels(manager, device, kind, waittime);
            limits.channels = std::min(channels, 32);
            limits.tours = std::min(channels, 64);
        }
        const int held = mergeRecords(kind, buffer, length, records, channel, c, limits);
        const int written = legacy->SetupConfig(device, kind.type, 0, reinterpret_cast<const char*>(buffer.data()),
                                                held * kind.record);
        if (written < 0) return written;
    }
    const int sheets = writeSheets(*legacy, device, kind, records, channel, c, buffer);
    return sheets < 0 ? sheets : 0;
}

} // namespace

int CDevConfigEx::SetDevNewConfig_LocalALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int lChannel, int waittime)
{
    return writeChannels(m_pManager, lLoginID, kLocalInputs, pCfg, lChannel, waittime);
}

int CDevConfigEx::SetDevNewConfig_NetALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int lChannel, int waittime)
{
    return writeChannels(m_pManager, lLoginID, kNetInputs, pCfg, lChannel, waittime);
}

int CDevConfigEx::SetDevNewConfig_MotionALMCfg(long lLoginID, QX_MOTION_DETECT_CFG_EX* pCfg, int lChannel,
                                               int waittime)
{
    return writeChannels(m_pManager, lLoginID, kMotion, pCfg, lChannel, waittime);
}

int CDevConfigEx::SetDevNewConfig_VideoLostALMCfg(long lLoginID, QX_VIDEO_LOST_CFG_EX* pCfg, int lChannel,
                                                  int waittime)
{
    return writeChannels(m_pManager, lLoginID, kLoss, pCfg, lChannel, waittime);
}

int CDevConfigEx::SetDevNewConfig_BlindALMCfg(long lLoginID, QX_BLIND_CFG_EX* pCfg, int lChannel, int waittime)
{
    return writeChannels(m_pManager, lLoginID, kBlind, pCfg, lChannel, waittime);
}

int CDevConfigEx::SetDevNewConfig_StaticALMCfg(long lLoginID, QX_STATIC_DETECT_CFG_EX* pCfg, int lChannel,
                                               int waittime)
{
    return writeChannels(m_pManager, lLoginID, kStatic, pCfg, lChannel, waittime);
}

int CDevConfigEx::SetDevNewConfig_FireALMCfg(long lLoginID, QXDEV_FIRE_ALARM_CFG* pCfg, int lChannel, int waittime)
{
    return writeChannels(m_pManager, lLoginID, kFire, pCfg, lChannel, waittime);
}
