#pragma once
// The first request head of a new connection, read in pieces: at most 2048
// bytes, kept as a C text, complete at the first CR LF CR LF, and either a
// tunnel over HTTP (a request line starting "GET /" or "POST /") or plain RTSP.

namespace Velkor {
namespace StreamApp {

class CRequestHead {
public:
    static constexpr int kCapacity = 2048;
    enum State { Incomplete, Overflow, Rtsp, HttpTunnel };

    // Where the next read goes and how much fits.
    char* tail() { return m_buffer + m_received; }
    int room() const { return kCapacity - m_received; }
    // Takes n bytes written at tail(); negative or too many are refused as Overflow.
    State add(int n);
    State state() const;
    const char* text() const { return m_buffer; }
    int length() const { return m_received; }

    // The same reading of a whole head given at once (a hand-over).
    static State classify(const char* text, int len);

private:
    char m_buffer[kCapacity + 1] = {};
    int m_received = 0;
};

} // namespace StreamApp
} // namespace Velkor
