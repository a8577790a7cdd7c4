#include "qxdvr/qxdvr.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <new>

#include "dvrdevice/CopyText.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/Net/SocketCallBack.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "devicesdk/LoginSdk.h"
#include "devicesdk/SdkCodes.h"

template <class Socket>
Socket* device_create_connect(afk_connect_param_t* param, __afk_proxy_info* proxy);

namespace {

const int kNoLink = 0;

std::atomic<bool (*)(void*, afk_manager_net_seconds*)> gSecondsReader{nullptr};

void storeError(int* error, int value)
{
    if (error) *error = value;
}

afk_manager_net_seconds managerSeconds(void* manager)
{
    afk_manager_net_seconds seconds{60, 10};
    auto reader = gSecondsReader.load();
    if (!manager) {
        DVR_LOG(LOG_LEVEL_WARNING, static_cast<int>(0x9001000b), "userdata is NULL");
        return seconds;
    }
    if (reader) reader(manager, &seconds);
    return seconds;
}

void dropLink(CTcpSocket* link)
{
    if (link->DeferDropWhileHandedOver()) return;
    link->Disconnect();
    delete link;
}

afk_connect_param_t linkParam(long engine, const char* ip, int port, int recvBufSize, int connectTimeoutMs, int tries)
{
    afk_connect_param_t param{};
    if (ip) copyText(param.szIp, sizeof param.szIp, ip);
    param.nPort = port;
    param.nRecvBufSize = static_cast<uint32_t>(recvBufSize);
    param.nConnTimeout = static_cast<uint32_t>(connectTimeoutMs);
    param.nTryCount = tries;
    param.lEngine = engine;
    return param;
}

void installCallbacks(CTcpSocket* link, CDvrDevice* device)
{
    link->SetCallBack(&OnDisconnect, &OnReConnect, &OnOtherPacket, &OnReceivePacket, device);
}

// Keep-alive of the main link: the device's own, or our packet.
void keepAlive(CTcpSocket* link, const afk_parse_logpacket_info& info, const afk_manager_net_seconds& seconds)
{
    if (info.stuDevInfo.bDeviceKeepAlive) {
        link->SetKeepLife(nullptr, 0, 0, static_cast<unsigned int>(info.stuDevInfo.nKeepAliveSeconds));
    } else {
        unsigned char packet[32] = {dvrproto::kHeartbeat};
        link->SetKeepLife(packet, sizeof packet, seconds.nKeepAliveSeconds, seconds.nDisconnectDetectSeconds);
    }
}

// The login-derived state every logged-in device receives.
void handLoginState(CDvrDevice* device, CTcpSocket* link, afk_parse_logpacket_info& info, bool full)
{
    int value = info.nProtocolVer;
    device->device_set_info(1, &value);
    value = static_cast<int>(dvrproto::getLe32(link->CopyReply().bytes + 16));
    device->device_set_info(5, &value);
    device->device_set_info(8, &info.nExtFlag);
    device->device_set_info(15, &info.nReplyByte1);
    device->device_set_info(29, &info.nReplyByte20);
    device->device_set_info(35, &info.nRandom);
    device->device_set_info(36, &info.authInfo);
    device->device_set_info(75, &info.byReplyByte23);
    if (full) device->device_set_info(78, &info.bEncrypted);
    int keepAlive[2] = {info.stuDevInfo.bDeviceKeepAlive, info.stuDevInfo.nKeepAliveSeconds};
    device->device_set_info(79, keepAlive);
}

// The main link's own end: address and port as one value, and as text.
void handLocalAddress(CDvrDevice* device, CTcpSocket* link)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(link->socketHandle(), reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
        local.sin_family != AF_INET)
        return;
    int64_t packed = static_cast<int64_t>(ntohl(local.sin_addr.s_addr)) | static_cast<int64_t>(ntohs(local.sin_port)) << 32;
    device->device_set_info(69, &packed);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &local.sin_addr, text, sizeof text);
    const char* address = text;
    device->device_set_info(99, &address);
}

// A refused login: what the device said is handed back and the link goes.
afk_device_s* refuseLogin(CTcpSocket* link, const afk_parse_logpacket_info& info, int* failByte, int* lockLeftTime)
{
    if (failByte) *failByte = info.stuDevInfo.nLoginFailByte;
    if (lockLeftTime) *lockLeftTime = info.stuDevInfo.nLockLeftTime;
    dropLink(link);
    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010012), "Failed to send login data");
    return nullptr;
}

// The device object over the link; without one the link goes.
CDvrDevice* deviceOverLink(afk_device_s* device, CTcpSocket* link, int* error)
{
    if (device) return static_cast<CDvrDevice*>(device);
    dropLink(link);
    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000e), "Failed to create device");
    storeError(error, CLIENT_LOGIN_FAIL_NO_DEVICE);
    return nullptr;
}

// The main link of a login: the caller's in mode 2 (a missing one is error
// `noLinkError`), else a new one connected through `proxy` when given.
CTcpSocket* mainLink(int specCap, void* capParam, afk_connect_param_t& param, __afk_proxy_info* proxy, int* error,
                     int noLinkError)
{
    if (specCap == CLIENT_LOGIN_TYPE_SERVER_CONNECTION) {
        auto* given = static_cast<CTcpSocket*>(capParam);
        if (!given) {
            DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000b), "Invalid socket");
            storeError(error, noLinkError);
        }
        return given;
    }
    CTcpSocket* link = device_create_connect<CTcpSocket>(&param, proxy);
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000d), "Failed to create main connection");
        storeError(error, CLIENT_LOGIN_FAIL_DISCONNECTED);
        return nullptr;
    }
    link->SetTcpNoDelay(1);
    return link;
}

// The dead-link and keep-alive seconds a device keeps for its links.
void handSeconds(CDvrDevice* dvr, const afk_manager_net_seconds& seconds)
{
    unsigned char detect = seconds.nDisconnectDetectSeconds;
    unsigned char interval = seconds.nKeepAliveSeconds;
    dvr->device_set_info(93, &detect);
    dvr->device_set_info(94, &interval);
}

// Keep-alive, reconnection, dead-link detection and the reply dispatch of a
// logged-in device's main link.
void armMainLink(CTcpSocket* link, CDvrDevice* dvr, const afk_parse_logpacket_info& info,
                 const afk_manager_net_seconds& seconds, unsigned int reconnect)
{
    keepAlive(link, info, seconds);
    link->SetIsReConn(static_cast<int>(reconnect));
    link->SetIsDetectDisconn(1);
    installCallbacks(link, dvr);
}

// The media sub-connections of a protocol-version-5 device, from index
// `first` to its channel count; false when one could not be made.
bool openSubConnections(CDvrDevice* dvr, CTcpSocket* link, const afk_parse_logpacket_info& info,
                        const afk_connect_param_t& param, int first, int waitMs, int subConnSpacingMs,
                        uint32_t netType, bool logEach)
{
    for (int index = first; index <= info.stuDevInfo.nChannelCount; ++index) {
        if (logEach) DVR_LOG(LOG_LEVEL_INFO, 0, "Now Process Channel %d", index);
        if (!info.stuDevInfo.bDeviceKeepAlive) {
            unsigned char packet[32] = {dvrproto::kHeartbeat};
            sendcammand_dvr2(dvr, packet, sizeof packet);
        }
        afk_connect_param_t sub = param;
        sub.nConnectID = static_cast<uint32_t>(index);
        sub.nNetType = netType;
        sub.nAckWait = link->ReplyByte(9) == 8 ? waitMs : 0;
        sub.pUserData = dvr;
        if (!dvr->CreateSubConn(&sub)) return false;
        if (sub.nAckWait == 0 && subConnSpacingMs > 0) usleep(static_cast<useconds_t>(subConnSpacingMs) * 1000);
    }
    return true;
}

afk_device_s* failSubConnection(CDvrDevice* dvr, int* error)
{
    dvr->device_close();
    dvr->device_DecRef();
    DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000d), "Failed to create sub connection");
    storeError(error, CLIENT_LOGIN_FAIL_SUBCONNECTION);
    return nullptr;
}

std::atomic<int (*)(void*, afk_device_s*)> gAutoRegAdd{nullptr};
std::atomic<void (*)(void*, afk_device_s*)> gAutoRegRemove{nullptr};

int addRegisteredDevice(void* manager, afk_device_s* device)
{
    auto add = gAutoRegAdd.load();
    return add ? add(manager, device) : -1;
}

void removeRegisteredDevice(void* manager, afk_device_s* device)
{
    if (auto remove = gAutoRegRemove.load()) remove(manager, device);
}

} // namespace

void SetDvrAutoRegisterList(const afk_autoreg_list& list)
{
    gAutoRegRemove = list.remove;
    gAutoRegAdd = list.add;
}

void SetDvrManagerSecondsReader(bool (*reader)(void* manager, afk_manager_net_seconds* out))
{
    gSecondsReader = reader;
}

namespace {

afk_device_s* try_connect_qxdvr(long engine, const char* ip, int port, const char* user, const char* password,
                                int specCap, void* capParam, DvrDisconnectCallback disconnect,
                                DvrDeviceEventCallback event, void* manager, int* error, int waitMs, int tries,
                                unsigned int reconnect, int connectTimeoutMs, int subConnSpacingMs, int recvBufSize,
                                int timeValue, unsigned int byte29, int* thirdPort, int byte24, int* failByte,
                                int* lockLeftTime)
{
    const afk_manager_net_seconds seconds = managerSeconds(manager);
    afk_connect_param_t param = linkParam(engine, ip, port, recvBufSize, connectTimeoutMs, tries);
    __afk_proxy_info* proxy = nullptr;
    if (specCap == CLIENT_LOGIN_TYPE_SOCKS5) {
        proxy = static_cast<__afk_proxy_info*>(capParam);
        if (!proxy) {
            DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000c), "Invalid socket");
            storeError(error, kNoLink);
            return nullptr;
        }
    }
    CTcpSocket* link = mainLink(specCap, capParam, param, proxy, error, kNoLink);
    if (!link) return nullptr;

    if (!user && !password) {
        afk_dvrdevice_info info{};
        info.nDevType = 14;
        afk_device_s* device = create_dvr_device(info, link, ip, port, user, password, disconnect, event, manager, 0,
                                                 nullptr, timeValue, nullptr, byte24);
        CDvrDevice* dvr = deviceOverLink(device, link, error);
        if (!dvr) return nullptr;
        handSeconds(dvr, seconds);
        link->SetIsDetectDisconn(0);
        installCallbacks(link, dvr);
        return device;
    }

    afk_parse_logpacket_info info{};
    if (!sendlogpacket(link, port, user, password, specCap, capParam, error, waitMs,
                       static_cast<unsigned char>(byte29), byte24, &info)) {
        if (thirdPort) *thirdPort = info.nThirdPort;
        return refuseLogin(link, info, failByte, lockLeftTime);
    }
    info.stuDevInfo.bLinkGiven = specCap == CLIENT_LOGIN_TYPE_SERVER_CONNECTION ? 1 : 0;
    afk_device_s* device =
        create_dvr_device(info.stuDevInfo, link, ip, port, user, password, disconnect, event, manager, specCap,
                          capParam, timeValue, specCap == CLIENT_LOGIN_TYPE_SOCKS5 ? proxy : nullptr, byte24);
    CDvrDevice* dvr = deviceOverLink(device, link, error);
    if (!dvr) return nullptr;
    handLoginState(dvr, link, info, true);
    handSeconds(dvr, seconds);
    int ability = info.stuDevInfo.nAbilityBit;
    dvr->device_set_info(103, &ability);
    handLocalAddress(dvr, link);
    int zero = 0;
    dvr->device_set_info(100, &zero);

    armMainLink(link, dvr, info, seconds, reconnect);

    if (info.nProtocolVer == 5 && specCap != CLIENT_LOGIN_TYPE_SERVER_CONNECTION &&
        specCap != CLIENT_LOGIN_TYPE_MAIN_LINK_ONLY && ability == 0) {
        const int channels = info.stuDevInfo.nChannelCount;
        const int first =
            (specCap == CLIENT_LOGIN_TYPE_MULTICAST || specCap == CLIENT_LOGIN_TYPE_UDP || info.nReplyByte20 == 1)
                ? channels
                : 0;
        if (!openSubConnections(dvr, link, info, param, first, waitMs, subConnSpacingMs, 0, false))
            return failSubConnection(dvr, error);
    }
    return device;
}

// Types a registered device may turn out to be once its login reply came.
bool registeredTypeSupported(int type)
{
    return type >= 6 && type <= 64 && type != 13 && type != 14 && type != 52 && type != 54 && type != 61 &&
           type != 62 && type != 63;
}

// A registered device's object goes again: out of the manager's list, closed, released.
afk_device_s* dropRegisteredDevice(CDvrDevice* dvr, void* manager, bool listed)
{
    if (listed) removeRegisteredDevice(manager, dvr);
    dvr->device_close();
    dvr->device_DecRef();
    return nullptr;
}

afk_device_s* try_connect_autoregdev(long engine, const char* ip, int port, const char* user, const char* password,
                                     int specCap, void* capParam, DvrDisconnectCallback disconnect,
                                     DvrDeviceEventCallback event, void* manager, int* error, int waitMs, int tries,
                                     unsigned int reconnect, int connectTimeoutMs, int subConnSpacingMs,
                                     int recvBufSize, int timeValue, unsigned int byte29, int* thirdPort, int byte24,
                                     int* failByte, int* lockLeftTime, void* regInfo)
{
    if (!regInfo) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "pRegInfo is NULL");
        return nullptr;
    }
    if (!manager) {
        DVR_LOG(LOG_LEVEL_WARNING, static_cast<int>(0x9001000b), "userdata is NULL");
        return nullptr;
    }
    const afk_manager_net_seconds seconds = managerSeconds(manager);
    afk_connect_param_t param = linkParam(engine, ip, port, recvBufSize, connectTimeoutMs, tries);
    CTcpSocket* link = mainLink(specCap, capParam, param, nullptr, error, CLIENT_LOGIN_FAIL_DISCONNECTED);
    if (!link) return nullptr;

    afk_dvrdevice_info placeholder{};
    placeholder.nDevType = 31;
    afk_device_s* device = create_dvr_device(placeholder, link, ip, port, user, password, disconnect, event, manager,
                                             specCap, capParam, timeValue, nullptr, byte24);
    CDvrDevice* dvr = deviceOverLink(device, link, error);
    if (!dvr) return nullptr;
    auto* identity = static_cast<afk_autoreg_identity*>(regInfo);
    char serial[sizeof identity->szSerial + 1] = {};
    memcpy(serial, identity->szSerial, sizeof identity->szSerial);
    DVR_LOG(LOG_LEVEL_INFO, 0, "try_connect_autoregdev: Login to Device is %p ip is %s, port is %d, Serinal is %s",
            static_cast<void*>(dvr), ip ? ip : "", port, serial);
    dvr->device_set_info(73, identity);
    int pending = 1;
    dvr->device_set_info(90, &pending);
    if (addRegisteredDevice(manager, dvr) != 0) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000e),
                "Failed to add device to device list, because there is a same serinal device in list");
        storeError(error, CLIENT_LOGIN_FAIL_NO_DEVICE);
        return dropRegisteredDevice(dvr, manager, false);
    }

    afk_parse_logpacket_info info{};
    if (!sendlogpacket(link, port, user, password, specCap, capParam, error, waitMs,
                       static_cast<unsigned char>(byte29), byte24, &info)) {
        if (thirdPort) *thirdPort = info.nThirdPort;
        if (failByte) *failByte = info.stuDevInfo.nLoginFailByte;
        if (lockLeftTime) *lockLeftTime = info.stuDevInfo.nLockLeftTime;
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010012), "Failed to send login data");
        return dropRegisteredDevice(dvr, manager, true);
    }
    if (!registeredTypeSupported(info.stuDevInfo.nDevType)) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001a), "Login device type %d is not support!",
                info.stuDevInfo.nDevType);
        return dropRegisteredDevice(dvr, manager, true);
    }
    info.stuDevInfo.bLinkGiven = specCap == CLIENT_LOGIN_TYPE_SERVER_CONNECTION ? 1 : 0;
    dvr->AdoptDescription(info.stuDevInfo);
    handLoginState(dvr, link, info, true);
    handSeconds(dvr, seconds);
    handLocalAddress(dvr, link);
    if (specCap == CLIENT_LOGIN_TYPE_SERVER_CONNECTION) {
        // Its later sub-connections come to the listening server as well.
        afk_connect_param_t record{};
        record.nNetType = 3;
        dvr->device_set_info(28, &record);
    }
    armMainLink(link, dvr, info, seconds, reconnect);

    if (info.nProtocolVer == 5 && specCap != CLIENT_LOGIN_TYPE_MAIN_LINK_ONLY) {
        const int first = (specCap == CLIENT_LOGIN_TYPE_MULTICAST || specCap == CLIENT_LOGIN_TYPE_UDP)
                              ? info.stuDevInfo.nChannelCount
                              : 0;
        if (!openSubConnections(dvr, link, info, param, first, waitMs, subConnSpacingMs,
                                specCap == CLIENT_LOGIN_TYPE_SERVER_CONNECTION ? 3 : 0, true)) {
            removeRegisteredDevice(manager, dvr);
            return failSubConnection(dvr, error);
        }
    }
    return device;
}

afk_device_s* _start_connect_qxdvr(long engine, const char* ip, int port, const char* user, const char* password,
                                   int specCap, void* capParam, DvrDisconnectCallback disconnect,
                                   DvrDeviceEventCallback event, void* manager, int* error, int tries,
                                   unsigned int reconnect, int connectTimeoutMs, int recvBufSize, int timeValue,
                                   int loginWaitMs, int byte24)
{
    auto* link = new (std::nothrow) CTcpSocket(engine);
    if (!link) {
        DVR_LOG(LOG_LEVEL_INFO, static_cast<int>(0x90000002), "Failed to new memory");
        storeError(error, CLIENT_LOGIN_FAIL_DISCONNECTED);
        return nullptr;
    }
    if (link->CreateRecvBuf(static_cast<unsigned int>(recvBufSize)) < 0) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000f), "Failed to create receive buffer, size:%d", recvBufSize);
        delete link;
        storeError(error, CLIENT_LOGIN_FAIL_DISCONNECTED);
        return nullptr;
    }
    if (link->CreateConn() < 0) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000d), "Failed to create connection");
        delete link;
        storeError(error, CLIENT_LOGIN_FAIL_DISCONNECTED);
        return nullptr;
    }
    afk_dvrdevice_info info{};
    info.nDevType = 27;
    afk_device_s* device = create_dvr_device(info, link, ip, port, user, password, disconnect, event, manager,
                                             specCap, capParam, timeValue, nullptr, byte24);
    CDvrDevice* dvr = deviceOverLink(device, link, error);
    if (!dvr) return nullptr;
    handSeconds(dvr, managerSeconds(manager));
    afk_connect_param_t param = linkParam(engine, ip, port, recvBufSize, connectTimeoutMs, tries);
    param.nLoginWait = loginWaitMs > 0 ? loginWaitMs : 3000;
    dvr->device_set_info(54, &param);
    int flag = static_cast<int>(reconnect);
    dvr->device_set_info(58, &flag);
    int zero = 0;
    dvr->device_set_info(100, &zero);
    return device;
}

afk_device_s* _try_dealsocket_qxdvr(long engine, const char* ip, int port, const char* user, const char* password,
                                    int specCap, int* socket, DvrDisconnectCallback disconnect,
                                    DvrDeviceEventCallback event, void* manager, int* error, int, int waitMs,
                                    unsigned int reconnect, int, int recvBufSize, int timeValue, int* failByte,
                                    int* lockLeftTime, int byte24)
{
    if (specCap != CLIENT_LOGIN_TYPE_CLOUD) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010006), "Invalid specCap:%d", specCap);
        return nullptr;
    }
    if (!socket) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
        return nullptr;
    }
    auto* link = new (std::nothrow) CTcpSocket(engine);
    if (!link || link->CreateRecvBuf(static_cast<unsigned int>(recvBufSize)) < 0 ||
        link->SetSocket(*socket, ip, port, nullptr, nullptr, nullptr, 0, 0) < 0) {
        delete link;
        storeError(error, CLIENT_LOGIN_FAIL_DISCONNECTED);
        return nullptr;
    }
    afk_parse_logpacket_info info{};
    if (!sendlogpacket_cloud(link, user, password, specCap, nullptr, error, waitMs, 0, 5, &info))
        return refuseLogin(link, info, failByte, lockLeftTime);
    afk_device_s* device = create_dvr_device(info.stuDevInfo, link, ip, port, user, password, disconnect, event,
                                             manager, 16, nullptr, timeValue, nullptr, byte24);
    CDvrDevice* dvr = deviceOverLink(device, link, error);
    if (!dvr) return nullptr;
    handLoginState(dvr, link, info, false);
    int flag = static_cast<int>(reconnect);
    dvr->device_set_info(58, &flag);
    int one = 1;
    dvr->device_set_info(67, &one);
    keepAlive(link, info, managerSeconds(manager));
    link->SetIsReConn(static_cast<int>(reconnect));
    link->SetIsDetectDisconn(1);
    installCallbacks(link, dvr);
    return device;
}

void* start_listen_qxdvr(long engine, char* ip, int port, CTcpSocket::ListenCallback listen, void* user,
                         int recvBufSize, int* error)
{
    auto* link = new (std::nothrow) CTcpSocket(engine);
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "Failed to new memory");
        storeError(error, static_cast<int>(0x90000002));
        return nullptr;
    }
    if (link->CreateRecvBuf(static_cast<unsigned int>(recvBufSize)) < 0) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9001000f), "Failed to create receive buffer, size:%d", recvBufSize);
        storeError(error, static_cast<int>(0x9001000f));
        delete link;
        return nullptr;
    }
    if (link->StartListen(ip, port, listen, user) < 0) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010010), "Failed to start listen, ip:%s, port:%d, callback:%p",
                ip ? ip : "", port, reinterpret_cast<void*>(listen));
        storeError(error, static_cast<int>(0x90010010));
        delete link;
        return nullptr;
    }
    storeError(error, 0);
    return link;
}

int stop_listen_qxdvr(void* link, int* error)
{
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
        storeError(error, static_cast<int>(0x90000001));
        return 0;
    }
    auto* listening = static_cast<CTcpSocket*>(link);
    const int stopped = listening->StopListen();
    delete listening;
    if (stopped < 0) {
        storeError(error, static_cast<int>(0x90002006));
        return 0;
    }
    storeError(error, 0);
    return 1;
}

int close_client_qxdvr(void* link)
{
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
        return 0;
    }
    dropLink(static_cast<CTcpSocket*>(link));
    return 1;
}

int response_reg_qxdvr(void* link, unsigned int answer)
{
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
        return 0;
    }
    return static_cast<CTcpSocket*>(link)->ResponseReg(answer != 0);
}

// The engine raw links run on: a link needs an engine's I/O thread to send
// at all, and the raw-link entry is given none.
static std::atomic<long> g_rawLinkEngine{0};

long network_startup(int threads)
{
    const long engine = CTcpSocket::InitNetwork(threads);
    if (engine) g_rawLinkEngine = engine;
    return engine;
}

void network_cleanup(long engine)
{
    long current = engine;
    g_rawLinkEngine.compare_exchange_strong(current, 0);
    CTcpSocket::ClearNetwork(engine);
}

long _start_alarm_server(long engine, char* ip, int port, CTcpSockServer::AcceptCallback callback, long user,
                         int* error)
{
    auto* server = new (std::nothrow) CTcpSockServer(engine);
    if (!server) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "Failed to new memory");
        storeError(error, static_cast<int>(0x90000002));
        return 0;
    }
    if (server->StartListen(ip, port, callback, user) < 0) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010010), "Failed to start listen, ip:%s, port:%d, callback:%p",
                ip ? ip : "", port, reinterpret_cast<void*>(callback));
        storeError(error, static_cast<int>(0x90010010));
        delete server;
        return 0;
    }
    storeError(error, 0);
    return reinterpret_cast<long>(server);
}

int _stop_alarm_server(long server)
{
    if (server < 1) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
        return 0;
    }
    auto* listening = reinterpret_cast<CTcpSockServer*>(server);
    const int closed = listening->StopListen();
    delete listening;
    return closed != 0 ? 1 : 0;
}

int _heart_beat(long server)
{
    return server <= 0 ? -1 : 1;
}

long _new_tcp_socket(char* ip, int port, int timeoutMs)
{
    auto* link = new (std::nothrow) CTcpSocket(g_rawLinkEngine.load());
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "Failed to new memory");
        return 0;
    }
    // The link is handed out even when it did not connect; sending then fails.
    link->ConnectHost(ip, port, timeoutMs);
    return reinterpret_cast<long>(link);
}

int _delete_tcp_socket(long link)
{
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
        return -1;
    }
    dropLink(reinterpret_cast<CTcpSocket*>(link));
    return 1;
}

int _write_data(long link, char* data, int len)
{
    if (!link) {
        DVR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param");
        return -1;
    }
    return reinterpret_cast<CTcpSocket*>(link)->WriteData(data, len);
}

afk_prob_s* create_prob(void*)
{
    auto* table = new (std::nothrow) afk_prob_s{try_connect_qxdvr,  start_listen_qxdvr, stop_listen_qxdvr,
                                                try_connect_autoregdev,
                                                close_client_qxdvr, response_reg_qxdvr, network_startup,
                                                network_cleanup, _start_alarm_server, _stop_alarm_server,
                                                _heart_beat, _new_tcp_socket, _delete_tcp_socket, _write_data,
                                                _start_connect_qxdvr, _try_dealsocket_qxdvr};
    return table;
}

void clearup_prob(void* table)
{
    delete static_cast<afk_prob_s*>(table);
}

} // namespace

plugin_info g_qxdvr_plugin_info = {{1, 1}, 5, "velkor dvr", {nullptr, nullptr}, &create_prob, &clearup_prob};
