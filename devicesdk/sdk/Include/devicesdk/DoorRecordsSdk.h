/* Records of the SDK manager family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_DOORRECORDSSDK_H
#define STROVIN_DEVICESDK_DOORRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Type 16. */
typedef struct tagNET_RECORDSET_ACCESS_CTL_CARDREC {
    uint32_t dwSize;
    int nRecNo;
    char szCardNo[32];
    char szPwd[64];
    NET_TIME stuTime; /* a seconds count on the wire */
    int bStatus;
    int emMethod; /* the SDK's opening method; the device counts differently */
    int nDoor;
    char szUserID[32];
    int nReserved;
    char szSnapURL[260];
    char szReaderID[32];
    int emCardType; /* -1 when the device says none */
    int nErrorCode;
    char szRecordURL[128];
    int nNumbers;
    int emAttendanceState;
} tagNET_RECORDSET_ACCESS_CTL_CARDREC;

/* Type 7. */
typedef struct tagNET_RECORDSET_HOLIDAY {
    uint32_t dwSize;
    int nRecNo;
    int nDoorNum;
    int sznDoors[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int bEnable;
    char szHolidayNo[32];
} tagNET_RECORDSET_HOLIDAY;

/* Type 18. */
typedef struct tagNET_RECORD_RESIDENT_INFO {
    uint32_t dwSize;
    int nRecNo;
    char szResidentName[32];
    char szCardNo[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szIC[32];
} tagNET_RECORD_RESIDENT_INFO;

/* Type 20: read only by the updater's get. */
typedef struct tagNET_RECORD_ACCESSQRCODE_INFO {
    uint32_t dwSize;
    int nRecNo;
    char szQRCode[128];
    uint32_t nLeftTimes; /* remaining uses */
    NET_TIME stuStartTime; /* compact time texts on the wire */
    NET_TIME stuEndTime;
} tagNET_RECORD_ACCESSQRCODE_INFO;

#endif /* STROVIN_DEVICESDK_DOORRECORDSSDK_H */
