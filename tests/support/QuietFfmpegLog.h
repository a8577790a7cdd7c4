#pragma once
// FFmpeg's own log (av_log), which writes every complaint of its decoders
// about a damaged packet to standard error.
extern "C" {
#include <libavutil/log.h>
}

namespace FuzzSupport {

inline const bool g_quietFfmpegLog = (av_log_set_level(AV_LOG_QUIET), true);

} // namespace FuzzSupport
