#include "AlarmHandlerWrite.h"

#include <algorithm>

#include "config/DevConfig.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"

namespace alarmwrite {

namespace {

using cfgexwords::count;

// Bit j for every non-zero flag below `limit` (and below the list's width).
template <size_t N>
uint32_t mask(const uint8_t (&flags)[N], int limit, size_t first = 0)
{
    uint32_t bits = 0;
    const size_t end = std::min<size_t>(N, static_cast<size_t>(std::max(limit, 0)));
    for (size_t j = first; j < end && j - first < 32; ++j)
        if (flags[j]) bits |= 1u << (j - first);
    return bits;
}

void upperTours(const QX_MSG_HANDLE_EX& h, int tours, tagEVENT_HANDLER& block)
{
    if (tours <= 32) return;
    block.dwTourHigh = mask(h.byTourChannelsHigh, std::min(tours, 64) - 32);
}
void upperTours(const QX_MSG_HANDLE&, int, tagEVENT_HANDLER&) {}

template <class Handle>
void build(const Handle& h, const Limits& limits, tagEVENT_HANDLER& block)
{
    const int channels = limits.channels;
    block.dwRecord = mask(h.byRecordChannels, channels);
    block.dwSnapShot = mask(h.bySnapshotChannels, channels);
    block.dwTour = mask(h.byTourChannels, std::min(channels, 32));
    upperTours(h, limits.tours, block);
    block.dwAlarmOut = mask(h.byAlarmOutChannels, limits.outputs);
    if (limits.extraOutputs) block.dwChannelsEx = mask(h.byChannelsEx, limits.outputs);
    CDevConfig::SetAlmActionFlag(&block, h.dwLinkFlags);
    memcpy(block.PtzLink, h.stPtzLink, sizeof block.PtzLink);
    block.dwAOLatch = h.dwAlarmOutLatch;
    block.dwRecLatch = h.dwRecordLatch;
    block.dwEventLatch = h.dwDejitter;
    block.bMessageToNetEn = h.byMessageEnable;
    if (limits.reduced) return;
    block.dwValueEx = h.dwValueEx;
    block.bMatrixEn = h.byMatrixEnable;
    block.bLogEn = h.byLogEnable;
    block.bMMSEn = h.byMmsEnable;
    block.byFlagEx = h.byFlagEx;
    block.bySnapshotPeriod = h.bySnapshotPeriod;
    block.byEmailType = h.byMailAttachmentType;
    block.byEmailMaxLength = h.byMailMaxSizeKB;
    block.byEmailMaxTime = h.byMailMaxTimeLength;
}

} // namespace

Limits DeviceLimits(afk_device_s* device, int width)
{
    const int channels = std::min(count(device, &afk_device_s::channelcount), width);
    return {channels, std::min(count(device, &afk_device_s::alarmoutputcount), width), channels};
}

void Build(const QX_MSG_HANDLE_EX& handle, const Limits& limits, tagEVENT_HANDLER& block)
{
    build(handle, limits, block);
}

void Build(const QX_MSG_HANDLE& handle, const Limits& limits, tagEVENT_HANDLER& block)
{
    build(handle, limits, block);
}

} // namespace alarmwrite
