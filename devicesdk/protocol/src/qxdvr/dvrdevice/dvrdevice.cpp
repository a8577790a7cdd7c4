#include "qxdvr/dvrdevice/dvrdevice.h"

#include <pthread.h>

#include <cstring>
#include <new>

#include "CopyText.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/Net/UdpSocket.h"
#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"

namespace {

CDvrDevice* self(afk_device_s* device) { return static_cast<CDvrDevice*>(device); }

const char* interface_version(afk_device_s* d) { return self(d)->device_version(); }
const char* interface_manufactory(afk_device_s* d) { return self(d)->device_manufactory(); }
const char* interface_product(afk_device_s* d) { return self(d)->device_product(); }
const char* interface_ip(afk_device_s* d) { return self(d)->GetIp(); }
int interface_port(afk_device_s* d) { return self(d)->GetPort(); }
int interface_type(afk_device_s* d) { return self(d)->GetDvrInfo().nDevType; }
int interface_close(afk_device_s* d) { return d ? self(d)->device_close() : -1; }
int interface_channelcount(afk_device_s* d) { return self(d)->GetDvrInfo().nChannelCount; }
int interface_alarminputcount(afk_device_s* d) { return self(d)->AlarmInCount(); }
int interface_alarmoutputcount(afk_device_s* d) { return self(d)->AlarmOutCount(); }

afk_channel_s* interface_get_channel(afk_device_s* d, int kind, unsigned int index, unsigned int subIndex)
{
    return self(d)->CDvrDevice::device_get_channel(kind, index, subIndex);
}

afk_channel_s* interface_open_channel(afk_device_s* d, int kind, void* parameters, int* error)
{
    return self(d)->device_open_channel(kind, parameters, error);
}

int interface_channel_is_opened(afk_device_s* d, int kind, void* parameters)
{
    return self(d)->device_channel_is_opened(kind, parameters);
}

int64_t interface_get_info(afk_device_s* d, int code, void* data) { return self(d)->device_get_info(code, data); }
int interface_set_info(afk_device_s* d, int code, void* data) { return self(d)->device_set_info(code, data); }
int interface_dev_addref(afk_device_s* d) { return self(d)->device_AddRef(); }
int interface_dev_decref(afk_device_s* d) { return self(d)->device_DecRef(); }
atomic_t interface_dev_refvalue(afk_device_s* d) { return self(d)->device_refvalue(); }

int interface_sendspecialpacket(afk_device_s* d, int which, void* parameters)
{
    return self(d)->device_sendspecialpacket(which, parameters);
}

} // namespace

CDvrDevice::CDvrDevice(const afk_dvrdevice_info& info, CTcpSocket* mainSocket, const char* ip, int port,
                       const char* user, const char* password, DvrDisconnectCallback disconnect,
                       DvrDeviceEventCallback event, void* userData, int loginType, void* loginExtra, int,
                       __afk_proxy_info* proxy, int loginPacketOption)
    : m_pMainSocket(mainSocket),
      m_stDeviceInfo(info),
      m_cbDisconnect(disconnect),
      m_cbDeviceEvent(event),
      m_pUserData(userData),
      m_nPort(port),
      m_nLoginType(loginType),
      m_nLoginPacketOption(loginPacketOption)
{
    version = interface_version;
    manufactory = interface_manufactory;
    product = interface_product;
    this->ip = interface_ip;
    this->port = interface_port;
    type = interface_type;
    close = interface_close;
    channelcount = interface_channelcount;
    alarminputcount = interface_alarminputcount;
    alarmoutputcount = interface_alarmoutputcount;
    get_channel = interface_get_channel;
    open_channel = interface_open_channel;
    channel_is_opened = interface_channel_is_opened;
    get_info = interface_get_info;
    set_info = interface_set_info;
    dev_addref = interface_dev_addref;
    dev_decref = interface_dev_decref;
    dev_refvalue = interface_dev_refvalue;
    sendspecialpacket = interface_sendspecialpacket;

    memset(m_arrRights, 1, sizeof m_arrRights);
    if (ip) copyText(m_szIp, sizeof m_szIp, ip);
    if (user && password) {
        copyText(m_szUser, sizeof m_szUser, user);
        copyText(m_szPassword, sizeof m_szPassword, password);
    }
    if (loginExtra) copyText(m_szLoginExtra, sizeof m_szLoginExtra, static_cast<const char*>(loginExtra));
    if (info.nChannelCount > 0) m_vecCaptureChannels.assign(static_cast<size_t>(info.nChannelCount), nullptr);
    pthread_mutex_init(&m_nRefCount.mutex, nullptr);
    InterlockedSetEx(&m_nRefCount, 1);
    if (proxy) m_stProxyInfo = *proxy;
}

CDvrDevice::~CDvrDevice()
{
    device_close();
    version = nullptr;
    manufactory = nullptr;
    product = nullptr;
    ip = nullptr;
    port = nullptr;
    type = nullptr;
    close = nullptr;
    channelcount = nullptr;
    alarminputcount = nullptr;
    alarmoutputcount = nullptr;
    get_channel = nullptr;
    open_channel = nullptr;
    channel_is_opened = nullptr;
    get_info = nullptr;
    set_info = nullptr;

    for (ChannelList* list : {&m_lstMediaChannels, &m_lstPreviewChannels, &m_lstDownloadChannels, &m_lstTransChannels,
                              &m_lstSearchChannels, &m_lstConfigChannels})
        deleteChannels(*list);
    m_csCaptureChannels.Write();
    for (CDvrChannel*& channel : m_vecCaptureChannels) {
        delete channel;
        channel = nullptr;
    }
    m_vecCaptureChannels.clear();
    m_csCaptureChannels.UnWrite();
    for (ChannelList* list : {&m_lstRequestChannels, &m_lstJsonChannels, &m_lstAttachChannels, &m_lstAsynQueryChannels,
                              &m_lstNewConfigChannels, &m_lstJsonSearchPicChannels, &m_lstUpgradeChannels,
                              &m_lstGpsChannels})
        deleteChannels(*list);
    m_csTalkChannels.Write();
    for (auto& entry : m_mapTalkChannels) delete entry.second;
    m_mapTalkChannels.clear();
    m_csTalkChannels.UnWrite();
    for (SingleSlot* slot : {&m_pAlarmChannel, &m_pControlChannel, &m_pUpgradeChannel, &m_pImportConfigChannel,
                             &m_pStatiscChannel, &m_pUserChannel})
        deleteChannel(*slot);

    delete m_pMainSocket;
    m_pMainSocket = nullptr;

    m_csSubSockets.Write();
    for (CTcpSocket* socket : m_lstSubSockets) delete socket;
    m_lstSubSockets.clear();
    for (auto& entry : m_mapUdpSockets) delete entry.second;
    m_mapUdpSockets.clear();
    for (auto& entry : m_mapMulticastSockets) delete entry.second;
    m_mapMulticastSockets.clear();
    m_csSubSockets.UnWrite();
    pthread_mutex_destroy(&m_nRefCount.mutex);
}

void CDvrDevice::deleteChannels(ChannelList& list)
{
    list.lock.Write();
    for (CDvrChannel* channel : list.channels) delete channel;
    list.channels.clear();
    list.lock.UnWrite();
}

void CDvrDevice::deleteChannel(SingleSlot& slot)
{
    slot.lock.Write();
    delete slot.channel;
    slot.channel = nullptr;
    slot.lock.UnWrite();
}

int CDvrDevice::device_AddRef()
{
    return InterlockedIncrementEx(&m_nRefCount);
}

atomic_t CDvrDevice::device_refvalue() const
{
    auto& count = const_cast<atomic_t&>(m_nRefCount);
    atomic_t value{};
    pthread_mutex_lock(&count.mutex);
    value.value = count.value;
    pthread_mutex_unlock(&count.mutex);
    return value;
}

int CDvrDevice::device_DecRef()
{
    const int count = InterlockedDecrementEx(&m_nRefCount);
    if (count <= 0) delete this;
    return count;
}

int CDvrDevice::sendLogout()
{
    return sendRequestPacket_dvr2(this, 291, 0, 0, nullptr) ? 0 : -1;
}

int CDvrDevice::device_close()
{
    if (m_pMainSocket) {
        if (m_nLogoutSupported == 1) {
            // The reply event resets by hand and an earlier answer may have
            // left it set: cleared first, the wait is for the logout's own
            // answer, which comes only once the requests queued before it
            // have gone out, so closing after it loses none of them.
            ResetEventEx(m_pMainSocket->m_hReplyEvent);
            if (sendLogout() >= 0) WaitForSingleObjectEx(m_pMainSocket->m_hReplyEvent, 500);
        }
        m_lstAsynQueryChannels.lock.Write();
        for (CDvrChannel* channel : m_lstAsynQueryChannels.channels) {
            channel->channel_set_info(4, nullptr);
            int finished = 1;
            channel->channel_get_info(1, &finished);
            channel->channel_decRef();
        }
        m_lstAsynQueryChannels.channels.clear();
        m_lstAsynQueryChannels.lock.UnWrite();
        m_pMainSocket->Disconnect();
    }
    m_csSubSockets.Write();
    for (CTcpSocket* socket : m_lstSubSockets) socket->Disconnect();
    for (auto& entry : m_mapUdpSockets) entry.second->Disconnect();
    m_mapUdpSockets.clear();
    for (auto& entry : m_mapMulticastSockets) entry.second->Disconnect();
    m_mapMulticastSockets.clear();
    m_csSubSockets.UnWrite();
    CleanDisConn();
    return 0;
}

namespace {

// One socket per lock hold, disconnected and deleted outside the lock.
template <class Socket>
void freeRetired(std::deque<Socket*>& queue, QXTools::CReadWriteMutex& lock)
{
    for (;;) {
        lock.Write();
        if (queue.empty()) {
            lock.UnWrite();
            return;
        }
        Socket* socket = queue.front();
        queue.pop_front();
        lock.UnWrite();
        socket->Disconnect();
        delete socket;
    }
}

} // namespace

void CDvrDevice::CleanDisConn()
{
    freeRetired(m_dqTcpSocketsToFree, m_csSocketsToFree);
    freeRetired(m_dqUdpSocketsToFree, m_csSocketsToFree);
    freeRetired(m_dqMulticastSocketsToFree, m_csSocketsToFree);
}

void CDvrDevice::RetireTcpSocket(CTcpSocket* socket)
{
    if (!socket) return;
    m_csSocketsToFree.Write();
    m_dqTcpSocketsToFree.push_back(socket);
    m_csSocketsToFree.UnWrite();
}

void CDvrDevice::SetDeviceInfo(int which, unsigned int value)
{
    if (which != 1 && which != 2) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90001004), "Unspported channel type:%d", which);
        return;
    }
    m_csAlarmCounts.Write();
    (which == 1 ? m_stDeviceInfo.nAlarmInCount : m_stDeviceInfo.nAlarmOutCount) = static_cast<int>(value);
    m_csAlarmCounts.UnWrite();
}

int CDvrDevice::AlarmInCount() const
{
    m_csAlarmCounts.Read();
    const int count = m_stDeviceInfo.nAlarmInCount;
    m_csAlarmCounts.UnRead();
    return count;
}

int CDvrDevice::AlarmOutCount() const
{
    m_csAlarmCounts.Read();
    const int count = m_stDeviceInfo.nAlarmOutCount;
    m_csAlarmCounts.UnRead();
    return count;
}

bool CDvrDevice::AlarmCountsKnown() const
{
    m_csAlarmCounts.Read();
    const bool known = m_stDeviceInfo.bAlarmCountsKnown != 0;
    m_csAlarmCounts.UnRead();
    return known;
}

afk_device_s* create_dvr_device(const afk_dvrdevice_info& info, CTcpSocket* link, const char* ip, int port,
                                const char* user, const char* password, DvrDisconnectCallback disconnect,
                                DvrDeviceEventCallback event, void* manager, int mode, void* extra, int timeValue,
                                __afk_proxy_info* proxy, int byte24)
{
    const int type = info.nDevType;
    const bool plain = (type >= 6 && type <= 12) || (type >= 15 && type <= 51) || type == 53 ||
                       (type >= 55 && type <= 60) || type == 64;
    if (plain)
        return new (std::nothrow) CDvrDevice(info, link, ip, port, user, password, disconnect, event, manager, mode,
                                             extra, timeValue, proxy, byte24);
    if (type == 14)
        return new (std::nothrow) CDvrDevice_DDNS(info, link, ip, port, user, password, disconnect, event, manager,
                                                  byte24);
    if ((type >= 1 && type <= 5) || type == 13) return nullptr;
    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001a), "Unknown device type:%d", type);
    return nullptr;
}
