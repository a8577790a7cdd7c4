// The loader's listener control and the request test of connections that
// arrive on the host's web server.
#include "StreamApp/HttpTalkBackParser.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamRuv/DataSource.h"
#include "StreamApp/InterDefs.h"

#include "ServerLog.h"

#include <cstring>
#include <string>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const char* const kLogPath = "Rtsp/Server/RtspServiceLoader";
const int kMinRequestLength = 16;

bool contains(const std::string& text, const char* needle)
{
    return text.find(needle) != std::string::npos;
}
} // namespace

int CRtspServiceLoader::startRtspRuv(int port)
{
    if (init_cfg() < 0) {
        RUVLOG(kLogPath, SRLOG_ERR, "Init cfg failed\n");
        return -1;
    }
    if (port >= 1 && port <= 65535) {
        defaultPort = port;
    } else {
        port = defaultPort;
    }
    RUVLOG(kLogPath, SRLOG_INFO, "start rtsp service , port=%d, defalut port=%d\n", port, defaultPort);
    RUVLOG(kLogPath, SRLOG_ERR, "create rtspsvr failed, port=%d.\n", port);
    return -1;
}

int CRtspServiceLoader::stopRtspRuv(bool /*force*/)
{
    listenerRunning = false;
    return 0;
}

int CRtspServiceLoader::isRtspRequest(const char* buf, int len)
{
    if (buf == nullptr || len <= 0) {
        RUVLOG(kLogPath, SRLOG_ERR, "invalid parameter,len=%d\n", len);
        return -1;
    }
    if (len < kMinRequestLength) {
        RUVLOG(kLogPath, SRLOG_INFO, "insufficient data in buffer,datalen=%d, less than min DataLen", len);
        return -2;
    }
    const std::string text(buf, size_t(len));
    if (contains(text, "OPTIONS rtsp://") || contains(text, "DESCRIBE rtsp://")) {
        if (listenerRunning) {
            return 0;
        }
        RUVLOG(kLogPath, SRLOG_INFO, "rtsp server is not ready.\n");
        return -2;
    }
    if (!contains(text, "\r\n\r\n")) {
        return -2;
    }
    if (!contains(text, "GET /") && !contains(text, "POST /")) {
        return -1;
    }
    if (contains(text, "application/x-rtsp-tunnelled")) {
        return 0;
    }
    CHttpTalkBackParser parser;
    return parser.parseRequest(text) ? 0 : -1;
}

int CRtspServiceLoader::addNewConnect(int fd, const char* /*head*/, int /*len*/, StreamRuv::AddSessionOption* /*option*/)
{
    if (fd < 0) {
        RUVLOG(kLogPath, SRLOG_ERR, "AddNewConnect args Failed!\n");
        return -1;
    }
    // Without a listener the connection has nowhere to go.
    close_socket(fd);
    return -1;
}

bool CRtspServiceLoader::StopSession(int /*kind*/, long /*value*/, void* /*reserved*/)
{
    return false;
}

bool CRtspServiceLoader::getStaticInfo(rtsp_static_config_t id, void* in, void* out)
{
    if (id != RtspStaticConfigDataSrcRef || in == nullptr || out == nullptr) {
        return false;
    }
    *static_cast<int64_t*>(out) = StreamRuv::CDataSourceManager::instance()->GetDataSrcRef(static_cast<const char*>(in));
    return true;
}

} // namespace StreamApp
} // namespace Velkor
