/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_EXTENDEDOPERATIONTYPESSDK_H
#define STROVIN_DEVICESDK_EXTENDEDOPERATIONTYPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_DELETEFILE {
    uint32_t dwSize;
} tagCFG_DELETEFILE;

#endif /* STROVIN_DEVICESDK_EXTENDEDOPERATIONTYPESSDK_H */
