// The call-state subscription of a device's video-talk peer: what the caller
// hands in, what the attach answers and what each state push carries.
#pragma once

#include <cstdint>
#include "devicesdk/ClientRecordsSdk.h"

struct tagNET_TALK_STATE;

// (attach handle, the pushed state, its size, the caller's user value).
typedef void (*fAttachTalkStateCallBack)(long lAttachHandle, tagNET_TALK_STATE* pstState, int nStateSize,
                                         long long dwUser);

struct tagNET_IN_ATTACH_TALK_STATE {
    uint32_t dwSize;
    int nChannel;
    fAttachTalkStateCallBack cbAttachTalkState;
    long long dwUser;
};
static_assert(sizeof(tagNET_IN_ATTACH_TALK_STATE) == 24, "the talk-state attach input callers hand in");

static_assert(sizeof(tagNET_OUT_ATTACH_TALK_STATE) == 68, "the talk-state attach output");

static_assert(sizeof(tagNET_TALK_STATE) == 4196, "the talk state pushed to subscribers");
