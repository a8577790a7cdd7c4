// The caller structures of the push-receiver registration: the receiver's
// servers, credentials and the events it subscribes to.
#pragma once

#include <cstdint>

struct tagNET_PUSH_SUBSCRIBE_ITEM {
    uint32_t nCode;   // event code
    int emSubCode;    // -1 none, 0 "Loss" .. 5 "SceneChange"
    int nIndexCount;
    int nIndexs[256];
    char szCallNoAnswered[16];
    char szSound[64];
};

struct tagNET_PUSH_SERVER {
    char szAddress[1024];
    int nPort;
};

struct tagNET_MOBILE_PUSH_NOTIFY {
    uint32_t dwSize;
    char szRegisterID[256];
    int emServerType; // 1 "Apple", 2 "Android", 3 "VELKOR_CLOUD"
    int nPeriodOfValidity;
    char szAuthServerAddr[1024];
    int nAuthServerPort;
    char szPushServerAddr[1024];
    int nPushServerPort;
    tagNET_PUSH_SERVER stuPushServerMain;
    tagNET_PUSH_SERVER stuPushRedirectServer;
    char szDevName[64];
    char szDevID[64];
    char szUser[64];
    char szPassword[64];
    char szCertificate[14336];
    char szSecretKey[512];
    int nSubscribeNum;
    int nReserved; // copied with the structure, never sent
    tagNET_PUSH_SUBSCRIBE_ITEM* pstuSubscribes;
};

// The settings form: one entry per registration and application.
struct tagNET_MOBILE_PUSH_NOTIFY_CFG {
    uint32_t dwSize;
    char szRegisterID[256];
    char szAppID[256];
    int emServerType;
    int emPushGatewayType; // 1 "ApplePush", 2 "AndroidVelkorPush", 3 "AndroidJPush", 4 "AndroidGCM"
    int nPeriodOfValidity;
    char szAuthServerAddr[1024];
    int nAuthServerPort;
    char szPushServerAddr[1024];
    int nPushServerPort;
    char szDevName[64];
    char szDevID[64];
    char szUser[64];
    char szPassword[64];
    char szCertificate[14336];
    char szSecretKey[512];
    int nSubscribeNum;
    int nReserved; // copied with the structure, never sent
    tagNET_PUSH_SUBSCRIBE_ITEM* pstuSubscribes;
    tagNET_PUSH_SERVER stuPushServerMain;
    tagNET_PUSH_SERVER stuPushRedirectServer;
};

struct tagNET_MOBILE_PUSH_NOTIFY_DEL {
    uint32_t dwSize;
    char szRegisterID[256];
};
struct tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL {
    uint32_t dwSize;
    char szRegisterID[256];
    char szAppID[256];
};
