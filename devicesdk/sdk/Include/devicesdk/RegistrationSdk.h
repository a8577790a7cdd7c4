/* Active registration: devices that connect to the caller, and the register and cloud servers a
 * device reports to. */
#ifndef STROVIN_DEVICESDK_REGISTRATIONSDK_H
#define STROVIN_DEVICESDK_REGISTRATIONSDK_H

#include "devicesdk/SdkBase.h"

/* One registration server of a device; nState 1 registered, 0 not, 2 its
 * connection failed. */
typedef struct DEV_SERVER_AUTOREGISTER_ENTRY {
    int nConnectionID;
    char szServerIp[16];
    int nServerPort;
    int nState;
    char reserved[16];
} DEV_SERVER_AUTOREGISTER_ENTRY;
typedef struct __DEV_SERVER_AUTOREGISTER {
    int dwReserved;
    int nRegisterServerCount;
    DEV_SERVER_AUTOREGISTER_ENTRY stuServerInfo[100];
    char reserved[256];
} __DEV_SERVER_AUTOREGISTER;
typedef struct tagNET_IN_REGISTER_INFO {
    uint32_t dwSize;
    char szAddress[40];
    int nPort;
} tagNET_IN_REGISTER_INFO;
typedef struct tagNET_OUT_REGISTER_INFO {
    uint32_t dwSize;
} tagNET_OUT_REGISTER_INFO;

/* What the device is asked to send its cloud service; the members after
 * the size go to the device as they lie. */
typedef struct tagCLOUDSERVICE_CONNECT_PARAM {
    uint32_t dwSize;
    char szText[128];
    int nValue1;
    int nValue2;
    unsigned char byBlock[260];
} tagCLOUDSERVICE_CONNECT_PARAM;

/* The device's answer: nResult 1 when it connected, and its message. */
typedef struct tagCLOUDSERVICE_CONNECT_RESULT {
    uint32_t dwSize;
    int nResult;
    char szMessage[128];
} tagCLOUDSERVICE_CONNECT_RESULT;

/* On the response thread: request handle, the answer (valid during the
 * call only), null, user value. */
typedef void (*fCloudServiceConnectCallBack)(LLONG lHandle, tagCLOUDSERVICE_CONNECT_RESULT* pResult, void* pReserved,
                                             LLONG dwUser);

CLIENT_SDK_ASSERT(sizeof(DEV_SERVER_AUTOREGISTER_ENTRY) == 44, "DEV_SERVER_AUTOREGISTER_ENTRY");
CLIENT_SDK_ASSERT(sizeof(__DEV_SERVER_AUTOREGISTER) == 4664, "__DEV_SERVER_AUTOREGISTER");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_REGISTER_INFO) == 48, "tagNET_IN_REGISTER_INFO");
CLIENT_SDK_ASSERT(sizeof(tagCLOUDSERVICE_CONNECT_PARAM) == 400, "tagCLOUDSERVICE_CONNECT_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagCLOUDSERVICE_CONNECT_RESULT) == 136, "tagCLOUDSERVICE_CONNECT_RESULT");

/* Called on an SDK thread: server handle, the device's address and port, a
 * command (CLIENT_LISTEN_X), its record and length, user value. */
#define CLIENT_LISTEN_REGISTERED 1 /* a device registered: pParam its serial number (48 bytes) */
/* a device registered with a token: pParam a 312-byte record of dwSize, the serial number (48
 * bytes) and the token (260 bytes), each text ended within its field */
#define CLIENT_LISTEN_REGISTERED_TOKEN 2
#define CLIENT_LISTEN_ADDRESS_NOTICE 3 /* a registered device told its address: pParam its serial number */
#define CLIENT_LISTEN_GONE (-1)        /* a registered device's link ended: pParam its serial number */
typedef int (*fListenCallBack)(LLONG lServerHandle, char* pClientIP, uint16_t wClientPort, int lCommand,
                               void* pParam, unsigned int dwParamLen, LLONG dwUserData);

/* `nTimeout` is not used. */
CLIENT_SDK_API LLONG CLIENT_ListenServer(char* ip, uint16_t port, int nTimeout, fListenCallBack cbListen,
                                         LLONG dwUserData);
CLIENT_SDK_API BOOL CLIENT_StopListenServer(LLONG lServerHandle);
CLIENT_SDK_API BOOL CLIENT_ResponseDevReg(char* devSerial, char* ip, uint16_t port, BOOL bAccept);
CLIENT_SDK_API LLONG CLIENT_ControlConnectServer(LLONG lLoginID, char* RegServerIP, uint16_t RegServerPort,
                                                 int TimeOut);
CLIENT_SDK_API BOOL CLIENT_ControlRegisterServer(LLONG lLoginID, int ConnectionID, int waittime);
CLIENT_SDK_API BOOL CLIENT_ControlDisconnectRegServer(LLONG lLoginID, int ConnectionID);
CLIENT_SDK_API BOOL CLIENT_QueryControlRegServerInfo(LLONG lLoginID, __DEV_SERVER_AUTOREGISTER* lpRegServerInfo,
                                                     int waittime);
CLIENT_SDK_API BOOL CLIENT_ControlRegisterOtherServer(LLONG lLoginID, tagNET_IN_REGISTER_INFO* pInParam,
                                                      tagNET_OUT_REGISTER_INFO* pOutParam, int waittime);

/* Asks the device to connect to a cloud service: the request's handle, or 0
 * with the cause as last error; the device's answer reaches pConnectMessCB.
 * pReserved is not used. */
CLIENT_SDK_API LLONG CLIENT_ConnectCloudService(LLONG lLoginID, tagCLOUDSERVICE_CONNECT_PARAM* pConnectParm,
                                                fCloudServiceConnectCallBack pConnectMessCB, LLONG dwUser,
                                                void* pReserved);

/* Closes the connection a device registered on listening server lHandle
 * from pchDevIP:wPort under the identity text pParam. */
CLIENT_SDK_API BOOL CLIENT_CloseRegConnect(LLONG lHandle, char* pchDevIP, uint16_t wPort, void* pParam);

typedef struct tagCFG_IPS_SERVER_STATE {
    int nSupportServerNum;
    char szSupportServer[16][128];
    int nSupportSubServerNum;
    char szSupportSubServer[16][128];
    unsigned char byCMS;
    unsigned char byDMS;
    unsigned char byMTS;
    unsigned char bySS;
    unsigned char byRMS;
    unsigned char byDBR;
    unsigned char bySvrd;
    unsigned char byDataBase;
    unsigned char byDataBased;
    unsigned char byNtpServer;
    unsigned char byNtpServerd;
    unsigned char byVelkorII;
    unsigned char byVelkorIId;
    unsigned char bySamba;
    unsigned char byNfs;
    unsigned char byFtp;
    unsigned char byiScsi;
} tagCFG_IPS_SERVER_STATE;
typedef struct tagNET_IN_REGDEV_NET_INFO {
    uint32_t dwSize;
    char szRegID[48];
} tagNET_IN_REGDEV_NET_INFO;
typedef struct tagNET_OUT_REGDEV_NET_INFO {
    uint32_t dwSize;
    /* 1 cellular, 0 not, -1 the device did not say. */
    int nCellular;
} tagNET_OUT_REGDEV_NET_INFO;

#endif /* STROVIN_DEVICESDK_REGISTRATIONSDK_H */
