#include "newconfig/TypedConfigInstall.h"

#include <memory>
#include <string>

#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"

namespace {

// The manager's JSON-RPC probe goes through the JSON configuration module
// it holds; a slot without one answers as not built.
int jsonThroughNewConfig(CManager& manager, long device, const char* request, unsigned int sequence, char* answer,
                         int answerSize, int* answerLength, int waitMs)
{
    auto* json = dynamic_cast<CDevNewConfig*>(manager.Module(ModuleSlot::DevNewConfig));
    if (!json) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::string text(request);
    int error = 0, restart = 0;
    return json->SysConfigInfo_Json(device, &text[0], sequence, answer, answerSize, answerLength, &error, &restart,
                                    waitMs, nullptr);
}

int textProtocolThroughNewConfig(CManager& manager, long device, const char* request, char* answer, int answerSize,
                                 int* answerLength, int waitMs)
{
    auto* json = dynamic_cast<CDevNewConfig*>(manager.Module(ModuleSlot::DevNewConfig));
    if (!json || !request) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::string text(request);
    int error = 0, restart = 0;
    return json->SysConfigInfo_New(device, 0, &text[0], answer, answerSize, answerLength, &error, &restart, waitMs);
}

bool olderProtocolName(const char* name) { return CDevNewConfig::IsF5Config(name) == 1; }

unsigned int instanceThroughNewConfig(CManager& manager, long device, const char* factory, int channel, int waitMs)
{
    auto* json = dynamic_cast<CDevNewConfig*>(manager.Module(ModuleSlot::DevNewConfig));
    if (!json || !factory) return 0;
    std::string command(factory);
    return json->GetInstance(device, &command[0], channel, waitMs);
}

int functionInfoThroughNewConfig(CManager& manager, long device, const char* method, int channel, char* reply,
                                 unsigned int replySize, int waitMs)
{
    auto* json = dynamic_cast<CDevNewConfig*>(manager.Module(ModuleSlot::DevNewConfig));
    if (!json || !method) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::string command(method);
    int error = 0;
    return json->GetDevFunctionInfo(device, &command[0], channel, reply, replySize, &error, waitMs);
}

int webTransmitThroughNewConfig(CManager& manager, long device, const char* request, unsigned int requestSize,
                                char* reply, unsigned int replySize, int waitMs)
{
    auto* json = dynamic_cast<CDevNewConfig*>(manager.Module(ModuleSlot::DevNewConfig));
    if (!json || !request) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    std::string text(request, requestSize);
    int error = 0, restart = 0;
    return json->TransmitInfoForWeb(device, &text[0], requestSize, reply, replySize, waitMs, &error, &restart,
                                    nullptr);
}

int webTransmitExThroughNewConfig(CManager& manager, long device, tagNET_IN_TRANSMIT_INFO* in,
                                  tagNET_OUT_TRANSMIT_INFO* out, int waitMs)
{
    auto* json = dynamic_cast<CDevNewConfig*>(manager.Module(ModuleSlot::DevNewConfig));
    return json ? json->TransmitInfoForWebEx(device, in, out, waitMs) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int directTransmitThroughNewConfig(CManager& manager, long device, const tagNET_IN_TRANSMIT_DIRECTLY* in,
                                   tagNET_OUT_TRANSMIT_DIRECTLY* out, int waitMs)
{
    auto* json = dynamic_cast<CDevNewConfig*>(manager.Module(ModuleSlot::DevNewConfig));
    return json ? json->TransmitInfoByDA(device, in, out, waitMs) : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

} // namespace

void InstallDevNewConfig(CManager& manager)
{
    manager.ReplaceModule(ModuleSlot::DevNewConfig, std::make_unique<CDevNewConfig>(&manager));
    ManagerModuleHooks& hooks = manager.ModuleHooks();
    hooks.SysConfigInfo_Json = &jsonThroughNewConfig;
    hooks.SysConfigInfo_New = &textProtocolThroughNewConfig;
    hooks.IsF5Config = &olderProtocolName;
    hooks.GetInstance = &instanceThroughNewConfig;
    hooks.GetDevFunctionInfoByName = &functionInfoThroughNewConfig;
    hooks.TransmitInfoForWeb = &webTransmitThroughNewConfig;
    hooks.TransmitInfoForWebEx = &webTransmitExThroughNewConfig;
    hooks.TransmitInfoByDA = &directTransmitThroughNewConfig;
}
