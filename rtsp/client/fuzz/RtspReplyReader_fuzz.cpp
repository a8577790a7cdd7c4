// A peer's reply read back for every method, with the record primed as the
// client leaves it after its requests.

#include "QuietStreamLog.h"
#include "StreamApp/RtspReqParser.h"

#include <cstdint>
#include <memory>
#include <string>

using namespace Velkor::StreamApp;
using namespace Velkor::StreamRuv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    static CRtspReqParser* parser = new CRtspReqParser();
    CRtspInfo info;
    info.common.url = "rtsp://127.0.0.1:554/live";
    info.setup_reqs.resize(2);
    info.setup_reqs.front().control = "trackID=0";
    info.setup_reqs.back().control = "trackID=1";
    for (int method = RTSP_METHOD_OPTIONS; method <= RTSP_METHOD_GET_PARAMETER; ++method) {
        std::unique_ptr<char[]> request(parser->getRequest(1, static_cast<RtspMethod>(method), &info));
        info.last_method = static_cast<RtspMethod>(method);
        parser->parseResponse(1, static_cast<RtspMethod>(method), text.c_str(), &info);
    }
    return 0;
}
