// Cutting the talk-back byte stream into heads and audio frames.
#include "StreamApp/HttpTalkback.h"
#include "StreamApp/HttpTalkBackParser.h"

#include "StreamAppLog.h"

#include <cstring>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::CMediaFrame;
using StreamRuv::SRLOG_ERR;
// Cuts the received bytes into HTTP heads and '$' audio frames inside a fixed buffer. separate
// takes the count of new bytes, adds an entry for each whole unit it finds, and moves the
// unfinished rest to the front for the next call. It returns the number of entries, or -1 on
// failure. The class also holds the request text and the answer test that the client session uses.
const char* const kHttpTalkbackStreamSeparatorLogPath = "Src/Rtsp/HttpTalkBack/HttpTalkbackStreamSeparator";
// One '$', one channel byte and four length bytes.
const unsigned kHeaderLength = 6;

std::string responseText()
{
    std::string text;
    CHttpTalkBackParser::getResponse(text);
    return text;
}
} // namespace

const char* const CHttpTalkbackStreamSeparator::kRequest =
    "POST /videotalk HTTP/1.1\r\nHOST: Talk Server/1.0\r\nUser-Agent:Talk Client\r\nConnection: keep-alive\r\n"
    "Cache-Control: no-cache\r\nContent-Type: Auido/QXAV\r\n\r\n";

bool CHttpTalkbackStreamSeparator::parseResponse(const std::string& text)
{
    return text.find("\r\n\r\n") != std::string::npos && text.find("HOST: Talk Server/1.0") != std::string::npos;
}

// The request is tried first: kRequest carries the same HOST text that parseResponse looks for, so
// it would also pass as an answer.
bool CHttpTalkbackStreamSeparator::parse(const std::string& text, bool& isRequest)
{
    isRequest = CHttpTalkBackParser::parseRequest(text);
    return isRequest || parseResponse(text);
}

int CHttpTalkbackStreamSeparator::separate(unsigned int len)
{
    SeparatorStatus& s = *m_status;
    s.m_recv_len += len;
    if (s.m_recv_len > unsigned(kBufferSize)) {
        SALOG(kHttpTalkbackStreamSeparatorLogPath, SRLOG_ERR, "m_recv_len:%d is larger than %d\n", int(s.m_recv_len), int(kBufferSize));
        return -1;
    }
    clearFrames(kFrameSlots);

    unsigned at = 0;
    int result = 0;
    // Stops at fewer than six bytes or when the slots are full; what is left waits in the buffer.
    while (s.m_recv_len - at >= kHeaderLength && s.m_frame_count < kFrameSlots) {
        const unsigned char* p = s.m_buffer + at;
        const unsigned held = s.m_recv_len - at;
        if (p[0] == '$') {
            // Kept in 64 bits so that adding the header cannot wrap: FFFFFFFF plus 6 would be 5 in
            // 32 bits and pass the size check.
            const uint64_t length = uint64_t(p[2]) << 24 | uint64_t(p[3]) << 16 | uint64_t(p[4]) << 8 | p[5];
            // A frame the buffer can never hold would stall the connection for good.
            if (kHeaderLength + length > unsigned(kBufferSize)) {
                SALOG(kHttpTalkbackStreamSeparatorLogPath, SRLOG_ERR, "talk frame length %u is larger than %d\n", unsigned(length),
                      int(kBufferSize));
                s.m_recv_len = 0;
                return -1;
            }
            // With a length of 320 and 200 bytes held, nothing is consumed until 326 have arrived.
            if (held < kHeaderLength + length)
                break;
            // An empty frame yields no entry, but its header is still skipped.
            if (length > 0) {
                CMediaFrame frame(unsigned(length), CMediaFrame::memPacket);
                if (!frame.valid() ||
                    frame.putBuffer(const_cast<unsigned char*>(p + kHeaderLength), unsigned(length)) != length) {
                    SALOG(kHttpTalkbackStreamSeparatorLogPath, SRLOG_ERR, "Invalid frame, maybe insufficient packet memory pool\n");
                    result = -1;
                    break;
                }
                addEntry(frame, p[1], int(length));
            }
            at += kHeaderLength + unsigned(length);
            continue;
        }
        const std::string rest(reinterpret_cast<const char*>(p), held);
        const size_t headEnd = rest.find("\r\n\r\n");
        bool isRequest = false;
        if (headEnd == std::string::npos || !parse(rest, isRequest)) {
            SALOG(kHttpTalkbackStreamSeparatorLogPath, SRLOG_ERR, "talk parse fail:%s\n", printable(p, held).c_str());
            s.m_recv_len = 0;
            return -1;
        }
        // The entry carries the fixed text in place of the received bytes, so its size can differ
        // from the head's length in the buffer.
        const std::string canonical = isRequest ? std::string(kRequest) : responseText();
        const CMediaFrame frame = copyMessage(reinterpret_cast<const unsigned char*>(canonical.data()),
                                              unsigned(canonical.size()));
        if (!frame.valid()) {
            result = -1;
            break;
        }
        // Channel -1 tells a message from audio, whose channel is a byte from 0 to 255.
        addEntry(frame, -1, int(canonical.size()));
        // The head ends at its blank line, whatever its length: audio may follow at once.
        at += unsigned(headEnd + 4);
    }
    // After a failed allocation the cursor still points at the unit that was not stored, so that
    // unit is kept.
    std::memmove(s.m_buffer, s.m_buffer + at, s.m_recv_len - at);
    s.m_recv_len -= at;
    return result < 0 ? -1 : s.m_frame_count;
}

} // namespace StreamApp
} // namespace Velkor
