/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_RADIOMETRYALARMSSDK_H
#define STROVIN_DEVICESDK_RADIOMETRYALARMSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagALARM_HEATIMG_TEMPER_INFO {
    char szName[64];
    int nAlarmId;
    int nResult; /* "Value" 1, "Max" 2, "Min" 3, "Aver" 4, "Std" 5, "Mid" 6, "ISO" 7, "Diff" 8, "Slope" 9 */
    int nAlarmContion; /* "Below" 1, "Match" 2, "Above" 3 */
    float fTemperatureValue;
    int nTemperatureUnit; /* "Centigrade" 1, "Fahrenheit" 2 */
    QX_POINT stCoordinate;
    int nPresetID;
    int nChannel;
    int nAction; /* set by the event stream before the payload is read */
} tagALARM_HEATIMG_TEMPER_INFO;

typedef struct tagALARM_FIREWARNING_INFO {
    int nPresetId;
    QX_RECT stBoundingBox;
    int nTemperatureUnit;
    float fTemperature;
    unsigned int nDistance;
    unsigned int nLongitude;
    unsigned int nLatitude;
    int nAction; /* these two set by the event stream before the payload is read */
    int nChannel;
} tagALARM_FIREWARNING_INFO;

#endif /* STROVIN_DEVICESDK_RADIOMETRYALARMSSDK_H */
