#pragma once
// The user name and password that RTSP URLs over the local P2P tunnel port
// carry. A setting of the process; the defaults are the ones the devices'
// tunnel end expects unless configured otherwise.
#include <string>

#include "StrovinExport.h"

class STROVIN_API KQSDK_TunnelCredential {
public:
    static void set(const std::string& user, const std::string& password);
    static std::string user();
    static std::string password();
};
