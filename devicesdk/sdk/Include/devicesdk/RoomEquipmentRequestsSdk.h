/* Records of the access-control and peripheral family that callers hand to
 * the exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_ROOMEQUIPMENTREQUESTSSDK_H
#define STROVIN_DEVICESDK_ROOMEQUIPMENTREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CTRL_SET_TEMPERATURE {
    uint32_t dwSize;
    char szDeviceID[48];
    int nTemperature;
} tagNET_CTRL_SET_TEMPERATURE;

typedef struct tagNET_CTRL_ADJUST_TEMPERATURE {
    uint32_t dwSize;
    char szDeviceID[48];
    int nScale; /* may be negative */
} tagNET_CTRL_ADJUST_TEMPERATURE;

typedef struct tagNET_CTRL_AIRCONDITION_SETMODE {
    uint32_t dwSize;
    char szDeviceID[48];
    int emMode; /* __EM_AIRCONDITION_MODE */
    int nTemperature;
} tagNET_CTRL_AIRCONDITION_SETMODE;

typedef struct tagNET_CTRL_AIRCONDITION_SETWINDMODE {
    uint32_t dwSize;
    char szDeviceID[48];
    int emWindMode; /* __EM_AIRCONDITION_WINDMODE */
} tagNET_CTRL_AIRCONDITION_SETWINDMODE;

typedef struct tagNET_AIRCONDITION_STATE_INFO {
    uint32_t dwSize;
    int bOnline;
    int bOn;
    int nTemperature;
    int emMode;
    int emWindMode;
    float fActualTemperature;
} tagNET_AIRCONDITION_STATE_INFO;

typedef struct tagNET_GET_AIRCONDITION_STATE {
    uint32_t dwSize;
    char szDeviceID[48];
    tagNET_AIRCONDITION_STATE_INFO stuState;
} tagNET_GET_AIRCONDITION_STATE;

typedef struct tagNET_CTRL_OPEN_AIRCONDITION {
    uint32_t dwSize;
    char szDeviceID[48];
} tagNET_CTRL_OPEN_AIRCONDITION;

typedef struct tagNET_CTRL_INFRARED_KEY_PARAM {
    uint32_t dwSize;
    int nChannelID;
    unsigned int nKeyID;
} tagNET_CTRL_INFRARED_KEY_PARAM;

typedef struct tagNET_CTRL_PROJECTOR_PARAM {
    uint32_t dwSize;
    const char* szDeviceID;
} tagNET_CTRL_PROJECTOR_PARAM;

#endif /* STROVIN_DEVICESDK_ROOMEQUIPMENTREQUESTSSDK_H */
