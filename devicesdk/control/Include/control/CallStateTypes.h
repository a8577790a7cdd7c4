// The caller structures of a video-talk phone's call-state subscription.
#pragma once

#include <cstdint>

#include "rpc/VideoTalkPhoneTypes.h"

struct tagNET_OUT_VTP_CALL_STATE_ATTACH {
    uint32_t dwSize;
};
