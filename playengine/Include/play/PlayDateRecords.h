#pragma once
/* The play engine's date records as the exported functions take them; the
 * engine compiles against these same definitions. */
#include <stdint.h>

typedef struct __SF_DATETIME_INFO {
    uint32_t nYear, nMonth, nDay, nHour, nMinute, nSecond;
} __SF_DATETIME_INFO;

typedef struct __DATETIME_INFO {
    uint32_t nYear, nMonth, nDay, nHour, nMinute, nSecond, nMilliSecond;
} __DATETIME_INFO;
