// Control of a running playback: pause, seek by time or by kilobytes, speed
// and direction, stepping and frame rates through the render, and the
// connection-id bookkeeping of a replaced sub-connection.
#include <algorithm>
#include <chrono>
#include <thread>

#include "Platform/SdkLog.h"
#include "RecordInternal.h"
#include "manager/Manager.h"
#include "manager/QXVideoRender.h"
#include "media/NetPlayBack.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrinterface.h"

using namespace recordmdl;

namespace {

uint32_t duration(const NET_RECORDFILE_INFO& file)
{
    return static_cast<uint32_t>(GetOffsetTime(file.starttime, file.endtime));
}

// Seconds into the playback's files of `instant`: 0 when no file holds it.
uint32_t GetValidOffsetTime(const st_NetPlayBack_Info& info, const NET_TIME& instant)
{
    uint32_t before = 0;
    for (int i = 0; i < info.nrflen; ++i) {
        const NET_RECORDFILE_INFO& file = info.pRecordFiles[i];
        if (CompareTime(file.starttime, instant) <= 0 && CompareTime(instant, file.endtime) <= 0)
            return before + static_cast<uint32_t>(GetOffsetTime(file.starttime, instant));
        before += duration(file);
    }
    return 0;
}

struct SeekTarget {
    int index = 0;
    uint32_t secondsInto = 0;
    uint32_t kilobytesBefore = 0;
};

SeekTarget GetSeekFileBySeekTime(const st_NetPlayBack_Info& info, uint32_t offset)
{
    SeekTarget target;
    uint64_t accumulated = 0, sizes = 0;
    for (int i = 0; i < info.nrflen; ++i) {
        const NET_RECORDFILE_INFO& file = info.pRecordFiles[i];
        const uint32_t length = duration(file);
        const bool inside = info.bBackward ? accumulated + length >= offset : accumulated + length > offset;
        if (inside) {
            target.index = i;
            target.secondsInto = static_cast<uint32_t>(offset - accumulated);
            const double share = length ? static_cast<double>(target.secondsInto) / length : 0.0;
            target.kilobytesBefore = static_cast<uint32_t>(static_cast<double>(sizes) + file.size * share);
            return target;
        }
        accumulated += length;
        sizes += file.size;
    }
    return target;
}

} // namespace

int CSearchRecordAndPlayBack::IsPlayBackPaused(long lPlayHandle)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    return info && info->pNetPlayBack && info->pNetPlayBack->IsPaused(kReasonUser) ? 1 : 0;
}

int CSearchRecordAndPlayBack::PausePlayBack(long lPlayHandle, uint32_t bPause)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    int result = 0;
    if (info->pRender && !info->pRender->Pause(bPause == 1 ? 1 : 0)) result = code(CLIENT_ERR_PAUSE_REFUSED);
    if (info->pNetPlayBack) {
        if (bPause == 1) info->pNetPlayBack->Pause(kReasonUser);
        else info->pNetPlayBack->Resume(kReasonUser);
    }
    return result;
}

int CSearchRecordAndPlayBack::SearchPlayControlProtocol(afk_device_s* device)
{
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    const int cached = DeviceInt(device, 32);
    if (cached != -1) return cached == 1 ? 1 : 0;
    // The cached function information stands for the device's answer when
    // it is known; otherwise the device is asked.
    FunctionInfo ability = ReadFunctionInfo(*m_pManager, device);
    const bool known = std::any_of(std::begin(ability.block), std::end(ability.block), [](unsigned char b) { return b; });
    if (!known) return 0;
    int value = ability.word(132) != 0 || ability.word(188) != 0 ? 1 : 0;
    device->set_info(device, 32, &value);
    return value;
}

int CSearchRecordAndPlayBack::sendSpeed(st_NetPlayBack_Info& info, int reserved)
{
    afk_channel_s* channel = info.pChannel;
    if (!channel) return 0;
    const int level = info.nSpeed;
    afk_playspeed_control_param_s speed{};
    speed.nChannel = info.nChannelID;
    speed.nSpeedMode = level < 0 ? 1 : 0;
    speed.nSpeed = 1 << (level < 0 ? -level : level);
    speed.bReverse = info.bBackward;
    speed.nPosition = reserved;
    speed.nConnectID = info.nConnectID;
    return channel->set_info(channel, 2, &speed);
}

int CSearchRecordAndPlayBack::speedChange(long lPlayHandle, int step, bool normal)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    if (info->nPlayMode == 2) return code(CLIENT_ERR_NOT_OFFERED);
    afk_channel_s* channel = info->pChannel;
    afk_device_s* device = channel && channel->get_device ? channel->get_device(channel) : nullptr;
    const bool control = device && SearchPlayControlProtocol(device);
    if (info->pRender) {
        const int accepted = normal ? info->pRender->PlayNormal() : step > 0 ? info->pRender->Fast() : info->pRender->Slow();
        if (!accepted) return code(CLIENT_ERR_SPEED_REFUSED);
    } else if (!control) {
        return code(CLIENT_ERR_NO_MEMORY);
    }
    if (control) {
        info->nSpeed = normal ? 0 : info->nSpeed + step;
        sendSpeed(*info, 0);
    }
    return 0;
}

int CSearchRecordAndPlayBack::FastPlayBack(long lPlayHandle)
{
    return speedChange(lPlayHandle, 1, false);
}

int CSearchRecordAndPlayBack::SlowPlayBack(long lPlayHandle)
{
    return speedChange(lPlayHandle, -1, false);
}

int CSearchRecordAndPlayBack::NormalPlayBack(long lPlayHandle)
{
    return speedChange(lPlayHandle, 0, true);
}

int CSearchRecordAndPlayBack::ControlDirection(long lPlayHandle, uint32_t bBackward)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    if (info->nPlayMode == 2) return code(CLIENT_ERR_NOT_OFFERED);
    afk_channel_s* channel = info->pChannel;
    afk_device_s* device = channel && channel->get_device ? channel->get_device(channel) : nullptr;
    if (!device || !SearchPlayControlProtocol(device)) return code(CLIENT_ERR_NOT_OFFERED);
    if (info->pRender) info->pRender->SetPlayDirection(bBackward != 0);
    info->bBackward = bBackward != 0 ? 1 : 0;
    sendSpeed(*info, 0);
    return 0;
}

int CSearchRecordAndPlayBack::SeekPlayBack(long lPlayHandle, uint32_t offsettime, uint32_t offsetbyte)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    const NET_TIME instant = GetSeekTimeByOffsetTime(info->stStartTime, offsettime);
    SDK_LOG(LOG_LEVEL_INFO, 0, "Seek playback, seek time:%4d-%2d-%2d : %2d-%2d-%2d", instant.dwYear, instant.dwMonth,
            instant.dwDay, instant.dwHour, instant.dwMinute, instant.dwSecond);
    if (info->nPlayMode == 2) return code(CLIENT_ERR_NOT_OFFERED);
    afk_channel_s* channel = info->pChannel;
    CNetPlayBack* buffer = info->pNetPlayBack;
    // Let what the device already sent drain into the paused buffer before
    // it is reset.
    auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };

    if (offsettime != 0xFFFFFFFF && info->pRecordFiles) {
        const uint32_t valid = GetValidOffsetTime(*info, instant);
        if (valid == 0) return code(CLIENT_ERR_INVALID_PARAM);
        const SeekTarget target = GetSeekFileBySeekTime(*info, valid);
        if (!channel || !buffer) return 0;
        if (target.index != info->ncurrf || info->bDownLoadEnd) {
            afk_download_channel_param_s next{};
            next.info = info->pRecordFiles[target.index];
            next.info.ch = static_cast<uint32_t>(info->nChannelID);
            next.nIsTime = 1;
            next.nDirection = info->bBackward;
            if (channel->set_info(channel, 1, &next) == 0) return code(CLIENT_ERR_TIMEOUT);
            SDK_LOG(LOG_LEVEL_INFO, 0, "=seek=B==pNPI->ncurrf:%d", info->ncurrf.load());
            info->bSeeking = 1;
            info->ncurrf = target.index;
            SDK_LOG(LOG_LEVEL_INFO, 0, "=seek=E==pNPI->ncurrf:%d", target.index);
            if (buffer->IsPaused(kReasonWaterMark)) {
                SDK_LOG(LOG_LEVEL_INFO, 0, "=IsPaused= BUFFER_SHORT");
                buffer->Resume(kReasonWaterMark);
            }
        }
        buffer->Pause(kReasonSeek);
        settle();
        SDK_LOG(LOG_LEVEL_INFO, 0, "====offsettime:%d, dwOffsetTime:%d", offsettime, target.secondsInto);
        int seek[2] = {static_cast<int>(target.secondsInto), -1};
        int result = 0;
        if (channel->set_info(channel, 0, seek) == 0) {
            result = code(CLIENT_ERR_TIMEOUT);
        } else {
            SDK_LOG(LOG_LEVEL_INFO, 0, "=offset=B=pNPI->bDownLoadEnd:%d", info->bDownLoadEnd.load());
            info->bDownLoadEnd = 0;
            SDK_LOG(LOG_LEVEL_INFO, 0, "=offset=E=pNPI->bDownLoadEnd:%d", 0);
            buffer->Reset();
            if (info->pRender) info->pRender->Reset();
            info->nBasePos = target.kilobytesBefore;
            info->nReceivedBytes = 0;
        }
        info->bSeeking = 0;
        buffer->Resume(kReasonSeek);
        return result;
    }
    if (info->pRecordFiles || offsetbyte == 0xFFFFFFFF || !channel || !buffer) return code(CLIENT_ERR_INVALID_PARAM);
    if (info->bDownLoadEnd && info->pRecordFile) {
        afk_download_channel_param_s again{};
        again.info = *info->pRecordFile;
        again.nIsTime = 0;
        channel->set_info(channel, 1, &again);
    }
    buffer->Pause(kReasonSeek);
    settle();
    int seek[2] = {-1, static_cast<int>(offsetbyte)};
    int result = 0;
    if (channel->set_info(channel, 0, seek) == 0) {
        result = code(CLIENT_ERR_TIMEOUT);
    } else {
        info->bDownLoadEnd = 0;
        buffer->Reset();
        if (info->pRender) info->pRender->Reset();
        info->nBasePos = offsetbyte;
        info->nReceivedBytes = 0;
    }
    buffer->Resume(kReasonSeek);
    return result;
}

int CSearchRecordAndPlayBack::GetFramePlayBack(long lPlayHandle, int* pFileFrameRate, int* pPlayFrameRate)
{
    if (!pFileFrameRate || !pPlayFrameRate) return code(CLIENT_ERR_INVALID_PARAM);
    *pFileFrameRate = -1;
    *pPlayFrameRate = -1;
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info || !info->pRender) return code(CLIENT_ERR_INVALID_HANDLE);
    *pPlayFrameRate = info->pRender->GetFrameRate();
    afk_channel_s* channel = info->pChannel;
    *pFileFrameRate = channel->get_info(channel, 0, nullptr);
    return 0;
}

int CSearchRecordAndPlayBack::GetPlayBackOsdTime(long lPlayHandle, NET_TIME* pOsdTime, NET_TIME* pStartTime,
                                                 NET_TIME* pEndTime)
{
    if (!pOsdTime || !pStartTime || !pEndTime) return code(CLIENT_ERR_INVALID_PARAM);
    *pOsdTime = NET_TIME{};
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    if (!info->pRender) return code(CLIENT_ERR_NO_MEMORY);
    unsigned int t[6] = {};
    if (info->pRender->GetOSDTime(&t[0], &t[1], &t[2], &t[3], &t[4], &t[5]) != 1)
        return code(CLIENT_ERR_OSD_TIME_UNREADABLE);
    *pOsdTime = NET_TIME{t[0], t[1], t[2], t[3], t[4], t[5]};
    *pStartTime = info->stStartTime;
    *pEndTime = info->stEndTime;
    return 0;
}

int CSearchRecordAndPlayBack::SetPlaybackYUVCallBack(long lPlayHandle, fYUVDataCallBack cYUVData, long dwUser)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    info->cYUVData = cYUVData;
    info->dwUser = dwUser;
    if (!info->pRender) return code(CLIENT_ERR_OPERATION_UNSUPPORTED);
    info->pRender->SetPlayBackInfo(info);
    return 0;
}

void CSearchRecordAndPlayBack::SetPlayBackConnectID(long lPlayHandle, uint32_t nConnectID)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    afk_channel_s* channel = info ? info->pChannel.load() : nullptr;
    if (!channel || nConnectID == info->nConnectID) return;
    afk_device_s* device = channel->get_device(channel);
    CloseSession(*m_pManager, device, info->nConnectID);
    channel->set_info(channel, 4, &nConnectID);
    uint32_t ids[2] = {info->nConnectID, nConnectID};
    if (device) device->set_info(device, 41, ids);
    info->nConnectID = nConnectID;
}

int CSearchRecordAndPlayBack::GetPlayBackConnectId(long lPlayHandle, uint32_t& nConnectID)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    nConnectID = info->nConnectID;
    return 0;
}

uint32_t CSearchRecordAndPlayBack::GetPlayBackOffLength(long lPlayHandle)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return 0;
    uint64_t before = 0;
    if (info->pRecordFiles) {
        const int current = info->ncurrf;
        for (int i = 0; i < current && i < info->nrflen; ++i) before += info->pRecordFiles[i].size;
    }
    const uint64_t received = info->nReceivedBytes;
    const uint64_t skipped = before * 1024;
    return static_cast<uint32_t>((received > skipped ? received - skipped : 0) / 1024);
}

int CSearchRecordAndPlayBack::GetStatiscFlux(long lLoginID, long lPlayHandle)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    int error = 0;
    afk_channel_s* statistics = device->open_channel(device, 9, nullptr, &error);
    if (!statistics) return error;
    const int bytes = statistics->get_info(statistics, 0, info->pChannel.load());
    if (!statistics->close(statistics)) return code(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
    return bytes;
}

int CSearchRecordAndPlayBack::SendSmartInfomation(long lPlayHandle, IntelligentSearchPlay* pSearch)
{
    if (!pSearch) return code(CLIENT_ERR_INVALID_PARAM);
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
    if (info->nPlayMode == 2) return code(CLIENT_ERR_NOT_OFFERED);
    if (info->pNetPlayBack && info->pNetPlayBack->GetSize() > 0) info->pNetPlayBack->Reset();
    // The command block: channel, region, the period as device time words
    // and the start flag.
    afk_IntelligentSearchPlay_control_param_s search{};
    search.nChannel = info->nChannelID;
    const int16_t region[4] = {pSearch->nLeft, pSearch->nRight, pSearch->nTop, pSearch->nBottom};
    memcpy(search.searchBlock, region, sizeof region);
    _QXDEVTIME period[2] = {};
    ConvertNetTimeToQXDEVTIME(pSearch->stStartTime, period[0]);
    ConvertNetTimeToQXDEVTIME(pSearch->stEndTime, period[1]);
    memcpy(search.searchBlock + sizeof region, period, sizeof period);
    search.byMode = pSearch->bStart;
    afk_channel_s* channel = info->pChannel;
    return channel && channel->set_info(channel, 3, &search) >= 0 ? 0 : -1;
}

int CSearchRecordAndPlayBack::GetPlayPort(long lPlayHandle)
{
    Locked lock(m_csPlayBack);
    st_NetPlayBack_Info* info = findPlayBack(lPlayHandle);
    const unsigned int error = !info ? CLIENT_ERR_INVALID_HANDLE : !info->pRender ? CLIENT_ERR_NO_MEMORY : 0;
    if (error) {
        m_pManager->SetLastError(error);
        return -1;
    }
    return info->pRender->GetPlayPort();
}
