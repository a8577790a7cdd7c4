// A device's uniform position service: the instance and attach requests,
// their replies, and every pushed "client.notifyPostionUniformInfo", whose
// over-speed, driver-check, enclosure and GPS-status elements become events
// in the request's list for the owner to take.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/PersonReaders.h"
#include "rpc/Request.h"

// Request types: create the position service's object, attach to its pushes.
const int kPositionInstance = 0x30004;
const int kPositionAttach = 0x30005;

struct ALARM_SPEED_LIMIT { // 0x2120
    char szType[32]; // the first 32 bytes of the type, not terminated when that long
    uint32_t dwSpeedLimit;
    uint32_t dwCurSpeed;
    uint8_t byReserved1[32];
    uint32_t dwLongitude;
    uint32_t dwLatitude;
    _QXDEVTIME stuTime;
    uint8_t bOffline;
    uint8_t byReserved[19];
};

struct ALARM_DRIVER_CHECK_INFO { // 0x2121
    char szEvent[32]; // "DriverCheck"
    char szType[32];
    char szDriverNo[32]; // by length: not terminated when 32 long
    _QXDEVTIME stuTime;
    uint8_t bOffline;
    uint8_t byReserved[59];
};

struct ALARM_ENCLOSURE_INFO { // 0x2126
    int nTypeCount;
    uint8_t bType[16]; // 1 limit speed, 2 drive allowed, 4 drive forbidden, 8 load, 16 unload
    int nAlarmCount;
    uint8_t bAlarm[16]; // 0 in, 1 out, 2 over speed, 3 speed cleared
    char szDriverNo[32];
    uint32_t dwEnclosureID;
    uint32_t dwLimitSpeed;
    uint32_t dwCurrentSpeed;
    NET_TIME stuTime;
    uint32_t dwLongitude;
    uint32_t dwLatitude;
    uint8_t bOffline;
    uint8_t byReserved[119];
};

class CReqListenPosition : public CRequest {
public:
    CReqListenPosition() { m_nRespondType = -1; }
    // The text stays in the request; the caller must not free it.
    char* Serialize(int& len) override;
    // Nonzero when understood: an instance reply, a successful attach
    // reply, or a push that gave at least one event.
    int Deserialize(const char* text, int len) override;
    // Frees the record of a position event (its entry is the owner's).
    void DelEventData(__EVENT_DATA* entry) override;

    static void TransTimeStr(const NET_TIME_EX* time, _QXDEVTIME* packed);
};
