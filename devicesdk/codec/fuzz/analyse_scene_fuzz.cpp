// The scene and module readers over an arbitrary JSON value, each record
// written back afterwards: a numbered scene, the main scene's details under
// every family name, and one module.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "codec/AnalyseGlobalInfo.h"
#include "codec/AnalyseModuleInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DuzADE::Json::Value value;
    if (!DuzADE::Json::ReadText(reinterpret_cast<const char*>(data), size, value)) return 0;
    // Records of several MiB: one heap block each, as the caller's would be.
    std::unique_ptr<tagCFG_ANALYSEGLOBAL_SCENE> scene(new tagCFG_ANALYSEGLOBAL_SCENE());
    VideoAnalyse_Global_Scene_Parse(value, *scene);
    DuzADE::Json::Value scenePacked;
    VideoAnalyse_Global_Scene_Packet(scenePacked, *scene);

    std::unique_ptr<tagCFG_ANALYSEGLOBAL_INFO> info(new tagCFG_ANALYSEGLOBAL_INFO());
    const char* const families[] = {"Traffic", "FaceRecognition", "FaceDetection", "TrafficPatrol", "Normal", "Other"};
    const DuzADE::Json::Value& detail = value["Detail"];
    for (const char* family : families) ParseSceneInfo(detail, family, *info);
    DuzADE::Json::Value infoPacked;
    for (const char* family : families) PacketSceneInfo(infoPacked, family, *info);

    std::unique_ptr<tagCFG_MODULE_INFO> module(new tagCFG_MODULE_INFO());
    ParseSingleModule(value, *module);
    return 0;
}
