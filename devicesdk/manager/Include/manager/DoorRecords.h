// Records of the door and building record sets: card swipes and door
// openings, the door schedules' holidays, residents and door QR codes.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

// Type 16.
struct tagNET_RECORDSET_ACCESS_CTL_CARDREC {
    uint32_t dwSize;
    int nRecNo;
    char szCardNo[32];
    char szPwd[64];
    NET_TIME stuTime; // a seconds count on the wire
    int bStatus;
    int emMethod; // the SDK's opening method; the device counts differently
    int nDoor;
    char szUserID[32];
    int nReserved;
    char szSnapURL[260];
    char szReaderID[32];
    int emCardType; // -1 when the device says none
    int nErrorCode;
    char szRecordURL[128];
    int nNumbers;
    int emAttendanceState;
};

// Type 7.
struct tagNET_RECORDSET_HOLIDAY {
    uint32_t dwSize;
    int nRecNo;
    int nDoorNum;
    int sznDoors[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int bEnable;
    char szHolidayNo[32];
};

// Type 18.
struct tagNET_RECORD_RESIDENT_INFO {
    uint32_t dwSize;
    int nRecNo;
    char szResidentName[32];
    char szCardNo[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szIC[32];
};

// Type 20: read only by the updater's get.
struct tagNET_RECORD_ACCESSQRCODE_INFO {
    uint32_t dwSize;
    int nRecNo;
    char szQRCode[128];
    uint32_t nLeftTimes; // remaining uses
    NET_TIME stuStartTime; // compact time texts on the wire
    NET_TIME stuEndTime;
};
