/* Devices that connect to the caller: a listening server devices register
 * at, the answer to a registering device, and a logged-in device told to
 * register with a server. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_REGISTRATIONSDK_H
#define STROVIN_DEVICESDK_REGISTRATIONSDK_H

#include "devicesdk/RegistrationRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(DEV_SERVER_AUTOREGISTER_ENTRY) == 44, "DEV_SERVER_AUTOREGISTER_ENTRY");
CLIENT_SDK_ASSERT(sizeof(__DEV_SERVER_AUTOREGISTER) == 4664, "__DEV_SERVER_AUTOREGISTER");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_REGISTER_INFO) == 48, "tagNET_IN_REGISTER_INFO");

CLIENT_SDK_ASSERT(sizeof(tagCLOUDSERVICE_CONNECT_PARAM) == 400, "tagCLOUDSERVICE_CONNECT_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagCLOUDSERVICE_CONNECT_RESULT) == 136, "tagCLOUDSERVICE_CONNECT_RESULT");

typedef struct __DEV_SERVER_AUTOREGISTER __DEV_SERVER_AUTOREGISTER;
typedef struct tagNET_IN_REGISTER_INFO tagNET_IN_REGISTER_INFO;
typedef struct tagNET_OUT_REGISTER_INFO tagNET_OUT_REGISTER_INFO;

/* Called on an SDK thread: server handle, the device's address and port, a
 * command (1 registered, 2 registered with a token, 3 address notice, -1
 * gone), its record and length, user value. */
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

#endif /* STROVIN_DEVICESDK_REGISTRATIONSDK_H */
