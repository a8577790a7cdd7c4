#include "AlarmBlocks.h"

#include <algorithm>
#include <cstring>

#include "ByteFields.h"
#include "config/DevConfig.h"

using cfgbytes::Le32;
using cfgbytes::Put32;

namespace {

const int kLists = 16;

// The eleven actions: the flag bit and the handler's enable word.
struct Action {
    uint32_t bit;
    uint32_t tagEVENT_HANDLER::*enable;
};
const Action kActions[] = {
    {0x001, &tagEVENT_HANDLER::bAction0En}, {0x002, &tagEVENT_HANDLER::bRecordEn},
    {0x004, &tagEVENT_HANDLER::bPtzEn},     {0x008, &tagEVENT_HANDLER::bMailEn},
    {0x010, &tagEVENT_HANDLER::bTourEn},    {0x020, &tagEVENT_HANDLER::bTipEn},
    {0x040, &tagEVENT_HANDLER::bAlarmOutEn}, {0x080, &tagEVENT_HANDLER::bAction7En},
    {0x100, &tagEVENT_HANDLER::bBeepEn},    {0x200, &tagEVENT_HANDLER::bVoiceEn},
    {0x400, &tagEVENT_HANDLER::bSnapEn},
};

const uint32_t kAllActions = 2047;
const uint32_t kOlderInputActions = 251, kOlderMotionActions = 75, kOlderLossActions = 104;
const uint32_t kLinkTip = 0x20, kLinkTour = 0x10, kLinkMail = 0x08, kLinkAction0 = 0x01, kLinkRecord = 0x02,
               kLinkAlarmOut = 0x40;

void maskToList(uint32_t mask, uint8_t* list)
{
    for (int j = 0; j < kLists; ++j) list[j] = static_cast<uint8_t>(mask >> j & 1);
}

uint32_t listToMask(const uint8_t* list)
{
    uint32_t mask = 0;
    for (int j = 0; j < kLists; ++j)
        if (list[j]) mask |= 1u << j;
    return mask;
}

uint32_t maskAt(const unsigned char* entry, int at) { return static_cast<uint32_t>(Le32(entry + at)); }

uint32_t bitIf(bool on, uint32_t bit) { return on ? bit : 0; }

} // namespace

void CDevConfig::GetAlmActionMsk(int type, unsigned int* mask)
{
    if (mask && ((type >= 250 && type <= 259) || (type >= 264 && type <= 270))) *mask = kAllActions;
}

void CDevConfig::GetAlmActionFlag(const tagEVENT_HANDLER& handler, unsigned int* flags)
{
    if (!flags) return;
    for (const Action& action : kActions)
        if (handler.*action.enable) *flags |= action.bit;
}

void CDevConfig::SetAlmActionFlag(tagEVENT_HANDLER* handler, unsigned int flags)
{
    if (!handler) return;
    for (const Action& action : kActions) handler->*action.enable = (flags & action.bit) ? 1 : 0;
}

void cfgalarm::ReadHandler(const unsigned char* block, QX_MSG_HANDLE& handle)
{
    tagEVENT_HANDLER h;
    memcpy(&h, block, sizeof h);
    CDevConfig::GetAlmActionMsk(267, &handle.dwSupportedActions);
    handle.dwLinkFlags = 0;
    CDevConfig::GetAlmActionFlag(h, &handle.dwLinkFlags);
    maskToList(h.dwAlarmOut, handle.byAlarmOutChannels);
    maskToList(h.dwRecord, handle.byRecordChannels);
    maskToList(h.dwSnapShot, handle.bySnapshotChannels);
    maskToList(h.dwTour, handle.byTourChannels);
    maskToList(h.dwChannelsEx, handle.byChannelsEx);
    memcpy(handle.stPtzLink, h.PtzLink, sizeof handle.stPtzLink);
    handle.dwAlarmOutLatch = h.dwAOLatch;
    handle.dwRecordLatch = h.dwRecLatch;
    handle.dwDejitter = h.dwEventLatch;
    handle.dwValueEx = h.dwValueEx;
    handle.byMessageEnable = static_cast<uint8_t>(h.bMessageToNetEn);
    handle.byMmsEnable = h.bMMSEn;
    handle.byFlagEx = h.byFlagEx;
    handle.byMatrixEnable = static_cast<uint8_t>(h.bMatrixEn);
    handle.byLogEnable = static_cast<uint8_t>(h.bLogEn);
    handle.bySnapshotPeriod = h.bySnapshotPeriod;
    handle.byMailAttachmentType = h.byEmailType;
    handle.byMailMaxSizeKB = h.byEmailMaxLength;
    handle.byMailMaxTimeLength = h.byEmailMaxTime;
}

void cfgalarm::WriteHandler(const QX_MSG_HANDLE& handle, unsigned char* block, bool channelsEx)
{
    tagEVENT_HANDLER h;
    memcpy(&h, block, sizeof h);
    CDevConfig::SetAlmActionFlag(&h, handle.dwLinkFlags);
    h.dwRecord = listToMask(handle.byRecordChannels);
    h.dwTour = listToMask(handle.byTourChannels);
    h.dwSnapShot = listToMask(handle.bySnapshotChannels);
    h.dwAlarmOut = listToMask(handle.byAlarmOutChannels);
    if (channelsEx) h.dwChannelsEx = listToMask(handle.byChannelsEx);
    memcpy(h.PtzLink, handle.stPtzLink, sizeof h.PtzLink);
    h.dwAOLatch = handle.dwAlarmOutLatch;
    h.dwRecLatch = handle.dwRecordLatch;
    h.dwEventLatch = handle.dwDejitter;
    h.dwValueEx = handle.dwValueEx;
    h.bMessageToNetEn = handle.byMessageEnable;
    h.bMMSEn = handle.byMmsEnable;
    h.byFlagEx = handle.byFlagEx;
    h.bMatrixEn = handle.byMatrixEnable;
    h.bLogEn = handle.byLogEnable;
    h.bySnapshotPeriod = handle.bySnapshotPeriod;
    h.byEmailType = handle.byMailAttachmentType;
    h.byEmailMaxLength = handle.byMailMaxSizeKB;
    h.byEmailMaxTime = handle.byMailMaxTimeLength;
    memcpy(block, &h, sizeof h);
}

void cfgalarm::ReadEntry(const unsigned char* entry, int handlerAt, uint8_t& enable, uint8_t* second,
                         QX_MSG_HANDLE& handle)
{
    enable = entry[0];
    if (second) *second = entry[4];
    ReadHandler(entry + handlerAt, handle);
}

void cfgalarm::WriteEntry(uint8_t enable, const uint8_t* second, const QX_MSG_HANDLE& handle, int handlerAt,
                          unsigned char* entry, bool channelsEx)
{
    Put32(entry, enable);
    if (second) Put32(entry + 4, *second);
    WriteHandler(handle, entry + handlerAt, channelsEx);
}

void cfgalarm::ReadMotionEntry(const unsigned char* entry, int rows, int columns, QX_MOTION_DETECT_CFG& motion)
{
    rows = std::min(std::max(rows, 0), kRegionMax);
    columns = std::min(std::max(columns, 0), kRegionMax);
    motion.byMotionEn = entry[0];
    motion.wSenseLevel = cfgbytes::Le16(entry + 4);
    motion.wMotionRow = static_cast<uint16_t>(rows);
    motion.wMotionCol = static_cast<uint16_t>(columns);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < columns; ++k) motion.byDetected[r][k] = static_cast<uint8_t>(maskAt(entry, 8 + 4 * r) >> k & 1);
    ReadHandler(entry + 136, motion.struHandle);
}

void cfgalarm::WriteMotionEntry(const QX_MOTION_DETECT_CFG& motion, unsigned char* entry)
{
    Put32(entry, motion.byMotionEn);
    Put32(entry + 4, motion.wSenseLevel);
    const int rows = std::min<int>(motion.wMotionRow, kRegionMax);
    const int columns = std::min<int>(motion.wMotionCol, kRegionMax);
    for (int r = 0; r < kRegionMax; ++r) {
        uint32_t word = 0;
        for (int k = 0; r < rows && k < columns; ++k)
            if (motion.byDetected[r][k]) word |= 1u << k;
        Put32(entry + 8 + 4 * r, word);
    }
    WriteHandler(motion.struHandle, entry + 136);
}

void cfgalarm::ReadAudioEntry(const unsigned char* entry, QX_AUDIO_DETECT_INFO& audio)
{
    for (int i = 0; i < 3; ++i) audio.nSettings[i] = Le32(entry + 4 * i);
    ReadHandler(entry + 12, audio.struHandle);
}

void cfgalarm::WriteAudioEntry(const QX_AUDIO_DETECT_INFO& audio, unsigned char* entry)
{
    for (int i = 0; i < 3; ++i) Put32(entry + 4 * i, audio.nSettings[i]);
    WriteHandler(audio.struHandle, entry + 12);
}

void cfgalarm::ReadOlderInput(const unsigned char* entry, QX_ALARMIN_CFG& input)
{
    QX_MSG_HANDLE& handle = input.struHandle;
    handle.dwSupportedActions = kOlderInputActions;
    input.byAlarmType = entry[20];
    input.byAlarmEn = 1;
    handle.dwLinkFlags = kLinkRecord | bitIf(entry[22], kLinkTip) | bitIf(entry[52], kLinkTour) |
                         bitIf(entry[53], kLinkMail) | bitIf(entry[54], kLinkAction0);
    maskToList(maskAt(entry, 8), handle.byAlarmOutChannels);
    maskToList(maskAt(entry, 12), handle.byRecordChannels);
    handle.dwAlarmOutLatch = maskAt(entry, 16);
    handle.dwRecordLatch = entry[21];
}

void cfgalarm::WriteOlderInput(const QX_ALARMIN_CFG& input, unsigned char* entry)
{
    const QX_MSG_HANDLE& handle = input.struHandle;
    const uint32_t flags = handle.dwLinkFlags;
    Put32(entry + 8, listToMask(handle.byAlarmOutChannels));
    Put32(entry + 12, listToMask(handle.byRecordChannels));
    entry[22] = static_cast<unsigned char>(flags >> 5 & 1);
    entry[52] = static_cast<unsigned char>(flags >> 4 & 1);
    entry[53] = static_cast<unsigned char>(flags >> 3 & 1);
    entry[54] = static_cast<unsigned char>(flags & 1);
    entry[20] = input.byAlarmType;
    Put32(entry + 16, handle.dwAlarmOutLatch);
    entry[21] = static_cast<unsigned char>(handle.dwRecordLatch);
    // The handling words only gain bits: what the device set stays.
    const uint32_t handling = bitIf(flags & kLinkAlarmOut, 2) | bitIf(flags & kLinkTip, 1);
    for (int at : {40, 44}) Put32(entry + at, maskAt(entry, at) | handling);
}

void cfgalarm::ReadOlderVideo(const unsigned char* entry, int rows, int columns, QX_MOTION_DETECT_CFG& motion,
                              QX_VIDEO_LOST_CFG& loss, QX_BLIND_CFG& blind)
{
    motion.byMotionEn = 1;
    motion.struHandle.dwSupportedActions = kOlderMotionActions;
    motion.wSenseLevel = entry[100];
    rows = std::min(std::max(rows, 0), kOlderRegionRows);
    columns = std::min(std::max(columns, 0), kRegionMax);
    motion.wMotionRow = static_cast<uint16_t>(rows);
    motion.wMotionCol = static_cast<uint16_t>(columns);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < columns; ++k)
            motion.byDetected[r][k] = static_cast<uint8_t>(maskAt(entry, 20 + 4 * r) >> k & 1);
    maskToList(maskAt(entry, 12), motion.struHandle.byAlarmOutChannels);
    maskToList(maskAt(entry, 8), motion.struHandle.byRecordChannels);
    motion.struHandle.dwAlarmOutLatch = maskAt(entry, 16);
    motion.struHandle.dwLinkFlags = kLinkAlarmOut | bitIf(entry[106], kLinkAction0) | bitIf(entry[105], kLinkMail);

    loss.byAlarmEn = 1;
    loss.struHandle.dwSupportedActions = kOlderLossActions;
    maskToList(maskAt(entry, 96), loss.struHandle.byAlarmOutChannels);
    loss.struHandle.dwLinkFlags = kLinkAlarmOut | bitIf(entry[104], kLinkTip);

    blind.byBlindEnable = 1;
    blind.struHandle.dwSupportedActions = kOlderLossActions;
    maskToList(maskAt(entry, 92), blind.struHandle.byAlarmOutChannels);
    blind.struHandle.dwLinkFlags = kLinkAlarmOut | bitIf(entry[103], kLinkTip);
}

void cfgalarm::WriteOlderVideo(const QX_MOTION_DETECT_CFG& motion, const QX_VIDEO_LOST_CFG& loss,
                               const QX_BLIND_CFG& blind, unsigned char* entry)
{
    Put32(entry + 92, listToMask(blind.struHandle.byAlarmOutChannels));
    Put32(entry + 12, listToMask(motion.struHandle.byAlarmOutChannels));
    Put32(entry + 96, listToMask(loss.struHandle.byAlarmOutChannels));
    Put32(entry + 8, listToMask(motion.struHandle.byRecordChannels));
    Put32(entry + 16, motion.struHandle.dwAlarmOutLatch);
    entry[103] = static_cast<unsigned char>(blind.struHandle.dwLinkFlags >> 5 & 1);
    entry[104] = static_cast<unsigned char>(loss.struHandle.dwLinkFlags >> 5 & 1);
    const uint32_t any = motion.struHandle.dwLinkFlags | loss.struHandle.dwLinkFlags | blind.struHandle.dwLinkFlags;
    entry[105] = static_cast<unsigned char>(any >> 3 & 1);
    entry[106] = static_cast<unsigned char>(any & 1);
    entry[100] = static_cast<unsigned char>(motion.wSenseLevel);
    const int rows = std::min<int>(motion.wMotionRow, kOlderRegionRows);
    const int columns = std::min<int>(motion.wMotionCol, kRegionMax);
    for (int r = 0; r < rows; ++r) {
        uint32_t word = 0;
        for (int k = 0; k < columns; ++k)
            if (motion.byDetected[r][k]) word |= 1u << k;
        Put32(entry + 20 + 4 * r, word);
    }
}

void cfgalarm::RegionSize(const char* record, int returned, int result, int maxRows, int& rows, int& columns)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(record);
    if (result == 0 && returned == 16 && Le32(bytes) != 0) {
        columns = std::min(std::max(Le32(bytes + 4), 0), kRegionMax);
        rows = std::min(std::max(Le32(bytes + 8), 0), maxRows);
        return;
    }
    rows = 12;
    columns = 16;
}
