#include "AlarmHandlerRead.h"

#include <algorithm>
#include <cstring>

#include "config/DevConfig.h"
#include "config/LegacyAlarmSchedule.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"

namespace alarmhandler {

namespace {

// Entries below `count` of `list` from the bits of `mask`.
template <size_t N>
void bitsToList(uint32_t mask, int count, uint8_t (&list)[N])
{
    const int n = std::min(count, static_cast<int>(N));
    for (int j = 0; j < n && j < 32; ++j) list[j] = (mask >> j) & 1u;
}

tagEVENT_HANDLER handlerAt(const unsigned char* bytes)
{
    tagEVENT_HANDLER handler;
    static_assert(sizeof handler == kHandlerSize, "device handler");
    memcpy(&handler, bytes, sizeof handler);
    return handler;
}

using cfgexwords::count;

Lists held(afk_device_s* device, int limit)
{
    return {std::min(count(device, &afk_device_s::channelcount), limit),
            std::min(count(device, &afk_device_s::alarmoutputcount), limit)};
}

// What both records share: mask, flags, lists, PTZ links and latches.
template <class Handle>
void readCommon(const tagEVENT_HANDLER& h, int type, Lists lists, Handle& handle)
{
    CDevConfig::GetAlmActionMsk(type, &handle.dwSupportedActions);
    handle.dwLinkFlags = 0;
    CDevConfig::GetAlmActionFlag(h, &handle.dwLinkFlags);
    bitsToList(h.dwRecord, lists.channels, handle.byRecordChannels);
    bitsToList(h.dwSnapShot, lists.channels, handle.bySnapshotChannels);
    bitsToList(h.dwTour, lists.channels, handle.byTourChannels);
    memcpy(handle.stPtzLink, h.PtzLink, sizeof h.PtzLink);
    bitsToList(h.dwAlarmOut, lists.outputs, handle.byAlarmOutChannels);
    bitsToList(h.dwChannelsEx, lists.outputs, handle.byChannelsEx);
    handle.dwAlarmOutLatch = h.dwAOLatch;
    handle.dwRecordLatch = h.dwRecLatch;
    handle.dwDejitter = h.dwEventLatch;
    handle.byMessageEnable = static_cast<uint8_t>(h.bMessageToNetEn);
}

template <class Handle>
void readAll(const unsigned char* bytes, int type, Lists lists, Handle& handle)
{
    const tagEVENT_HANDLER h = handlerAt(bytes);
    readCommon(h, type, lists, handle);
    handle.dwValueEx = h.dwValueEx;
    handle.byMmsEnable = h.bMMSEn;
    handle.byFlagEx = h.byFlagEx;
    handle.byMatrixEnable = static_cast<uint8_t>(h.bMatrixEn);
    handle.byLogEnable = static_cast<uint8_t>(h.bLogEn);
    handle.bySnapshotPeriod = h.bySnapshotPeriod;
    handle.byMailAttachmentType = h.byEmailType;
    handle.byMailMaxSizeKB = h.byEmailMaxLength;
    handle.byMailMaxTimeLength = h.byEmailMaxTime;
}

} // namespace

Lists LongLists(afk_device_s* device) { return held(device, 32); }

Lists ShortLists(afk_device_s* device) { return held(device, 16); }

void Read(const unsigned char* handler, int type, Lists lists, QX_MSG_HANDLE_EX& handle)
{
    readAll(handler, type, lists, handle);
}

void Read(const unsigned char* handler, int type, Lists lists, QX_MSG_HANDLE& handle)
{
    readAll(handler, type, lists, handle);
}

void ReadReduced(const unsigned char* handler, int type, QX_MSG_HANDLE& handle)
{
    readCommon(handlerAt(handler), type, {16, 16}, handle);
}

void ReadUpperTours(const unsigned char* handler, int tours, QX_MSG_HANDLE_EX& handle)
{
    const uint32_t mask = handlerAt(handler).dwTourHigh;
    for (int j = 32; j < std::min(tours, 64); ++j) handle.byTourChannelsHigh[j - 32] = (mask >> (j - 32)) & 1u;
}

} // namespace alarmhandler
