#pragma once
// Takes the maker's RTSP URLs apart (live "cam/realmonitor?channel=&subtype=",
// recordings "cam/playback?" with a channel and a time span or a token, or a
// ".kav"/".mp4" file, each with optional "&name=value" expand parameters) and
// builds such URLs for remote devices.

#include "Component/ClassID.h"
#include "Infra/Time.h"
#include "StreamRuv/MediaFrame.h"

#include <cstdint>
#include <string>

namespace Velkor {
namespace StreamApp {

class CRtspUrlParser {
public:
    enum UrlType { Live = 0, Vod = 1, Unknown = 2 };
    enum UrlProto { ProtoNone = 0, ProtoOnvif = 1, ProtoPrivate = 2, ProtoTsOverRtp = 3 };
    static const char* const sm_UrlType[3];
    static const char* const expandInfo[12];
    static const int kMaxContent = 511;
    static const int kMaxSubtype = 6;

    struct KeyInfo {
        int32_t channel;
        int32_t subtype;
    };

    struct PlaybackInfo {
        int32_t type = -1;  // -1 none, 0 file, 1 token, 2 time span
        int32_t channel = 0;
        int32_t subtype = 0;
        Infra::CTime start;
        Infra::CTime end;
        int32_t count_one = 0;
        char token[256] = {};
        std::string file;
    };

    CRtspUrlParser();

    bool parseUrl(const std::string& url);
    bool parseContent(const std::string& content);
    void getContent(std::string& out) const;
    int32_t getUrlType() const { return m_urlType; }
    int32_t getUrlProto() const { return m_urlProto; }
    bool checkMulticastAttr() const { return m_multicast; }
    // -1 when nothing was parsed, else 0.
    int getKeyInfo(KeyInfo& out) const;
    int getPlaybackInfo(PlaybackInfo& out) const;

private:
    bool checkValidExpandInfo(const char* text) const;
    bool remove_expand_info();
    bool remove_one_expand_info(std::string& text, long position) const;
    bool parser_url_type();
    bool parser_key_info();
    bool parser_live_key();
    bool parser_playback_span();

    char m_rawContent[kMaxContent + 1];
    char m_content[kMaxContent + 1];
    PlaybackInfo m_playback;
    char m_fileName[128];
    bool m_parsed;
    int32_t m_urlProto;
    bool m_multicast;
    int32_t m_urlType;
    int32_t m_keyChannel;
    int32_t m_keySubtype;
};

// Live URL of a channel (0-based) and stream type for a remote device.
std::string getRtspUrl(const std::string& protocol, const Component::ServerInfo& server, int channel,
                       Stream::StreamType type);
std::string getRtspUrl(const std::string& protocol, const Component::ServerInfo& server, std::string path);
// Playback URL of a channel (0-based) and a time span.
std::string getRtspUrl(const std::string& protocol, const Component::ServerInfo& server, int channel, int subtype,
                       const std::string& starttime, const std::string& endtime);
// "Main" 0, "Extra1" to "Extra3" 1 to 3, anything else 0.
int getVideoType(const char* name);

} // namespace StreamApp
} // namespace Velkor
