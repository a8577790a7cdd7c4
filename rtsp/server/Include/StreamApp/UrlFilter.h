#pragma once
// Maps the URL forms clients use for a live stream (registered aliases, "/",
// a bare address, "media/<ch>/<sub>", PSIA streaming channels) onto the one
// canonical live form "<head>/cam/realmonitor?channel=<ch>&subtype=<sub>".
// Playback URLs pass unchanged.

#include "Infra/Mutex.h"

#include <map>
#include <string>

namespace Velkor {
namespace StreamApp {

class CUrlFilter {
public:
    struct ChannelInfo {
        int channel;
        int stream;
    };

    // Adds or replaces an alias path (for example "/front"); -1 for a
    // negative channel or stream or a null alias.
    int addUrl(int channel, int stream, const char* alias, void* reserved);
    // Writes the canonical URL into realUrl (len bytes) and returns it, or null.
    const char* filter(const char* reqUrl, char* realUrl, int len);
    const char* do_filter(const char* reqUrl, char* realUrl, int len);
    const char* default_url_map(const char* reqUrl, char* realUrl, int len);

private:
    bool findAlias(const std::string& path, ChannelInfo& out);

    Infra::CMutex m_mutex;
    std::map<std::string, ChannelInfo> m_aliases;
};

} // namespace StreamApp
} // namespace Velkor
