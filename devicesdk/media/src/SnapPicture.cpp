#include "media/SnapPicture.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "MediaLocked.h"
#include "Platform/SdkLog.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/PackedCopy.h"

namespace {
const int kCaptureKind = 17;
const uint32_t kStopCapture = 0xFFFFFFFF;

// What the capture channel opens with: its parameters, then the request.
struct CaptureOpen {
    afk_snap_channel_param_s channel;
    afk_snap_request request;
};

// A waiting to-file call: the caller's output as copied, the path and the
// wake-up; the capture channel is closed before the call returns.
struct ToFileSink {
    tagNET_OUT_SNAP_PIC_TO_FILE_PARAM out{};
    const char* path = nullptr;
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
};

// Copies the first `size` bytes both structures have in common for each
// field whose end both reach.
void copyOut(tagNET_OUT_SNAP_PIC_TO_FILE_PARAM& to, const tagNET_OUT_SNAP_PIC_TO_FILE_PARAM& from)
{
    using Out = tagNET_OUT_SNAP_PIC_TO_FILE_PARAM;
    PackedCopy(&from, &to, &Out::szPicBuf, &Out::dwPicBufLen, &Out::dwPicBufRetLen);
}

void copyIn(tagNET_IN_SNAP_PIC_TO_FILE_PARAM& to, const tagNET_IN_SNAP_PIC_TO_FILE_PARAM& from)
{
    const uint32_t both = to.dwSize < from.dwSize ? to.dwSize : from.dwSize;
    if (both > 43) to.stuParam = from.stuParam;
    if (both >= 304) {
        memcpy(to.szFilePath, from.szFilePath, sizeof to.szFilePath);
        to.szFilePath[sizeof to.szFilePath - 1] = '\0';
    }
}

} // namespace

void CSnapPicture::SetSnapRevCallBack(fSnapRev callback, long dwUser)
{
    m_pfSnapRev = callback;
    m_dwUser = dwUser;
}

int CSnapPicture::Picture(void* module, unsigned char* picture, unsigned int length, int type, int serial,
                          int64_t login)
{
    auto* self = static_cast<CSnapPicture*>(module);
    if (fSnapRev callback = self->m_pfSnapRev.load())
        callback(static_cast<long>(login), picture, length, static_cast<unsigned int>(type),
                 static_cast<unsigned int>(serial), self->m_dwUser.load());
    return 0;
}

int CSnapPicture::ReceiveData(void* channel, unsigned char* data, unsigned int length, void* param, void* context)
{
    if (!channel || !param || !context) return -1;
    auto& sink = *static_cast<ToFileSink*>(context);
    std::lock_guard<std::mutex> lock(sink.mutex);
    const unsigned int room = static_cast<unsigned int>(sink.out.dwPicBufLen);
    if (data && sink.out.szPicBuf) memcpy(sink.out.szPicBuf, data, length < room ? length : room);
    sink.out.dwPicBufRetLen = static_cast<int32_t>(length);
    if (sink.path && sink.path[0] && data) {
        if (FILE* file = fopen(sink.path, "wbe")) {
            fwrite(data, 1, length, file);
            fclose(file);
        }
    }
    sink.done = true;
    sink.arrived.notify_all();
    return 1;
}

void CSnapPicture::closeCapture(afk_device_s* device, int channel)
{
    afk_channel_s* open = device->get_channel(device, kCaptureKind, static_cast<unsigned int>(channel), 0);
    if (!open) return;
    open->decRef(open);
    open->close(open);
}

int CSnapPicture::SnapPictureQuery(long lLoginID, _snap_param par)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    CaptureOpen open{};
    open.channel.fnCallback = &CSnapPicture::ReceiveData;
    open.channel.fnPicture = &CSnapPicture::Picture;
    open.channel.pPictureUser = this;
    open.channel.nExtra = lLoginID;
    open.channel.nBufferSize = net.nPicBufSize;
    open.channel.nChannel = static_cast<int>(par.Channel);
    memcpy(&open.request, &par, sizeof par);

    Locked lock(m_csLock);
    closeCapture(device, open.channel.nChannel);
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kCaptureKind, &open, &error);
    if (!channel) {
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        return 0;
    }
    // A stop request awaits no picture.
    if (par.mode == kStopCapture) channel->close(channel);
    return 1;
}

int CSnapPicture::SnapPictureToFile(long lLoginID, const tagNET_IN_SNAP_PIC_TO_FILE_PARAM* pInParam,
                                    tagNET_OUT_SNAP_PIC_TO_FILE_PARAM* pOutParam, int nWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    if (!pInParam || !pOutParam) {
        SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_PARAM, "invalid param, Input:%p, Output:%p", pInParam, pOutParam);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (pInParam->dwSize == 0 || pOutParam->dwSize == 0) {
        SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_BAD_SIZE, "dwSize is 0, pstuIn->dwSize = %u, pstuOut->dwSize = %u",
                pInParam->dwSize, pOutParam->dwSize);
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    tagNET_IN_SNAP_PIC_TO_FILE_PARAM in{};
    in.dwSize = sizeof in;
    copyIn(in, *pInParam);
    ToFileSink sink;
    sink.out.dwSize = sizeof sink.out;
    copyOut(sink.out, *pOutParam);
    // The buffer is read from the copy: one past the caller's size is absent.
    if (!sink.out.szPicBuf || sink.out.dwPicBufLen <= 0) {
        SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_INVALID_PARAM, "invalid param, buf len:%d, buf:%p", sink.out.dwPicBufLen,
                static_cast<void*>(sink.out.szPicBuf));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    sink.path = in.szFilePath;

    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    CaptureOpen open{};
    open.channel.fnCallback = &CSnapPicture::ReceiveData;
    open.channel.pUser = &sink;
    open.channel.fnPicture = &CSnapPicture::Picture;
    open.channel.pPictureUser = this;
    open.channel.nExtra = lLoginID;
    open.channel.nBufferSize = net.nPicBufSize;
    open.channel.nChannel = static_cast<int>(in.stuParam.Channel);
    memcpy(&open.request, &in.stuParam, sizeof in.stuParam);

    afk_channel_s* channel = nullptr;
    {
        Locked lock(m_csLock);
        closeCapture(device, open.channel.nChannel);
        int error = 0;
        channel = device->open_channel(device, kCaptureKind, &open, &error);
    }
    if (!channel) return static_cast<int>(CLIENT_ERR_CHANNEL_NOT_OPENED);
    bool arrived;
    {
        std::unique_lock<std::mutex> lock(sink.mutex);
        arrived = sink.arrived.wait_for(lock, std::chrono::milliseconds(nWaitTime > 0 ? nWaitTime : 0),
                                        [&] { return sink.done; });
    }
    {
        // Closing waits out a delivery in progress, so the sink on this
        // stack is no longer touched afterwards.
        Locked lock(m_csLock);
        channel->close(channel);
    }
    if (!arrived) {
        SDK_LOG(LOG_LEVEL_ERROR, CLIENT_ERR_TIMEOUT, "snap2file wait for picture timeout %d ms", nWaitTime);
        return static_cast<int>(CLIENT_ERR_TIMEOUT);
    }
    std::lock_guard<std::mutex> lock(sink.mutex);
    copyOut(*pOutParam, sink.out);
    return 0;
}

int CSnapPicture::CloseChannelOfDevice(afk_device_s* device)
{
    if (!device) return 0;
    Locked lock(m_csLock);
    const int count = device->channelcount ? device->channelcount(device) : 0;
    for (int channel = 0; channel < count; ++channel) closeCapture(device, channel);
    return 0;
}
