/* Records of the configurations "DefenceAreaDelay", "AlarmShieldRule",
 * "Oil4GFlow", "VideoWidget4GFlow", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_VEHICLEPERIPHERALALARMSDK_H
#define STROVIN_DEVICESDK_VEHICLEPERIPHERALALARMSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_DEFENCE_AREA_DELAY_INFO {
    int nEnterDelay1;
    int nEnterDelay2;
    int nExitDelay;
} CFG_DEFENCE_AREA_DELAY_INFO;

typedef struct CFG_ALARM_SHIELD_RULE_INFO {
    int nPeriod;
    int nMaxCount;
} CFG_ALARM_SHIELD_RULE_INFO;

typedef struct CFG_OIL_4G_FLOW_INFO {
    int nFlowRateMode;
    int nFlowRateMax;
} CFG_OIL_4G_FLOW_INFO;

typedef struct CFG_VIDEOWIDGET_4G_FLOW_INFO {
    int bEncodeBlend;
    int stuRect[4];
} CFG_VIDEOWIDGET_4G_FLOW_INFO;

#endif /* STROVIN_DEVICESDK_VEHICLEPERIPHERALALARMSDK_H */
