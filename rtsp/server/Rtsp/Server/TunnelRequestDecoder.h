#pragma once
// The RTSP requests a tunnel client sends in base64 over its POST
// connection. Line breaks are dropped, a base64 group cut between two reads
// is joined with the next read, and every complete request (up to its
// blank line) is handed out in turn, so none waits for a read that may not
// come. The decoded text not yet handed out stays below 4096 bytes.

#include <string>

namespace Velkor {
namespace StreamApp {

class CTunnelRequestDecoder {
public:
    static const size_t kCapacity = 4096;

    // Adds one read; false when the decoded text would reach the capacity.
    bool append(const char* data, size_t len);
    // The next complete request; false when none is complete.
    bool next(std::string& request);

private:
    std::string m_pending; // base64 characters of an unfinished group
    std::string m_decoded;
};

} // namespace StreamApp
} // namespace Velkor
