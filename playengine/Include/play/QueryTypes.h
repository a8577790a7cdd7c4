#pragma once
// The kinds of answer PLAY_QueryInfo gives, by the names its callers use.
#include "play/PlayApi.h"

namespace qxplay {

enum {
    QUERY_FRAME_TIME = PLAY_QUERY_FRAME_TIME,
    QUERY_FILE_RATE = PLAY_QUERY_FRAME_RATE,
    QUERY_MEDIA_INFO = PLAY_QUERY_MEDIA_INFO,
    QUERY_RENDER_NUM = PLAY_QUERY_FRAME_NUMBER,
    QUERY_RENDER_TIME = PLAY_QUERY_RENDER_TIME,
    QUERY_SRC_TIME = PLAY_QUERY_SOURCE_TIME,
    QUERY_CUR_RENDER_NUM = PLAY_QUERY_RENDER_NUMBER,
};

}  // namespace qxplay
