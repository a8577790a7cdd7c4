/* Records of the configurations "Lighting", "EmergencyRecordForPull",
 * "RTMP", "AudioOutEqualizer", "IOT_InfraredDetect", "IOT_RecordHandle",
 * "IOT_SnapHandle", "Telnet", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_LIGHTINGAUDIOIOTCONFIGSDK_H
#define STROVIN_DEVICESDK_LIGHTINGAUDIOIOTCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_LIGHTING_LIGHT {
    int bEnable;
    int nLight;
    int nAngle;
} tagCFG_LIGHTING_LIGHT;

typedef struct tagCFG_LIGHTING_DETAIL {
    int nCorrection;
    int nSensitive;
    int emMode; /* tagEM_CFG_LIGHTING_MODE */
    int nNearLightNum;
    tagCFG_LIGHTING_LIGHT stuNearLights[16];
    int nFarLightNum;
    tagCFG_LIGHTING_LIGHT stuFarLights[16];
} tagCFG_LIGHTING_DETAIL;

/* One channel's lights. */
typedef struct tagCFG_LIGHTING_INFO {
    int nLightingDetailNum;
    tagCFG_LIGHTING_DETAIL stuLightingDetail[16];
} tagCFG_LIGHTING_INFO;

typedef struct tagCFG_EMERGENCY_RECORD_ENTRY {
    char szName[128];
    int bEnable;
    int nMaxTime;
} tagCFG_EMERGENCY_RECORD_ENTRY;

typedef struct tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO {
    int nEntryNum;
    tagCFG_EMERGENCY_RECORD_ENTRY stuEntries[8];
} tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO;

typedef struct tagCFG_RTMP_INFO {
    int bEnable;
    char szAddr[256];
    int nPort;
    int nMainChnNum;
    int nMainChannels[1024];
    int nExtraChnNum;
    int nExtraChannels[1024];
    char szCustomPath[256];
    char szStreamPath[256];
} tagCFG_RTMP_INFO;

typedef struct tagCFG_EQUALIZER_STEP {
    int nMinFrequency;
    int nMaxFrequency;
    int nGain;
} tagCFG_EQUALIZER_STEP;

typedef struct tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL {
    int nChannel;
    int nStepNum;
    tagCFG_EQUALIZER_STEP stuSteps[16];
} tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL;

typedef struct tagCFG_AUDIO_OUT_EQUALIZER_INFO {
    int nChannelNum;
    tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL stuChannels[16];
} tagCFG_AUDIO_OUT_EQUALIZER_INFO;

typedef struct tagCFG_TELNET_INFO {
    int bEnable;
} tagCFG_TELNET_INFO;

typedef struct tagCFG_IOT_INFRARED_DETECT_INFO {
    int bEnable[8];
    int nDetectRadius;
} tagCFG_IOT_INFRARED_DETECT_INFO;

typedef struct tagCFG_IOT_RECORD_HANDLE_INFO {
    int bEnable;
    int nRecordTime;
} tagCFG_IOT_RECORD_HANDLE_INFO;

typedef struct tagCFG_IOT_SNAP_HANDLE_INFO {
    int bEnable;
    int nSnapNum;
} tagCFG_IOT_SNAP_HANDLE_INFO;

typedef struct tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL {
    int nChannel;
    int bAutoFrequencyControl;
    int bAutoEchoCancellation;
} tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL;

typedef struct tagCFG_AUDIO_OUT_SUPPRESSION_INFO {
    int nChannelNum;
    tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL stuChannels[16];
} tagCFG_AUDIO_OUT_SUPPRESSION_INFO;

typedef struct tagCFG_AUDIO_IN_CONTROL_CHANNEL {
    int nChannel;
    int bPower;
    int bSquishSuppression;
} tagCFG_AUDIO_IN_CONTROL_CHANNEL;

typedef struct tagCFG_AUDIO_IN_CONTROL_INFO {
    int nChannelNum;
    tagCFG_AUDIO_IN_CONTROL_CHANNEL stuChannels[32];
} tagCFG_AUDIO_IN_CONTROL_INFO;

#endif /* STROVIN_DEVICESDK_LIGHTINGAUDIOIOTCONFIGSDK_H */
