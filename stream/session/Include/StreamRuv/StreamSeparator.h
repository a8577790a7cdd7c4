#pragma once
// Cuts the bytes of one RTSP connection into RTSP messages (channel -1) and
// interleaved packets ('$', channel, length, packet). The transport asks
// getBuffer for room, reads into it, calls separate with the count read and
// takes the cut frames with getFrames. The receive buffer and the cut frames
// live in a shared status record, so a separator can be replaced on a live
// connection without losing bytes.

#include "Memory/Packet.h"
#include "Memory/SharedPtr.h"
#include "StreamRuv/MediaFrame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velkor {
namespace StreamRuv {

class IStreamSeparator {
public:
    struct FrameEntry {
        CMediaFrame frame;
        int32_t channel = -1;  // 0..255 for packets, -1 for an RTSP message
        int32_t length = 0;
    };

    struct SeparatorStatus {
        SeparatorStatus();

        unsigned char* m_buffer;
        Memory::CPacket m_packet_buf;
        uint32_t m_recv_len = 0;
        std::vector<FrameEntry> m_frames;
        int32_t m_frame_capacity = 32;
        int32_t m_frame_count = 0;
        CMediaFrame m_partial;
        int32_t m_partial_channel = -1;
        int32_t m_partial_len = 0;
        int32_t m_buffer_capacity = kBufferSize;
        uint32_t m_parse_offset = 0;
        int32_t m_frame_end = 0;  // the decoder moves it through the frames' hints
    };
    typedef Memory::TSharedPtr<SeparatorStatus> StatusPtr;

    enum { kBufferSize = 32768, kFrameSlots = 32 };

    IStreamSeparator();
    virtual ~IStreamSeparator();
    IStreamSeparator(const IStreamSeparator&) = delete;
    IStreamSeparator& operator=(const IStreamSeparator&) = delete;

    // A non-negative count when the stream is sound, -1 on a framing error.
    virtual int separate(unsigned int len) = 0;
    virtual unsigned char* getBuffer(int& len);
    virtual void setRecvStrategy(bool) {}

    StatusPtr getStatus() const { return m_status; }
    int copyStatus(const StatusPtr& status);
    FrameEntry* getFrames(int& count);

    // The RTSP words a message may start with (case ignored).
    static bool isRtspString(const unsigned char* data, unsigned len);
    // Whether the bytes begin a request line (method, URI, "RTSP/") of any
    // method, words or not: a request the peer must be answered for even
    // when its method is unknown. Part while the held bytes end before it
    // can be told.
    enum RequestLine { NoRequestLine, PartRequestLine, WholeRequestLine };
    static RequestLine requestLine(const unsigned char* data, unsigned len);

protected:
    // Empties the entries of the last separate, up to the first empty one.
    void clearFrames(int limit);
    void addEntry(const CMediaFrame& frame, int channel, int length);
    // The length of the RTSP message at data: head, blank line and body;
    // 0 when it is not complete yet, -1 for a Content-Length that is no
    // whole number.
    // needed receives the whole length once the head is complete.
    static long rtspMessageLength(const unsigned char* data, unsigned held, bool* headComplete = nullptr,
                                  long* needed = nullptr);
    // Cuts the RTSP message at data into the next entry: the bytes it took,
    // 0 while it is not complete, -1 for a Content-Length that is no number (logged
    // when asked), a message longer than capacity or a frame not had.
    long cutMessage(const unsigned char* data, unsigned held, long capacity, bool logNegative);
    // Held bytes as printable text for a log line.
    static std::string printable(const unsigned char* data, unsigned len);
    // A frame holding a copy of the message and a zero byte after it.
    static CMediaFrame copyMessage(const unsigned char* data, unsigned len);

    StatusPtr m_status;
};

class CRtspSeparator : public IStreamSeparator {
public:
    CRtspSeparator();
    ~CRtspSeparator() override;

    int separate(unsigned int len) override;
    unsigned char* getBuffer(int& len) override;
    void setRecvStrategy(bool inPlace) override;

    // The in-place strategy's reading of the decoder's hints (tests and the transport).
    int state() const;

    // For a peer that sends only RTSP messages and interleaved packets (a
    // client's server): bytes that are neither, other than blank lines, end
    // the separation with an error and are not skipped to the next '$'.
    void refuseJunk();
    // Whether refused bytes ended the separation.
    bool junkFound() const;

private:
    struct StStreamSeparatorImp;

    // With junk refused, bytes at p that are neither a message nor a packet:
    // how many to skip (a blank line's), or 0 when they end the separation.
    unsigned skipBlank(const unsigned char* p);

    int separateCopy(unsigned int len);
    int cutCopy();
    int separateInPlace(unsigned int len);
    unsigned char* getBufferInPlace(int& len);
    unsigned char* takeTemporary(int& len);
    unsigned char* consolidate(int& len);
    void noteIncomplete(int channel);
    bool addInPlaceEntry(const CMediaFrame& frame, int channel, int length);

    StStreamSeparatorImp* m_imp;
};

class CQXSeparator : public IStreamSeparator {
public:
    // Bound on a peer's 32-bit frame length: a longer one is a framing error,
    // never an allocation.
    enum { kWindow = 4096, kMaxFrameLength = 16 * 1024 * 1024 };

    CQXSeparator();

    int separate(unsigned int len) override;
    unsigned char* getBuffer(int& len) override;

private:
    int cut();
};

} // namespace StreamRuv
} // namespace Velkor
