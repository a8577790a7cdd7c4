/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEODIAGNOSISTASKSDK_H
#define STROVIN_DEVICESDK_VIDEODIAGNOSISTASKSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgStructuresSdk.h"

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

typedef struct CFG_DIAGNOSIS_TASK_SOURCE {
    uint8_t byHasDevice;
    uint8_t byHasDeviceInfo;
    char szDeviceID[260];
    tagCFG_TASK_REMOTEDEVICE stDeviceInfo;
    int nVideoChannel;
    int emVideoStream; /* CFG_EM_STREAM_TYPE */
    int nDuration;
    int bHasStartTime;
    tagCFG_NET_TIME stStartTime; /* read and written only with nStructSize 28 */
} CFG_DIAGNOSIS_TASK_SOURCE;

typedef struct tagCFG_DIAGNOSIS_TASK {
    char szTaskName[260];
    char szProfileName[260];
    int nTotalSourceNum;
    int nReturnSourceNum;
    CFG_DIAGNOSIS_TASK_SOURCE* pstSources;
} tagCFG_DIAGNOSIS_TASK;

typedef struct CFG_VIDEODIAGNOSIS_TASK_INFO {
    int nTotalTaskNum;
    int nReturnTaskNum;
    tagCFG_DIAGNOSIS_TASK* pstTasks;
} CFG_VIDEODIAGNOSIS_TASK_INFO;

typedef struct CFG_VIDEODIAGNOSIS_REALPROJECT {
    char szProjectName[260];
    tagCFG_DIAGNOSIS_TASK stTask;
} CFG_VIDEODIAGNOSIS_REALPROJECT;

typedef struct CFG_VIDEODIAGNOSIS_REALPROJECT_INFO {
    unsigned int nProjectNum;
    CFG_VIDEODIAGNOSIS_REALPROJECT* pstProjects;
} CFG_VIDEODIAGNOSIS_REALPROJECT_INFO;

#endif /* STROVIN_DEVICESDK_VIDEODIAGNOSISTASKSDK_H */
