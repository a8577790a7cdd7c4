/* Records of the configurations "FreshAir", "GroundHeat", "SceneMode", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SMARTHOMECONFIGSDK_H
#define STROVIN_DEVICESDK_SMARTHOMECONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_COMMADDR_INFO {
    int nAddressNum;
    int anAddress[16];
} tagCFG_COMMADDR_INFO;

typedef struct tagCFG_FRESH_AIR_INFO {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_COMMADDR_INFO stuCommAddr;
} tagCFG_FRESH_AIR_INFO;

typedef struct tagCFG_GROUND_HEAT_INFO {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_COMMADDR_INFO stuCommAddr;
    int emState;
    int nRange;
} tagCFG_GROUND_HEAT_INFO;

typedef struct tagCFG_SCENE_PROFILE {
    int nSceneID;
    char szBrand[64];
    int emName; /* 1 "AtHome", 2 "LeaveHome", 3 "InSleeping" */
    tagCFG_COMMADDR_INFO stuCommAddr;
} tagCFG_SCENE_PROFILE;

typedef struct tagCFG_SCENE_MODE_INFO {
    int nCurrentProfileID;
    int nProfileNum;
    tagCFG_SCENE_PROFILE stuProfiles[54];
} tagCFG_SCENE_MODE_INFO;

#endif /* STROVIN_DEVICESDK_SMARTHOMECONFIGSDK_H */
