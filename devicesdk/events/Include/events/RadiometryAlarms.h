// The payloads of a thermal camera's two alarms on the event stream: the
// heat-image temperature alarm and the fire warning. Part of the SDK's
// function interface: field order and widths are fixed.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"

struct tagALARM_HEATIMG_TEMPER_INFO {
    char szName[64];
    int nAlarmId;
    int nResult; // "Value" 1, "Max" 2, "Min" 3, "Aver" 4, "Std" 5, "Mid" 6, "ISO" 7, "Diff" 8, "Slope" 9
    int nAlarmContion; // "Below" 1, "Match" 2, "Above" 3
    float fTemperatureValue;
    int nTemperatureUnit; // "Centigrade" 1, "Fahrenheit" 2
    QX_POINT stCoordinate;
    int nPresetID;
    int nChannel;
    int nAction; // set by the event stream before the payload is read
};

struct tagALARM_FIREWARNING_INFO {
    int nPresetId;
    QX_RECT stBoundingBox;
    int nTemperatureUnit;
    float fTemperature;
    unsigned int nDistance;
    unsigned int nLongitude;
    unsigned int nLatitude;
    int nAction; // these two set by the event stream before the payload is read
    int nChannel;
};

// Every member read, absent ones as 0; texts outside their table give 0.
// Both fields the caller fills (the action, the channel) are left alone.
bool deserialize(const DuzADE::Json::Value& data, tagALARM_HEATIMG_TEMPER_INFO& info);
bool deserialize(const DuzADE::Json::Value& data, tagALARM_FIREWARNING_INFO& info);
