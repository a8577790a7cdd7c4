/* What every header of the device SDK's C interface starts from: the handle
 * and truth types, the export marker, and the few records that nearly every
 * family's records hold (the date and time, the analysed picture's
 * rectangle, a schedule's time section). The library compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_SDKBASE_H
#define STROVIN_DEVICESDK_SDKBASE_H

#include <stdint.h>

#ifdef __cplusplus
#define CLIENT_SDK_API extern "C" __attribute__((visibility("default")))
#define CLIENT_SDK_ASSERT(condition, why) static_assert(condition, why)
/* A one-byte truth value, 0 or 1. */
#define CLIENT_SDK_BYTE_BOOL bool
/* An enumeration with int beneath it, as a C enumeration is int-sized: a
 * number from outside that none of its names gives is still a value of it. */
#define CLIENT_SDK_INT_ENUM(name) enum name : int
#else
#define CLIENT_SDK_API extern __attribute__((visibility("default")))
#define CLIENT_SDK_ASSERT(condition, why) _Static_assert(condition, why)
#define CLIENT_SDK_BYTE_BOOL _Bool
#define CLIENT_SDK_INT_ENUM(name) enum name
#endif

typedef int BOOL;
typedef long LLONG;
typedef long long LDWORD;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef struct NET_TIME {
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
} NET_TIME;

/* A rectangle in the analysed picture's coordinates. */
typedef struct QX_RECT_REGION {
    int64_t nLeft;
    int64_t nTop;
    int64_t nRight;
    int64_t nBottom;
} QX_RECT_REGION;
typedef QX_RECT_REGION QX_RECT;

/* One time section of a schedule: on when dwRecordMask is nonzero (for a
 * recording plan, its bits name the kinds of recording). */
typedef struct tagCFG_TIME_SECTION {
    int dwRecordMask;
    int nBeginHour;
    int nBeginMin;
    int nBeginSec;
    int nEndHour;
    int nEndMin;
    int nEndSec;
} tagCFG_TIME_SECTION;

typedef struct NET_TIME_EX {
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
    uint32_t dwMillisecond;
    uint32_t dwUTC;
    uint32_t dwReserved;
} NET_TIME_EX;
/* What a found recording is (NET_RECORDFILE_INFO's nRecordFileType), as
 * the device or its media-file search says. */
#define CLIENT_FOUND_RECORD_ORDINARY 0    /* a recording of no event the kinds below name */
#define CLIENT_FOUND_RECORD_LOCAL_ALARM 1 /* of the device's alarm inputs */
#define CLIENT_FOUND_RECORD_MOTION 2      /* of motion detection */
#define CLIENT_FOUND_RECORD_CARD 3        /* with a card number */
#define CLIENT_FOUND_RECORD_PICTURE 4     /* a picture */
#define CLIENT_FOUND_RECORD_OTHER_EVENT 5 /* of another event */
#define CLIENT_FOUND_RECORD_POS 19        /* of the point of sale */
/* One recording on the device. */
typedef struct NET_RECORDFILE_INFO {
    uint32_t ch;
    char filename[124];
    uint32_t framenum;
    uint32_t size; /* KB */
    NET_TIME starttime;
    NET_TIME endtime;
    uint32_t driveno;
    uint32_t startcluster;
    uint8_t nRecordFileType; /* CLIENT_FOUND_RECORD_X */
    uint8_t bImportantRecID; /* 1 a marked recording */
    uint8_t bHint;
    uint8_t bRecType; /* the stream recorded: a CLIENT_RECTYPE_* */
} NET_RECORDFILE_INFO;
/* NET_RECORDFILE_INFO.bRecType. */
#define CLIENT_RECTYPE_MAIN 0      /* the main stream */
#define CLIENT_RECTYPE_EXTRA1 1    /* extra stream 1 */
#define CLIENT_RECTYPE_EXTRA2 2    /* extra stream 2 */
#define CLIENT_RECTYPE_EXTRA3 3    /* extra stream 3 */
#define CLIENT_RECTYPE_UNKNOWN 255 /* the device did not say */
typedef struct QX_PIC_INFO {
    uint32_t dwOffSet;
    uint32_t dwFileLenth;
    uint16_t wWidth;
    uint16_t wHeight;
    uint8_t byReserved0[4];
    /* The library's text (NULL when none), valid for as long as the call or
     * callback that delivers the record says; a caller never frees it. */
    char* pszFilePath;
    uint8_t bIsDetected;
    uint8_t byReserved[15];
} QX_PIC_INFO;
typedef struct QX_POINT {
    int16_t nx;
    int16_t ny;
} QX_POINT;

#endif /* STROVIN_DEVICESDK_SDKBASE_H */
