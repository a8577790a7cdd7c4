// Video-in analysis: up to three analysers per video input, each with its
// global settings, modules and rule types; and the analysis templates a
// device offers for a scene type.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AnalyseGlobalInfo.h"
#include "codec/AnalyseModuleInfo.h"
#include "codec/AnalyseRuleTypes.h"
#include "codec/AnalyseScenes.h"
#include "codec/CalibrateArea.h"
#include "codec/CodecExport.h"
#include "codec/ConfigCodec.h"
#include "rpc/JsonSchedule.h"
#include "devicesdk/DeviceSdk.h"

// Reads one template reply for the scene type it was made for.
class CReqVideoInAnalyse {
public:
    explicit CReqVideoInAnalyse(tagEM_SCENE_TYPE sceneType) : m_emSceneType(sceneType) {}
    virtual ~CReqVideoInAnalyse() = default;
    virtual int Deserialize(char* command, const char* json, void* out, unsigned int outSize);

private:
    int GlobalTempDeserialize(const char* json, tagCFG_VIDEOINANALYSE_GLOBAL_INFO& out);
    int ModuleTempDeserialize(const char* json, tagCFG_VIDEOINANALYSE_MODULE_INFO& out);
    int RuleTempDeserialize(const char* json, tagCFG_ANALYSERULES_INFO& out);

    tagEM_SCENE_TYPE m_emSceneType;
};

// The scene class texts by index (0 the empty text); null outside 0..25.
CFGCODEC_API const char* VideoInAnalyseClassText(int index);

CFGCODEC_API int VideoInAnalyseParse(char* command, tagEM_SCENE_TYPE sceneType, char* json, void* out,
                                     unsigned int outSize);
CFGCODEC_API void InitVideoInAnalyseRule(tagCFG_VIDEO_IN_ANALYSE_RULE_INFO& info);
CFGCODEC_API int ParseVideoInAnalyser(const DuzADE::Json::Value& value, tagCFG_VIDEO_IN_ANALYSER_INFO& info);
CFGCODEC_API int PacketVideoInAnalyser(DuzADE::Json::Value& value, const tagCFG_VIDEO_IN_ANALYSER_INFO& info);
CFGCODEC_API int ParseAnalyseRules(const DuzADE::Json::Value& rules, tagCFG_VIDEO_IN_ANALYSER_INFO& info);
CFGCODEC_API int PacketAnalyseRules(DuzADE::Json::Value& rules, const tagCFG_VIDEO_IN_ANALYSER_INFO& info);

extern "C" {
CFGCODEC_API int VideoInAnalyseRule_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoInAnalyseRule_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
}
