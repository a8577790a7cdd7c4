#pragma once
// Decides from a session URL whether a session needs a media adapter, makes
// it, and keeps every adapter it handed out until the adapter destroys itself.
#include "StreamRuv/MediaAdapter.h"

#include <map>
#include <mutex>
#include <string>

namespace Velkor {
namespace StreamApp {

class CMediaAdapterFactory {
public:
    enum SessionKind { serverSession = 0, clientSession = 1 };
    static CMediaAdapterFactory* instance();

    // Server sessions of a replay URL get the file-playback adapter, client
    // sessions of a URL with "encrypt=1" the MIKEY adapter; others none.
    StreamRuv::IMediaAdapter* createMediaAdapter(const char* url, int sessionKind);
    // Deletes an adapter this factory made; an unknown one is left alone.
    void destoryMediaAdapter(StreamRuv::IMediaAdapter* adapter);

private:
    std::mutex m_mutex;
    std::map<StreamRuv::IMediaAdapter*, std::string> m_adapters;
};

} // namespace StreamApp
} // namespace Velkor
