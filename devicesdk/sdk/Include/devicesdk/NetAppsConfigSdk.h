/* Records of the configurations "Mobile", "STP", "Email",
 * "LowRateWPAN.getCaps", "AIOAppConfig", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_NETAPPSCONFIGSDK_H
#define STROVIN_DEVICESDK_NETAPPSCONFIGSDK_H

#include "devicesdk/SdkBase.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagCFG_NAS_INFO {
    unsigned int dwEnable;
    int nVersion;
    int nProtocol;
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szDirectory[256];
    int nFileLen;
    int nInterval;
    tagCFG_TIME_SECTION stuChnTime[256][7][2];
    /* Sections read when parsing; channels to write when packing. */
    int nChnTimeCount;
} tagCFG_NAS_INFO;

typedef struct tagCFG_MOBILE_INFO {
    int bEnable;
    int emMsgType; /* tagEM_CFG_MSG_TYPE */
    char szTitle[128];
    int nReceiverNum;
    char szReceivers[100][32];
} tagCFG_MOBILE_INFO;

typedef struct tagCFG_STP_INFO {
    int bEnable;
} tagCFG_STP_INFO;

typedef struct tagCFG_EMAIL_INFO {
    int bEnable;
    int bSslEnable;
    int bTlsEnable;
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    int bAnonymous;
    char szSendAddress[256];
    int nRetReceiversNum;
    char szReceivers[100][256];
    char szTitle[256];
    int bOnlyAttachment;
    int bAttachEnable;
    int nSendInterv;
    bool abHealthReport;
    int bHealthReport;
    int nHealthInterval;
} tagCFG_EMAIL_INFO;

typedef struct tagCFG_AIO_APP_CONFIG_INFO {
    char szAddress[16];
} tagCFG_AIO_APP_CONFIG_INFO;

typedef struct tagCFG_LOWRATEWPAN_CAPS_INFO {
    int nMaxPageSize;
} tagCFG_LOWRATEWPAN_CAPS_INFO;

#endif /* STROVIN_DEVICESDK_NETAPPSCONFIGSDK_H */
