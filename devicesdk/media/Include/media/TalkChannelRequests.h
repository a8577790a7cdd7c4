// The talk channel's "speak" requests belong to the status family, which
// registers them when the SDK starts; until then each answers CLIENT_ERR_NOT_SUPPORTED.
// Each returns 0 or an SDK error code.
#pragma once

#include "media/Talk.h"

class CManager;

struct TalkChannelRequests {
    TalkChannelRequests();
    // "speak.startChannel": the token and the audio format the device expects.
    int (*Start)(CManager& manager, afk_device_s* device, const tagNET_IN_START_CHANNEL_INFO& in,
                 tagNET_OUT_START_CHANNEL_INFO& out, int waitMs);
    // "speak.sendChannel" with one block of audio as the binary part.
    int (*Send)(CManager& manager, afk_device_s* device, int token, const unsigned char* data, unsigned int length,
                int waitMs);
    int (*Stop)(CManager& manager, afk_device_s* device, int token, int waitMs);
};

void SetTalkChannelRequests(const TalkChannelRequests& requests);
TalkChannelRequests TalkChannelRequestsInUse();
