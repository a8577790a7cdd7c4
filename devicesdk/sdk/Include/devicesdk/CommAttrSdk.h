/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_COMMATTRSDK_H
#define STROVIN_DEVICESDK_COMMATTRSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_COMM_PROP {
    unsigned char byDataBit;  /* 5, 6, 7, 8 */
    unsigned char byStopBit;  /* "1", "1.5", "2" */
    unsigned char byParity;   /* "None", "Odd", "Even", "Mark", "Space" */
    unsigned char byBaudRate; /* 300 .. 115200 */
} tagCFG_COMM_PROP;

#endif /* STROVIN_DEVICESDK_COMMATTRSDK_H */
