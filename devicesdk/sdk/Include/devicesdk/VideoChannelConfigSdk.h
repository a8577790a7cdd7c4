/* Records of the configurations "VideoInDayNight", "FreeCombination", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOCHANNELCONFIGSDK_H
#define STROVIN_DEVICESDK_VIDEOCHANNELCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_VIDEOIN_DAYNIGHT_ENTRY {
    int emSwitchType; /* 1 "Electron", 2 "Mechanism" */
    int emMode;       /* 1 "Color" .. 7 "IO" */
    int nSensitivity;
    int nDelay;
} tagCFG_VIDEOIN_DAYNIGHT_ENTRY;

typedef struct tagCFG_VIDEOIN_DAYNIGHT_INFO {
    tagCFG_VIDEOIN_DAYNIGHT_ENTRY stuSection[3];
} tagCFG_VIDEOIN_DAYNIGHT_INFO;

/* The caller sets each capacity and hands the arrays in. */
typedef struct tagCFG_FREECOMBINATION_WINDOW {
    int nMaxCombination;
    int nRetCombination;
    int* pnCombination;
} tagCFG_FREECOMBINATION_WINDOW;

typedef struct tagCFG_FREECOMBINATION_SPLIT {
    int emSplitMode;
    int nMaxWindow;
    int nRetWindow;
    tagCFG_FREECOMBINATION_WINDOW* pstuWindow;
} tagCFG_FREECOMBINATION_SPLIT;

typedef struct tagCFG_FREECOMBINATION_INFO {
    int nMaxSplit;
    int nRetSplit;
    tagCFG_FREECOMBINATION_SPLIT* pstuSplit;
} tagCFG_FREECOMBINATION_INFO;

#endif /* STROVIN_DEVICESDK_VIDEOCHANNELCONFIGSDK_H */
