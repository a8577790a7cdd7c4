#include "media/RealPlay.h"

#include "ConnectIdHooks.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "Platform/SdkLog.h"
#include "manager/QXVideoRender.h"
#include "manager/TransferSessions.h"
#include "media/RenderManager.h"
#include "RealPlayRecords.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kHeaderSize = 32;
const int kStatusByte = 16;
const int kStatusNoData = 20;
const int kMediaKind = 1;
const int kPreviewKind = 5;
const int kPicInPicWait = 3000;

struct StatusRow {
    int status;
    unsigned int error;
    const char* trace;
    const char* previewTrace; // null: not in the preview's table
};

const StatusRow kStatusRows[] = {
    {1, CLIENT_ERR_NO_RIGHT, "no right", "no right"},
    {2, CLIENT_ERR_NOT_OFFERED, "The device does not support current operation.",
     " The device does not support current operation."},
    {3, CLIENT_ERR_NO_DEVICE_RESOURCES, "Device resources is not sufficient.", "Device resources is not sufficient."},
    {4, CLIENT_ERR_NO_REPLY_DATA, " get data failed", "get data failed"},
    {11, CLIENT_ERR_RESOURCE_TAKEN, "advanced users grab low-level user resource", nullptr},
    {12, CLIENT_ERR_NETWORK_FORBIDDEN, "net forbid", nullptr},
};

// Pictures and first channel of a preview type; 0 pictures for an unknown type.
int previewPictures(unsigned int type, int channelCount)
{
    switch (type) {
    case CLIENT_RTYPE_MULTIPLAY: return channelCount;
    case CLIENT_RTYPE_MULTIPLAY_1: return 1;
    case CLIENT_RTYPE_MULTIPLAY_4: return 4;
    case CLIENT_RTYPE_MULTIPLAY_8: return 8;
    case CLIENT_RTYPE_MULTIPLAY_9: return 9;
    case CLIENT_RTYPE_MULTIPLAY_16: return 16;
    case CLIENT_RTYPE_MULTIPLAY_6: return 6;
    case CLIENT_RTYPE_MULTIPLAY_12: return 12;
    case CLIENT_RTYPE_MULTIPLAY_25: return 25;
    case CLIENT_RTYPE_MULTIPLAY_36: return 36;
    default: return 0;
    }
}

} // namespace

struct CRealPlay::StartPlan {
    long login;
    int channel;
    void* window;
    fRealDataCallBackEx dataCallback;
    fRealPlayDisConnect disconnectCallback;
    long user;
    unsigned int waitTime;
    bool preview;
    int sessionChannel;
    int sessionStream;
    afk_media_channel_param_s param;
};

CRealPlay::CRealPlay(CManager* manager) : m_pManager(manager)
{
    if (CreateEventEx(m_hRequestEvent, 1, 0) != 0) throw std::runtime_error("live view: no request event");
    if (m_pManager) mediahooks::InstallLiveView(*m_pManager);
}

// The manager runs Uninit before its modules go; by the time this module
// is destroyed the registry and the session module may be gone, so only
// what this module owns is released here.
CRealPlay::~CRealPlay()
{
    if (m_bTimerRunning) m_ptzTimer.KillTimer();
    for (PtzRepeat* repeat : m_lstPTZ) delete repeat;
    for (AsynRequest* request : m_lstRequests) delete request;
    for (tag_st_Monitor_Info* info : m_lstMonitors) {
        if (!info) continue;
        if (afk_channel_s* channel = info->channel) channel->close(channel);
        if (info->saveFile) fclose(info->saveFile);
        destroyRecord(info);
    }
    CloseEventEx(m_hRequestEvent);
}

ITransferSessions* CRealPlay::sessions()
{
    return dynamic_cast<ITransferSessions*>(m_pManager->Module(ModuleSlot::DevConfigEx));
}

CRenderManager* CRealPlay::renders()
{
    return dynamic_cast<CRenderManager*>(m_pManager->Module(ModuleSlot::RenderManager));
}

int CRealPlay::Init()
{
    return Uninit();
}

int CRealPlay::Uninit()
{
    int result = 0;
    m_csPTZ.Lock();
    for (PtzRepeat* repeat : m_lstPTZ) delete repeat;
    m_lstPTZ.clear();
    m_csPTZ.UnLock();
    if (m_bTimerRunning) {
        m_ptzTimer.KillTimer();
        m_bTimerRunning = false;
    }
    m_csRequests.Lock();
    for (AsynRequest* request : m_lstRequests) delete request;
    m_lstRequests.clear();
    m_csRequests.UnLock();
    m_csMonitors.Lock();
    std::list<tag_st_Monitor_Info*> records;
    records.swap(m_lstMonitors);
    m_csMonitors.UnLock();
    stopRecords(records, nullptr);
    return result;
}

// Stops unlinked records outside the live-view lock: closing a channel waits
// for its running packet function, which may itself call into this module.
void CRealPlay::stopRecords(std::list<tag_st_Monitor_Info*>& records, std::list<tag_st_Monitor_Info*>* kept)
{
    for (tag_st_Monitor_Info* info : records) {
        if (!info) continue;
        if (ProcessStopRealPlay(*info) >= 0)
            destroyRecord(info);
        else if (kept)
            kept->push_back(info);
        else
            relink(info);
    }
}

void CRealPlay::destroyRecord(tag_st_Monitor_Info* info)
{
    CloseEventEx(info->firstReply);
    delete info;
}

tag_st_Monitor_Info* CRealPlay::unlink(long handle)
{
    tag_st_Monitor_Info* found = nullptr;
    m_csMonitors.Lock();
    for (auto it = m_lstMonitors.begin(); it != m_lstMonitors.end(); ++it) {
        if (*it && reinterpret_cast<long>((*it)->channel.load()) == handle) {
            found = *it;
            m_lstMonitors.erase(it);
            break;
        }
    }
    m_csMonitors.UnLock();
    return found;
}

void CRealPlay::relink(tag_st_Monitor_Info* info)
{
    m_csMonitors.Lock();
    m_lstMonitors.push_back(info);
    m_csMonitors.UnLock();
}

size_t CRealPlay::LiveViewCount()
{
    m_csMonitors.Lock();
    const size_t count = m_lstMonitors.size();
    m_csMonitors.UnLock();
    return count;
}

int CRealPlay::judgeStatus(int status, bool preview)
{
    if (status == 0 || status == 10 || (status == kStatusNoData && !preview)) return 0;
    for (const StatusRow& row : kStatusRows) {
        if (row.status != status) continue;
        const char* trace = preview ? row.previewTrace : row.trace;
        if (!trace) return -1;
        m_pManager->SetLastError(row.error);
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(row.error), "%s", trace);
        return -1;
    }
    return -1;
}

long CRealPlay::StartRealPlay(long lLoginID, int nChannelID, void* hWnd, unsigned int rType,
                              fRealDataCallBackEx cbRealData, fRealPlayDisConnect cbDisconnect, long dwUser,
                              unsigned int dwWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", device);
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    // Unless the login's option flag says otherwise, the manager first learns
    // the additional, logic-device and picture-in-picture channels, so that
    // they pass the channel check; what it finds or fails to find is not
    // this start's concern.
    int loginOption = 0;
    device->get_info(device, 104, &loginOption);
    if (loginOption == 0) m_pManager->GetPicInPicAblity(device, kPicInPicWait);
    int channel = nChannelID;
    if (device->get_info(device, 81, &channel) != 1) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param(ChannelID):%d", nChannelID);
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    StartPlan plan{lLoginID, nChannelID, hWnd, cbRealData, cbDisconnect, dwUser, dwWaitTime, false, nChannelID,
                   static_cast<int>(rType), {}};
    afk_connect_param_t login{};
    device->get_info(device, 28, &login);
    plan.param.conn.nNetType = login.nNetType;
    snprintf(plan.param.conn.szLocalIp, sizeof plan.param.conn.szLocalIp, "%s", login.szLocalIp);
    plan.param.nChannelID = nChannelID;
    plan.param.nStreamType = static_cast<int>(rType);
    return startView(plan);
}

long CRealPlay::StartMultiPlay(long lLoginID, int nChannelID, void* hWnd, unsigned int rType,
                               fRealDataCallBackEx cbRealData, fRealPlayDisConnect cbDisconnect, long dwUser,
                               unsigned int dwWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", device);
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    const int count = device->channelcount ? device->channelcount(device) : 0;
    if (nChannelID < 0 || nChannelID >= count) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param(ChannelID):%d", nChannelID);
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    const int pictures = previewPictures(rType, count);
    if (pictures == 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    StartPlan plan{lLoginID, 0, hWnd, cbRealData, cbDisconnect, dwUser, dwWaitTime, true, count, -1, {}};
    afk_connect_param_t login{};
    device->get_info(device, 28, &login);
    plan.param.conn.nNetType = login.nNetType;
    plan.param.nChannelID = pictures;
    plan.param.nStreamType = rType == CLIENT_RTYPE_MULTIPLAY ? 0 : nChannelID;
    return startView(plan);
}

long CRealPlay::startView(const StartPlan& planIn)
{
    StartPlan plan = planIn;
    afk_media_channel_param_s& param = plan.param;
    param.conn.nSubConnKind = plan.preview ? 2 : 1;
    param.conn.lEngine = m_pManager->GetEngine();
    ITransferSessions* config = sessions();
    const int session = config ? config->SetupSession(plan.login, plan.sessionChannel, &param.conn, plan.sessionStream)
                               : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    if (session < 0) {
        m_pManager->SetLastError(static_cast<unsigned int>(session));
        return 0;
    }
    auto* device = reinterpret_cast<afk_device_s*>(plan.login);
    CRenderManager* registry = renders();
    CQXVideoRender* render = registry ? registry->GetRender(plan.window) : nullptr;
    if (render == RenderUnavailable()) {
        m_pManager->SetLastError(CLIENT_ERR_NO_RENDER_RESOURCE);
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_RENDER_RESOURCE),
                "Error occurs when apply for render resources.");
        if (config) config->AsyncDestroySession(plan.login, static_cast<int>(param.conn.nConnectID));
        return 0;
    }
    if (render) {
        render->SetDrawCallBack(nullptr, nullptr, device, nullptr);
        if (render->StartDec(0, 0) < 0) {
            m_pManager->SetLastError(CLIENT_ERR_DECODER_OPEN_FAILED);
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_DECODER_OPEN_FAILED),
                    "Error occurs when opening the decoder library");
            cleanUpStart(nullptr, render);
            if (config) config->AsyncDestroySession(plan.login, static_cast<int>(param.conn.nConnectID));
            return 0;
        }
    }
    auto* info = new (std::nothrow) tag_st_Monitor_Info;
    if (!info) {
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_NO_MEMORY),
                "Windows system error,Failed to new memory,size:%d", static_cast<int>(sizeof(tag_st_Monitor_Info)));
        cleanUpStart(nullptr, render);
        if (config) config->AsyncDestroySession(plan.login, static_cast<int>(param.conn.nConnectID));
        return 0;
    }
    info->channelNumber = plan.channel;
    info->render = render;
    info->dataCallbackEx = plan.dataCallback;
    info->disconnectCallback = plan.disconnectCallback;
    info->user = plan.user;
    info->connectionId = static_cast<int>(param.conn.nConnectID);
    CreateEventEx(info->firstReply, 1, 0);
    m_pManager->SetPlayDisConnect(plan.disconnectCallback, plan.user);

    param.fnCallback = &CRealPlay::MonitorFunc;
    param.pUser = info;
    if (plan.preview)
        param.nExtra = m_pManager->GetPacketSequence();
    else
        param.nTransaction = static_cast<uint32_t>(m_pManager->GetPacketSequence());
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, plan.preview ? kPreviewKind : kMediaKind, &param, &error);
    if (!channel) {
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        // No channel: only the session set up for it is left to tear down.
        if (config) config->AsyncDestroySession(plan.login, info->connectionId);
        cleanUpStart(info, render);
        return 0;
    }
    info->channel = channel;
    if (render) render->SetMonitorInfo(info);
    if (!plan.dataCallback) {
        relink(info);
        return reinterpret_cast<long>(channel);
    }
    const int waited = WaitForSingleObjectEx(info->firstReply, plan.waitTime);
    ResetEventEx(info->firstReply);
    if (waited != 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_TIMEOUT),
                "Protocol error it may result from network timeout");
        m_pManager->SetLastError(CLIENT_ERR_TIMEOUT);
        ProcessStopRealPlay(*info);
        cleanUpStart(info, nullptr);
        return 0;
    }
    if (judgeStatus(info->status, plan.preview) != 0) {
        ProcessStopRealPlay(*info);
        cleanUpStart(info, nullptr);
        return 0;
    }
    relink(info);
    return reinterpret_cast<long>(channel);
}

void CRealPlay::cleanUpStart(tag_st_Monitor_Info* info, CQXVideoRender* render)
{
    if (render) {
        render->StopDec();
        if (CRenderManager* registry = renders()) registry->ReleaseRender(render);
        if (info) info->render = nullptr;
    }
    if (info) destroyRecord(info);
}

int CRealPlay::MonitorFunc(void* channel, unsigned char* packet, unsigned int length, void* extra, void* user)
{
    (void)extra;
    auto* info = static_cast<tag_st_Monitor_Info*>(user);
    if (!info) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param, udata:%p", user);
        return -1;
    }
    // The start's answer may be read before the open returned its channel:
    // a record has one channel, so the first one answering for it is that one.
    afk_channel_s* none = nullptr;
    info->channel.compare_exchange_strong(none, static_cast<afk_channel_s*>(channel));
    // Lengths travel unsigned; a reply without a packet comes as a negative one.
    const long long whole = static_cast<int>(length);
    const bool header = packet && whole >= kHeaderSize;
    const int status = header ? packet[kStatusByte] : -1;
    if (header && whole > kHeaderSize && status != kStatusNoData) {
        unsigned char* payload = packet + kHeaderSize;
        const unsigned int size = static_cast<unsigned int>(whole - kHeaderSize);
        if (info->render) info->render->Play(payload, static_cast<int>(size));
        if (channel == info->channel) {
            const long handle = reinterpret_cast<long>(channel);
            const long dwUser = info->user;
            if (fRealDataCallBack callback = info->dataCallback)
                callback(handle, CLIENT_REALDATA_RAW, payload, size, dwUser);
            fRealDataCallBackEx callbackEx = info->dataCallbackEx;
            if (callbackEx && (info->dataFlag & CLIENT_REALDATA_FLAG_RAW))
                callbackEx(handle, CLIENT_REALDATA_RAW, payload, size, 0, dwUser);
            info->fileLock.Lock();
            if (info->saveFile) {
                fwrite(payload, 1, size, info->saveFile);
                if (++info->packetCount % 20 == 0) fflush(info->saveFile);
            }
            info->fileLock.UnLock();
        }
    }
    if (header) {
        info->status = status;
        if ((status == 12 || status == 11) && info->disconnectCallback)
            info->disconnectCallback(reinterpret_cast<long>(info->channel.load()),
                                     status == 12 ? CLIENT_REALPLAY_DISCONNECT_FORBIDDEN
                                                  : CLIENT_REALPLAY_DISCONNECT_PREEMPTED,
                                     nullptr, info->user);
    }
    SetEventEx(info->firstReply);
    return 1;
}

int CRealPlay::MultiMonitorFunc(void* channel, unsigned char* packet, unsigned int length, void* extra, void* user)
{
    auto* info = static_cast<tag_st_Monitor_Info*>(user);
    if (!info) return -1;
    // The batch views never have a render object, so the live path serves.
    return MonitorFunc(channel, packet, length, extra, info);
}

int CRealPlay::ProcessStopRealPlay(tag_st_Monitor_Info& info)
{
    int result = 0;
    if (info.channel) {
        afk_channel_s* channel = info.channel;
        afk_device_s* device = channel->get_device ? channel->get_device(channel) : nullptr;
        if (channel->close(channel))
            info.channel = nullptr;
        else result = static_cast<int>(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
        if (ITransferSessions* config = sessions())
            config->AsyncDestroySession(reinterpret_cast<long>(device), info.connectionId);
    }
    if (info.render) {
        if (info.render->StopDec() < 0) {
            result = static_cast<int>(CLIENT_ERR_DECODER_STOP_FAILED);
        } else {
            info.render->SetDrawCallBack(nullptr, nullptr, nullptr, nullptr);
            info.render->SetDecCallBack(nullptr, nullptr);
            if (CRenderManager* registry = renders()) registry->ReleaseRender(info.render);
            info.render = nullptr;
        }
    }
    info.fileLock.Lock();
    if (info.saveFile) {
        fclose(info.saveFile);
        info.saveFile = nullptr;
    }
    info.fileLock.UnLock();
    return result;
}

int CRealPlay::StopRealPlay(long lRealHandle)
{
    tag_st_Monitor_Info* info = unlink(lRealHandle);
    if (!info) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    const int result = ProcessStopRealPlay(*info);
    if (result < 0) {
        relink(info);
        return result;
    }
    destroyRecord(info);
    return 0;
}

int CRealPlay::StopMultiPlay(long lRealHandle)
{
    const int result = StopRealPlay(lRealHandle);
    return result == static_cast<int>(CLIENT_ERR_INVALID_HANDLE) ? result : 0;
}

int CRealPlay::StartAsynRealPlay(long lLoginID, int nChannelID, void* hWnd, fRealPlayHandle cbPlayHandle, int rType,
                                 fRealDataCallBackEx cbRealData, fRealPlayDisConnect cbDisconnect, long dwUser,
                                 unsigned int dwWaitTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", device);
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    if (!cbPlayHandle) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid callback cbPlayHandle:%p", reinterpret_cast<void*>(cbPlayHandle));
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    auto* request = new (std::nothrow)
        AsynRequest{lLoginID, nChannelID, hWnd, rType, cbPlayHandle, cbRealData, cbDisconnect, dwUser, dwWaitTime, 0};
    if (!request) {
        m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
        return 0;
    }
    m_csRequests.Lock();
    m_lstRequests.push_back(request);
    m_csRequests.UnLock();
    m_pManager->AsynRealPlayQueued();
    return 1;
}

bool CRealPlay::HasTimedWork()
{
    m_csRequests.Lock();
    const bool queued = !m_lstRequests.empty();
    m_csRequests.UnLock();
    return queued;
}

void CRealPlay::AllExecuteAsynRealPlay()
{
    for (;;) {
        m_csRequests.Lock();
        while (!m_lstRequests.empty() && !m_lstRequests.front()) m_lstRequests.pop_front();
        if (m_lstRequests.empty()) {
            m_csRequests.UnLock();
            return;
        }
        AsynRequest* request = m_lstRequests.front();
        request->state = 1;
        const AsynRequest copy = *request;
        m_csRequests.UnLock();

        long handle = 0;
        const int type = copy.playType;
        if (type == CLIENT_RTYPE_REALPLAY)
            handle = StartRealPlay(copy.login, copy.channel, copy.window, 0, copy.dataCallback,
                                   copy.disconnectCallback, copy.user, copy.waitTime);
        else if (type == CLIENT_RTYPE_MULTIPLAY)
            handle = StartMultiPlay(copy.login, 0, copy.window, CLIENT_RTYPE_MULTIPLAY, copy.dataCallback,
                                    copy.disconnectCallback, copy.user, copy.waitTime);
        else if (type >= CLIENT_RTYPE_REALPLAY_MAIN && type <= CLIENT_RTYPE_REALPLAY_EXTRA3)
            handle = StartRealPlay(copy.login, copy.channel, copy.window,
                                   static_cast<unsigned int>(type - CLIENT_RTYPE_REALPLAY_MAIN), copy.dataCallback,
                                   copy.disconnectCallback, copy.user, copy.waitTime);
        else if (type >= CLIENT_RTYPE_MULTIPLAY_1 && type <= CLIENT_RTYPE_MULTIPLAY_12)
            handle = StartMultiPlay(copy.login, copy.channel, copy.window, static_cast<unsigned int>(type),
                                    copy.dataCallback, copy.disconnectCallback, copy.user, copy.waitTime);

        m_csRequests.Lock();
        bool found = false;
        for (auto it = m_lstRequests.begin(); it != m_lstRequests.end(); ++it) {
            if (*it == request) {
                m_lstRequests.erase(it);
                found = true;
                break;
            }
        }
        m_csRequests.UnLock();
        if (!found) return;
        const int state = request->state;
        delete request;
        if (state == -1) {
            SetEventEx(m_hRequestEvent);
            continue;
        }
        copy.resultCallback(handle, copy.login, copy.channel, copy.window, copy.user);
    }
}

int CRealPlay::CloseChannelOfDevice(afk_device_s* device)
{
    m_csPTZ.Lock();
    for (auto it = m_lstPTZ.begin(); it != m_lstPTZ.end();) {
        if ((*it)->device == device) {
            delete *it;
            it = m_lstPTZ.erase(it);
        } else {
            ++it;
        }
    }
    m_csPTZ.UnLock();

    bool waitForStart = false;
    m_csRequests.Lock();
    for (auto it = m_lstRequests.begin(); it != m_lstRequests.end();) {
        AsynRequest* request = *it;
        if (!request || reinterpret_cast<afk_device_s*>(request->login) != device) {
            ++it;
        } else if (request->state == 1) {
            request->state = -1;
            waitForStart = true;
            ++it;
        } else {
            delete request;
            it = m_lstRequests.erase(it);
        }
    }
    m_csRequests.UnLock();
    if (waitForStart) {
        if (WaitForSingleObjectEx(m_hRequestEvent, 10000) != 0)
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_OPERATION_TIMED_OUT), "Current operation over time");
        else
            ResetEventEx(m_hRequestEvent);
    }

    int result = 0;
    std::list<tag_st_Monitor_Info*> records;
    m_csMonitors.Lock();
    for (auto it = m_lstMonitors.begin(); it != m_lstMonitors.end();) {
        tag_st_Monitor_Info* info = *it;
        afk_channel_s* channel = info ? info->channel.load() : nullptr;
        afk_device_s* owner = channel && channel->get_device ? channel->get_device(channel) : nullptr;
        if (info && channel && !owner) result = -1;
        if (owner == device) {
            records.push_back(info);
            it = m_lstMonitors.erase(it);
        } else {
            ++it;
        }
    }
    m_csMonitors.UnLock();
    // A record whose channel would not close leaves the list all the same,
    // but is not freed: its packet function might still run.
    std::list<tag_st_Monitor_Info*> failed;
    stopRecords(records, &failed);
    return result;
}
