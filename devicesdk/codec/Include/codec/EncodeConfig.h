// Encoding options per channel ("Encode"), the converters between the
// devices' encoding words and the SDK's numbers, and the resolution names.
// Fixed form: one record, or a plain array of them for all channels.
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"

enum tagEM_CFG_VIDEO_COMPRESSION {
    VIDEO_FORMAT_MPEG4, VIDEO_FORMAT_MS_MPEG4, VIDEO_FORMAT_MPEG2, VIDEO_FORMAT_MPEG1, VIDEO_FORMAT_H263,
    VIDEO_FORMAT_MJPG, VIDEO_FORMAT_FCC_MPEG4, VIDEO_FORMAT_H264, VIDEO_FORMAT_H265, VIDEO_FORMAT_SVAC,
    VIDEO_FORMAT_UNKNOWN
};
enum tagCFG_BITRATE_CONTROL { BITRATE_CBR, BITRATE_VBR };
enum tagCFG_H264_PROFILE_RANK { PROFILE_BASELINE = 1, PROFILE_MAIN, PROFILE_EXTENDED, PROFILE_HIGH };
enum tatCFG_AUDIO_FORAMT { AUDIO_FORMAT_G711A, AUDIO_FORMAT_PCM, AUDIO_FORMAT_G711U, AUDIO_FORMAT_AMR, AUDIO_FORMAT_AAC };
enum tagEM_CFG_PREVIEW_MODE { EM_PREVIEW_MODE_UNKNOWN, EM_PREVIEW_MODE_SNAPSHOT, EM_PREVIEW_MODE_SPLITENCODE,
                              EM_PREVIEW_MODE_SPLITSNAP };
// Resolution names 0 to 32; 33 stands for a name not known.
enum tagCFG_CAPTURE_SIZE { CAPTURE_SIZE_D1 = 0, CAPTURE_SIZE_BCIF = 2, CAPTURE_SIZE_1_3M = 19, CAPTURE_SIZE_NR = 33 };

// The records are the exported interface's own; their enumerated members
// are plain ints (same width), as a caller may hand in any number.
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/EncodeConfigSdk.h"

// One channel's three format lists, and one format; both answer true.
CFGCODEC_API bool ParseEncode(const DuzADE::Json::Value& table, tagCFG_ENCODE_INFO& info);
CFGCODEC_API bool PacketEncode(const tagCFG_ENCODE_INFO& info, DuzADE::Json::Value& table);
CFGCODEC_API bool ParseEncodeFormat(const DuzADE::Json::Value& entry, tagCFG_VIDEOENC_OPT& opt);
CFGCODEC_API bool PacketEncodeFormat(const tagCFG_VIDEOENC_OPT& opt, DuzADE::Json::Value& entry);

// The "Encode" table's audio and profile words.
CFGCODEC_API int AudioCompressionStrToInt(const std::string& word);
CFGCODEC_API std::string AudioCompressionIntToStr(int format);
CFGCODEC_API int ProfileStrToInt(const std::string& word);
CFGCODEC_API std::string ProfileIntToStr(int profile);
// Name to size (any case, alternative names too; null or unknown: 33), and
// size to name (outside 0 to 32: empty).
CFGCODEC_API int ParseResolution(const char* name);
CFGCODEC_API std::string ParseResolution(int size);

extern "C" {
CFGCODEC_API int AudioFormatStrtoInt(const char* word);
// 0, or -1 for a null `out`; at most six bytes written.
CFGCODEC_API int AudioFormatInttoStr(int format, char* out);
CFGCODEC_API int BitRateControlStrtoInt(const char* word);
// Three letters and a zero; false for a null `out`.
CFGCODEC_API int BitRateControlInttoStr(int control, char* out);
CFGCODEC_API int FrameTypeStrtoInt(const char* word);
// "PS" or "QXAV" with a zero; 0, or -1 for a null `out`.
CFGCODEC_API int FrameTypeInttoStr(int type, char* out);
CFGCODEC_API int PreviewModeStrToEm(const char* word);

// The reply's "channel" decides the form: 0 or above one record, below 0 an
// array of records as far as buffer and table reach. The buffer keeps what
// the table does not give.
CFGCODEC_API int Encode_Common_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// One record packs to an object, more to an array, less to "null".
CFGCODEC_API int Encode_Common_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
