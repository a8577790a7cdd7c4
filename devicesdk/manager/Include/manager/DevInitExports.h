// The exported entry points of the search, initialisation and network change
// operations: each logs its entry and leave, calls the
// operation of the same name on the SDK's single manager and, where it
// returns a boolean, stores a negative result as the thread's last error.
#pragma once

#include "manager/CustomMulticast.h"
#include "manager/DevInit.h"

// They live apart from the exported C functions of the same names, which
// the public headers declare beside the records used here.
namespace mgrexports {

long CLIENT_StartSearchDevices(fSearchDevicesCB cbSearchDevices, void* pUserData, const char* szLocalIp);
bool CLIENT_StopSearchDevices(long lSearchHandle);
bool CLIENT_SearchDevices(char* szBuf, int nBufLen, int* pRetLen, unsigned int dwSearchTime, const char* szLocalIp);
bool CLIENT_SearchDevicesByIPs(const DEVICE_IP_SEARCH_INFO* pIpSearchInfo, fSearchDevicesCB cbSearchDevices,
                               void* dwUserData, const char* szLocalIp, unsigned int dwWaitTime);
bool CLIENT_ModifyDevice(DEVICE_NET_INFO_EX* pDevNetInfo, unsigned int dwWaitTime, int* iError, const char* szLocalIp,
                         void* reserved);
bool CLIENT_InitDevAccount(const tagNET_IN_INIT_DEVICE_ACCOUNT* pInParam, tagNET_OUT_INIT_DEVICE_ACCOUNT* pOutParam,
                           unsigned int dwWaitTime, const char* szLocalIp);
bool CLIENT_InitAccount(const tagNET_IN_INIT_ACCOUNT* pInParam, tagNET_OUT_INIT_ACCOUNT* pOutParam,
                        unsigned int dwWaitTime, const char* szLocalIp);
bool CLIENT_SetNetAccess(const tagNET_IN_NETACCESS* pInParam, tagNET_OUT_NETACCESS* pOutParam, unsigned int dwWaitTime,
                         const char* szLocalIp);
bool CLIENT_GetDescriptionForResetPwd(const tagNET_IN_DESCRIPTION_FOR_RESET_PWD* pInParam,
                                      tagNET_OUT_DESCRIPTION_FOR_RESET_PWD* pOutParam, unsigned int dwWaitTime,
                                      const char* szLocalIp);
bool CLIENT_CheckAuthCode(const tagNET_IN_CHECK_AUTHCODE* pInParam, tagNET_OUT_CHECK_AUTHCODE* pOutParam,
                          unsigned int dwWaitTime, const char* szLocalIp);
bool CLIENT_ResetPwd(const tagNET_IN_RESET_PWD* pInParam, tagNET_OUT_RESET_PWD* pOutParam, unsigned int dwWaitTime,
                     const char* szLocalIp);
bool CLIENT_GetPwdSpecification(const tagNET_IN_PWD_SPECI* pInParam, tagNET_OUT_PWD_SPECI* pOutParam,
                                unsigned int dwWaitTime, const char* szLocalIp);
long CLIENT_StartSearchCustomDevices(const tagNET_IN_SEARCH_PARAM* pInParam, const tagNET_OUT_SEARCH_PARAM* pOutParam);
bool CLIENT_StopSearchCustomDevices(long lSearchHandle);
// The received bytes of the device (or of a real-play or playback handle); a
// negative result is an SDK error, also stored as the last error.
long CLIENT_GetStatiscFlux(long lLoginID, long lPlayHandle);

} // namespace mgrexports
