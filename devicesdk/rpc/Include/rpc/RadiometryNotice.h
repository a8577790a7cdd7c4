// A radiometry camera's pushed picture: the metadata of its JSON part, and
// the record a subscriber gets with the binary data inside the message.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/TimeFunctions.h"

struct tagNET_RADIOMETRY_METADATA {
    int nHeight;
    int nWidth;
    int nChannel;
    NET_TIME stTime;
    int nLength; // the announced length of the binary data
    char szSensorType[64];
    int nUnzipParamR;
    int nUnzipParamB; // B, F and O in thousandths
    int nUnzipParamF;
    int nUnzipParamO;
    char reserved[256];
};

struct tagNET_RADIOMETRY_DATA {
    tagNET_RADIOMETRY_METADATA stMetaData;
    unsigned char* pbDataBuf;
    uint32_t dwBufSize;
    char reserved[252];
};

// Reads "dataInfo" of a notice's "params": false when it is not an object.
bool deserialize(const DuzADE::Json::Value& params, tagNET_RADIOMETRY_METADATA& out);
