/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_RADIOMETRYREQUESTSSDK_H
#define STROVIN_DEVICESDK_RADIOMETRYREQUESTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/JsonValueTablesSdk.h"

/* Meter type: 1 spot, 2 line, 3 area. Unit: 1 Centigrade, 2 Fahrenheit. */
typedef struct tagNET_RADIOMETRYINFO {
    int nMeterType;
    int nTemperUnit;
    float fTemperAver;
    float fTemperMax;
    float fTemperMin;
    float fTemperMid;
    float fTemperStd;
} tagNET_RADIOMETRYINFO;

typedef struct tagNET_RADIOMETRY_CONDITION {
    int nPresetId;
    int nRuleId;
    int nMeterType;
    char szName[64];
    int nChannel;
} tagNET_RADIOMETRY_CONDITION;

typedef struct tagNET_IN_RADIOMETRY_GETCAPS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_RADIOMETRY_GETCAPS;

typedef struct tagNET_OUT_RADIOMETRY_GETCAPS {
    uint32_t dwSize;
    uint32_t nMaxNum;
    uint32_t nSpots;
    uint32_t nLines;
    uint32_t nAreas;
    uint32_t nMaxPresets;
    uint32_t dwMeterTypeMask;
    tagRANGE stObjectEmissivity;
    tagRANGE stObjectDistance;
    tagRANGE stReflectedTemperature;
    tagRANGE stRelativeHumidity;
    tagRANGE stAtmosphericTemperature;
    int nStatisticsMinPeriod;
    float fIsothermMaxTemp;
    float fIsothermMinTemp;
} tagNET_OUT_RADIOMETRY_GETCAPS;

typedef struct tagNET_OUT_RADIOMETRY_GETPOINTTEMPER {
    uint32_t dwSize;
    tagNET_RADIOMETRYINFO stPointTempInfo;
} tagNET_OUT_RADIOMETRY_GETPOINTTEMPER;

typedef struct tagNET_IN_RADIOMETRY_GETTEMPER {
    uint32_t dwSize;
    tagNET_RADIOMETRY_CONDITION stCondition;
} tagNET_IN_RADIOMETRY_GETTEMPER;

typedef struct tagNET_OUT_RADIOMETRY_GETTEMPER {
    uint32_t dwSize;
    tagNET_RADIOMETRYINFO stTempInfo;
} tagNET_OUT_RADIOMETRY_GETTEMPER;

/* The request's own versions carry reserved space after the named fields:
 * a caller's record of this size, or of the shorter field list, converts. */
typedef struct tagNET_IN_RADIOMETRY_SETOSDMARK {
    uint32_t dwSize;
    tagNET_RADIOMETRY_CONDITION stCondition;
    uint8_t byReserved[256];
} tagNET_IN_RADIOMETRY_SETOSDMARK;

typedef struct tagNET_OUT_RADIOMETRY_SETOSDMARK {
    uint32_t dwSize;
} tagNET_OUT_RADIOMETRY_SETOSDMARK;

typedef struct tagNET_IN_RADIOMETRY_STARTFIND {
    uint32_t dwSize;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    int nMeterType;
    int nChannel;
    int emPeriod;
} tagNET_IN_RADIOMETRY_STARTFIND;

typedef struct tagNET_OUT_RADIOMETRY_STARTFIND {
    uint32_t dwSize;
    int nToken;
    int nTotalCount;
} tagNET_OUT_RADIOMETRY_STARTFIND;

typedef struct tagNET_IN_RADIOMETRY_DOFIND {
    uint32_t dwSize;
    int nToken;
    int nBeginNumber;
    int nCount;
} tagNET_IN_RADIOMETRY_DOFIND;

typedef struct tagNET_IN_RADIOMETRY_STOPFIND {
    uint32_t dwSize;
    int nToken;
} tagNET_IN_RADIOMETRY_STOPFIND;

typedef struct tagNET_OUT_RADIOMETRY_STOPFIND {
    uint32_t dwSize;
} tagNET_OUT_RADIOMETRY_STOPFIND;

typedef struct tagNET_RADIOMETRY_QUERY {
    NET_TIME stTime;
    int nPresetId;
    int nRuleId;
    char szName[64];
    QX_POINT stCoordinate;
    int nChannel;
    int nMeterType;
    float fTemperAve;
    float fTemperMax;
    float fTemperMin;
} tagNET_RADIOMETRY_QUERY;

typedef struct tagNET_IN_RADIOMETRY_GETPOINTTEMPER {
    uint32_t dwSize;
    int nChannel;
    QX_POINT stCoordinate;
} tagNET_IN_RADIOMETRY_GETPOINTTEMPER;

typedef struct tagNET_OUT_RADIOMETRY_DOFIND {
    uint32_t dwSize;
    int nFound;
    tagNET_RADIOMETRY_QUERY stInfo[32];
    uint8_t byReserved[10624];
} tagNET_OUT_RADIOMETRY_DOFIND;

#endif /* STROVIN_DEVICESDK_RADIOMETRYREQUESTSSDK_H */
