#pragma once
// Which stream source serves a source id (the URL content of a request):
// the default creation procedures, and the loader's source factories that
// look an id up among the sources a host registered before falling back to
// them. The caller owns a created source and ends it with its destroy.

#include "StreamRuv/StreamSource.h"


namespace Json {
class Value;
}

namespace Velkor {
namespace StreamApp {

// What a host sets as item 11 (RtspRuvConfigOnvifPlaybackSdpProc): turns a
// replay token into the recording's tracks, an array of objects each with an
// integer "Channel" (from 1) and what the recorded-media source expects;
// 0 on success.
typedef int (*OnvifPlaybackSdpProc)(const char* token, Json::Value& tracks);

StreamRuv::ILiveStreamSource* defaultLiveStreamSourceCreateProc(const char* srcId);
StreamRuv::IVodStreamSource* defaultVodStreamSourceCreateProc(const char* srcId);
// channel counts from 1; a local channel numbered after remote ones may be
// renumbered.
bool isRemoteChannel(int& channel);

// The loader's default source procedures (items 7 and 8). Hosts that serve
// their own sources set those items instead, so no table of registered
// sources is kept here.
template <class Source>
class TStreamSourceFactory {
public:
    static Source* create(const char* url);
};

template <>
inline StreamRuv::ILiveStreamSource* TStreamSourceFactory<StreamRuv::ILiveStreamSource>::create(const char* url)
{
    return url != nullptr ? defaultLiveStreamSourceCreateProc(url) : nullptr;
}

template <>
inline StreamRuv::IVodStreamSource* TStreamSourceFactory<StreamRuv::IVodStreamSource>::create(const char* url)
{
    return url != nullptr ? defaultVodStreamSourceCreateProc(url) : nullptr;
}

} // namespace StreamApp
} // namespace Velkor
