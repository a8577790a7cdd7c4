/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ENCODEEXTRASRECORDSSDK_H
#define STROVIN_DEVICESDK_ENCODEEXTRASRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagCFG_VIDEO_ENCODE_ROI_INFO {
    int nRegionNum;
    tagCFG_RECT stuRegions[8];
    unsigned char byQuality;
    bool bMain;
    bool bExtra1;
    bool bExtra2;
    bool bExtra3;
    bool bSnapshot;
} tagCFG_VIDEO_ENCODE_ROI_INFO;

#endif /* STROVIN_DEVICESDK_ENCODEEXTRASRECORDSSDK_H */
