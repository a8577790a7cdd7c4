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
#include "BlockRead.h"
#include "ConfigExErrors.h"
#include "LegacyGetters.h"
#include "OlderAlarmWrites.h"
#include "Platform/SdkLog.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyAlarmStructures.h"
#include "config/LegacyConfigBlocks.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigAlarmStructures.h"
#include "configex/NewConfigStructures.h"
#include "manager/DecoderDevice.h"
#include "manager/DecoderInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

using namespace cfgexerr;
using alarmblock::Buffer;

namespace {

afk_device_s* asDevice(long login) { return reinterpret_cast<afk_device_s*>(login); }

int count(afk_device_s* device, int (*afk_device_s::*get)(afk_device_s*))
{
    return device->*get ? std::max((device->*get)(device), 0) : 0;
}

enum class Older { None, Refused, LocalInputs, SharedVideo };

// One kind's newer block: type, record size, where the message block sits,
// its schedule kind (0: none) and what older devices get.
struct Kind {
    int type;
    int record;
    int blockAt;
    int sheetKind;
    bool inputs; // counted by alarm inputs; a failed read still sends the schedules
    Older older;
};
const Kind kLocalInputs{250, 256, 8, 2, true, Older::LocalInputs}, kNetInputs{251, 256, 8, 3, true, Older::Refused},
    kMotion{253, 384, 136, 4, false, Older::SharedVideo}, kLoss{255, 252, 4, 6, false, Older::SharedVideo},
    kBlind{254, 256, 8, 5, false, Older::SharedVideo}, kStatic{267, 388, 140, 18, false, Older::Refused},
    kFire{274, 252, 4, 0, false, Older::Refused};

const int kSheetSize = sizeof(tagWORKSHEET);

void put32(unsigned char* at, uint32_t value) { memcpy(at, &value, sizeof value); }

// Row r's bit c for every detected cell, rows and columns held at 32.
void regionMasks(const uint8_t (&cells)[32][32], int rows, int columns, unsigned char* at)
{
    rows = std::min(std::max(rows, 0), 32);
    columns = std::min(std::max(columns, 0), 32);
    for (int r = 0; r < 32; ++r) {
        uint32_t bits = 0;
        for (int c = 0; r < rows && c < columns; ++c)
            if (cells[r][c]) bits |= 1u << c;
        put32(at + 4 * r, bits);
    }
}

// The fields before each kind's message block.
void leading(const QX_ALARMIN_CFG_EX& s, unsigned char* e)
{
    put32(e, s.bySensorType);
    put32(e + 4, s.byEnable);
}
void leading(const QX_MOTION_DETECT_CFG_EX& s, unsigned char* e)
{
    put32(e, s.byEnable);
    put32(e + 4, s.wLevel);
    regionMasks(s.byRegion, s.wRows, s.wCols, e + 8);
}
void leading(const QX_VIDEO_LOST_CFG_EX& s, unsigned char* e) { put32(e, s.byEnable); }
void leading(const QX_BLIND_CFG_EX& s, unsigned char* e)
{
    put32(e, s.byEnable);
    put32(e + 4, s.byLevel);
}
void leading(const QX_STATIC_DETECT_CFG_EX& s, unsigned char* e)
{
    put32(e, s.byEnable);
    put32(e + 4, s.wSenseLevel);
    put32(e + 8, s.dwStaticSetting);
    regionMasks(s.byDetected, s.wRegionRow, s.wRegionCol, e + 12);
}
void leading(const QXDEV_FIRE_ALARM_CFG& s, unsigned char* e) { put32(e, static_cast<uint32_t>(s.bEnable)); }

const QX_MSG_HANDLE_EX& handleOf(const QXDEV_FIRE_ALARM_CFG& s) { return s.stuMsg; }
template <class T>
const QX_MSG_HANDLE_EX& handleOf(const T& s)
{
    return s.stHandle;
}

template <class T>
const tagQX_TSECT* sectionsOf(const T& s)
{
    return &s.stSect[0][0];
}
const tagQX_TSECT* sectionsOf(const QXDEV_FIRE_ALARM_CFG&) { return nullptr; }

// The video channels the local inputs' masks reach: a decoder's own count
// for the decoder families, asked for once when the login has none.
int maskChannels(CManager* manager, afk_device_s* device, const Kind& kind, int waittime)
{
    const int family = device->type ? device->type(device) : 0;
    if (&kind != &kLocalInputs || (family != 26 && family != 51)) return count(device, &afk_device_s::channelcount);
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
    if (length > 0 && length % kind.record == 0 && (&kind == &kFire || length / kind.record >= c)) return true;
    if (&kind == &kFire)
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
    afk_device_s* device = asDevice(login);
    if (!device) return kInvalidHandle;
    if (!records) return kBadArgument;
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return kNotSupported;

    const int c = kind.inputs ? count(device, &afk_device_s::alarminputcount)
                              : count(device, &afk_device_s::channelcount);
    const int right = alarmrights::ConfigRight(device);
    if (right != 1 || c == 0) {
        SDK_LOG(0, kLogNoRight, "iAlarmNum=%d, alarmConfigCap=%d", c, right);
        return kNoMethod;
    }
    if (alarmrights::Version(device) < 3) {
        if (kind.older == Older::Refused) return kNoMethod;
        if constexpr (std::is_same<T, QX_ALARMIN_CFG_EX>::value) {
            return olderalarm::WriteLocalInputs(*legacy, device, records, channel, c);
        } else if constexpr (std::is_same<T, QX_MOTION_DETECT_CFG_EX>::value ||
                             std::is_same<T, QX_VIDEO_LOST_CFG_EX>::value ||
                             std::is_same<T, QX_BLIND_CFG_EX>::value) {
            return olderalarm::WriteSharedVideo(*legacy, device, records, channel, c, waittime);
        }
        return kNoMethod;
    }

    const int c16 = std::max(c, 16);
    const size_t size = static_cast<size_t>(c16) * (&kind == &kFire ? kind.record : std::max(kind.record, kSheetSize));
    Buffer buffer;
    if (!alarmblock::Allocate(buffer, size)) {
        SDK_LOG(0, kLogNoMemory, "Cannot allocate memory, size=%d", static_cast<int>(size));
        return kNoMemory;
    }
    int length = 0;
    const int read = legacy->QueryConfig(device, kind.type, 0, reinterpret_cast<char*>(buffer.data()),
                                         static_cast<int>(size), &length, waittime);
    // A device may claim more than the buffer holds: only what arrived is merged and sent.
    length = std::min(std::max(length, 0), static_cast<int>(size));
    const bool fits = read >= 0 && lengthFits(kind, length, c);
    if (!fits && !kind.inputs) return read < 0 ? read : kBadReply;

    if (fits) {
        const int held = length / kind.record;
        alarmwrite::Limits limits = alarmwrite::DeviceLimits(device, 32);
        if (kind.inputs) {
            const int channels = maskChannels(manager, device, kind, waittime);
            limits.channels = std::min(channels, 32);
            limits.tours = std::min(channels, 64);
        }
        const int first = channel == -1 ? 0 : channel, last = channel == -1 ? c : channel + 1;
        for (int i = first; i < last && i < held; ++i) {
            const T& s = records[i - first];
            unsigned char* entry = buffer.data() + static_cast<size_t>(i) * kind.record;
            leading(s, entry);
            alarmwrite::BuildAt(handleOf(s), limits, entry + kind.blockAt);
        }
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
