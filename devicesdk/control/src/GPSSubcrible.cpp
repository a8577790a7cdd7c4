// GPS and temperature/humidity subscriptions: each is a kind-18 channel of
// the device, which sends the subscription request when it opens and hands
// every report to this module's text callbacks until it is closed.
#include "control/GPSSubcrible.h"

#include <new>
#include <vector>

#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kGpsChannelKind = 18;
const int kGpsType = 1;
const int kClimateType = 2;

// The channel's data callback: the reports come through the text callback.
int ignoreData(void*, unsigned char*, unsigned int, void*, void*) { return 1; }

} // namespace

CGPSSubcrible::CGPSSubcrible(CManager* manager) : m_pManager(manager) {}

CGPSSubcrible::~CGPSSubcrible()
{
    for (Subscription* subscription : m_lstGps) delete subscription;
    freeMissions();
}

int CGPSSubcrible::OnRevGps(void* user, unsigned char* data, unsigned int length, int64_t login)
{
    auto* module = static_cast<CGPSSubcrible*>(user);
    if (module && data) module->OnRevGpsMsg(static_cast<long>(login), reinterpret_cast<const char*>(data), length);
    return 0;
}

int CGPSSubcrible::OnRevGpsTH(void* user, unsigned char* data, unsigned int length, int64_t login)
{
    auto* module = static_cast<CGPSSubcrible*>(user);
    _GPS_TEMP_HUMIDITY_INFO climate;
    if (!module || !ParseGpsClimateReport(data, length, climate)) return 0;
    long dwUser = 0;
    if (fGPSTempHumidityRev callback = module->m_climate.Get(dwUser)) callback(static_cast<long>(login), climate, dwUser);
    return 0;
}

void CGPSSubcrible::OnRevGpsMsg(long lLoginID, const char* text, long length)
{
    if (length < 0) return;
    _GPS_Info gps;
    ALARM_STATE_INFO alarms;
    try {
        if (!ParseGpsReport(text, static_cast<size_t>(length), gps, alarms)) return;
    } catch (const std::bad_alloc&) {
        return; // a report that cannot be copied is dropped
    }
    long dwUser = 0;
    if (fGPSRev callback = m_gps.Get(dwUser)) callback(lLoginID, gps, dwUser);
    if (fGPSRevEx callback = m_gpsEx.Get(dwUser)) callback(lLoginID, gps, alarms, dwUser, nullptr);
}

int CGPSSubcrible::SendGpsSubcrible(long lLoginID, unsigned int bStart, int KeepTime, int InterTime)
{
    return subscribe(lLoginID, bStart != 0, kGpsType, KeepTime, InterTime);
}

int CGPSSubcrible::SendGpsSubcribleTempHumidity(long lLoginID, unsigned int bStart, int InterTime, void*)
{
    return subscribe(lLoginID, bStart != 0, kClimateType, 0, InterTime);
}

int CGPSSubcrible::subscribe(long lLoginID, bool start, int type, int keepTime, int interTime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_INVALID_HANDLE));
        return 0;
    }
    Subscription* holder = nullptr;
    if (start) {
        holder = new (std::nothrow) Subscription;
        if (!holder) {
            m_pManager->SetLastError(static_cast<int>(CLIENT_ERR_NO_MEMORY));
            return 0;
        }
    }
    afk_gps_open_param param{};
    param.channel.fnCallback = &ignoreData;
    param.channel.fnSecond = type == kGpsType ? &CGPSSubcrible::OnRevGps : &CGPSSubcrible::OnRevGpsTH;
    param.channel.pSecondUser = this;
    param.channel.nExtra = lLoginID;
    param.channel.nType = type;
    param.request.bStart = start ? 1 : 0;
    param.request.InterTime = interTime;
    param.request.KeepTime = keepTime;

    // One subscription of each type per device: a start replaces the
    // running one, a stop ends it here before telling the device.
    if (afk_channel_s* running = device->get_channel(device, kGpsChannelKind, static_cast<unsigned int>(type), 0)) {
        running->decRef(running);
        CloseChannelOfDevice(nullptr, running);
    }
    int error = 0;
    afk_channel_s* channel = device->open_channel(device, kGpsChannelKind, &param, &error);
    if (!channel) {
        m_pManager->SetLastError(static_cast<unsigned int>(error));
        delete holder;
        return 0;
    }
    if (!start) {
        channel->close(channel); // it only carried the stop request
        return 1;
    }
    holder->channel = channel;
    m_csGps.Lock();
    m_lstGps.push_back(holder);
    m_csGps.UnLock();
    return 1;
}

// Channels close outside the list's lock: a close waits for a report in
// progress, whose callback may itself subscribe.
void CGPSSubcrible::CloseChannelOfDevice(afk_device_s*, afk_channel_s* channel)
{
    m_csGps.Lock();
    for (auto it = m_lstGps.begin(); it != m_lstGps.end(); ++it) {
        if ((*it)->channel != channel) continue;
        delete *it;
        m_lstGps.erase(it);
        break;
    }
    m_csGps.UnLock();
    channel->close(channel);
}

int CGPSSubcrible::closeSubscriptions(afk_device_s* device)
{
    int result = 0;
    std::vector<afk_channel_s*> closing;
    m_csGps.Lock();
    for (auto it = m_lstGps.begin(); it != m_lstGps.end();) {
        afk_channel_s* channel = (*it)->channel;
        afk_device_s* owner = device ? channel->get_device(channel) : nullptr;
        if (device && !owner) result = -1;
        if (device && owner != device) {
            ++it;
            continue;
        }
        closing.push_back(channel);
        delete *it;
        it = m_lstGps.erase(it);
    }
    m_csGps.UnLock();
    for (afk_channel_s* channel : closing) channel->close(channel);
    return result;
}

int CGPSSubcrible::CloseChannelOfDevice(afk_device_s* device)
{
    if (!device) return 0;
    const int result = closeSubscriptions(device);
    closeMissions(device);
    return result;
}

int CGPSSubcrible::Uninit()
{
    closeSubscriptions(nullptr);
    closeMissions(nullptr);
    return 0;
}

size_t CGPSSubcrible::SubscriptionCount()
{
    m_csGps.Lock();
    const size_t count = m_lstGps.size();
    m_csGps.UnLock();
    return count;
}
