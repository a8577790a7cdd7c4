#pragma once
// Converts the media of one stream, track by track, from one packet type into
// another through a stream parser per track: QXAV frames into RTP, TS in RTP
// or TS for sending, and RTP into QXAV frames for receiving.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "Memory/SharedPtr.h"
#include "StreamRuv/MediaAdapter.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/StreamParser.h"
#include "StreamRuv/TransformatParameter.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

class CSdpParser;

enum PacketType {
    PacketType_QX = 0,
    PacketType_QXInterleave = 1,
    PacketType_RTP = 2,
    PacketType_TsOverRtp = 3,
    PacketType_RtpQX = 5,
    PacketType_TS = 7,
};

struct TrackInfo {
    int32_t channel = 0;
    int32_t trackId = -1;
    uint32_t rtpTime = 0;
    uint32_t octets = 0;
    uint32_t packets = 0;
    uint32_t ssrc = 0;
    uint32_t statis1 = 0;
    uint32_t statis2 = 0;
    uint16_t seq = 0;
};
static_assert(sizeof(TrackInfo) == 36, "a track record fills a 36-byte slot");

typedef Memory::TSharedPtr<IMediaAdapter> MediaAdapterPtr;

class ITransformat {
public:
    virtual ~ITransformat() {}
    virtual int setParameter(const TransformatParameter& param) = 0;
    virtual int putPacket(int track, CMediaFrame& frame) = 0;
    virtual int getPacket(int track, CMediaFrame& out) = 0;
    virtual int getTrackInfo(int track, TrackInfo& info) = 0;
    virtual int setTrack2Channel(int track, unsigned char channel) = 0;
    virtual void destroy() = 0;
    virtual int setTrackInfo(int track) = 0;
    virtual int setOption(const char* name, void* value, int len) = 0;
    virtual int setMediaAdapter(MediaAdapterPtr adapter) = 0;
};

class CTransformat : public ITransformat {
public:
    enum { kTracks = 8 };

    // The transformat for a source packet type, or null.
    static CTransformat* create(int srcType, int dstType);

    CTransformat();
    ~CTransformat() override = default;

    int setParameter(const TransformatParameter&) override { return -1; }
    int putPacket(int track, CMediaFrame& frame) override;
    int getPacket(int track, CMediaFrame& out) override;
    int getTrackInfo(int track, TrackInfo& info) override;
    int setTrack2Channel(int track, unsigned char channel) override;
    void destroy() override { delete this; }
    int setTrackInfo(int) override { return -1; }
    int setOption(const char* name, void* value, int len) override;
    int setMediaAdapter(MediaAdapterPtr adapter) override;

    int dstType() const { return m_dst_packet_type; }
    int srcType() const { return m_src_packet_type; }

protected:
    static bool validTrack(int track) { return track >= 0 && track < kTracks; }
    int parserIndex(int track) const { return m_dst_packet_type == PacketType_TS ? 0 : track; }
    int create_stream_parser(int track, int srcStreamType, int dstStreamType);
    // The track of SDP media i, for sending or receiving as the selector
    // reads the media's direction: kSkipMedia when the media is not ours,
    // -1 (logged) when its track id is out of range.
    enum { kSkipMedia = -2 };
    int mediaTrack(const CSdpParser& sdp, int media, int selector, bool sending);

    int32_t m_dst_packet_type = 10;
    Memory::TSharedPtr<CStreamParser> m_stream_parser[kTracks];
    TrackInfo m_track[kTracks];
    int32_t m_pkt_size = 1460;
    int32_t m_src_packet_type = 10;
    int32_t m_sum_verify = 0;
    uint8_t m_input_failures = 0;
    MediaAdapterPtr m_adapter;
    CMediaFrame m_scratch;
};

// The component through which data sources and sinks make transformats.
class IStreamParseCreater : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "IStreamRuvStreamParseCreater"; }
        virtual IStreamParseCreater* create() = 0;
    };
    virtual ITransformat* create(int srcType, int dstType) = 0;
};

class CStreamParseCreater : public IStreamParseCreater {
public:
    void destroy() override { delete this; }
    Infra::CVersion getVersion() override;
    ITransformat* create(int srcType, int dstType) override { return CTransformat::create(srcType, dstType); }
};

class CStreamParseCreaterFactory : public IStreamParseCreater::IFactory {
public:
    const char* clsid() override { return "Local"; }
    IStreamParseCreater* create() override { return new CStreamParseCreater; }
};

void initStreamRuvParseCreaterComponent();

// A transformat of this library for (src, dst) through the registered
// parse-creator component; null (logged) when the component or the
// conversion is missing.
ITransformat* createInnerTransformat(int src, int dst);

} // namespace StreamRuv
} // namespace Velkor
