// A traffic device's work state ("TrafficDeviceFunc.getLocalState"): the
// records and the readers the local-state query and the remote-camera
// notices share.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"

struct tagNET_STORAGE_PARTITION {
    double dbTotalBytes;
    double dbUsedBytes;
    int bError;
};

struct tagNET_STORAGE_INFO {
    int emState; // 1 "Error", 2 "Initializing", 3 "Success", 0 any other
    int nPartitionNum;
    tagNET_STORAGE_PARTITION stuPartitions[8];
};

struct tagNET_WORKSTATE {
    int bOnline;
    char szVersion[128];
    float fTemperature;
    float fPower;
    int nCPUUsage;
    int nStorageNum;
    tagNET_STORAGE_INFO stuStorages[8];
    int nUpTimeLast;
    int nUpTimeTotal;
    double dbMemTotal;
    double dbMemFree;
    char szDevType[32];
    // Network resources in kbit/s.
    uint32_t nIPChanneIn;
    uint32_t nNetRemain;
    uint32_t nNetCapability;
    uint32_t nRemotePreview;
    uint32_t nRemotePlayAndDownload;
    uint32_t nRemoteSendRemain;
    uint32_t nRemoteSendCapability;
};

struct tagNET_QUERY_WORK_STATE {
    uint32_t dwSize;
    char reserved[4];
    tagNET_WORKSTATE stuWorkState;
};

// False for a null node (nothing filled), true otherwise.
bool ParseDeviceWorkState(const DuzADE::Json::Value& node, tagNET_WORKSTATE& state);
bool ParseStorageInfo(const DuzADE::Json::Value& node, tagNET_STORAGE_INFO& storage);
// "Local" into the work state when it is not null; always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_QUERY_WORK_STATE& state);
