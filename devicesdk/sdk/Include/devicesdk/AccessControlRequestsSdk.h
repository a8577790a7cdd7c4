/* Records that the exports of the access-control and peripheral family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_ACCESSCONTROLREQUESTSSDK_H
#define STROVIN_DEVICESDK_ACCESSCONTROLREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_OUT_INSERTCARDS {
    int nRecNoCount;
    int* pnRecNo;
} tagNET_OUT_INSERTCARDS;

typedef struct tagNET_IN_FINGERPRINT_REMOVE_BYCARDNO {
    char szCardNo[32];
} tagNET_IN_FINGERPRINT_REMOVE_BYCARDNO;

typedef struct tagNET_IN_FINGERPRINT_REMOVE_BYRECNO {
    int nRecNo;
} tagNET_IN_FINGERPRINT_REMOVE_BYRECNO;

typedef struct tagNET_IN_FINGERPRINT_INSERT {
    char szFingerPrintName[32];
    char szUserID[32];
    char szCardNo[32];
    int nLength; /* of one fingerprint */
    int nCount;
} tagNET_IN_FINGERPRINT_INSERT;

#endif /* STROVIN_DEVICESDK_ACCESSCONTROLREQUESTSSDK_H */
