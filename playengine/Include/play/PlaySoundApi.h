#pragma once
// Exported sound control: one port heard alone or several heard together,
// and each port's volume, scaling, channel choice, stereo sides and speech
// enhancement.
#include "StrovinExport.h"

#ifdef __cplusplus
extern "C" {
#endif

STROVIN_API int PLAY_PlaySound(int port);
STROVIN_API int PLAY_StopSound(void);
STROVIN_API int PLAY_PlaySoundShare(int port);
STROVIN_API int PLAY_StopSoundShare(int port);
// The low 16 bits count.
#define PLAY_VOLUME_UNITY 32768
STROVIN_API int PLAY_SetVolume(int port, int volume);
STROVIN_API unsigned short PLAY_GetVolume(int port);
// Scaling factor (coefficient + 100) / 100.
STROVIN_API int PLAY_AdjustWaveAudio(int port, int coefficient);
STROVIN_API int PLAY_SetAudioRenderScaling(int port, float ratio);
STROVIN_API int PLAY_GetAudioRenderScaling(int port, float* ratio);
// The sound channels of a stream, 0 to 9 (others refused): a non-zero flag
// chooses one, and the state read back is 1 for a chosen channel, else 0.
STROVIN_API int PLAY_ChooseAudio(int port, int channelID, int flag);
STROVIN_API int PLAY_GetAudioChooseState(int port, int channelID, int* state);
STROVIN_API int PLAY_GetAudioChannels(int port, int* count);
#define PLAY_AUDIO_LEFT 0
#define PLAY_AUDIO_RIGHT 1
STROVIN_API int PLAY_EnableAudioChannel(int port, int side, int enable);
// Speech enhancement: PLAY_SENHANCE_OFF, or a mode from PLAY_SENHANCE_MODE_MIN
// to PLAY_SENHANCE_MODE_MAX handed to the optional speech-enhancement library
// (without it sound plays unenhanced); any other mode is refused with 0.
#define PLAY_SENHANCE_OFF (-1)
#define PLAY_SENHANCE_MODE_MIN 0
#define PLAY_SENHANCE_MODE_MAX 4
STROVIN_API int PLAY_SetSEnhanceMode(int port, int mode);

#ifdef __cplusplus
}  // extern "C"
#endif
