/* Records of the configurations "VTOCallInfo", "DoorBellSound", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_DOORINTERCOMSDK_H
#define STROVIN_DEVICESDK_DOORINTERCOMSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_DOOR_BELLSOUND_INFO {
    int bSilenceEnable;
    uint32_t nRingVolume;
    char szRingFile[64];
} tagCFG_DOOR_BELLSOUND_INFO;

typedef struct tagCFG_VTO_CALL_INFO_EXTEND {
    char szMainVtoIP[256];
    int bGroupCallEnable;
    char szManagerNumber[32];
    char szUrgentNumber[32];
    tagCFG_TIME_SECTION stuTimeSection; /* when calls go to the management station */
    int nMaxExtensionIndex;
    int emRoomRule; /* 1 "Serial", 2 "Noserial" */
} tagCFG_VTO_CALL_INFO_EXTEND;

#endif /* STROVIN_DEVICESDK_DOORINTERCOMSDK_H */
