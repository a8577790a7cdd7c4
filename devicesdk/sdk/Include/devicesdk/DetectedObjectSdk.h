/* The detected-object records that analysis results carry: the plain object,
 * the extended object (its own size first, the person's build after the
 * sub-text) and the extended object with its synopsis speed, size and
 * direction. They are packed to 4 bytes, so their 64-bit members may sit on
 * 4-byte boundaries. The vehicle of a traffic report follows, unpacked.
 * Included by ClientSdk.h where the synopsis records need them. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_DETECTEDOBJECTSDK_H
#define STROVIN_DEVICESDK_DETECTEDOBJECTSDK_H

#include "devicesdk/DetectedObjectRecordsSdk.h"

#ifndef STROVIN_CLIENT_SDK_INTERNAL

#pragma pack(push, 4)

/* The members of tagQX_MSG_OBJECT_EX, then what a synopsis adds. */
typedef struct tagQX_MSG_OBJECT_EX2 {
    uint32_t dwSize;
    int nObjectID;
    char szObjectType[128];
    int nConfidence;
    int nAction;
    QX_RECT BoundingBox;
    QX_POINT Center;
    int nPolygonNum;
    QX_POINT Contour[16];
    uint32_t rgbaMainColor;
    char szText[128];
    char szObjectSubType[64];
    uint8_t byReserved1[3];
    uint8_t bPicEnble;
    QX_PIC_INFO stPicInfo;
    uint8_t bShotFrame;
    uint8_t bColor;
    uint8_t bLowerBodyColor;
    uint8_t byTimeType;
    NET_TIME_EX stuCurrentTime;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    QX_RECT stuOriginalBoundingBox;
    QX_RECT stuSignBoundingBox;
    uint32_t dwCurrentSequence;
    uint32_t dwBeginSequence;
    uint32_t dwEndSequence;
    int64_t nBeginFileOffse;
    int64_t nEndFileOffse;
    uint8_t byColorSimilar[8];
    uint8_t byUpperBodyColorSimilar[8];
    uint8_t byLowerBodyColorSimilar[8];
    int nRelativeID;
    char szSubText[20];
    int nPersonStature;
    int emPersonDirection;
    uint32_t rgbaLowerBodyColor;
    int nSynopsisSpeed;
    int nSynopsisSize;
    int bEnableDirection; /* the two locations are valid */
    QX_POINT stuSynopsisStartLocation;
    QX_POINT stuSynopsisEndLocation;
    uint8_t byReserved[32];
} tagQX_MSG_OBJECT_EX2;

#pragma pack(pop)

CLIENT_SDK_ASSERT(sizeof(QX_RECT_REGION) == 32, "QX_RECT_REGION");
CLIENT_SDK_ASSERT(sizeof(QX_MSG_OBJECT) == 740, "QX_MSG_OBJECT");
CLIENT_SDK_ASSERT(sizeof(tagQX_MSG_OBJECT_EX) == 752, "tagQX_MSG_OBJECT_EX");
CLIENT_SDK_ASSERT(sizeof(tagQX_MSG_OBJECT_EX2) == 804, "tagQX_MSG_OBJECT_EX2");

CLIENT_SDK_ASSERT(sizeof(tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO) == 2336, "tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO");

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_DETECTEDOBJECTSDK_H */
