/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SCADAALARMRECORDSSDK_H
#define STROVIN_DEVICESDK_SCADAALARMRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Accepted and not used. */
typedef struct tagNET_OUT_SCADA_ALARM_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_SCADA_ALARM_ATTACH_INFO;

#endif /* STROVIN_DEVICESDK_SCADAALARMRECORDSSDK_H */
