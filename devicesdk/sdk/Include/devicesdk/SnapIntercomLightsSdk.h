/* Records of the configurations "VTOInfo", "LightGlobal", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SNAPINTERCOMLIGHTSSDK_H
#define STROVIN_DEVICESDK_SNAPINTERCOMLIGHTSSDK_H

#include "devicesdk/SdkBase.h"

/* emType: 0 none, 1 "Vto", 2 "Wall". */
typedef struct tagCFG_VTO_INFO {
    int bEnable;
    char szName[64];
    char szAddress[64];
    int nPort;
    int emType;
    char szMiddleNumber[32];
    char szMachineAddress[128];
} tagCFG_VTO_INFO;

typedef struct tagCFG_VTO_INFO_ALL {
    int nVTOCount;
    tagCFG_VTO_INFO stuVTOInfo[128];
} tagCFG_VTO_INFO_ALL;

/* emMode: 0 none, 1 "Close", 2 "Open", 3 "Linkage". */
typedef struct tagCFG_ATM_CONTROLLER_INFO {
    int emMode;
} tagCFG_ATM_CONTROLLER_INFO;

typedef struct tagCFG_LIGHT_GLOBAL {
    int nCount;
    int bEnable[16];
} tagCFG_LIGHT_GLOBAL;

#endif /* STROVIN_DEVICESDK_SNAPINTERCOMLIGHTSSDK_H */
