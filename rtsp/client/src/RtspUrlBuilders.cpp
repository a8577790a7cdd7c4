// RTSP URLs for the remote devices of several makers.

#include "StreamApp/RtspUrlParser.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>
#include <cstring>

namespace Velkor {
namespace StreamApp {

namespace {
// Builds RTSP URLs from a protocol name and a server's address and port. The three getRtspUrl
// overloads cover a live channel, a free path and a playback time span, and all format through
// formatUrl, so they share its length limit. The protocol name decides the URL form and is matched
// case-sensitively.
const int kDefaultRtspPort = 554;

// A null address becomes an empty string, because the result is passed to a %s conversion.
const char* hostOf(const Component::ServerInfo& server)
{
    return server.address != nullptr ? server.address : "";
}

int portOf(const Component::ServerInfo& server)
{
    return server.port == 0 ? kDefaultRtspPort : server.port;
}

bool contains(const std::string& text, const char* word)
{
    return text.find(word) != std::string::npos;
}

// Stricter than contains(): the name must begin with the version-3 form. "Velkor2" fails here but
// still passes contains(protocol, "Velkor").
bool startsWithPrivate(const std::string& protocol)
{
    return protocol.compare(0, 7, "Velkor3") == 0 || protocol.compare(0, 8, "Private3") == 0;
}

template <class... Args>
std::string formatUrl(const char* fmt, Args... args)
{
    // snprintf cuts longer results, so a URL never exceeds 511 characters.
    char url[512];
    snprintf(url, sizeof(url), fmt, args...);
    return url;
}
} // namespace

std::string getRtspUrl(const std::string& protocol, const Component::ServerInfo& server, int channel,
                       Stream::StreamType type)
{
    const char* host = hostOf(server);
    // Channels count from 0 in the call and from 1 in the URL, so channel 0 is written as
    // channel=1, while the stream type goes in unchanged.
    if (contains(protocol, "Velkor"))
        return formatUrl("rtsp://%s:%d/cam/realmonitor?channel=%d&subtype=%d&proto=Velkor3", host, portOf(server),
                         channel + 1, type);
    if (contains(protocol, "Private"))
        return formatUrl("rtsp://%s:%d/cam/realmonitor?channel=%d&subtype=%d&proto=Private3", host, portOf(server),
                         channel + 1, type);
    // These two forms need an exact name and leave the port out. Stream type 0 becomes video1.
    if (protocol == "Sony")
        return formatUrl("rtsp://%s/media/video%d", host, type + 1);
    if (protocol == "AXIS")
        return formatUrl("rtsp://%s/axis-media/media.amp?streamprofile=Quality", host);
    // With any other name the protocol string itself is returned as the URL, cut to the same 511
    // characters.
    return protocol.substr(0, 511);
}

std::string getRtspUrl(const std::string& protocol, const Component::ServerInfo& server, std::string path)
{
    if (startsWithPrivate(protocol))
        return formatUrl("rtsp://%s:%d/%s&proto=%s", hostOf(server), portOf(server), path.c_str(), protocol.c_str());
    return formatUrl("rtsp://%s:%d/%s", hostOf(server), portOf(server), path.c_str());
}

std::string getRtspUrl(const std::string& protocol, const Component::ServerInfo& server, int channel, int subtype,
                       const std::string& starttime, const std::string& endtime)
{
    if (startsWithPrivate(protocol))
        return formatUrl("rtsp://%s:%d/cam/playback?channel=%d&subtype=%d&starttime=%s&endtime=%s&proto=%s",
                         hostOf(server), portOf(server), channel + 1, subtype, starttime.c_str(), endtime.c_str(),
                         protocol.c_str());
    // Names that contain the word without the version-3 prefix get the same playback URL, only
    // without the proto parameter.
    if (contains(protocol, "Velkor") || contains(protocol, "Private"))
        return formatUrl("rtsp://%s:%d/cam/playback?channel=%d&subtype=%d&starttime=%s&endtime=%s", hostOf(server),
                         portOf(server), channel + 1, subtype, starttime.c_str(), endtime.c_str());
    Velkor::Infra::printDiagnostic(2, "%s:%d , unsupport protocol, protocol=%s.\n\n", "Src/Rtsp/Client/RtspUrl", 136, protocol.c_str());
    return std::string();
}

int getVideoType(const char* name)
{
    static const char* const names[] = {"Main", "Extra1", "Extra2", "Extra3"};
    // A null or unknown name gives 0, the same answer as "Main".
    for (int i = 0; name != nullptr && i < 4; ++i)
        if (strcmp(name, names[i]) == 0)
            return i;
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
