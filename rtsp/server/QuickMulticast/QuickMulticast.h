#pragma once
// The quick multicast object of one key: frames from the device's local
// stream, described by a small SDP built from the encoder configuration, go
// to one RTP stream sender per destination and medium.

#include "StreamApp/IUdpMediaSender.h"

#include "Component/ComPtr.h"
#include "DudEzevorovu/SockDgram.h"
#include "Infra/Mutex.h"
#include "Infra/RecursiveMutex.h"
#include "Stream/IStreamSource.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/UdpStreamSender.h"

#include <memory>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace Velkor {
namespace StreamApp {

struct QuickMulticastKey {
    int channel;
    int stream;
    PACKET_TYPE packetType;
    MODULE_TYPE moduleType;
    bool operator==(const QuickMulticastKey& other) const
    {
        return channel == other.channel && stream == other.stream && packetType == other.packetType &&
               moduleType == other.moduleType;
    }
};

// The process-wide debug switch of the console command "QuickMulticastDebug".
extern bool QuickMulticastDebug;

class CQuickMulticast : public IUdpMediaSender {
public:
    // One destination in use, for one medium.
    struct TConnect {
        ADDRESS_INFO info;
        IUdpStreamSender* sender = nullptr;
        DudEzevorovu::CSockDgram sock;
        int audioTrack = -1;
        int videoTrack = -1;
        int attachedTrack = -1;
        ~TConnect();
    };

    explicit CQuickMulticast(const QuickMulticastKey& key);
    ~CQuickMulticast() override;

    bool Start(MEDIA_TYPE media) override;
    bool Stop(MEDIA_TYPE media) override;
    int AddTransfDst(const ADDRESS_INFO* list, int count, const char* unused) override;
    int DelTransfDst(const ADDRESS_INFO* list, int count, const char* unused) override;
    int Modify(const ADDRESS_INFO& newInfo, const ADDRESS_INFO& oldInfo) override;
    bool Clean(MEDIA_TYPE media) override;
    int GetStatus() override;
    void destroy() override {}
    Infra::CVersion getVersion() override;

    const QuickMulticastKey& key() const { return m_key; }
    // The media description as it stands, and the destinations in use
    // (tests read them).
    std::string sdp(int media);
    size_t destinationCount();
    // Opens sock on the first free local port from 20000; false when none is.
    static bool guess_local_port(DudEzevorovu::CSockDgram& sock);

private:
    typedef std::vector<std::unique_ptr<TConnect>> Connections;

    bool buildMediaDescription();
    // The encoder configuration changed: a new description for the
    // destinations not attached yet.
    void onEncodeConfig(const Json::Value& table, int& result);
    bool describe(const Json::Value& table);
    // Both locks held.
    void prev_send();
    // The connection lock held.
    void addDestinations(const ADDRESS_INFO* list, int count);
    void removeAddress(const ADDRESS_INFO& info, const char* log);
    void removeMediaOf(const ADDRESS_INFO& info);
    void onLocalStreamEx(const Stream::CMediaFrame& fragment);
    void onLocalStream(const Stream::CMediaFrame& frame);
    Stream::IStreamSource::FrameProc fragmentProc();

    QuickMulticastKey m_key;
    Component::TComPtr<Stream::IStreamSource> m_local_stream;
    Infra::CMutex m_sdp_mutex;
    Infra::CRecursiveMutex m_conn_mutex;
    bool m_audio_enable = false;
    bool m_video_enable = false;
    int m_audio_encode = -1;
    int m_audio_rate = 0;
    int m_video_encode = -1;
    double m_frame_rate = 0;
    std::string m_sdp_head = "v=0\r\n";
    std::string m_video_sdp;
    std::string m_audio_sdp;
    // The frame being joined from the local stream's fragments.
    Stream::CMediaFrame m_m_cur_video_frame_packet;
    size_t m_cur_length = 0;
    Connections m_vec_conninfo;
};

} // namespace StreamApp
} // namespace Velkor
