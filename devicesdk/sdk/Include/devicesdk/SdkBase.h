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
#else
#define CLIENT_SDK_API extern __attribute__((visibility("default")))
#define CLIENT_SDK_ASSERT(condition, why) _Static_assert(condition, why)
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

#endif /* STROVIN_DEVICESDK_SDKBASE_H */
