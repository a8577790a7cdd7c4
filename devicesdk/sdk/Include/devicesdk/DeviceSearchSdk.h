/* Finding devices on the network and preparing them before a login: searches, account
 * initialisation, password reset (also of the web password) and network access. */
#ifndef STROVIN_DEVICESDK_DEVICESEARCHSDK_H
#define STROVIN_DEVICESDK_DEVICESEARCHSDK_H

#include "devicesdk/SdkBase.h"

/* A device found on the local network. */
typedef struct DEVICE_NET_INFO_EX {
    int32_t nIpVersion;
    char szIPAddress[64];
    int32_t nPort;
    char szSubnetMask[64];
    char szDefaultGateway[64];
    char szMac[40];
    char szDeviceClass[32];
    uint8_t byVendorCode;
    uint8_t byDefinition;
    uint8_t bDhcpEnable;
    uint8_t byReserved1;
    char byReplyBody[88];
    char szSerialNo[48];
    char szVersion[128];
    char szDeviceType[32];
    char szVendor[128];
    char szMachineName[64];
    char szUserName[16];
    char szPwd[16];
    uint16_t nHttpPort;
    uint16_t wVideoInputChannels;
    uint16_t wRemoteVideoInputChannels;
    uint16_t wVideoOutputChannels;
    uint16_t wAlarmInputChannels;
    uint16_t wAlarmOutputChannels;
    int32_t bLongPwd;
    char szLongPwd[64];
    uint8_t byInitState;
    uint8_t byFindWays;
    uint8_t byInitHigh;
    char reserved[173];
} DEVICE_NET_INFO_EX;
typedef struct DEVICE_IP_SEARCH_INFO {
    uint32_t dwSize;
    int32_t nIpCount;
    char szIPList[256][64];
} DEVICE_IP_SEARCH_INFO;
typedef struct CUSTOM_DEVICE_RECORD {
    char szMac[40];
    char szIPAddress[128];
    char szDescription[1088];
} CUSTOM_DEVICE_RECORD;
typedef struct tagNET_OUT_SEARCH_PARAM {
    uint32_t dwSize;
} tagNET_OUT_SEARCH_PARAM;

/* Requests to devices before any login, addressed by MAC. */
typedef struct tagNET_IN_INIT_DEVICE_ACCOUNT {
    uint32_t dwSize;
    char szMac[40];
    char szUserName[128];
    char szPwd[128];
    char szCellPhone[32];
    char szMail[64];
    uint8_t byInitState;
    uint8_t byFindWays; /* bit 0 cell phone, bit 1 mail */
    uint8_t byReserved[2];
} tagNET_IN_INIT_DEVICE_ACCOUNT;
typedef struct tagNET_IN_INIT_ACCOUNT {
    uint32_t dwSize;
    char szUserName[128];
    char szPwd[128];
    char szMac[40];
    int32_t nBelong; /* 1 "SDK", 2 "Web" */
} tagNET_IN_INIT_ACCOUNT;
typedef struct tagNET_IN_NETACCESS {
    uint32_t dwSize;
    char szMac[40];
    char sz2DCode[16];
    uint8_t byNetAccessFlags;
    uint8_t byReserved[3];
} tagNET_IN_NETACCESS;
typedef struct tagNET_IN_DESCRIPTION_FOR_RESET_PWD {
    uint32_t dwSize;
    char szMac[40];
    char szUserName[128];
    uint8_t byReserved[4];
} tagNET_IN_DESCRIPTION_FOR_RESET_PWD;
typedef struct tagNET_OUT_DESCRIPTION_FOR_RESET_PWD {
    uint32_t dwSize;
    char szCellPhone[32];
    char szMail[64];
    uint8_t byReserved[4];
    char* pQrCode;
    int32_t nQrCodeLen;
    int32_t nQrCodeRetLen;
} tagNET_OUT_DESCRIPTION_FOR_RESET_PWD;
typedef struct tagNET_IN_CHECK_AUTHCODE {
    uint32_t dwSize;
    char szMac[40];
    char szSecurity[16];
} tagNET_IN_CHECK_AUTHCODE;
typedef struct tagNET_IN_RESET_PWD {
    uint32_t dwSize;
    char szMac[40];
    char szUserName[128];
    char szPwd[128];
    char szSecurity[20];
} tagNET_IN_RESET_PWD;
typedef struct tagNET_IN_PWD_SPECI {
    uint32_t dwSize;
    char szMac[40];
} tagNET_IN_PWD_SPECI;
typedef struct tagNET_OUT_PWD_SPECI {
    uint32_t dwSize;
    int32_t nLimitLast;
    int32_t nLimitFirst;
    char szTypeList[128];
    char szCharList[128];
    int32_t nCombine;
} tagNET_OUT_PWD_SPECI;
typedef struct tagNET_OUT_INIT_DEVICE_ACCOUNT { uint32_t dwSize; } tagNET_OUT_INIT_DEVICE_ACCOUNT;
typedef struct tagNET_OUT_INIT_ACCOUNT { uint32_t dwSize; } tagNET_OUT_INIT_ACCOUNT;
typedef struct tagNET_OUT_NETACCESS { uint32_t dwSize; } tagNET_OUT_NETACCESS;
typedef struct tagNET_OUT_CHECK_AUTHCODE { uint32_t dwSize; } tagNET_OUT_CHECK_AUTHCODE;
typedef struct tagNET_OUT_RESET_PWD { uint32_t dwSize; } tagNET_OUT_RESET_PWD;
typedef struct tagNET_DEVICE_SEARCH_PARAM {
    uint32_t dwSize;
    int bUseDefault;
    uint16_t wBroadcastLocalPort;
    uint16_t wBroadcastRemotePort;
    uint16_t wMulticastPort;
} tagNET_DEVICE_SEARCH_PARAM;
typedef void (*fSearchCustomDevicesCB)(const CUSTOM_DEVICE_RECORD* pDevice, void* pUserData);
typedef struct tagNET_IN_SEARCH_PARAM {
    uint32_t dwSize;
    fSearchCustomDevicesCB cbFunc;
    void* pUserData;
    const char* szLocalIp;
    int32_t emSearchType;
} tagNET_IN_SEARCH_PARAM;

CLIENT_SDK_ASSERT(sizeof(DEVICE_NET_INFO_EX) == 1052, "DEVICE_NET_INFO_EX");
CLIENT_SDK_ASSERT(sizeof(CUSTOM_DEVICE_RECORD) == 1256, "CUSTOM_DEVICE_RECORD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_INIT_DEVICE_ACCOUNT) == 400, "tagNET_IN_INIT_DEVICE_ACCOUNT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_INIT_ACCOUNT) == 304, "tagNET_IN_INIT_ACCOUNT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_NETACCESS) == 64, "tagNET_IN_NETACCESS");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_DESCRIPTION_FOR_RESET_PWD) == 176, "tagNET_IN_DESCRIPTION_FOR_RESET_PWD");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD) == 120, "tagNET_OUT_DESCRIPTION_FOR_RESET_PWD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_CHECK_AUTHCODE) == 60, "tagNET_IN_CHECK_AUTHCODE");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RESET_PWD) == 320, "tagNET_IN_RESET_PWD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PWD_SPECI) == 44, "tagNET_IN_PWD_SPECI");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_PWD_SPECI) == 272, "tagNET_OUT_PWD_SPECI");
CLIENT_SDK_ASSERT(sizeof(tagNET_DEVICE_SEARCH_PARAM) == 16, "tagNET_DEVICE_SEARCH_PARAM");

typedef void (*fSearchDevicesCB)(const DEVICE_NET_INFO_EX* pDevNetInfo, void* pUserData);

CLIENT_SDK_API BOOL CLIENT_GetDVRIPByResolveRuv(char* pchDVRIP, uint16_t wDVRPort, unsigned char* sDVRName,
                                                uint16_t wDVRNameLen, unsigned char* sDVRSerialNumber,
                                                uint16_t wDVRSerialLen, char* sGetIP);
CLIENT_SDK_API BOOL CLIENT_SearchDevices(char* szBuf, int nBufLen, int* pRetLen, unsigned int dwSearchTime,
                                         const char* szLocalIp);
CLIENT_SDK_API LLONG CLIENT_StartSearchDevices(fSearchDevicesCB cbSearchDevices, void* pUserData,
                                               const char* szLocalIp);
/* FALSE with CLIENT_ERR_UNSPECIFIED when no search runs (none started, or
 * already stopped), whatever the handle; with CLIENT_ERR_INVALID_HANDLE when
 * one runs and the handle is not its own (the search goes on). */
CLIENT_SDK_API BOOL CLIENT_StopSearchDevices(LLONG lSearchHandle);
CLIENT_SDK_API LLONG CLIENT_StartSearchCustomDevices(const tagNET_IN_SEARCH_PARAM* pInParam,
                                                     const tagNET_OUT_SEARCH_PARAM* pOutParam);
CLIENT_SDK_API BOOL CLIENT_StopSearchCustomDevices(LLONG lSearchHandle);
CLIENT_SDK_API BOOL CLIENT_SearchDevicesByIPs(const DEVICE_IP_SEARCH_INFO* pIpSearchInfo,
                                              fSearchDevicesCB cbSearchDevices, void* dwUserData,
                                              const char* szLocalIp, unsigned int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_ModifyDevice(DEVICE_NET_INFO_EX* pDevNetInfo, unsigned int dwWaitTime, int* iError,
                                        const char* szLocalIp, void* reserved);
CLIENT_SDK_API BOOL CLIENT_InitDevAccount(const tagNET_IN_INIT_DEVICE_ACCOUNT* pInParam,
                                          tagNET_OUT_INIT_DEVICE_ACCOUNT* pOutParam, unsigned int dwWaitTime,
                                          const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_InitAccount(const tagNET_IN_INIT_ACCOUNT* pInParam, tagNET_OUT_INIT_ACCOUNT* pOutParam,
                                       unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_GetDescriptionForResetPwd(const tagNET_IN_DESCRIPTION_FOR_RESET_PWD* pInParam,
                                                     tagNET_OUT_DESCRIPTION_FOR_RESET_PWD* pOutParam,
                                                     unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_ResetPwd(const tagNET_IN_RESET_PWD* pInParam, tagNET_OUT_RESET_PWD* pOutParam,
                                    unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_CheckAuthCode(const tagNET_IN_CHECK_AUTHCODE* pInParam,
                                         tagNET_OUT_CHECK_AUTHCODE* pOutParam, unsigned int dwWaitTime,
                                         const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_GetPwdSpecification(const tagNET_IN_PWD_SPECI* pInParam, tagNET_OUT_PWD_SPECI* pOutParam,
                                               unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_SetNetAccess(const tagNET_IN_NETACCESS* pInParam, tagNET_OUT_NETACCESS* pOutParam,
                                        unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_SetDeviceSearchParam(const tagNET_DEVICE_SEARCH_PARAM* pstParam);
CLIENT_SDK_API BOOL CLIENT_ResetWebPwd(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                       unsigned int dwWaitTime);

typedef struct tagCFG_DEVICE_CLASS_INFO {
    char byReserved[4];
    int emDeviceClass; /* position in the class table; 0 not given or not listed */
} tagCFG_DEVICE_CLASS_INFO;
typedef struct tagCFG_DEVICE_INFO {
    char szSerial[64];
    char szMode[64];
    char szResolution[16];
    char szCameraID[16];
} tagCFG_DEVICE_INFO;

typedef struct tagNET_IN_REST_WEB_PWD {
    uint32_t dwSize;
    char szUserName[128];
    char szPwd[128];
} tagNET_IN_REST_WEB_PWD;

typedef struct tagNET_OUT_REST_WEB_PWD {
    uint32_t dwSize;
} tagNET_OUT_REST_WEB_PWD;

#endif /* STROVIN_DEVICESDK_DEVICESEARCHSDK_H */
