/* Logins and logouts, synchronous and asynchronous, and what a login reports of its device. */
#ifndef STROVIN_DEVICESDK_LOGINSDK_H
#define STROVIN_DEVICESDK_LOGINSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SdkCodes.h"

typedef struct NET_DEVICEINFO {
    uint8_t sSerialNumber[48];
    uint8_t byAlarmInPortNum;
    uint8_t byAlarmOutPortNum;
    uint8_t byDiskNum;
    uint8_t byDVRType;
    uint8_t byChanNum;
} NET_DEVICEINFO;
typedef struct NET_DEVICEINFO_Ex {
    uint8_t sSerialNumber[48];
    int nAlarmInPortNum;
    int nAlarmOutPortNum;
    int nDiskNum;
    int nDVRType;
    int nChanNum;
    uint8_t byLimitLoginTimes;
    uint8_t byLeftLogTimes;
    uint8_t bReserved[2];
    int nLockLeftTime;
    char Reserved[24];
} NET_DEVICEINFO_Ex;
typedef struct tagNET_IN_LOGIN_POLICY_PARAM {
    uint32_t dwSize;
    int nDevPort;
    const char* szDevIp;
    const char* szUserName;
    const char* szPassword;
    int emSpecCap; /* CLIENT_LOGIN_TYPE_TCP, _P2P or _KIND_3; others: CLIENT_ERR_BAD_SIZE */
    void* pCapParam;
    int nLoginPolicy; /* CLIENT_LOGIN_POLICY_X bits */
    int nPolicyValue;
} tagNET_IN_LOGIN_POLICY_PARAM;
typedef struct tagNET_OUT_LOGIN_POLICY_PARAM {
    uint32_t dwSize;
    NET_DEVICEINFO_Ex stuDeviceInfo;
} tagNET_OUT_LOGIN_POLICY_PARAM;

/* The asynchronous login of the AV network library (absent on this platform). */
typedef struct tagNET_IN_STARTLOGINEX {
    uint32_t dwSize;
    const char* szIp;
    unsigned int nPort;
    const char* szName;
    const char* szPwd;
    /* The login's outcome, once (an fHaveLogin), and its user value. */
    void (*cbLogin)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, unsigned int bOnline, NET_DEVICEINFO_Ex stuDeviceInfo,
                    int nError, LLONG dwUser, void* reserved);
    LLONG dwUser;
} tagNET_IN_STARTLOGINEX;
typedef struct tagNET_OUT_STARTLOGINEX {
    uint32_t dwSize;
} tagNET_OUT_STARTLOGINEX;

CLIENT_SDK_ASSERT(sizeof(NET_DEVICEINFO) == 53, "NET_DEVICEINFO");
CLIENT_SDK_ASSERT(sizeof(NET_DEVICEINFO_Ex) == 100, "NET_DEVICEINFO_Ex");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_LOGIN_POLICY_PARAM) == 56, "tagNET_IN_LOGIN_POLICY_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_LOGIN_POLICY_PARAM) == 104, "tagNET_OUT_LOGIN_POLICY_PARAM");

/* Process-wide callbacks: fDisConnect (CLIENT_Init) when a device's main
 * connection is lost, fHaveReConnect (CLIENT_SetAutoReconnect) when it is
 * back, fSubDisConnect (CLIENT_SetSubconnCallBack) when the link of one
 * operation (lOperateHandle) is lost (bOnline 0) or back (bOnline 1); its
 * emInterfaceType says what the link carries (CLIENT_SUBCONN_X). They speak
 * only of logins the caller holds: returned by a login call, or reported
 * online by CLIENT_StartLogin's callback (and only after that callback
 * returned); a login lost before fails instead. A login's losses and returns
 * are told in turn, a loss first: a connection made again and lost before
 * its return was told is not told lost twice. */
typedef void (*fDisConnect)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, LDWORD dwUser);
typedef void (*fHaveReConnect)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, LDWORD dwUser);
typedef void (*fSubDisConnect)(int emInterfaceType, int bOnline, LLONG lOperateHandle, LLONG lLoginID,
                               LDWORD dwUser);
#define CLIENT_SUBCONN_REALPLAY 1  /* a live view */
#define CLIENT_SUBCONN_PREVIEW 2   /* a multi-picture preview */
#define CLIENT_SUBCONN_PLAYBACK 3  /* a playback */
#define CLIENT_SUBCONN_DOWNLOAD 4  /* a download; one back is reported as CLIENT_SUBCONN_PLAYBACK */
#define CLIENT_SUBCONN_PICTURES 5  /* a picture or synopsis subscription */

/* The outcome of CLIENT_StartLogin, once, on the SDK's login thread. */
typedef void (*fHaveLogin)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, unsigned int bOnline,
                           NET_DEVICEINFO_Ex stuDeviceInfo, int nError, LLONG dwUser, void* reserved);

/* Login types (`tagEM_LOGIN_SPAC_CAP_TYPE`): the `nSpecCap`/`emSpecCap` of
 * the logins, each with what its `pCapParam` must be. The synchronous
 * logins refuse 5, CLIENT_LOGIN_TYPE_START_ONLY and every number above 20
 * (failure CLIENT_LOGIN_FAIL_NOT_SENT, the last error left as it was). */
typedef int tagEM_LOGIN_SPAC_CAP_TYPE;
#define CLIENT_LOGIN_TYPE_TCP 0 /* over TCP to the device's port; pCapParam unused (NULL) */
/* The types below log in over TCP as CLIENT_LOGIN_TYPE_TCP does, with the
 * default network settings and pCapParam unused; each differs in what its
 * login request tells the device. */
/* the request in the older form (form byte 4, byte 28 set to 60) */
#define CLIENT_LOGIN_TYPE_OLDER_FORM 1
/* the login opens the main link alone: no sub-connections for the channels follow it */
#define CLIENT_LOGIN_TYPE_MAIN_LINK_ONLY 6
/* a request exactly as CLIENT_LOGIN_TYPE_TCP's */
#define CLIENT_LOGIN_TYPE_PLAIN 7
/* taken by the asynchronous login alone (CLIENT_StartLogin), there as CLIENT_LOGIN_TYPE_TCP */
#define CLIENT_LOGIN_TYPE_START_ONLY 8
#define CLIENT_LOGIN_TYPE_KIND_6 11 /* the request names login kind 6 */
/* the credentials in Base64 for the device's directory (LDAP) login, in its mode 3, 4 or 5 */
#define CLIENT_LOGIN_TYPE_LDAP_3 12
#define CLIENT_LOGIN_TYPE_LDAP_4 13
#define CLIENT_LOGIN_TYPE_LDAP_5 14
/* the cloud login's exchange (the device's challenge, then the digest answer; form byte 4, mode 6)
 * over the TCP link the SDK opens, the request without the cloud login's random text */
#define CLIENT_LOGIN_TYPE_CLOUD_FORM 17
#define CLIENT_LOGIN_TYPE_KIND_8 18 /* the request names login kind 8 */
#define CLIENT_LOGIN_TYPE_KIND_3 20 /* the request names login kind 3 */
/* The types that log in their own way: */
/* over the link a registering device opened to CLIENT_ListenServer: the address and port the
 * listen callback gave, pCapParam the device's serial number (text, at most 48 characters) */
#define CLIENT_LOGIN_TYPE_SERVER_CONNECTION 2
#define CLIENT_LOGIN_TYPE_MULTICAST 3 /* over TCP, the media then by multicast; pCapParam unused */
#define CLIENT_LOGIN_TYPE_UDP 4       /* over TCP, the media then over UDP; pCapParam unused */
/* over TCP with a text the device is given after the credentials: pCapParam that text (at most 64
 * characters; longer or NULL: CLIENT_ERR_INVALID_PARAM) */
#define CLIENT_LOGIN_TYPE_WITH_TEXT 9
/* over TCP, without the device-information queries after it: the device information holds only
 * the device type and the channel count; pCapParam unused */
#define CLIENT_LOGIN_TYPE_NO_QUERIES 10
/* through a SOCKS5 proxy: pCapParam the text "proxy address&&port&&user&&password" (the last two
 * may be left out) */
#define CLIENT_LOGIN_TYPE_SOCKS5 15
/* the cloud login over a TCP connection the caller made: pCapParam points at its descriptor (an int) */
#define CLIENT_LOGIN_TYPE_CLOUD 16
/* over TCP with the P2P network parameters (a local port of a P2P tunnel); pCapParam unused; the
 * request names login kind 9 */
#define CLIENT_LOGIN_TYPE_P2P 19

/* The bits of tagNET_IN_LOGIN_POLICY_PARAM's nLoginPolicy. */
#define CLIENT_LOGIN_POLICY_NO_DEVICE_INFO 0x1 /* no device-information queries after the login */

/* The synchronous logins (CLIENT_Login, CLIENT_LoginEx, CLIENT_LoginEx2,
 * CLIENT_LoginWithPolicy) return the login handle, or 0 with the failure
 * number in `*error` (CLIENT_LOGIN_FAIL_X, SdkCodes.h) and the calling
 * thread's last error (CLIENT_GetLastError) set to the CLIENT_ERR_LOGIN_X of
 * the same name. CLIENT_Login logs in as CLIENT_LOGIN_TYPE_TCP.
 *
 * Waits: the connection is tried nConnectTryNum times (1) for at most
 * nConnectTime ms each (1500; none listening fails at once with
 * CLIENT_LOGIN_FAIL_DISCONNECTED); then each login reply is waited for at
 * most nWaittime ms, 5000 (5 s) unless set otherwise: after that the login
 * fails with CLIENT_LOGIN_FAIL_NO_REPLY. CLIENT_SetConnectTime(nWaitTime,
 * nTryTimes) sets that wait in milliseconds and the try count;
 * CLIENT_SetNetworkParam sets them with the other NET_PARAM values (a value
 * of 0 or less keeps the one set). Those are the settings of every login
 * type but CLIENT_LOGIN_TYPE_P2P, which has a set of its own, set by
 * CLIENT_SetOptimizeMode(EM_OPT_TYPE_P2P_NETPARAM_V1, &netParam) with the
 * same defaults. CLIENT_LoginWithPolicy lowers its type's wait to
 * `nWaitTime` ms when that is shorter, for the later logins too.
 *
 * A login does not wait out that time for a peer that is no device: a
 * connection that ends before the login completes fails at once with
 * CLIENT_LOGIN_FAIL_DISCONNECTED, and an answer no device sends (an HTTP
 * server's, another service's) fails at once with
 * CLIENT_LOGIN_FAIL_NOT_A_DEVICE (last error CLIENT_ERR_BAD_REPLY).
 *
 * After the login the device information is read within nGetDevInfoTime ms
 * (1000) unless the type or the policy (CLIENT_LOGIN_POLICY_NO_DEVICE_INFO) says not to. */
CLIENT_SDK_API LLONG CLIENT_Login(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                  const char* pchPassword, NET_DEVICEINFO* lpDeviceInfo, int* error);
CLIENT_SDK_API LLONG CLIENT_LoginEx(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                    const char* pchPassword, int nSpecCap, void* pCapParam,
                                    NET_DEVICEINFO* lpDeviceInfo, int* error);
CLIENT_SDK_API LLONG CLIENT_LoginEx2(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                     const char* pchPassword, int emSpecCap, void* pCapParam,
                                     NET_DEVICEINFO_Ex* lpDeviceInfo, int* error);
CLIENT_SDK_API LLONG CLIENT_LoginWithPolicy(const tagNET_IN_LOGIN_POLICY_PARAM* pstInParam,
                                            tagNET_OUT_LOGIN_POLICY_PARAM* pstOutParam, int nWaitTime);
/* The asynchronous login returns a pending handle at once (0 with the last
 * error set when it could not start) and reports the outcome once through
 * cbLogin: bOnline 1 with the device information, or 0 with the failure
 * number. It takes CLIENT_LOGIN_TYPE_TCP, CLIENT_LOGIN_TYPE_MULTICAST,
 * CLIENT_LOGIN_TYPE_P2P, CLIENT_LOGIN_TYPE_MAIN_LINK_ONLY and
 * CLIENT_LOGIN_TYPE_START_ONLY (others: CLIENT_ERR_INVALID_PARAM), and waits for each reply as set above. */
CLIENT_SDK_API LLONG CLIENT_StartLogin(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                       const char* pchPassword, int emSpecCap, void* pCapParam,
                                       fHaveLogin cbLogin, LLONG dwUser);
CLIENT_SDK_API LLONG CLIENT_StartLoginEx(const tagNET_IN_STARTLOGINEX* pInParam, tagNET_OUT_STARTLOGINEX* pOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLogin(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StopLoginEx(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_Logout(LLONG lLoginID);

#endif /* STROVIN_DEVICESDK_LOGINSDK_H */
