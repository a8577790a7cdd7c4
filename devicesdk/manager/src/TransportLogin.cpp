// Multicast and UDP logins: an ordinary login over TCP, after which the
// extended configuration tells the device's multicast address or UDP port
// and the device's later streams take that transport.
#include "ManagerLog.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrinterface.h"
#include "DeviceInfoKinds.h"

namespace {

const int kLoginUdp = CLIENT_LOGIN_TYPE_UDP;
const uint32_t kNetUdp = 1;
const uint32_t kNetMulticast = 2;

} // namespace

bool CManager::takeTransportAddress(afk_device_s* device, int type, int* result)
{
    afk_connect_param_t record{};
    device->get_info(device, kInfoConnectRecord, &record);
    const bool multicast = type == kLoginMulticast;
    *result = multicast ? m_hooks.GetMulticastAddr(*this, device, &record) : m_hooks.GetUdpPort(*this, device, &record);
    if (*result < 0) {
        if (multicast)
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010009), "Failed to get multicast addr.");
        else
            MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90010008), "Failed to get udp port!");
        return false;
    }
    record.nNetType = multicast ? kNetMulticast : kNetUdp;
    device->set_info(device, kInfoConnectRecord, &record);
    int done = 0;
    device->set_info(device, kInfoLoginPending, &done);
    return true;
}

afk_device_s* CManager::Login_Multicast(const char* ip, int port, const char* user, const char* password,
                                        void* capParam, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                        int protocolLevel)
{
    return loginTransport(ip, port, user, password, kLoginMulticast, capParam, error, leftTimes, lockLeft, thirdPort,
                          protocolLevel);
}

afk_device_s* CManager::Login_UDP(const char* ip, int port, const char* user, const char* password, void* capParam,
                                  int* error, int* leftTimes, int* lockLeft, int* thirdPort, int protocolLevel)
{
    return loginTransport(ip, port, user, password, kLoginUdp, capParam, error, leftTimes, lockLeft, thirdPort,
                          protocolLevel);
}

afk_device_s* CManager::loginTransport(const char* ip, int port, const char* user, const char* password, int type,
                                       void* capParam, int* error, int* leftTimes, int* lockLeft, int* thirdPort,
                                       int protocolLevel)
{
    afk_device_s* device =
        connectDevice(ip, port, user, password, type, capParam, error, leftTimes, lockLeft, thirdPort, protocolLevel);
    if (!device) return nullptr;
    listDevice(device);
    int result = 0;
    if (takeTransportAddress(device, type, &result)) return device;
    // Nobody receives the handle: the link goes, and with the list's and the
    // connector's references the device object too.
    device->close(device);
    unlistDevice(device);
    device->dev_decref(device);
    return nullptr;
}
