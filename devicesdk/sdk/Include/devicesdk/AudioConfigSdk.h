/* The audio configurations: audio inputs and outputs, talk encoding and the custom audio files. */
#ifndef STROVIN_DEVICESDK_AUDIOCONFIGSDK_H
#define STROVIN_DEVICESDK_AUDIOCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_AUDIO_SPIRIT_CHANNEL {
    int nChannel;
    int nPriority;
    int nPreset;
} tagCFG_AUDIO_SPIRIT_CHANNEL;

/* nChannelCount: the capacity of pstuChannels before parsing, the records
 * filled after it, the records written when packing. */
typedef struct tagCFG_AUDIO_SPIRIT {
    int bEnable;
    int nAudioLimit;
    int nDelayTime;
    tagCFG_AUDIO_SPIRIT_CHANNEL* pstuChannels;
    int nChannelCount;
    int nLowerMatrixOutCount;
    int nLowerMatrixOut[32];
} tagCFG_AUDIO_SPIRIT;
typedef struct tagCFG_AUDIO_MATRIX_OUTPUT {
    int bValid;
    int nInputCount;
    int16_t nInputChannel[32];
} tagCFG_AUDIO_MATRIX_OUTPUT;
typedef struct tagCFG_AUDIO_MATRIX {
    int bValid;
    int nOutputCount;
    tagCFG_AUDIO_MATRIX_OUTPUT stuOutput[8];
} tagCFG_AUDIO_MATRIX;
typedef struct tagCFG_AUDIO_MATRIX_CONFIG {
    int nMatrixCount;
    tagCFG_AUDIO_MATRIX stuMatrix[4];
} tagCFG_AUDIO_MATRIX_CONFIG;
typedef struct tagCFG_AUDIO_MATRIX_SILENCE_ITEM {
    int nMatrix; /* 0-3 */
    int nOutput; /* 0-7 when packed */
    int nInputCount;
    int16_t nInputChannel[32];
} tagCFG_AUDIO_MATRIX_SILENCE_ITEM;
typedef struct tagCFG_AUDIO_MATRIX_SILENCE {
    int nMaxSilence;
    int nRetSilence;
    tagCFG_AUDIO_MATRIX_SILENCE_ITEM* pstuSilence;
} tagCFG_AUDIO_MATRIX_SILENCE;
typedef struct tagCFG_AUDIO_INPUT_VOLUME {
    int nCount;
    int8_t cVolume[32];
} tagCFG_AUDIO_INPUT_VOLUME;
typedef struct tagCFG_AUDIO_OUTPUT_VOLUME {
    int nCount;
    int8_t cVolume[16];
} tagCFG_AUDIO_OUTPUT_VOLUME;
typedef struct tagCFG_AUDIO_MIX_VOLUME {
    int nCount;
    int8_t cVolume[16];
} tagCFG_AUDIO_MIX_VOLUME;
typedef struct tagCFG_SPEAK_AUDIO_PROPERTY {
    int nBitRate;
    int nSampleBit;
    int nSampleRate;
} tagCFG_SPEAK_AUDIO_PROPERTY;

/* emAudioType: 0 "PCM", 1 "ADPCM", 2 "G.711A", 3 "G.711Mu", 4 "G.726",
 * 5 "G.729", 6 "MPEG2", 7 "AMR", 8 "AAC". */
typedef struct tagCFG_SPEAK_AUDIO_FORMAT {
    int emAudioType;
    int nPropertyCount;
    tagCFG_SPEAK_AUDIO_PROPERTY stuProperty[32];
} tagCFG_SPEAK_AUDIO_FORMAT;
typedef struct tagCFG_SPEAK_CAPS {
    int nFormatCount;
    tagCFG_SPEAK_AUDIO_FORMAT stuFormat[16];
} tagCFG_SPEAK_CAPS;
typedef struct tagCFG_AUDIO_INPUT {
    char szAudioSource[256];
} tagCFG_AUDIO_INPUT;
typedef struct tagCFG_CUSTOM_AUDIO {
    /* The audio file played for a plate not in the database. */
    char szPlateNotInDB[260];
} tagCFG_CUSTOM_AUDIO;

/* Command 38. */
typedef struct QXDEV_TALK_ENCODE_CFG {
    uint32_t dwSize;
    int32_t nCompression;
    int32_t nMode;
    uint8_t reserved[256];
} QXDEV_TALK_ENCODE_CFG;
CLIENT_SDK_ASSERT(sizeof(QXDEV_TALK_ENCODE_CFG) == 268, "QXDEV_TALK_ENCODE_CFG");

#endif /* STROVIN_DEVICESDK_AUDIOCONFIGSDK_H */
