// The connector table through which the manager reaches the device
// connection: start the socket engine, log devices in (directly, later, or
// over a socket the device opened), listen, run the alarm server, and make
// raw links.
#pragma once

#include <cstdint>

#include "qxdvr/Net/TcpSockServer.h"
#include "qxdvr/Net/TcpSocket.h"
#include "qxdvr/dvrdevice/dvrdevice.h"

struct afk_prob_s {
    afk_device_s* (*try_connect_qxdvr)(long engine, const char* ip, int port, const char* user, const char* password,
                                       int specCap, void* capParam, DvrDisconnectCallback disconnect,
                                       DvrDeviceEventCallback event, void* manager, int* error, int waitMs, int tries,
                                       unsigned int reconnect, int connectTimeoutMs, int subConnSpacingMs,
                                       int recvBufSize, int timeValue, unsigned int byte29, int* thirdPort, int byte24,
                                       int* failByte, int* lockLeftTime);
    void* (*start_listen_qxdvr)(long engine, char* ip, int port, CTcpSocket::ListenCallback listen, void* user,
                                int recvBufSize, int* error);
    int (*stop_listen_qxdvr)(void* link, int* error);
    // The login over the link of a device that registered itself: the same
    // arguments, then its registration record (`afk_autoreg_identity`).
    afk_device_s* (*try_connect_autoregdev)(long engine, const char* ip, int port, const char* user,
                                            const char* password, int specCap, void* capParam,
                                            DvrDisconnectCallback disconnect, DvrDeviceEventCallback event,
                                            void* manager, int* error, int waitMs, int tries, unsigned int reconnect,
                                            int connectTimeoutMs, int subConnSpacingMs, int recvBufSize,
                                            int timeValue, unsigned int byte29, int* thirdPort, int byte24,
                                            int* failByte, int* lockLeftTime, void* regInfo);
    int (*close_client_qxdvr)(void* link);
    int (*response_reg_qxdvr)(void* link, unsigned int);
    long (*network_startup)(int threads);
    void (*network_cleanup)(long engine);
    long (*_start_alarm_server)(long engine, char* ip, int port, CTcpSockServer::AcceptCallback callback, long user,
                                int* error);
    int (*_stop_alarm_server)(long server);
    int (*_heart_beat)(long server);
    long (*_new_tcp_socket)(char* ip, int port, int timeoutMs);
    int (*_delete_tcp_socket)(long link);
    int (*_write_data)(long link, char* data, int len);
    afk_device_s* (*_start_connect_qxdvr)(long engine, const char* ip, int port, const char* user,
                                          const char* password, int specCap, void* capParam,
                                          DvrDisconnectCallback disconnect, DvrDeviceEventCallback event,
                                          void* manager, int* error, int tries, unsigned int reconnect,
                                          int connectTimeoutMs, int recvBufSize, int timeValue, int loginWaitMs,
                                          int byte24);
    afk_device_s* (*_try_dealsocket_qxdvr)(long engine, const char* ip, int port, const char* user,
                                           const char* password, int specCap, int* socket,
                                           DvrDisconnectCallback disconnect, DvrDeviceEventCallback event,
                                           void* manager, int* error, int tries, int waitMs, unsigned int reconnect,
                                           int connectTimeoutMs, int recvBufSize, int timeValue, int* failByte,
                                           int* lockLeftTime, int byte24);
};

struct plugin_info {
    uint16_t version[2];
    int nType;
    char szName[32];
    void* reserved[2];
    afk_prob_s* (*create_prob)(void*);
    void (*clearup_prob)(void*);
};

extern plugin_info g_qxdvr_plugin_info;

// The manager's network parameters the connector reads: the dead-link and
// keep-alive seconds (60 and 10 without a manager).
struct afk_manager_net_seconds {
    uint8_t nDisconnectDetectSeconds;
    uint8_t nKeepAliveSeconds;
};
// How the connector finds them in the object the manager passes as its user
// value; until the manager is built, none is set and the defaults hold.
void SetDvrManagerSecondsReader(bool (*reader)(void* manager, afk_manager_net_seconds* out));

// The identity of a device that registered on a listening server: that
// server's address and port, and the serial number the device announced.
struct afk_autoreg_identity {
    char szServerIp[16];
    int nServerPort;
    char szSerial[48];
};
static_assert(sizeof(afk_autoreg_identity) == 68, "the registration record a device keeps");

// The manager's list of registered devices, unique by serial number: `add`
// answers 0 when the device was entered. Until the manager registers its
// list, every registered login is refused as a duplicate would be.
struct afk_autoreg_list {
    int (*add)(void* manager, afk_device_s* device);
    void (*remove)(void* manager, afk_device_s* device);
};
void SetDvrAutoRegisterList(const afk_autoreg_list& list);
