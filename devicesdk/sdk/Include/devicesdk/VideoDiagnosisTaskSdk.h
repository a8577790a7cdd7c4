/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEODIAGNOSISTASKSDK_H
#define STROVIN_DEVICESDK_VIDEODIAGNOSISTASKSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_TASK_VIDEO_INPUT {
    int bEnable;
    char szName[64];
    char szControlID[128];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nServiceType; /* -1 "AUTO", 0 "TCP", 1 "UDP", 2 "MCAST" */
} CFG_TASK_VIDEO_INPUT;

typedef struct tagCFG_TASK_REMOTEDEVICE {
    char szAddress[260];
    int nPort;
    char szUserName[260];
    char szPassword[260];
    char szProtocolType[260];
    CFG_TASK_VIDEO_INPUT* pstVideoInputs;
    int nMaxVideoInputs;
    int nRetVideoInputs;
} tagCFG_TASK_REMOTEDEVICE;

#endif /* STROVIN_DEVICESDK_VIDEODIAGNOSISTASKSDK_H */
