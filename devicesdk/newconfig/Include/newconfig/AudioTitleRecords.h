// The caller's structures of the channel title, audio-input sources, audio
// noise reduction, volumes and alarm sound of `CLIENT_GetConfig` and
// `CLIENT_SetConfig` (each starts with its `dwSize`).
#pragma once

#include <cstddef>
#include <cstdint>
#include "devicesdk/TalkSdk.h"

// Audio-input sources: 1 "Coaxial" .. 16 "Remote3"; 0 unknown.
enum tagNET_EM_AUDIOIN_SOURCE_TYPE : int32_t {};

static_assert(sizeof(tagNET_ENCODE_CHANNELTITLE_INFO) == 260, "channel title");

static_assert(sizeof(tagNET_EM_AUDIOIN_SOURCE_TYPE) == sizeof(int),
              "tagNET_ENCODE_AUDIO_SOURCE_INFO: its int members hold these enums");
static_assert(sizeof(tagNET_ENCODE_AUDIO_SOURCE_INFO) == 108, "audio sources");

static_assert(sizeof(tagNET_ALARM_SOUND_INFO) == 8 && offsetof(tagNET_ALARM_SOUND_INFO, emSound) == 4, "alarm sound");
