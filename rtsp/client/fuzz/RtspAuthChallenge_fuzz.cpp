// Any text as a server's WWW-Authenticate challenge.

#include "QuietStreamLog.h"
#include "StreamApp/RtspClientAuth.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Velkor::StreamApp::CRtspClientAuth auth;
    auth.SetUserInfo("user", "password");
    auth.SetUrl("rtsp://127.0.0.1/live");
    auth.SetMethod(Velkor::StreamRuv::RTSP_METHOD_DESCRIBE);
    auth.SetBasicAllowed(true);
    auth.SetWWWAuthenticate(std::string(reinterpret_cast<const char*>(data), size));
    std::string value;
    auth.GetAuthorization(value);
    return 0;
}
