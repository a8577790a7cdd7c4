/* The exported records of traffic and parking devices beside ClientSdk.h,
 * which includes this header: the barrier (strobe) controls, forced traffic
 * lights, parking-space lights, the parking entrance controller, intelligent
 * picture subscriptions and network snapshots. Every record keeps the
 * library's own layout; the library's sources define them themselves. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_CLIENTSDKTRAFFIC_H
#define STROVIN_DEVICESDK_CLIENTSDKTRAFFIC_H

#include "devicesdk/ClientTrafficRecordsSdk.h"

#ifndef STROVIN_CLIENT_SDK_INTERNAL

/* ---- Barrier (CLIENT_ControlDevice types 434, 262, 263, 412) ---- */

typedef void (*fOpenStrobeCallBack)(long lRequestHandle, int nResult, tagNET_OPEN_STROBE_INFO info, int64_t dwUser);

typedef struct tagNET_CTRL_OPEN_STROBE_ASYN {
    uint32_t dwSize;
    unsigned int nValue; /* not 0 */
    int nChannelID;
    char szPlateNumber[64];
    fOpenStrobeCallBack cbOpenStrobe;
    int64_t dwUser;
} tagNET_CTRL_OPEN_STROBE_ASYN;

/* ---- Traffic and parking-space lights ---- */

/* ---- Parking entrance controller (CLIENT_ControlDevice types 417, 418,
 * 419, 422), its car-pass search and its two subscriptions ---- */

typedef void (*fParkingControlRecordCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_CAR_PASS_ITEM* pInfo,
                                              int nBufLen, LDWORD dwUser);
typedef void (*fParkInfoCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_PARK_INFO_ITEM* pInfo, int nBufLen,
                                  LDWORD dwUser);

typedef struct tagNET_IN_PARKING_CONTROL_PARAM {
    uint32_t dwSize;
    fParkingControlRecordCallBack cbCallBack;
    LDWORD dwUser;
} tagNET_IN_PARKING_CONTROL_PARAM;

typedef struct tagNET_IN_PARK_INFO_PARAM {
    uint32_t dwSize;
    tagNET_PARK_INFO_FILTER stuFilter;
    fParkInfoCallBack cbCallBack;
    LDWORD dwUser;
} tagNET_IN_PARK_INFO_PARAM;

/* ---- Intelligent picture subscriptions ---- */

/* ---- Network snapshots ---- */

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_CLIENTSDKTRAFFIC_H */
