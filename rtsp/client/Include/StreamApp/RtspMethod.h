#pragma once
// RTSP method numbering shared by the client and the server; 10 also marks a reply.

namespace Velkor {
namespace StreamRuv {

enum RtspMethod {
    RTSP_METHOD_OPTIONS = 0,
    RTSP_METHOD_DESCRIBE = 1,
    RTSP_METHOD_ANNOUNCE = 2,
    RTSP_METHOD_SETUP = 3,
    RTSP_METHOD_PLAY = 4,
    RTSP_METHOD_RECORD = 5,
    RTSP_METHOD_PAUSE = 6,
    RTSP_METHOD_TEARDOWN = 7,
    RTSP_METHOD_SET_PARAMETER = 8,
    RTSP_METHOD_GET_PARAMETER = 9,
    RTSP_METHOD_UNKNOWN = 10,
};

} // namespace StreamRuv
} // namespace Velkor
