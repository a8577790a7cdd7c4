#include "KQSDK/KQSDK_DeviceJson.h"

#include <utility>

KQSDK_DeviceJson::KQSDK_DeviceJson(std::string sn, int type, int port, std::string user, std::string pwd) {
    Sn = std::move(sn);
    Type = type;
    Port = port;
    User = std::move(user);
    Pwd = std::move(pwd);
}
