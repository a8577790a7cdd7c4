#pragma once
// The client direction of the RTSP text protocol: writes every request from the
// message record and reads each reply back into it.

#include "StreamApp/RtspParser.h"

namespace Velkor {
namespace StreamApp {

class CRtspReqParser : public CRtspParser {
public:
    CRtspReqParser();
    ~CRtspReqParser() override;

    // The request text in a new zero-filled kTextBufferSize array the caller
    // frees with delete[]; null on failure.
    char* getRequest(unsigned int cseq, RtspMethod method, CRtspInfo* info);
    // 0 or -1 (a failed read, or a redirect).
    int parseResponse(unsigned int cseq, RtspMethod method, const char* text, CRtspInfo* info);

    class Internal;

private:
    Internal* m_internal;
};

} // namespace StreamApp
} // namespace Velkor
