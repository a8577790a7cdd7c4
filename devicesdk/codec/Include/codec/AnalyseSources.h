// Where a device's video analysis takes its pictures from: the analysis
// source of a channel ("VideoAnalyseSource"), snapshot sources
// ("SnapSource"), the wiper schedule ("RainBrush"), the number of analysis
// channels and the online state of remote devices.
#pragma once

#include <cstdint>

#include "codec/RemoteDevice.h"
#include "rpc/JsonShapes.h"

// "Snapshot", "Main", "Extra1", "Extra2", "Extra3", "Object" (any case).
enum EM_ANALYSE_STREAM_TYPE { EM_ANALYSE_STREAM_SNAPSHOT, EM_ANALYSE_STREAM_MAIN, EM_ANALYSE_STREAM_EXTRA1,
                              EM_ANALYSE_STREAM_EXTRA2, EM_ANALYSE_STREAM_EXTRA3, EM_ANALYSE_STREAM_OBJECT };
enum EM_ANALYSE_SOURCE_TYPE { EM_ANALYSE_SOURCE_REALSTREAM, EM_ANALYSE_SOURCE_FILESTREAM };
enum EM_FILE_STREAM_TYPE { EM_FILE_STREAM_UNKNOWN, EM_FILE_STREAM_RECORD, EM_FILE_STREAM_PICTURE };

struct CFG_ANALYSESOURCE_INFO {
    bool bEnable;
    int nChannelID;
    int nStreamType;  // EM_ANALYSE_STREAM_TYPE
    char szRemoteDevice[128];
    int abDeviceInfo;
    // The caller sets its video-input list and capacity before parsing.
    AV_CFG_RemoteDevice stuDeviceInfo;
    int emSourceType;  // EM_ANALYSE_SOURCE_TYPE
    char szFilePath[260];
    int emFileStreamType;  // EM_FILE_STREAM_TYPE
};

struct CFG_RAINBRUSH_INFO {
    bool bEnable;
    uint8_t bSpeedRate;
    tagCFG_TIME_SECTION stuTimeSchedule[7][6];
};

struct CFG_ANALYSEDEVICE_CHANNELS_INFO {
    int nCount;
};

struct CFG_SNAPSOURCE_CHANNEL_INFO {
    bool bEnable;
    char szReserved1[3];
    char szDeviceID[64];
    int nChannel;
    int nLinkVideoChannel;
    char szReserved[512];
};

struct CFG_SNAPSOURCE_INFO {
    int nCount;
    CFG_SNAPSOURCE_CHANNEL_INFO stuSnapSource[256];
};

struct CFG_REMOTEDEVICE_STATUS {
    char szDeviceID[32];
    bool bOnline;
    char szReserved[63];
};

struct CFG_REMOTEDEVICE_STATUS_INFO {
    CFG_REMOTEDEVICE_STATUS stuStatus[256];
    int nCount;
    char szReserved[1024];
};

int VideoAnalyse_Source_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyse_Source_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
int VideoAnalyse_RainBrush_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyse_RainBrush_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// "intelli.getVideoAnalyseDeviceChannels" and "devVideoAnalyse.factory.getCollect".
int VideoAnalyse_Device_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Reads one record; packs null, one object or an array by the count.
int VideoAnalyse_SnapSource_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
int VideoAnalyse_SnapSource_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
int VideoAnalyse_RemoteDeviceStatus_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
