#pragma once
// Media frames. Velkor::Stream::CMediaFrame is a packet whose 128-byte extra
// area holds MediaFrameInfo at fixed byte positions (other components read
// it by position). Velkor::StreamRuv::CMediaFrame is the handle passed
// between streaming components: a shared packet or a borrowed buffer, plus
// sending hints. Copies share packets; frame data is never copied.

#include "DudEzevorovu/MediaStreamSender.h"
#include "Memory/Packet.h"

#include <cstdint>

namespace Velkor {
namespace Stream {

// Byte positions of the frame-information record in the extra area.
struct MediaFrameInfo {
    enum Offset {
        kind = 0,
        beginMark = 1,
        endMark = 2,
        newFormat = 3,
        channel = 4,
        pts0 = 8,
        audioOrSubType = 16,
        streamType = 17,
        videoType = 18,
        svcLayer = 22,
        frameLength = 24,
        utcSeconds = 28,
        pts1 = 32,
        sequence = 72,
        utcMillis = 76,
    };
    enum { size = 128 };
};

typedef int StreamType;

class CMediaFrame : public Memory::CPacket {
public:
    enum PtsType { ptsKind0 = 0, ptsKind1, ptsKind2, ptsKind3, ptsKind4, ptsKind5 };

    CMediaFrame();
    explicit CMediaFrame(unsigned long size);
    CMediaFrame(const Memory::CPacket& packet, unsigned long offset, unsigned long size);
    // Shares a packet that already carries the frame-information area.
    explicit CMediaFrame(const Memory::CPacket& packet) : Memory::CPacket(packet) {}

    int getChannel() const;
    void setChannel(int channel);
    StreamType getStreamType() const;
    void setStreamType(StreamType type);
    int getType() const;
    void setType(int type);
    unsigned long long getPts(PtsType kind = ptsKind0) const;
    void setPts(unsigned long long pts, PtsType kind = ptsKind0);
    double getUtc() const;
    void setUtc(double utc);
    int getSequence() const;
    void setSequence(int sequence);
    int getNewFormat() const;
    void setNewFormat(int flag);

private:
    unsigned char* info() const;
    void initInfo(unsigned long length);
};

} // namespace Stream

namespace StreamRuv {

class CMediaFrameImpl;

class CMediaFrame : public DudEzevorovu::CMediaPacket {
public:
    struct ext_rtp_info_opt {
        int* frameEndOffset = nullptr;
        int* state = nullptr;
        unsigned bufferedBytes = 0;
    };

    enum MemoryType { memPacket = 0, memExternal = 1 };

    CMediaFrame();
    CMediaFrame(unsigned size, int memoryType);
    explicit CMediaFrame(void* packet);
    CMediaFrame(const CMediaFrame& other);
    CMediaFrame& operator=(const CMediaFrame& other);
    ~CMediaFrame() override;

    bool valid() const;
    Stream::CMediaFrame getPacket() const;
    unsigned putBuffer(void* data, unsigned len);
    unsigned char* getBuffer() const;
    bool resize(unsigned len);
    unsigned size() const;
    unsigned capacity() const;

    int getChannel() const;
    void setChannel(int channel);
    int getType() const;
    void setType(int type);
    unsigned long long getPts(Stream::CMediaFrame::PtsType kind = Stream::CMediaFrame::ptsKind0) const;
    void setPts(unsigned long long pts, Stream::CMediaFrame::PtsType kind = Stream::CMediaFrame::ptsKind0);
    double getUtc() const;
    void setUtc(double utc);
    int getSequence() const;
    void setSequence(int sequence);
    int getNewFormat() const;
    void setNewFormat(int flag);

    void setLevel(int level);
    int getLevel() const;
    void setTransportChannel(unsigned channel);
    unsigned getTransportChannel() const;
    void setDataType(int type);
    int getDataType() const;
    void setSlice(int slice, void* unused = nullptr);
    int getSlice(void* unused = nullptr) const;
    void setExtHead(Stream::CMediaFrame head);
    Stream::CMediaFrame getExtHead() const;
    int getFrameMemType() const;
    void setFrameRtpExtInfo(ext_rtp_info_opt& info);
    ext_rtp_info_opt* getFrameRtpExtInfo();

    void Release() override;
    char* GetBuffer() override;

private:
    CMediaFrameImpl* m_impl;
};

} // namespace StreamRuv
} // namespace Velkor
