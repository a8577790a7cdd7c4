#pragma once
// Converters for the maker's own packet types that the session library does
// not make itself: QXAV frames to the interleaved QXAV stream and back
// (0 <-> 1), and QXAV frames to their raw payload (0 -> 8).
#include "StreamRuv/Transformat.h"

#include <cstdint>

namespace Velkor {
namespace StreamApp {

class CTransformatFactory {
public:
    // Null (logged) for any other pair.
    static StreamRuv::ITransformat* createTransformat(int src, int dst);
    static void destroyTransformat(StreamRuv::ITransformat* transformat);
};

// Packet type 8: the QXAV header, extensions and tail removed.
enum { PacketType_Raw = 8 };

// What only the packet converters below implement; the rest answer -1.
class CQXTransformatBase : public StreamRuv::ITransformat {
public:
    int setParameter(const StreamRuv::TransformatParameter&) override { return 0; }
    int getTrackInfo(int, StreamRuv::TrackInfo&) override { return -1; }
    int setTrack2Channel(int, unsigned char) override { return -1; }
    void destroy() override { CTransformatFactory::destroyTransformat(this); }
    int setTrackInfo(int) override { return -1; }
    int setOption(const char*, void*, int) override { return -1; }
    int setMediaAdapter(StreamRuv::MediaAdapterPtr) override { return -1; }

protected:
    CQXTransformatBase(int src, int dst) : m_src(src), m_dst(dst) {}
    int32_t m_src;
    int32_t m_dst;
    StreamRuv::CMediaFrame m_output;
};

class CQXTransformat : public CQXTransformatBase {
public:
    enum { kTracks = 8 };
    CQXTransformat(int src, int dst);
    // 1 output pending, 0 consumed (an interleave header), -1 failure.
    int putPacket(int track, StreamRuv::CMediaFrame& frame) override;
    int getPacket(int track, StreamRuv::CMediaFrame& out) override;

private:
    void fillFrameFields(int track, StreamRuv::CMediaFrame& frame);
    Stream::CMediaFrame m_header;
    uint64_t m_pts[kTracks] = {};
    uint16_t m_lastClock[kTracks] = {};
};

class CQX2RawTransformat : public CQXTransformatBase {
public:
    CQX2RawTransformat(int src, int dst);
    int putPacket(int track, StreamRuv::CMediaFrame& frame) override;
    int getPacket(int track, StreamRuv::CMediaFrame& out) override;
};

// The 6-byte header in front of an interleaved QXAV frame: '$', the
// channel (twice the track) and the frame length, big-endian.
Stream::CMediaFrame makeInterleaveHeader(int channel, uint32_t length);
void setInterleaveLength(unsigned char* header, uint32_t length);

// Seconds of a QXAV header's packed date word, by the runtime's calendar
// conversion.
int64_t qxavDateSeconds(uint32_t packed);

} // namespace StreamApp
} // namespace Velkor
