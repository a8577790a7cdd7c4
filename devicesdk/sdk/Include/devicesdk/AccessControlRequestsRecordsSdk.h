/* Records that the exports of the access-control and peripheral family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_ACCESSCONTROLREQUESTSRECORDSSDK_H
#define STROVIN_DEVICESDK_ACCESSCONTROLREQUESTSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AccessControlRecordsSdk.h"

typedef struct tagNET_IN_INSERTCARDS {
    int nInsertCount;
    unsigned int nDataLength; /* fingerprint bytes sent along */
    tagNET_RECORDSET_ACCESS_CTL_CARD* pstuCards;
} tagNET_IN_INSERTCARDS;

typedef struct tagNET_DOOR_STATUS_INFO {
    uint32_t dwSize;
    int nChannelID;
    int emStateType; /* tagEM_NET_DOOR_STATE */
} tagNET_DOOR_STATUS_INFO;

typedef struct tagNET_CTRL_ACCESS_OPEN {
    uint32_t dwSize;
    int nChannelID;
    const char* szTargetID; /* the envelope's "target" when set */
    char szUserID[32];
} tagNET_CTRL_ACCESS_OPEN;

typedef struct tagNET_CTRL_ACCESS_CLOSE {
    uint32_t dwSize;
    int nChannelID;
} tagNET_CTRL_ACCESS_CLOSE;

typedef struct tagNET_CTRL_CAPTURE_FINGER_PRINT {
    uint32_t dwSize;
    int nChannelID;
    char szReaderID[32];
} tagNET_CTRL_CAPTURE_FINGER_PRINT;

#endif /* STROVIN_DEVICESDK_ACCESSCONTROLREQUESTSRECORDSSDK_H */
