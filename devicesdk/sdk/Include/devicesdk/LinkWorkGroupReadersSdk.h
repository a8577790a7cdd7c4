/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_LINKWORKGROUPREADERSSDK_H
#define STROVIN_DEVICESDK_LINKWORKGROUPREADERSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_GET_LINKCHANNELS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_GET_LINKCHANNELS;

typedef struct tagNET_OUT_GET_LINKCHANNELS {
    uint32_t dwSize;
    int nChannelCount; /* at most 512 */
    int nChannels[512];
} tagNET_OUT_GET_LINKCHANNELS;

typedef struct tagNET_IN_GET_ALLLINKCHANNELS {
    uint32_t dwSize;
} tagNET_IN_GET_ALLLINKCHANNELS;

typedef struct tagNET_OUT_GET_ALLLINKCHANNELS {
    uint32_t dwSize;
    int nListCount; /* at most 64 */
    int nChannelCounts[64]; /* each at most 512 */
    int nChannels[64][512];
} tagNET_OUT_GET_ALLLINKCHANNELS;

/* A count of channels and the channels, in three widths. */
typedef struct NET_CHANNEL_LIST_4 {
    int nCount;
    int nChannels[4];
} NET_CHANNEL_LIST_4;

typedef struct NET_CHANNEL_LIST_64 {
    int nCount;
    int nChannels[64];
} NET_CHANNEL_LIST_64;

typedef struct NET_CHANNEL_LIST_128 {
    int nCount;
    int nChannels[128];
} NET_CHANNEL_LIST_128;

typedef struct tagNET_OUT_GET_VIDEOCHANNELSINFO {
    uint32_t dwSize;
    struct {
        NET_CHANNEL_LIST_64 stuThermography;
        NET_CHANNEL_LIST_4 stuMultiPreview;
        NET_CHANNEL_LIST_4 stuPIP;
        NET_CHANNEL_LIST_4 stuCompressPlay;
        NET_CHANNEL_LIST_64 stuSD;
        char reserved[252];
    } stuInputChannels;
    struct {
        NET_CHANNEL_LIST_128 stuVGA;
        NET_CHANNEL_LIST_128 stuTV;
    } stuOutputChannels;
    char reserved[512];
} tagNET_OUT_GET_VIDEOCHANNELSINFO;

typedef struct tagNET_IN_GET_VIDEOOUTPUTCHANNELS {
    uint32_t dwSize;
} tagNET_IN_GET_VIDEOOUTPUTCHANNELS;

typedef struct tagNET_OUT_GET_VIDEOOUTPUTCHANNELS {
    uint32_t dwSize;
    int nMaxLocal;
} tagNET_OUT_GET_VIDEOOUTPUTCHANNELS;

typedef struct tagNET_IN_WORKGROUP_NAMES {
    uint32_t dwSize;
} tagNET_IN_WORKGROUP_NAMES;

typedef struct tagNET_OUT_WORKGROUP_NAMES {
    uint32_t dwSize;
    int nCount; /* at most 64 */
    char szNames[64][32];
} tagNET_OUT_WORKGROUP_NAMES;

/* The group's name makes its object; the query itself sends nothing. */
typedef struct tagNET_IN_WORKGROUP_INFO {
    uint32_t dwSize;
    char szWorkGroup[32];
} tagNET_IN_WORKGROUP_INFO;

typedef struct tagNET_OUT_WORKGROUP_INFO {
    uint32_t dwSize;
    int emState; /* 0 not given, 1 "Normal", 2 "Ruined", 3 "Error" */
    int nTotalSpace;
    int nFreeSpace;
} tagNET_OUT_WORKGROUP_INFO;

/* Channel kind: 0 "All", 1 "Input", 2 "Output". */
typedef struct tagNET_IN_GET_VIDEOCHANNELSINFO {
    uint32_t dwSize;
    int emType;
} tagNET_IN_GET_VIDEOCHANNELSINFO;

/* The network name to look for (empty: every network). */
typedef struct tagNET_IN_WLAN_ACCESSPOINT {
    uint32_t dwSize;
    char szSSID[36];
} tagNET_IN_WLAN_ACCESSPOINT;

typedef struct tagNET_WLAN_ACCESSPOINT_INFO {
    char szSSID[36];
    int nStrength;
    int nAuthMode;
    int nEncrAlgr;
    char reserved[1016];
} tagNET_WLAN_ACCESSPOINT_INFO;

typedef struct tagNET_OUT_WLAN_ACCESSPOINT {
    uint32_t dwSize;
    int nCount; /* at most 64 */
    tagNET_WLAN_ACCESSPOINT_INFO stuInfo[64];
} tagNET_OUT_WLAN_ACCESSPOINT;

#endif /* STROVIN_DEVICESDK_LINKWORKGROUPREADERSSDK_H */
