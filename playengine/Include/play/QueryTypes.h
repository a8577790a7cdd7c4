#pragma once
// The kinds of answer PLAY_QueryInfo gives.

namespace qxplay {

enum {
    QUERY_FRAME_TIME = 1,
    QUERY_FILE_RATE = 2,
    QUERY_MEDIA_INFO = 3,
    QUERY_RENDER_NUM = 4,
    QUERY_RENDER_TIME = 5,
    QUERY_SRC_TIME = 6,
    QUERY_CUR_RENDER_NUM = 7,
};

}  // namespace qxplay
