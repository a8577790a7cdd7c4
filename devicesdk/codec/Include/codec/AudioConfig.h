// The audio configurations: linkage ("AudioSpirit"), the audio matrix and
// its silenced inputs, input, output and mix volumes, the talk capabilities
// and the audio source. Lists of varying length live in caller arrays.
#pragma once

#include <cstdint>
#include <string>

#include "codec/CodecExport.h"
#include "devicesdk/AudioConfigSdk.h"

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
