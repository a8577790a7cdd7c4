#pragma once
// The answering direction of the RTSP text protocol: reads an incoming request
// into the message record and writes the reply.

#include "StreamApp/RtspParser.h"

namespace Velkor {
namespace StreamApp {

class CRtspRspParser : public CRtspParser {
public:
    CRtspRspParser();
    ~CRtspRspParser() override;

    // The status to answer the request with.
    int parseRequest(unsigned int cseq, RtspMethod method, char* text, CRtspInfo* info);
    // Replies in a new zero-filled kTextBufferSize array the caller frees with
    // delete[]; null for a status without a reason phrase or a method without
    // a reply writer.
    char* getReply(unsigned int cseq, unsigned int status, CRtspInfo* info);
    char* getReply(unsigned int cseq, RtspMethod method, unsigned int status, CRtspInfo* info);

    class Internal;

private:
    Internal* m_internal;
};

} // namespace StreamApp
} // namespace Velkor
