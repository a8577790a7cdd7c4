#pragma once
// Free functions and names the RTSP client and server share: socket DSCP
// marking, closing, short text formatting and configuration names.

#include "StreamApp/RtspMethod.h"

#include <string>
#include <utility>

namespace Velkor {
namespace StreamApp {

// Configuration names under which the server reads its settings.
static const char* const sm_Qos = "Qos";
static const char* const sm_Rtsp = "RTSP";
static const char* const sm_Encode = "Encode";
static const char* const sm_UserGlobal = "UserGlobal";
static const char* const sm_Multicast = "Multicast";
static const char* const sm_MultiRTPAV = "MultiRTPAV";
static const char* const sm_RemoteChannel = "RemoteChannel";
static const char* const sm_RemoteDevice = "RemoteDevice";
static const char* const sm_Ntp = "NTP";
static const char* const sm_NetAutoAdaptor = "NetAutoAdaptEncode";

// The exported method-name table: the ten methods, then UNKNOWN.
extern const std::pair<StreamRuv::RtspMethod, const char*> g_rtsp_method_str[11];

// Sets IP_TOS to dscp << 2; the result of setsockopt.
int socket_set_dscp_value(int fd, int dscp);
// Sets IP_TOS from "LiveVideo" of the "Qos" configuration; 0 or -1.
int socket_set_Qos_LiveVideo(int fd);
int close_socket(int fd);
// The formatted text, cut at 511 characters.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace StreamApp
} // namespace Velkor
