/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_EXTCONFIGINSTANCESSDK_H
#define STROVIN_DEVICESDK_EXTCONFIGINSTANCESSDK_H

#include "devicesdk/SdkBase.h"

/* The audio capability queries: the channel (and, for encoding, the stream
 * kind the instance is made for); "params" carries the channel. */
typedef struct tagNET_IN_AUDIO_ENCODE_CAPS {
    uint32_t dwSize;
    int nChannel;
    int emStream;
} tagNET_IN_AUDIO_ENCODE_CAPS;

typedef struct tagNET_IN_AUDIO_IN_CAPS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_AUDIO_IN_CAPS;

/* The channel names the radar object; the query itself sends no parameters. */
typedef struct tagNET_IN_TRAFFICRADAR_VERSION {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_TRAFFICRADAR_VERSION;

typedef struct tagNET_OUT_TRAFFICRADAR_VERSION {
    uint32_t dwSize;
    char szVersion[32];
} tagNET_OUT_TRAFFICRADAR_VERSION;

typedef struct tagNET_IN_IVS_REMOTE_DEV_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_IVS_REMOTE_DEV_INFO;

typedef struct tagNET_OUT_IVS_REMOTE_DEV_INFO {
    uint32_t dwSize;
    int nPort;
    char szAddress[64];
    char szUserName[64];
    char szPassword[64];
    char szMachineAddress[128];
} tagNET_OUT_IVS_REMOTE_DEV_INFO;

typedef struct tagNET_IN_EXTERNALSENSOR_CAPS {
    uint32_t dwSize;
} tagNET_IN_EXTERNALSENSOR_CAPS;

typedef struct tagNET_OUT_EXTERNALSENSOR_CAPS {
    uint32_t dwSize;
    int bSupport;
    int emNetworkingMode; /* 1 "RS-485", 2 "RFID", 0 any other */
    uint32_t nChannel;
} tagNET_OUT_EXTERNALSENSOR_CAPS;

typedef struct tagNET_IN_POS_GETCAPS {
    uint32_t dwSize;
} tagNET_IN_POS_GETCAPS;

typedef struct tagNET_OUT_POS_GETCAPS {
    uint32_t dwSize;
    int emConnectType[10]; /* 1 "Net", 2 "RS232", 3 "RS485" */
    int nConnectTypeNum;
    int emProtocol[10]; /* 1 "NONE", 2 "POS" */
    int nProtocolNum;
    int nMaxNum;
    int bSupportPosRecord;
} tagNET_OUT_POS_GETCAPS;

typedef struct tagNET_IN_USER_MNG_GETCAPS {
    uint32_t dwSize;
} tagNET_IN_USER_MNG_GETCAPS;

typedef struct tagNET_OUT_USER_MNG_GETCAPS {
    uint32_t dwSize;
    int bAccountLimitation;
    int bIndividualAccessFilter;
    uint32_t nMaxPageSize;
    uint32_t dwLimit1;
    uint32_t dwLimit0;
    char szType[128];
    char szCharList[128];
    int nCombine;
} tagNET_OUT_USER_MNG_GETCAPS;

typedef struct tagNET_IN_FACEBOARD_CAPS {
    uint32_t dwSize;
} tagNET_IN_FACEBOARD_CAPS;

/* Units: 0 centigrade, 1 fahrenheit, 2 kelvin, 3 any other name. */
typedef struct tagNET_OUT_FACEBOARD_CAPS {
    uint32_t dwSize;
    int bHasBattery;
    int bPowerVoltageDetect;
    int bSupportTemperatures;
    int bSupportOSDTemperatureUnit;
    int nOSDTemperatureUnitNum;
    int emOSDTemperatureUnit[8];
} tagNET_OUT_FACEBOARD_CAPS;

#endif /* STROVIN_DEVICESDK_EXTCONFIGINSTANCESSDK_H */
