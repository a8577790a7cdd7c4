/* Records that the exports of the PTZ, wall, decoder and split family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TESTOSDRECORDSSDK_H
#define STROVIN_DEVICESDK_TESTOSDRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

typedef struct tagNET_TEXT_OSD {
    char szText[256];
    QX_POINT stuPoint;
    tagQX_COLOR_RGBA stuColor;
    int nFontSize;
    char byReserved[256];
} tagNET_TEXT_OSD;

/* 1 "headonFace", 2 "sideFace", 3 "map". */
typedef struct tagNET_PICTURE_OSD_INFO {
    int emPicType;
    tagNET_RECT stuRect;
    char byReserved[256];
} tagNET_PICTURE_OSD_INFO;

typedef struct tagNET_IN_TESTOSD_ADD_TEXT {
    uint32_t dwSize;
    int nTextNum;
    const tagNET_TEXT_OSD* pstuText;
} tagNET_IN_TESTOSD_ADD_TEXT;

typedef struct tagNET_OUT_TESTOSD_GET_TEXT {
    uint32_t dwSize;
    int nRetNum;
    tagNET_TEXT_OSD* pstuText;
} tagNET_OUT_TESTOSD_GET_TEXT;

typedef struct tagNET_IN_TESTOSD_MODIFY_TEXT {
    uint32_t dwSize;
    int nNum;
    const int* pnID;
    const tagNET_TEXT_OSD* pstuText;
} tagNET_IN_TESTOSD_MODIFY_TEXT;

typedef struct tagNET_IN_TESTOSD_ADD_PIC {
    uint32_t dwSize;
    int nPicNum;
    const char (*pszFileName)[260]; /* OsdFileName */
    const tagNET_PICTURE_OSD_INFO* pstuPicInfo;
} tagNET_IN_TESTOSD_ADD_PIC;

typedef struct tagNET_OUT_TESTOSD_GET_PIC {
    uint32_t dwSize;
    int nRetNum;
    char (*pszFileName)[260]; /* OsdFileName */
    tagNET_PICTURE_OSD_INFO* pstuPicInfo;
} tagNET_OUT_TESTOSD_GET_PIC;

typedef struct tagNET_IN_TESTOSD_DELETE_PIC {
    uint32_t dwSize;
    int nPicNum;
    const char (*pszFileName)[260]; /* OsdFileName */
} tagNET_IN_TESTOSD_DELETE_PIC;

#endif /* STROVIN_DEVICESDK_TESTOSDRECORDSSDK_H */
