// The call-state subscription of a device's video-talk peer: what the caller
// hands in, what the attach answers and what each state push carries.
#pragma once

#include <cstdint>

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

struct tagNET_OUT_ATTACH_TALK_STATE {
    uint32_t dwSize;
    char szCallID[64];
};
static_assert(sizeof(tagNET_OUT_ATTACH_TALK_STATE) == 68, "the talk-state attach output");

// State: 1 inviting, 2 ringing, 3 answered, 4 refused, 5 hung up, 6 busy,
// 7 cancelled, 0 anything else. The ports and media address are set for
// an answered call only.
struct tagNET_TALK_STATE {
    uint32_t dwSize;
    char szCallID[64];
    int nAudioPort;
    int nVideoPort;
    char szMediaAddr[16];
    int emTalkState;
    int nNumberCount;
    char szNumbers[128][32];
};
static_assert(sizeof(tagNET_TALK_STATE) == 4196, "the talk state pushed to subscribers");
