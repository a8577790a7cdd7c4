/* Records of the configurations "ExAlarmBox", "ExAlarmOut",
 * "alarm.getExAlarmBoxCaps", "alarm.getExAlarmCaps", "AnalogAlarm.getCaps",
 * "SensorSampling", "AlarmSubSystem", "SnapLinkage", which CLIENT_ParseData
 * fills and CLIENT_PacketData reads, with the records they hold. The
 * library's configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_EXTENSIONALARMCONFIGSDK_H
#define STROVIN_DEVICESDK_EXTENSIONALARMCONFIGSDK_H

#include "devicesdk/SdkBase.h"

/* Sensing methods of one input: -1 for a text outside the table. */
typedef struct CFG_SENSE_METHOD_LIST {
    int nSupportSenseMethodNum;
    int emSupportSenseMethod[16];
} CFG_SENSE_METHOD_LIST;

typedef struct CFG_EXALARMOUTPUT_INFO {
    char szChnName[64];
    int nOutputMode;
} CFG_EXALARMOUTPUT_INFO;

/* The keypad's fields, for an alarm box on a serial bus. */
typedef struct tagCFG_EXALARMBOX_INFO {
    int bEnable;
    char szProtocolName[32];
    int nPort;
    int nAddress;
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
} tagCFG_EXALARMBOX_INFO;

typedef struct CFG_CAP_EXALARM_INFO {
    int nAlarmInCount;
    int nAlarmOutCount;
    int nMaxDelay;
    int nDefenceAreaTypeNum;
    int emDefenceAreaType[8];
    int nExAlarmChannelNum;
    CFG_SENSE_METHOD_LIST stuExAlarmChannel[256];
    int nProtocolNum;
    int nAlarmBoxProtocol[8]; /* 1 for "QX_AlarmBox" */
} CFG_CAP_EXALARM_INFO;

typedef struct CFG_CAP_EXALARMBOX_INFO {
    int nAlarmInCount;
    int nAlarmOutCount;
} CFG_CAP_EXALARMBOX_INFO;

typedef struct CFG_CAP_ANALOGALARM_INFO {
    int nLocalNum;
    int nExLocalNum;
    int nAnalogAlarmChannelNum;
    CFG_SENSE_METHOD_LIST stuAnalogAlarmChannel[256];
} CFG_CAP_ANALOGALARM_INFO;

typedef struct CFG_SENSORSAMPLING_INFO {
    int nDetectionPeriod;
    int nStorageItem;
} CFG_SENSORSAMPLING_INFO;

typedef struct tagCFG_ALARM_SUBSYSTEM_INFO {
    char szName[128];
    int nZoneNum;
    int anZone[256];
    int nExZoneNum;
    int anExZone[256];
    int nDisableDelay;
    int nEnableDelay;
    int bIsPublic;
    int nPublicSubSystem;
    int anPublicSubSystem[256];
} tagCFG_ALARM_SUBSYSTEM_INFO;

typedef struct CFG_SNAPLINKAGE_INFO {
    int nAnalogAlarm;
    int anAnalogAlarm[256];
} CFG_SNAPLINKAGE_INFO;

#endif /* STROVIN_DEVICESDK_EXTENSIONALARMCONFIGSDK_H */
