// PTZ head configurations: the head on a channel ("Ptz"), scheduled
// automatic movements, named presets, preset tours, idle motion and standing
// time. Lists that vary in length live in arrays the caller owns.
#pragma once

#include "codec/CodecExport.h"
#include "codec/CommAttr.h"
#include "rpc/JsonSchedule.h"
#include "devicesdk/PtzSdk.h"

enum tagEM_CFG_AUTOMOVE_FUNCTION {
    EM_CFG_AUTOMOVE_TOUR,
    EM_CFG_AUTOMOVE_PATTERN,
    EM_CFG_AUTOMOVE_PRESET,
    EM_CFG_AUTOMOVE_SCAN,
    EM_CFG_AUTOMOVE_NONE,
};

enum tagEM_CFG_IDLEMOTION_FUNCTION {
    EM_CFG_IDLEMOTION_FUNCTION_NONE,
    EM_CFG_IDLEMOTION_FUNCTION_PRESET,
    EM_CFG_IDLEMOTION_FUNCTION_SCAN,
    EM_CFG_IDLEMOTION_FUNCTION_TOUR,
    EM_CFG_IDLEMOTION_FUNCTION_PATTERN,
};

CFGCODEC_API void ParseAutoMoveInfo(const DuzADE::Json::Value& value, tagCFG_PTZ_PER_AUTOMOVE_INFO* info);
CFGCODEC_API void PacketAutoMoveInfo(const tagCFG_PTZ_PER_AUTOMOVE_INFO* info, DuzADE::Json::Value& value);
CFGCODEC_API void IdleMotionParse_Single(const DuzADE::Json::Value& value, tagCFG_IDLE_MOTION_INFO& info);
CFGCODEC_API void IdleMotionPacket_Single(const tagCFG_IDLE_MOTION_INFO& info, DuzADE::Json::Value& value);
CFGCODEC_API void StandingTimeParse_Single(const DuzADE::Json::Value& value, tagCFG_STANDING_TIME_INFO& info);
CFGCODEC_API void StandingTimePacket_Single(const tagCFG_STANDING_TIME_INFO& info, DuzADE::Json::Value& value);
CFGCODEC_API tagEM_CFG_IDLEMOTION_FUNCTION TransIdleFunctionStr2EM(const DuzADE::Json::Value& value);
CFGCODEC_API std::string TransIdleFunctionEM2Str(const tagEM_CFG_IDLEMOTION_FUNCTION& function);

extern "C" {
CFGCODEC_API int Comm_PTZ_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_PTZ_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int PTZ_AUTO_MOVE_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int PTZ_AUTO_MOVE_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// True with the caller's list unchanged on a text that does not read or a
// table that is not an array; never stores through retLen.
CFGCODEC_API int PtzPresetParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int PtzPresetPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int PtzTourParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int PtzTourPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int IdleMotionParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int IdleMotionPacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int StandingTimeParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int StandingTimePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
