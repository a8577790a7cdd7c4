// The per-channel video alarms of the newer protocol (motion, static
// detection, video loss, blinding, fire) and, for devices of protocol
// version below 3, the older block that holds motion, loss and blinding of
// every channel in one entry.
#include <algorithm>
#include <cstring>
#include <vector>

#include "AlarmBlockReads.h"
#include "AlarmHandlerRead.h"
#include "AlarmRights.h"
#include "BlockRead.h"
#include "ConfigExLogCodes.h"
#include "Platform/SdkLog.h"
#include "config/LegacyAlarmStructures.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "configex/NewConfigStructures.h"
#include "qxdvr/dvrinterface.h"
#include "manager/LoginDevice.h"

using namespace cfgexlog;
using alarmblock::Buffer;
using alarmblock::Word;

namespace {

int channels(afk_device_s* device) { return device->channelcount ? std::max(device->channelcount(device), 0) : 0; }
int outputs(afk_device_s* device)
{
    return device->alarmoutputcount ? std::max(device->alarmoutputcount(device), 0) : 0;
}

// One kind's newer block: configuration type, entry size, where the handler
// sits in an entry, and its work sheets' type (0: none).
struct VideoKind {
    int type;
    int entry;
    int handlerAt;
    int sheetType;
    bool olderBlock; // devices below version 3 answer from the older block
};
const VideoKind kMotionRead{253, 384, 136, 4, true}, kStaticRead{267, 388, 140, 18, false}, kLossRead{255, 252, 4, 6, true},
    kBlindRead{254, 256, 8, 5, true}, kFireRead{274, 252, 4, 0, false};

const int kOlderVideoEntry = 112, kOlderVideoType = 6, kOlderRows = 18, kNewerRows = 32;

// The region of `rows` row words at `words`, `columns` cells of each.
void region(const unsigned char* words, int rows, int columns, uint16_t& wRows, uint16_t& wCols,
            uint8_t (&cells)[32][32])
{
    wRows = static_cast<uint16_t>(rows);
    wCols = static_cast<uint16_t>(columns);
    for (int r = 0; r < rows; ++r) {
        const uint32_t word = Word(words + 4 * r);
        for (int k = 0; k < columns; ++k) cells[r][k] = (word >> k) & 1u;
    }
}

// Each kind's header of the newer entry; `size` gives the region when asked.
struct Header {
    CManager* manager;
    afk_device_s* device;
    int waittime;

    void regionOf(const unsigned char* words, uint16_t& rows, uint16_t& cols, uint8_t (&cells)[32][32]) const
    {
        int r = 0, c = 0;
        alarmblock::RegionSize(manager, device, kNewerRows, r, c, waittime);
        region(words, r, c, rows, cols, cells);
    }
    void operator()(const unsigned char* e, QX_MOTION_DETECT_CFG_EX& s) const
    {
        s.byEnable = e[0];
        s.wLevel = static_cast<uint16_t>(Word(e + 4));
        regionOf(e + 8, s.wRows, s.wCols, s.byRegion);
    }
    void operator()(const unsigned char* e, QX_STATIC_DETECT_CFG_EX& s) const
    {
        s.byEnable = e[0];
        s.wSenseLevel = static_cast<uint16_t>(Word(e + 4));
        s.dwStaticSetting = Word(e + 8);
        s.byStaticSetting = static_cast<uint8_t>(s.dwStaticSetting);
        regionOf(e + 12, s.wRegionRow, s.wRegionCol, s.byDetected);
    }
    void operator()(const unsigned char* e, QX_VIDEO_LOST_CFG_EX& s) const { s.byEnable = e[0]; }
    void operator()(const unsigned char* e, QX_BLIND_CFG_EX& s) const
    {
        s.byEnable = e[0];
        s.byLevel = e[4];
    }
    void operator()(const unsigned char* e, QXDEV_FIRE_ALARM_CFG& s) const
    {
        s.bEnable = static_cast<int32_t>(Word(e));
    }
};

QX_MSG_HANDLE_EX& videoAlarmHandleOf(QXDEV_FIRE_ALARM_CFG& s) { return s.stuMsg; }
template <class T>
QX_MSG_HANDLE_EX& videoAlarmHandleOf(T& s)
{
    return s.stHandle;
}

template <class T>
void convertEntry(const Header& header, const VideoKind& kind, const unsigned char* entry, T& s)
{
    header(entry, s);
    alarmhandler::Read(entry + kind.handlerAt, kind.type, alarmhandler::LongLists(header.device), videoAlarmHandleOf(s));
}

// The older entry's alarm outputs below `count` and its action flags.
void olderOutputs(const unsigned char* e, size_t maskAt, int count, QX_MSG_HANDLE_EX& h)
{
    const uint32_t mask = Word(e + maskAt);
    for (int j = 0; j < std::min(count, 32); ++j) h.byAlarmOutChannels[j] = (mask >> j) & 1u;
}

struct Older {
    CManager* manager;
    afk_device_s* device;
    int waittime;

    void operator()(const unsigned char* e, QX_MOTION_DETECT_CFG_EX& s) const
    {
        QX_MSG_HANDLE_EX& h = s.stHandle;
        h.dwSupportedActions = 75;
        s.byEnable = 1;
        s.wLevel = e[100];
        int rows = 0, columns = 0;
        alarmblock::RegionSize(manager, device, kOlderRows, rows, columns, waittime);
        region(e + 20, rows, columns, s.wRows, s.wCols, s.byRegion);
        olderOutputs(e, 12, outputs(device), h);
        const uint32_t record = Word(e + 8);
        for (int j = 0; j < std::min(channels(device), 32); ++j) h.byRecordChannels[j] = (record >> j) & 1u;
        h.dwAlarmOutLatch = Word(e + 16);
        h.dwLinkFlags = QX_LINK_ALARMOUT | (e[106] ? 0x1u : 0u) | (e[105] ? QX_LINK_MAIL : 0u);
    }
    void operator()(const unsigned char* e, QX_VIDEO_LOST_CFG_EX& s) const
    {
        s.stHandle.dwSupportedActions = 104;
        s.byEnable = 1;
        olderOutputs(e, 96, outputs(device), s.stHandle);
        s.stHandle.dwLinkFlags = QX_LINK_ALARMOUT | (e[104] ? QX_LINK_TIP : 0u);
    }
    void operator()(const unsigned char* e, QX_BLIND_CFG_EX& s) const
    {
        s.stHandle.dwSupportedActions = 104;
        s.byEnable = 1;
        olderOutputs(e, 92, 16, s.stHandle);
        s.stHandle.dwLinkFlags = QX_LINK_ALARMOUT | (e[103] ? QX_LINK_TIP : 0u);
    }
};

template <class T>
constexpr bool hasOlderBlock()
{
    return std::is_same<T, QX_MOTION_DETECT_CFG_EX>::value || std::is_same<T, QX_VIDEO_LOST_CFG_EX>::value ||
           std::is_same<T, QX_BLIND_CFG_EX>::value;
}

template <class T>
void copySheet(const tagWORKSHEET& sheet, T& s)
{
    memcpy(s.stSect, sheet.tsSchedule, sizeof s.stSect);
}
void copySheet(const tagWORKSHEET&, QXDEV_FIRE_ALARM_CFG&) {}

// The rights and version gate: 0 for the newer block, 1 for the older one,
// or the refusal.
int gate(afk_device_s* device, const VideoKind& kind)
{
    if (const int refused = alarmblock::RightsRefused(device, "alarmConfigCap=%d")) return refused;
    const int version = alarmrights::Version(device);
    if (!kind.olderBlock) return version <= 2 ? static_cast<int>(CLIENT_ERR_NOT_OFFERED) : 0;
    return version < 3 ? 1 : 0;
}

template <class T>
int olderAll(CManager* manager, afk_device_s* device, T* array, int count, int waittime)
{
    if constexpr (hasOlderBlock<T>()) {
        Buffer buffer;
        const size_t capacity = static_cast<size_t>(count) * kOlderVideoEntry;
        int length = 0;
        const int result = alarmblock::ReadBlock(manager, device, kOlderVideoType, capacity, buffer, length, waittime);
        if (result < 0) return result;
        if (length < 0 || static_cast<size_t>(length) > capacity || length % kOlderVideoEntry != 0) {
            SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d, lChnNum=%d.", length,
                    kOlderVideoEntry, count);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        const Older older{manager, device, waittime};
        for (int i = 0; i < std::min(count, length / kOlderVideoEntry); ++i)
            older(buffer.data() + static_cast<size_t>(i) * kOlderVideoEntry, array[i]);
        return 0;
    } else {
        (void)manager, (void)device, (void)array, (void)count, (void)waittime;
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
}

template <class T>
int olderOne(CManager* manager, afk_device_s* device, T& s, int channel, int waittime)
{
    if constexpr (hasOlderBlock<T>()) {
        Buffer buffer;
        const size_t capacity = static_cast<size_t>(std::max(channels(device), 16)) * kOlderVideoEntry;
        int length = 0;
        const int result = alarmblock::ReadBlock(manager, device, kOlderVideoType, capacity, buffer, length, waittime);
        if (result < 0) return result;
        if (length % kOlderVideoEntry != 0 || length < (channel + 1) * kOlderVideoEntry) {
            SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=(%d*n), lChannel=%d.", length,
                    kOlderVideoEntry, channel);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        Older{manager, device, waittime}(buffer.data() + static_cast<size_t>(channel) * kOlderVideoEntry, s);
        return 0;
    } else {
        (void)manager, (void)device, (void)s, (void)channel, (void)waittime;
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
}

template <class T>
int allChannels(CManager* manager, long login, T* array, int count, const VideoKind& kind, int waittime)
{
    if (login == 0 || !array) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_device_s* device = LoginDevice(login);
    memset(static_cast<void*>(array), 0, sizeof(T) * static_cast<size_t>(std::max(count, 0)));
    const int road = gate(device, kind);
    if (road < 0) return road;
    if (road == 1) return olderAll(manager, device, array, count, waittime);
    const size_t entries = static_cast<size_t>(std::max(count, 0));
    const size_t size = std::max(entries * kind.entry, kind.sheetType ? entries * sizeof(tagWORKSHEET) : 0);
    Buffer buffer;
    int length = 0;
    const int result = alarmblock::ReadBlock(manager, device, kind.type, size, buffer, length, waittime);
    if (result < 0) return result;
    if (length < 0 || length % kind.entry != 0) {
        if (kind.type == kStaticRead.type) return blockread::LengthRefused(length, kind.entry);
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=(%d * n).", length, kind.entry);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const int C = channels(device);
    const int n = std::min(kind.type == kLossRead.type ? count : C, length / kind.entry);
    const Header header{manager, device, waittime};
    for (int i = 0; i < n; ++i) convertEntry(header, kind, buffer.data() + static_cast<size_t>(i) * kind.entry, array[i]);
    if (!kind.sheetType) return 0;
    const int sheets = kind.type == kLossRead.type ? C : std::min(count, C);
    std::vector<tagWORKSHEET> read;
    const int sheetResult = alarmblock::ReadSheets(manager, device, kind.sheetType, sheets, read, waittime);
    if (sheetResult < 0) return sheetResult;
    for (int i = 0; i < std::min(sheets, count); ++i) copySheet(read[static_cast<size_t>(i)], array[i]);
    return 0;
}

template <class T>
int oneChannel(CManager* manager, long login, T& s, int channel, const VideoKind& kind, int waittime)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    afk_device_s* device = LoginDevice(login);
    memset(static_cast<void*>(&s), 0, sizeof s);
    const int road = gate(device, kind);
    if (road < 0) return road;
    if (road == 1) return olderOne(manager, device, s, channel, waittime);
    const size_t size = static_cast<size_t>(std::max(channels(device), 16)) * kind.entry;
    Buffer buffer;
    int length = 0;
    const int result = alarmblock::ReadBlock(manager, device, kind.type, size, buffer, length, waittime);
    if (result < 0) return result;
    if (channel < 0 || length % kind.entry != 0 || length < (channel + 1) * kind.entry) {
        if (kind.type == kFireRead.type)
            SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=%d, lChannel=%d.", length,
                    kind.entry, channel);
        else
            SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=(%d*n), lChannel=%d.",
                    length, kind.entry, channel);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    convertEntry(Header{manager, device, waittime}, kind, buffer.data() + static_cast<size_t>(channel) * kind.entry,
                 s);
    if (!kind.sheetType) return 0;
    if constexpr (!std::is_same<T, QXDEV_FIRE_ALARM_CFG>::value)
        return alarmblock::ReadSheet(manager, device, kind.sheetType, channel, s.stSect, waittime);
    return 0;
}

} // namespace

int CDevConfigEx::GetDevNewConfig_AllMotionALMCfg(long lLoginID, QX_MOTION_DETECT_CFG_EX* pCfg, int nCount,
                                                  int waittime)
{
    return allChannels(m_pManager, lLoginID, pCfg, nCount, kMotionRead, waittime);
}

int CDevConfigEx::GetDevNewConfig_MotionALMCfg(long lLoginID, QX_MOTION_DETECT_CFG_EX* pCfg, int nChannel,
                                               int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return oneChannel(m_pManager, lLoginID, *pCfg, nChannel, kMotionRead, waittime);
}

int CDevConfigEx::GetDevNewConfig_AllStaticALMCfg(long lLoginID, QX_STATIC_DETECT_CFG_EX* pCfg, int nCount,
                                                  int waittime)
{
    return allChannels(m_pManager, lLoginID, pCfg, nCount, kStaticRead, waittime);
}

int CDevConfigEx::GetDevNewConfig_StaticALMCfg(long lLoginID, QX_STATIC_DETECT_CFG_EX* pCfg, int nChannel,
                                               int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return oneChannel(m_pManager, lLoginID, *pCfg, nChannel, kStaticRead, waittime);
}

int CDevConfigEx::GetDevNewConfig_AllVideoLostALMCfg(long lLoginID, QX_VIDEO_LOST_CFG_EX* pCfg, int nCount,
                                                     int waittime)
{
    return allChannels(m_pManager, lLoginID, pCfg, nCount, kLossRead, waittime);
}

int CDevConfigEx::GetDevNewConfig_VideoLostALMCfg(long lLoginID, QX_VIDEO_LOST_CFG_EX* pCfg, int nChannel,
                                                  int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return oneChannel(m_pManager, lLoginID, *pCfg, nChannel, kLossRead, waittime);
}

int CDevConfigEx::GetDevNewConfig_AllBlindALMCfg(long lLoginID, QX_BLIND_CFG_EX* pCfg, int nCount, int waittime)
{
    return allChannels(m_pManager, lLoginID, pCfg, nCount, kBlindRead, waittime);
}

int CDevConfigEx::GetDevNewConfig_BlindALMCfg(long lLoginID, QX_BLIND_CFG_EX* pCfg, int nChannel, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return oneChannel(m_pManager, lLoginID, *pCfg, nChannel, kBlindRead, waittime);
}

int CDevConfigEx::GetDevNewConfig_AllFireALMCfg(long lLoginID, QXDEV_FIRE_ALARM_CFG* pCfg, int nCount, int waittime)
{
    return allChannels(m_pManager, lLoginID, pCfg, nCount, kFireRead, waittime);
}

int CDevConfigEx::GetDevNewConfig_FireALMCfg(long lLoginID, QXDEV_FIRE_ALARM_CFG* pCfg, int nChannel, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return oneChannel(m_pManager, lLoginID, *pCfg, nChannel, kFireRead, waittime);
}
