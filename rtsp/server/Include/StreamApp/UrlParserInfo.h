#pragma once
// What a host's URL parser procedure (configuration item 42) reads from a
// request URL: its kind and the channel it names.

#include "Infra/Time.h"

#include <string>

namespace Velkor {
namespace StreamApp {

struct PlaybackInfo {
    int kind = 3;
    int channel = -1;
    int next = -1;
    Infra::CTime start;
    Infra::CTime end;
    int flag = 0;
    char buffer[256] = {};
    std::string text;
};

struct UrlParserInfo {
    enum Type { live = 0, playback = 1, unknown = 2 };
    int type = unknown;
    int liveChannel = -1;
    PlaybackInfo playbackInfo;
};

} // namespace StreamApp
} // namespace Velkor
