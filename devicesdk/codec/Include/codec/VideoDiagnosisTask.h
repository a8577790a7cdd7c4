// Video diagnosis tasks: a detection profile and the video sources it
// checks, each a device known to the server or a remote device given in
// full; one task alone; and the real-time project request.
#pragma once

#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "devicesdk/AnalyseConfigSdk.h"

enum CFG_EM_STREAM_TYPE : int {
    CFG_EM_STREAMTYPE_ERROR = 0,
    CFG_EM_STREAMTYPE_MAIN,     // "Main"
    CFG_EM_STREAMTYPE_EXTRA_1,  // "Extra1"
    CFG_EM_STREAMTYPE_EXTRA_2,  // "Extra2"
    CFG_EM_STREAMTYPE_EXTRA_3,  // "Extra3"
    CFG_EM_STREAMTYPE_SNAPSHOT, // "Snapshot"
    CFG_EM_STREAMTYPE_OBJECT,   // "Object"
};

static_assert(sizeof(CFG_EM_STREAM_TYPE) == sizeof(int),
              "CFG_DIAGNOSIS_TASK_SOURCE: its int members hold these enums");

// Returns 0 when a source or input array the reply needs is missing.
CFGCODEC_API int ParseVideoDiagnosisTaskOne(DuzADE::Json::Value& node, tagCFG_DIAGNOSIS_TASK* task);
CFGCODEC_API int PacketVideoDiagnosisTaskOne(DuzADE::Json::Value& node, tagCFG_DIAGNOSIS_TASK* task);
CFGCODEC_API int ParseRemoteDevice(DuzADE::Json::Value& node, tagCFG_TASK_REMOTEDEVICE* dev);
CFGCODEC_API int PacketRemoteDevice(DuzADE::Json::Value& node, const tagCFG_TASK_REMOTEDEVICE* dev);
// Without regard to case; 0 (and the type 0) for any other text.
CFGCODEC_API int ParseVideoStream(CFG_EM_STREAM_TYPE& type, char* text);
CFGCODEC_API std::string PacketVideoStream(const CFG_EM_STREAM_TYPE& type);

extern "C" {
CFGCODEC_API int VideoDiagnosis_Task_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_Task_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_TaskOne_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_TaskOne_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_RealProject_Packet(const void* in, unsigned int inSize, char* json,
                                                   unsigned int outSize);
}
