#include "QuickMulticast.h"
#include "Infra/ConsoleLog.h"

#include "../Rtsp/Server/ServerLog.h"

#include "Manager/DeviceComponent.h"
#include "Manager/IConfigManager.h"
#include "StreamApp/FrameInfoParser.h"

#include "DudEzevorovu/SockAddr.h"
#include "StreamRuv/StreamDebugPoint.h"

#include "CheckedJson.h"

#include <json/value.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include "CheckedText.h"

#define RUVLOG_PATH "QuickMulticast/QuickMulticast"

namespace Velkor {
namespace StreamApp {

bool QuickMulticastDebug = false;

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kFirstLocalPort = 20000;
const int kLastLocalPort = 39999;
const int kVideoTrack = 0;
const int kAudioTrack = 1;

struct AudioPayload {
    int encodeType;
    int rate;
    int payload;
    const char* name;
};

const AudioPayload audio_pt[] = {
    {7, 8000, 8, "PCMA"},       {8, 8000, 18, "G729"},           {9, 8000, 5, "DVI4"},
    {9, 16000, 6, "DVI4"},      {10, 8000, 0, "PCMU"},           {11, 8000, 2, "G721"},
    {12, 8000, 97, "PCM8_VWIS"}, {13, 8000, 5, "MS_ADPCM"},      {14, 8000, 8, "PCMA"},
    {15, 8000, 97, "AMR-NB"},   {16, 16000, 97, "L16"},          {25, 8000, 97, "G723.1"},
    {26, 8000, 97, "MPEG4-GENERIC"}, {27, 8000, 97, "G726-40"},  {28, 8000, 97, "G726-32"},
    {29, 8000, 97, "G726-24"},  {30, 8000, 97, "G726-16"},       {31, 16000, 14, "MPA"},
    {33, 16000, 14, "MPA"},     {34, 16000, 97, "G7221"},
};

const AudioPayload* audioPayloadOf(int encodeType, int rate)
{
    for (const AudioPayload& row : audio_pt) {
        if (row.encodeType == encodeType && row.rate == rate) {
            return &row;
        }
    }
    for (const AudioPayload& row : audio_pt) {
        if (row.encodeType == encodeType) {
            return &row;
        }
    }
    return nullptr;
}

bool isGroup(const char* ip)
{
    const int first = CheckedText::IntOf(ip);
    return first >= 224 && first <= 239;
}

bool sameAddress(const ADDRESS_INFO& a, const ADDRESS_INFO& b)
{
    return a.port == b.port && strncmp(a.ip, b.ip, sizeof a.ip) == 0;
}

bool qmutiTrace()
{
    return gStreamDebugPoint.names("Src/QuickMulticast/QuickMulticast", "onLocalStream");
}

void debugTrace(const char* text)
{
    if (QuickMulticastDebug) {
        Velkor::Infra::printDiagnostic(6, "%s", text);
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "%s", text);
    }
}
} // namespace

CQuickMulticast::TConnect::~TConnect()
{
    if (sender != nullptr) {
        if (attachedTrack >= 0) {
            sender->detach(attachedTrack);
        }
        sender->destroy();
    }
    if (sock.IsValid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "conn->sock:[%p], fd: %d.\n", static_cast<void*>(&sock), sock.GetHandle());
        sock.Close();
    }
}

CQuickMulticast::CQuickMulticast(const QuickMulticastKey& key) : m_key(key)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "quickMulticast start \n");
    Component::IClient* client = nullptr;
    Stream::IStreamSource::IFactory* factory = Component::Detail::findFactory<Stream::IStreamSource>(
        Component::ClassID("Local.MediaRealStream"), Component::ServerInfo::none, client);
    Stream::IStreamSource* source = factory != nullptr ? factory->instance(key.channel, key.stream, "Velkor3") : nullptr;
    if (source == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "m_local_stream == NULL\n");
    } else {
        m_local_stream = Component::TComPtr<Stream::IStreamSource>(
            Component::Detail::CComponentHelper::makeComponentInstance(source), client);
    }
    if (!buildMediaDescription()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get_av_info fail\n");
    }
}

CQuickMulticast::~CQuickMulticast()
{
    Stop(MEDIA_TYPE_AUDIO_VIDEO);
    if (Component::TComPtr<Manager::IConfigManager> config = Manager::getDeviceComponent<Manager::IConfigManager>()) {
        config->detach("Encode", Manager::IConfigManager::Proc(&CQuickMulticast::onEncodeConfig, this));
    }
    Infra::CRecursiveGuard guard(m_conn_mutex);
    while (!m_vec_conninfo.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "~CQuickMulticast(), CleanOneConn\n");
        m_vec_conninfo.pop_back();
    }
}

Infra::CVersion CQuickMulticast::getVersion()
{
    return Infra::CVersion("StreamApp.UdpMediaSender", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

bool CQuickMulticast::buildMediaDescription()
{
    Infra::CGuard guard(m_sdp_mutex);
    Component::TComPtr<Manager::IConfigManager> config = Manager::getDeviceComponent<Manager::IConfigManager>();
    if (!config) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "getComponentInstance<Manager::IConfigManager> fail\n");
        return false;
    }
    config->attach("Encode", Manager::IConfigManager::Proc(&CQuickMulticast::onEncodeConfig, this));
    Json::Value table;
    if (!config->getConfig("Encode", table)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "getConfig Encode fail \n");
        return false;
    }
    return describe(table);
}

void CQuickMulticast::onEncodeConfig(const Json::Value& table, int&)
{
    Infra::CGuard sdpGuard(m_sdp_mutex);
    if (!describe(table)) {
        return;
    }
    Infra::CRecursiveGuard connGuard(m_conn_mutex);
    prev_send();
}

// The SDP mutex held.
bool CQuickMulticast::describe(const Json::Value& table)
{
    using CheckedJson::Element;
    using CheckedJson::Member;
    const Json::Value& channel = Element(table, Json::ArrayIndex(m_key.channel));
    const Json::Value& format = m_key.stream == 0 ? Element(Member(channel, "MainFormat"), 0)
                                                  : Element(Member(channel, "ExtraFormat"), Json::ArrayIndex(m_key.stream - 1));
    const Json::Value& video = Member(format, "Video");
    const Json::Value& audio = Member(format, "Audio");
    m_frame_rate = CheckedJson::DoubleOr(Member(video, "FPS"));
    const std::string compression = CheckedJson::TextOr(Member(video, "Compression"));
    if (compression == "H.264") {
        m_video_encode = 2;
    } else if (compression == "MPEG4") {
        m_video_encode = 1;
    } else if (compression == "MJPG" || compression == "JPEG") {
        m_video_encode = 5;
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "video encode type unsurpport[%s]\n", compression.c_str());
        return false;
    }
    const std::string audioName = CheckedJson::TextOr(Member(audio, "Compression"));
    CQXAudioHeader::getAudioEncodeType(audioName.c_str(), m_audio_encode);
    m_audio_rate = CheckedJson::IntOr(Member(audio, "Frequency"));
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "audio_name:[%s],encode_type:%d \n", audioName.c_str(), m_audio_encode);

    m_audio_sdp.clear();
    m_video_sdp.clear();
    char line[256];
    if (const AudioPayload* payload = audioPayloadOf(m_audio_encode, m_audio_rate)) {
        const std::string pt = std::to_string(payload->payload);
        snprintf(line, sizeof line, "m=audio 0 RTP/AVP %s\r\n", pt.c_str());
        m_audio_sdp += line;
        snprintf(line, sizeof line, "a=rtpmap:%s %s/%d\r\n\r\n", pt.c_str(), payload->name, payload->rate);
        m_audio_sdp += line;
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get_audio_playload faile\n");
    }
    const int videoPayload = m_video_encode == 5 ? 26 : 96;
    const char* videoName = m_video_encode == 2 ? "H264" : m_video_encode == 1 ? "MP4V-ES" : "JPEG";
    snprintf(line, sizeof line, "m=video 0 RTP/AVP %d\r\n", videoPayload);
    m_video_sdp += line;
    snprintf(line, sizeof line, "a=framerate:%f\r\n", m_frame_rate);
    m_video_sdp += line;
    snprintf(line, sizeof line, "a=rtpmap:%d %s/90000\r\n", videoPayload, videoName);
    m_video_sdp += line;
    return true;
}

std::string CQuickMulticast::sdp(int media)
{
    Infra::CGuard guard(m_sdp_mutex);
    return m_sdp_head + (media == MEDIA_TYPE_AUDIO ? m_audio_sdp : m_video_sdp);
}

size_t CQuickMulticast::destinationCount()
{
    Infra::CRecursiveGuard guard(m_conn_mutex);
    return m_vec_conninfo.size();
}

bool CQuickMulticast::guess_local_port(DudEzevorovu::CSockDgram& sock)
{
    for (int port = kFirstLocalPort; port <= kLastLocalPort; ++port) {
        DudEzevorovu::CSockAddrStorage local("0.0.0.0", uint16_t(port));
        if (sock.OpenIfFree(&local) == 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "guess_local_port, sock.Open:[%p]\n", static_cast<void*>(&sock));
            return true;
        }
        // Only a port in use is mended by the next one.
        const int error = errno;
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "guess_local_port, sock>close :[%p]\n", static_cast<void*>(&sock));
        sock.Close();
        if (error != EADDRINUSE) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "error alloc port: cannot bind UDP address 0.0.0.0: %s\n",
                   std::strerror(error));
            return false;
        }
    }
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "error alloc port\n");
    return false;
}

void CQuickMulticast::prev_send()
{
    for (size_t i = 0; i < m_vec_conninfo.size(); ++i) {
        TConnect& conn = *m_vec_conninfo[i];
        const bool audio = conn.info.mediaType == MEDIA_TYPE_AUDIO;
        const std::string sdp = m_sdp_head + (audio ? m_audio_sdp : m_video_sdp);
        const int track = audio ? kAudioTrack : kVideoTrack;
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "prev_send,>>>>m_vec_conninfo[%d]->trackID :[%d].\n", int(i), track);
        mediaInfo media;
        for (auto& entry : media.enableinfo) {
            entry.mediaIndex = 8;
        }
        const int found = conn.sender->getMediaNumFromSdp(sdp.c_str(), media);
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "prev_send, media_type:%d, ret:%d \n sdp :[%s]. \n", conn.info.mediaType, found,
               sdp.c_str());
        if (found < 1) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Parse Sdp Info Failed, ret:%d\n", found);
            return;
        }
        if (conn.sock.IsValid()) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "prev_send, m_vec_conninfo[%d]->sock->IsValid(), and hanldefd = %d\n", int(i),
                   conn.sock.GetHandle());
            continue;
        }
        if (guess_local_port(conn.sock) && isGroup(conn.info.ip)) {
            conn.sock.SetMulticastTTL(static_cast<unsigned char>(conn.info.ttl & 0xFF));
        }
        if (!conn.sender->attach(conn.sock.GetHandle(), track, conn.info.ip, conn.info.port, false)) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Attach Failed \n");
            continue;
        }
        conn.attachedTrack = track;
        (audio ? conn.audioTrack : conn.videoTrack) = track;
    }
}

void CQuickMulticast::addDestinations(const ADDRESS_INFO* list, int count)
{
    for (int i = 0; i < count; ++i) {
        // A destination already in use for the same medium is replaced.
        for (auto at = m_vec_conninfo.begin(); at != m_vec_conninfo.end(); ++at) {
            if (sameAddress((*at)->info, list[i]) &&
                (list[i].mediaType == MEDIA_TYPE_AUDIO_VIDEO || list[i].mediaType == (*at)->info.mediaType)) {
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "AdjustAddrInfo CleanOneConn [%d]\n", int(at - m_vec_conninfo.begin()));
                m_vec_conninfo.erase(at);
                break;
            }
        }
        const bool both = list[i].mediaType == MEDIA_TYPE_AUDIO_VIDEO;
        for (int media : {MEDIA_TYPE_AUDIO, MEDIA_TYPE_VIDEO}) {
            if (!both && media != list[i].mediaType) {
                continue;
            }
            std::unique_ptr<TConnect> conn(new TConnect);
            conn->info = list[i];
            conn->info.ip[sizeof conn->info.ip - 1] = 0;
            conn->info.mediaType = media;
            conn->sender = create_udpstreamsender(2);
            m_vec_conninfo.push_back(std::move(conn));
        }
    }
}

int CQuickMulticast::AddTransfDst(const ADDRESS_INFO* list, int count, const char*)
{
    if (list == nullptr || count <= 0) {
        return -1;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "add IP:%s, port:%d!\r\n", list[0].ip, list[0].port);
    if (QuickMulticastDebug) {
        char text[128];
        snprintf(text, sizeof text, "add IP:%s, port:%d!\r\n", list[0].ip, list[0].port);
        debugTrace(text);
    }
    Infra::CGuard sdpGuard(m_sdp_mutex);
    Infra::CRecursiveGuard connGuard(m_conn_mutex);
    addDestinations(list, count);
    prev_send();
    return 1;
}

void CQuickMulticast::removeAddress(const ADDRESS_INFO& info, const char* log)
{
    for (auto at = m_vec_conninfo.begin(); at != m_vec_conninfo.end();) {
        if (sameAddress((*at)->info, info)) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, log, int(at - m_vec_conninfo.begin()));
            at = m_vec_conninfo.erase(at);
        } else {
            ++at;
        }
    }
}

int CQuickMulticast::DelTransfDst(const ADDRESS_INFO* list, int count, const char*)
{
    if (list == nullptr || count <= 0) {
        return -1;
    }
    Infra::CRecursiveGuard guard(m_conn_mutex);
    for (int i = 0; i < count; ++i) {
        removeAddress(list[i], "CleanAddrInVec CleanOneConn [%d]\n");
        if (QuickMulticastDebug) {
            char text[128];
            snprintf(text, sizeof text, "remove IP:%s, port:%d!\r\n", list[i].ip, list[i].port);
            debugTrace(text);
        }
    }
    return 1;
}

void CQuickMulticast::removeMediaOf(const ADDRESS_INFO& info)
{
    Infra::CRecursiveGuard guard(m_conn_mutex);
    for (auto at = m_vec_conninfo.begin(); at != m_vec_conninfo.end(); ++at) {
        if (sameAddress((*at)->info, info) && (*at)->info.mediaType == info.mediaType) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "delAddrofType CleanOneConn [%d]\n", int(at - m_vec_conninfo.begin()));
            m_vec_conninfo.erase(at);
            return;
        }
    }
}

int CQuickMulticast::Modify(const ADDRESS_INFO& newInfo, const ADDRESS_INFO& oldInfo)
{
    TConnect* found = nullptr;
    {
        Infra::CRecursiveGuard guard(m_conn_mutex);
        for (const auto& conn : m_vec_conninfo) {
            if (sameAddress(conn->info, oldInfo)) {
                found = conn.get();
                break;
            }
        }
    }
    if (found == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "old_info not found!\n");
        return 0;
    }
    if (!sameAddress(newInfo, oldInfo)) {
        DelTransfDst(&oldInfo, 1, nullptr);
        AddTransfDst(&newInfo, 1, nullptr);
        return 1;
    }
    if (newInfo.mediaType == oldInfo.mediaType) {
        return -1;
    }
    if (newInfo.mediaType == MEDIA_TYPE_AUDIO_VIDEO) {
        ADDRESS_INFO missing = newInfo;
        missing.mediaType = oldInfo.mediaType == MEDIA_TYPE_AUDIO ? MEDIA_TYPE_VIDEO : MEDIA_TYPE_AUDIO;
        AddTransfDst(&missing, 1, nullptr);
        return 1;
    }
    if (oldInfo.mediaType == MEDIA_TYPE_AUDIO_VIDEO) {
        ADDRESS_INFO unwanted = newInfo;
        unwanted.mediaType = newInfo.mediaType == MEDIA_TYPE_AUDIO ? MEDIA_TYPE_VIDEO : MEDIA_TYPE_AUDIO;
        removeMediaOf(unwanted);
        return 1;
    }
    // One medium for another: a fresh destination for the new medium, so its
    // frames go to a sender attached for them.
    ADDRESS_INFO old = oldInfo;
    removeMediaOf(old);
    AddTransfDst(&newInfo, 1, nullptr);
    return 1;
}

bool CQuickMulticast::Clean(MEDIA_TYPE media)
{
    Infra::CRecursiveGuard guard(m_conn_mutex);
    for (auto at = m_vec_conninfo.begin(); at != m_vec_conninfo.end();) {
        if (media == MEDIA_TYPE_AUDIO_VIDEO) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "Clean CleanOneConn [%d], [%p]\n", int(at - m_vec_conninfo.begin()),
                   static_cast<void*>(at->get()));
            at = m_vec_conninfo.erase(at);
        } else if ((*at)->info.mediaType == media) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "Clean CleanOneConn [%d]\n", int(at - m_vec_conninfo.begin()));
            at = m_vec_conninfo.erase(at);
        } else {
            ++at;
        }
    }
    return true;
}

int CQuickMulticast::GetStatus()
{
    Infra::CRecursiveGuard guard(m_conn_mutex);
    if (m_audio_enable && m_video_enable) {
        return 3;
    }
    return m_audio_enable ? 2 : m_video_enable ? 1 : -1;
}

Stream::IStreamSource::FrameProc CQuickMulticast::fragmentProc()
{
    return Stream::IStreamSource::FrameProc(&CQuickMulticast::onLocalStreamEx, this);
}

// The flags go up before the local stream starts, outside the connection
// lock: the stream delivers on its own thread under its own lock, which then
// takes the connection lock.
bool CQuickMulticast::Start(MEDIA_TYPE media)
{
    if (QuickMulticastDebug) {
        char text[128];
        snprintf(text, sizeof text, "quickmulticast start, m_local_stream is %s\r\n", m_local_stream ? "not NULL" : "NULL");
        Velkor::Infra::printDiagnostic(6, "%s", text);
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "m_local_stream is %s\r\n", m_local_stream ? "not NULL" : "NULL");
    }
    if (!m_local_stream) {
        Velkor::Infra::printDiagnostic(2, "%s:%d, _________________m_local_stream == NULL_____________\r\n", __FILE__, __LINE__);
        return true;
    }
    {
        Infra::CRecursiveGuard guard(m_conn_mutex);
        m_audio_enable = m_audio_enable || media == MEDIA_TYPE_AUDIO || media == MEDIA_TYPE_AUDIO_VIDEO;
        m_video_enable = m_video_enable || media == MEDIA_TYPE_VIDEO || media == MEDIA_TYPE_AUDIO_VIDEO;
    }
    m_local_stream->start(fragmentProc());
    return true;
}

bool CQuickMulticast::Stop(MEDIA_TYPE media)
{
    {
        Infra::CRecursiveGuard guard(m_conn_mutex);
        if (!m_audio_enable && !m_video_enable) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "m_audio_enable == false && m_video_enable == false, not need stop!\r\n");
            return true;
        }
        if (media == MEDIA_TYPE_AUDIO || media == MEDIA_TYPE_AUDIO_VIDEO) {
            m_audio_enable = false;
        }
        if (media == MEDIA_TYPE_VIDEO || media == MEDIA_TYPE_AUDIO_VIDEO) {
            m_video_enable = false;
        }
        if (m_audio_enable || m_video_enable) {
            return true;
        }
    }
    if (m_local_stream) {
        m_local_stream->stop(fragmentProc());
    }
    return true;
}

void CQuickMulticast::onLocalStreamEx(const Stream::CMediaFrame& fragment)
{
    debugTrace("frame arrvies at onlocalstreamEx!\r\n");
    const uint8_t* extra = fragment.getExtraData();
    if (extra == nullptr || fragment.getExtraSize() < Stream::MediaFrameInfo::size) {
        return;
    }
    const bool first = extra[Stream::MediaFrameInfo::beginMark] != 0;
    const bool last = extra[Stream::MediaFrameInfo::endMark] != 0;
    if (first && last) {
        m_m_cur_video_frame_packet = fragment;
        onLocalStream(m_m_cur_video_frame_packet);
        return;
    }
    if (first) {
        uint32_t total = 0;
        memcpy(&total, extra + Stream::MediaFrameInfo::frameLength, sizeof total);
        Stream::CMediaFrame whole(Memory::CPacket(total, fragment.getExtraSize()));
        if (!whole.valid() || total < fragment.size()) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "m_m_cur_video_frame_packet invalid, len:%d\n", int(total));
            m_m_cur_video_frame_packet = Stream::CMediaFrame();
            return;
        }
        memcpy(whole.getBuffer(), fragment.getBuffer(), fragment.size());
        memcpy(whole.getExtraData(), extra, fragment.getExtraSize());
        whole.getExtraData()[Stream::MediaFrameInfo::endMark] = 1;
        m_m_cur_video_frame_packet = whole;
        m_cur_length = fragment.size();
        return;
    }
    // A later fragment: appended while it fits the announced length.
    if (!m_m_cur_video_frame_packet.valid() ||
        m_cur_length + fragment.size() > m_m_cur_video_frame_packet.size()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "m_m_cur_video_frame_packet invalid\n");
        m_m_cur_video_frame_packet = Stream::CMediaFrame();
        return;
    }
    memcpy(m_m_cur_video_frame_packet.getBuffer() + m_cur_length, fragment.getBuffer(), fragment.size());
    m_cur_length += fragment.size();
    if (last) {
        m_m_cur_video_frame_packet.resize(m_cur_length);
        onLocalStream(m_m_cur_video_frame_packet);
        m_m_cur_video_frame_packet = Stream::CMediaFrame();
    }
}

void CQuickMulticast::onLocalStream(const Stream::CMediaFrame& frame)
{
    Infra::CRecursiveGuard guard(m_conn_mutex);
    const int type = frame.getType();
    const int media = type == 'A' && m_audio_enable ? MEDIA_TYPE_AUDIO
                                                     : isVideoType(type) && m_video_enable ? MEDIA_TYPE_VIDEO : -1;
    if (media < 0) {
        if (qmutiTrace()) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "m_audio_enable:%d, m_video_enable:%d \n", int(m_audio_enable),
                   int(m_video_enable));
        }
        return;
    }
    if (qmutiTrace()) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "aframe type=%c, size=%d, pts=%llu, sequence=%d \n", type, int(frame.size()),
               frame.getPts(), frame.getSequence());
    }
    for (const auto& conn : m_vec_conninfo) {
        const int track = media == MEDIA_TYPE_AUDIO ? conn->audioTrack : conn->videoTrack;
        if (conn->info.mediaType != media || track < 0) {
            continue;
        }
        debugTrace("dispatch frame to sender!\r\n");
        Stream::CMediaFrame copy = frame;
        conn->sender->put(track, StreamRuv::CMediaFrame(&copy));
    }
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
