#pragma once
// One device as the login component reads it: {"Port", "Pwd", "Sn", "Type", "User"}.
// Type 0 with port 37777 asks for a device-SDK login, type 1 with port 554 for
// a plain mapping of the device's RTSP port.
#include <string>

#include "StrovinExport.h"
#include "jsonSerialize/JsonSerializeBase.h"

class STROVIN_API KQSDK_DeviceJson : public CJsonSerializeBase {
public:
    KQSDK_DeviceJson() = default;
    KQSDK_DeviceJson(std::string sn, int type, int port, std::string user, std::string pwd);

    KQSDK_JSON_PROPERTY(KQSDK_DeviceJson, std::string, Sn);
    KQSDK_JSON_PROPERTY(KQSDK_DeviceJson, int, Type);
    KQSDK_JSON_PROPERTY(KQSDK_DeviceJson, int, Port);
    KQSDK_JSON_PROPERTY(KQSDK_DeviceJson, std::string, User);
    KQSDK_JSON_PROPERTY(KQSDK_DeviceJson, std::string, Pwd);
};
