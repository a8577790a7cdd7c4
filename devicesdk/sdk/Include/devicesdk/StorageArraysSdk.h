/* Records of the configuration "VideoDiagnosisRealProject", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_STORAGEARRAYSSDK_H
#define STROVIN_DEVICESDK_STORAGEARRAYSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct AV_CFG_Raid {
    unsigned int nStructSize;
    char szName[64];
    int nLevel;
    int nMemberNum;
    char szMembers[32][260];
} AV_CFG_Raid;

typedef struct AV_CFG_StorageGroupChannel {
    unsigned int nStructSize;
    int nMaxPictures;
    char szPath[32];
} AV_CFG_StorageGroupChannel;

typedef struct AV_CFG_StorageGroup {
    unsigned int nStructSize;
    char szName[64];
    char szMemo[128];
    int nFileHoldTime;
    int bOverWrite;
    char szRecordPathRule[260];
    char szPicturePathRule[260];
    AV_CFG_StorageGroupChannel stuChannels[1024];
    int nChannelCount;
    char szCustomName[64];
    char szSubDevices[16][64];
    int nSubDevice;
} AV_CFG_StorageGroup;

#endif /* STROVIN_DEVICESDK_STORAGEARRAYSSDK_H */
