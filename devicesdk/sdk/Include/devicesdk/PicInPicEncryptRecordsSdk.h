/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_PICINPICENCRYPTRECORDSSDK_H
#define STROVIN_DEVICESDK_PICINPICENCRYPTRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

typedef struct tagCFG_PICINPIC_SMALLPIC_INFO {
    char szDeviceID[64];
    int nChannel;
    int bAudio;
    tagCFG_RECT stuPosition;
} tagCFG_PICINPIC_SMALLPIC_INFO;

typedef struct tagCFG_PICINPIC_CHANNEL_INFO {
    int bEnable;
    char szDeviceID[64];
    int nChannel;
    int nMaxSmallPics;
    int nReturnSmallPics;
    tagCFG_PICINPIC_SMALLPIC_INFO* pSmallPics;
} tagCFG_PICINPIC_CHANNEL_INFO;

typedef struct tagCFG_PICINPIC_SPLIT_INFO {
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nMaxChannels;
    int nReturnChannels;
    tagCFG_PICINPIC_CHANNEL_INFO* pChannels;
} tagCFG_PICINPIC_SPLIT_INFO;

typedef struct tagCFG_PICINPIC_INFO {
    unsigned int nMaxSplit;
    unsigned int nReturnSplit;
    tagCFG_PICINPIC_SPLIT_INFO* pSplits;
} tagCFG_PICINPIC_INFO;

#endif /* STROVIN_DEVICESDK_PICINPICENCRYPTRECORDSSDK_H */
