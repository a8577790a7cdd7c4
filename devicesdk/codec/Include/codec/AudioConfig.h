// The audio configurations: linkage ("AudioSpirit"), the audio matrix and
// its silenced inputs, input, output and mix volumes, the talk capabilities
// and the audio source. Lists of varying length live in caller arrays.
#pragma once

#include <cstdint>
#include <string>

#include "codec/CodecExport.h"

struct tagCFG_AUDIO_SPIRIT_CHANNEL {
    int nChannel;
    int nPriority;
    int nPreset;
};

// nChannelCount: the capacity of pstuChannels before parsing, the records
// filled after it, the records written when packing.
struct tagCFG_AUDIO_SPIRIT {
    int bEnable;
    int nAudioLimit;
    int nDelayTime;
    tagCFG_AUDIO_SPIRIT_CHANNEL* pstuChannels;
    int nChannelCount;
    int nLowerMatrixOutCount;
    int nLowerMatrixOut[32];
};

struct tagCFG_AUDIO_MATRIX_OUTPUT {
    int bValid;
    int nInputCount;
    int16_t nInputChannel[32];
};

struct tagCFG_AUDIO_MATRIX {
    int bValid;
    int nOutputCount;
    tagCFG_AUDIO_MATRIX_OUTPUT stuOutput[8];
};

struct tagCFG_AUDIO_MATRIX_CONFIG {
    int nMatrixCount;
    tagCFG_AUDIO_MATRIX stuMatrix[4];
};

struct tagCFG_AUDIO_MATRIX_SILENCE_ITEM {
    int nMatrix; // 0-3
    int nOutput; // 0-7 when packed
    int nInputCount;
    int16_t nInputChannel[32];
};

struct tagCFG_AUDIO_MATRIX_SILENCE {
    int nMaxSilence;
    int nRetSilence;
    tagCFG_AUDIO_MATRIX_SILENCE_ITEM* pstuSilence;
};

struct tagCFG_AUDIO_INPUT_VOLUME {
    int nCount;
    int8_t cVolume[32];
};
struct tagCFG_AUDIO_OUTPUT_VOLUME {
    int nCount;
    int8_t cVolume[16];
};
struct tagCFG_AUDIO_MIX_VOLUME {
    int nCount;
    int8_t cVolume[16];
};

struct tagCFG_SPEAK_AUDIO_PROPERTY {
    int nBitRate;
    int nSampleBit;
    int nSampleRate;
};

// emAudioType: 0 "PCM", 1 "ADPCM", 2 "G.711A", 3 "G.711Mu", 4 "G.726",
// 5 "G.729", 6 "MPEG2", 7 "AMR", 8 "AAC".
struct tagCFG_SPEAK_AUDIO_FORMAT {
    int emAudioType;
    int nPropertyCount;
    tagCFG_SPEAK_AUDIO_PROPERTY stuProperty[32];
};

struct tagCFG_SPEAK_CAPS {
    int nFormatCount;
    tagCFG_SPEAK_AUDIO_FORMAT stuFormat[16];
};

struct tagCFG_AUDIO_INPUT {
    char szAudioSource[256];
};

// Exact case; 0 ("PCM") for a name of no row.
CFGCODEC_API int ConvertStringToAudioType(const std::string& text);

extern "C" {
CFGCODEC_API int AudioSpiritParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AudioSpiritPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int AudioMatrixParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AudioMatrixPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int AudioMatrixSilenceParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Fails, writing nothing, for an entry outside matrices 0-3 or outputs 0-7.
CFGCODEC_API int AudioMatrixSilencePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int AudioInputVolumeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AudioInputVolumePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int AudioOutputVolumeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AudioOutputVolumePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int AudioMixVolumeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AudioMixVolumePacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int Speak_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AudioInputParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AudioInputPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
}
