// Lighting, emergency recording, the RTMP push service, audio processing,
// the telnet switch and the IoT reactions of a device.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"

enum tagEM_CFG_LIGHTING_MODE { EM_CFG_LIGHTING_MODE_UNKNOWN, EM_CFG_LIGHTING_MODE_MANUAL, EM_CFG_LIGHTING_MODE_ZOOMPRIO,
                               EM_CFG_LIGHTING_MODE_TIMING, EM_CFG_LIGHTING_MODE_AUTO, EM_CFG_LIGHTING_MODE_OFF };

struct tagCFG_LIGHTING_LIGHT {
    int bEnable;
    int nLight;
    int nAngle;
};

struct tagCFG_LIGHTING_DETAIL {
    int nCorrection;
    int nSensitive;
    int emMode; // tagEM_CFG_LIGHTING_MODE
    int nNearLightNum;
    tagCFG_LIGHTING_LIGHT stuNearLights[16];
    int nFarLightNum;
    tagCFG_LIGHTING_LIGHT stuFarLights[16];
};

// One channel's lights.
struct tagCFG_LIGHTING_INFO {
    int nLightingDetailNum;
    tagCFG_LIGHTING_DETAIL stuLightingDetail[16];
};

struct tagCFG_EMERGENCY_RECORD_ENTRY {
    char szName[128];
    int bEnable;
    int nMaxTime;
};

struct tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO {
    int nEntryNum;
    tagCFG_EMERGENCY_RECORD_ENTRY stuEntries[8];
};

struct tagCFG_RTMP_INFO {
    int bEnable;
    char szAddr[256];
    int nPort;
    int nMainChnNum;
    int nMainChannels[1024];
    int nExtraChnNum;
    int nExtraChannels[1024];
    char szCustomPath[256];
    char szStreamPath[256];
};

struct tagCFG_EQUALIZER_STEP {
    int nMinFrequency;
    int nMaxFrequency;
    int nGain;
};

struct tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL {
    int nChannel;
    int nStepNum;
    tagCFG_EQUALIZER_STEP stuSteps[16];
};

struct tagCFG_AUDIO_OUT_EQUALIZER_INFO {
    int nChannelNum;
    tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL stuChannels[16];
};

struct tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL {
    int nChannel;
    int bAutoFrequencyControl;
    int bAutoEchoCancellation;
};

struct tagCFG_AUDIO_OUT_SUPPRESSION_INFO {
    int nChannelNum;
    tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL stuChannels[16];
};

struct tagCFG_AUDIO_IN_CONTROL_CHANNEL {
    int nChannel;
    int bPower;
    int bSquishSuppression;
};

struct tagCFG_AUDIO_IN_CONTROL_INFO {
    int nChannelNum;
    tagCFG_AUDIO_IN_CONTROL_CHANNEL stuChannels[32];
};

struct tagCFG_TELNET_INFO {
    int bEnable;
};

struct tagCFG_IOT_INFRARED_DETECT_INFO {
    int bEnable[8];
    int nDetectRadius;
};

struct tagCFG_IOT_RECORD_HANDLE_INFO {
    int bEnable;
    int nRecordTime;
};

struct tagCFG_IOT_SNAP_HANDLE_INFO {
    int bEnable;
    int nSnapNum;
};

#define LIGHTING_AUDIO_IOT_PAIR(Name)                                                                        \
    CFGCODEC_API int Name##_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen); \
    CFGCODEC_API int Name##_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);

extern "C" {
LIGHTING_AUDIO_IOT_PAIR(LightInfo)
LIGHTING_AUDIO_IOT_PAIR(EmergencyRecordForPull)
LIGHTING_AUDIO_IOT_PAIR(RTMP)
LIGHTING_AUDIO_IOT_PAIR(AudioOutQualizer)
LIGHTING_AUDIO_IOT_PAIR(AudioOutSuppression)
LIGHTING_AUDIO_IOT_PAIR(AudioInControl)
LIGHTING_AUDIO_IOT_PAIR(Telnet)
LIGHTING_AUDIO_IOT_PAIR(IOT_InfraredDetect)
LIGHTING_AUDIO_IOT_PAIR(IOT_RecordHandle)
LIGHTING_AUDIO_IOT_PAIR(IOT_SnapHandle)
}
#undef LIGHTING_AUDIO_IOT_PAIR

// One channel's detail array into `info`; an empty array leaves it as it was.
CFGCODEC_API void ParseCFG_LIGHTING_INFO(const DuzADE::Json::Value& details, tagCFG_LIGHTING_INFO& info);
// Null when the record holds no detail.
CFGCODEC_API void PacketCFG_LIGHTING_INFO(const tagCFG_LIGHTING_INFO& info, DuzADE::Json::Value& details);
CFGCODEC_API void ParseCFG_RTMP_INFO(const DuzADE::Json::Value& table, tagCFG_RTMP_INFO& info);
CFGCODEC_API void PacketCFG_RTMP_INFO(const tagCFG_RTMP_INFO& info, DuzADE::Json::Value& table);
