#include "Modules.h"

#include <memory>
#include <mutex>

#include "AlarmRequestBinding.h"
#include "CoreModules.h"
#include "EventRecordBinding.h"
#include "FamilyModules.h"
#include "ListenBinding.h"
#include "AlarmStateBinding.h"
#include "ReqResTableBinding.h"
#include "EventLinkBinding.h"
#include "EventRestoreAckBinding.h"
#include "StorageStateBinding.h"
#include "StorageServiceBinding.h"
#include "AnalyzerEventBinding.h"
#include "PeripheralControlBinding.h"
#include "RemoteInstanceBinding.h"
#include "GpsMissionBinding.h"
#include "FamilyControlBinding.h"
#include "SubscriptionBinding.h"
#include "alarm/AlarmDeal.h"
#include "avbridge/AVDuzADEMgr.h"
#include "codec/ConfigCodec.h"
#include "manager/Manager.h"
#include "manager/SpecialChannels.h"
#include "configex/BinaryBridgeHooks.h"
#include "configex/DevConfigEx.h"
#include "control/DevControl.h"
#include "control/GPSSubcrible.h"
#include "configex/CompositeCapsHook.h"
#include "configex/VideoInfoHook.h"
#include "display/DecoderDisplay.h"
#include "display/MonitorWallManager.h"
#include "display/SplitModeNames.h"
#include "configreq/SplitSourceConverters.h"
#include "matrix/MatrixInstall.h"
#include "rpc/LegacyOperationTypes.h"
#include "media/RealPlay.h"
#include "newconfig/ExtendedConfigRead.h"
#include "media/RenderManager.h"
#include "media/Talk.h"
#include "intelligent/IntelligentDevice.h"
#include "intelligent/ObjectStructlizeManager.h"
#include "intelligent/ExternalSensorManager.h"
#include "intelligent/FaceRecognition.h"
#include "intelligent/VideoSynopsis.h"
#include "media/record/FileOPerate.h"
#include "media/record/RecBakRestoreMdl.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "newconfig/BinaryConfigBridge.h"
#include "newconfig/DevNewConfig.h"
#include "peripheral/AIOManager.h"
#include "peripheral/ScadaQueries.h"
#include "status/StatusServices.h"
#include "storage/Burn.h"
#include "storage/BurnerDoorControl.h"
#include "storage/BurnerObjectRoad.h"
#include "storage/DeliveryFileControl.h"
#include "storage/FileUploadPart.h"
#include "storage/DynamicThread.h"
#include "media/SnapPicture.h"
#include "manager/AutoRegister.h"
#include "manager/DecoderDevice.h"
#include "peripheral/MissionCenterRequests.h"

namespace apimodules {

namespace {

// Configuration by name from legacy blocks, for the typed configuration.
int bridgeGet(long login, const char* name, int channel, char* reply, unsigned int size, int waitTime)
{
    return ConfigEx().GetDevConfigFromBinary(login, const_cast<char*>(name), channel, reply, size, waitTime);
}

int bridgeSet(long login, const char* name, int channel, const char* table, unsigned int length, int waitTime)
{
    return ConfigEx().SetDevConfigFromBinary(login, const_cast<char*>(name), channel, const_cast<char*>(table), length,
                                             waitTime);
}

int writeExtendedConfig(long login, unsigned int command, int channel, const void* record, unsigned int size,
                        int waitTime)
{
    return WriteNewerConfig(ConfigEx(), login, command, channel, const_cast<void*>(record), size, waitTime);
}

// The named configurations the mail bridge merges ("HealthMail").
int namedGet(long login, const char* name, int channel, char* text, unsigned int size, int waitTime)
{
    CDevNewConfig* config = family::devNewConfig();
    return config ? config->GetDevConfig(login, const_cast<char*>(name), channel, text, size, nullptr, waitTime)
                  : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

int namedSet(long login, const char* name, int channel, const char* text, unsigned int size, int waitTime)
{
    CDevNewConfig* config = family::devNewConfig();
    return config ? config->SetDevConfig(login, const_cast<char*>(name), channel, const_cast<char*>(text), size,
                                         nullptr, nullptr, waitTime)
                  : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
}

// Numbered configurations for the typed configuration's merges.
int readExtendedConfig(long login, unsigned int command, int channel, void* record, unsigned int size, int waitTime)
{
    unsigned int returned = 0;
    const int result = ConfigEx().GetDevNewConfig(login, command, channel, record, size, &returned, waitTime);
    if (result < 0) return result;
    return returned == size ? 1 : 0;
}

// The control types the dispatch forwards to the alarm module; `param` is
// the caller's record of the type.
int ForwardedAlarmControl(CManager& manager, long login, int type, void* param, int waitMs)
{
    auto& alarm = *static_cast<CAlarmDeal*>(manager.Module(ModuleSlot::AlarmDeal));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    switch (type) {
    case 236: return alarm.ConfirmEvent(device, static_cast<const tagNET_CTRL_CLEAR_ALARM*>(param), waitMs);
    case 255: return alarm.setBypassMode(device, static_cast<const tagNET_CTRL_SET_BYPASS*>(param), waitMs);
    case 261:
        return alarm.setAlarmSubSystemActiveStatus(
            device, static_cast<const tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE*>(param), waitMs);
    case 408: return alarm.NotifyEvent(device, static_cast<const tagNET_NOTIFY_EVENT_DATA*>(param), waitMs);
    case 409: return alarm.SilentAlarmSet(device, waitMs);
    default: return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
}

// Device control, with what it asks of the extended configuration.
void InstallControl()
{
    auto control = std::make_unique<CDevControl>(&g_Manager);
    DevControlSeams& seams = control->Seams();
    seams.DeleteConfigFile = [](CManager& manager, long login, int waitMs) {
        return static_cast<CDevConfigEx*>(manager.Module(ModuleSlot::DevConfigEx))->DeleteConfigFile(login, waitMs);
    };
    seams.LogClear = [](CManager& manager, long login, int waitMs) {
        return static_cast<CDevConfigEx*>(manager.Module(ModuleSlot::DevConfigEx))
            ->LogClear(login, static_cast<unsigned int>(waitMs));
    };
    seams.BurnerDoor = BurnerDoorControl;
    seams.DeliveryFile = DeliveryFileControl;
    seams.UploadFilePart = UploadFilePartRequest;
    seams.PeripheralControl = PeripheralControl;
    seams.PeripheralState = RemoteInstanceState;
    seams.SetArmMode = [](CManager& manager, long login, int type, void* param, int waitMs) {
        auto& alarm = *static_cast<CAlarmDeal*>(manager.Module(ModuleSlot::AlarmDeal));
        auto* device = reinterpret_cast<afk_device_s*>(login);
        return type == 228 ? alarm.SetArmMode(device, *static_cast<const __CTRL_ARM_DISARM_PARAM*>(param), waitMs)
                           : alarm.SetArmModeEx(device, *static_cast<tagCTRL_ARM_DISARM_PARAM_EX*>(param), waitMs);
    };
    seams.AlarmControl = ForwardedAlarmControl;
    seams.ConnectByWps = [](CManager&, long login, void* param) {
        CDevNewConfig* config = family::devNewConfig();
        return config ? config->CtrlConnectByWps(login, static_cast<tagQXCTRL_CONNECT_WIFI_BYWPS*>(param))
                      : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    };
    seams.EndBurnerRoad = [](afk_device_s* device) {
        if (device) BurnerRoad().CloseChannelOfDevice(device);
        else BurnerRoad().Uninit();
    };
    RegisterControlSubscriptions();
    g_Manager.ReplaceModule(ModuleSlot::DevControl, std::move(control));
}

// The received bytes of a live view or playback handle, asked by the manager.
void InstallByteCounts()
{
    SpecialChannelSources sources = g_Manager.GetSpecialChannelSources();
    sources.realPlayFlux = [](long login, long handle) {
        return static_cast<CRealPlay*>(g_Manager.Module(ModuleSlot::RealPlay))->GetStatiscFlux(login, handle);
    };
    sources.playbackFlux = [](long login, long handle) {
        return static_cast<CSearchRecordAndPlayBack*>(g_Manager.Module(ModuleSlot::SearchRecordAndPlayBack))
            ->GetStatiscFlux(login, handle);
    };
    g_Manager.SetSpecialChannelSources(sources);
}

} // namespace

void Install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        InstallCoreModules(g_Manager);
        g_Manager.ReplaceModule(ModuleSlot::RealPlay, std::make_unique<CRealPlay>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::RenderManager, std::make_unique<CRenderManager>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::DevConfigEx, std::make_unique<CDevConfigEx>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::Talk, std::make_unique<CTalk>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::FileOPerate, std::make_unique<CFileOPerate>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::SearchRecordAndPlayBack,
                                std::make_unique<CSearchRecordAndPlayBack>(&g_Manager));
        auto burn = std::make_unique<CBurn>(&g_Manager);
        burn->SetDevControl(&BurnerRoad());
        g_Manager.ReplaceModule(ModuleSlot::Burn, std::move(burn));
        g_Manager.ReplaceModule(ModuleSlot::DynamicThread, std::make_unique<CDynamicThread>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::AIOManager, std::make_unique<CAIOManager>(&g_Manager));
        BindListenRequests();
        BindEventRecordReaders();
        BindAlarmRequests();
        BindStorageStates();
        RegisterScadaQueries();
        BindAlarmStates();
        SetEventLinkExchange(&ExchangeEventLink);
        g_Manager.ModuleHooks().NewEventRestoreAck = &NewEventRestoreAck;
        BindStorageServices();
        RegisterStatusServices();
        // The bridge converts legacy configurations through this library's codec.
        g_AVDuzADEMgr.m_ConfigSDKAPI.Register(&CLIENT_PacketData, &CLIENT_ParseData);
        BindReqResTableRows();
        g_Manager.ReplaceModule(ModuleSlot::AlarmDeal, std::make_unique<CAlarmDeal>(&g_Manager));
        SetBinaryConfigBridge(&bridgeGet, &bridgeSet);
        SetExtendedConfigWriter(&writeExtendedConfig);
        static const NamedConfigAccess named{&namedGet, &namedSet};
        SetNamedConfigAccess(&named);
        SetExtendedConfigReader(&readExtendedConfig);
        SetVideoInfoRequestMaker(&MakeVideoInfoRequest);
        SetCompositeCapsQuery(&QueryCompositeCaps);
        RegisterSplitModeNames(&DisplaySplitModeNames());
        static const StreamTypeNames streamTypes{&ConvertStreamTypeToString, &ConvertStreamTypeToInt};
        RegisterStreamTypeNames(&streamTypes);
        InstallControl();
        InstallMatrixOperations(g_Manager);
        InstallByteCounts();
        BindAnalyzerEvents();
        g_Manager.ReplaceModule(ModuleSlot::IntelligentDevice, std::make_unique<CIntelligentDevice>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::GPSSubcrible, std::make_unique<CGPSSubcrible>(&g_Manager));
        BindGpsMissions();
        BindFamilyControls();
        g_Manager.ReplaceModule(ModuleSlot::ObjectStructlizeManager,
                                std::make_unique<CObjectStructlizeManager>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::ExternalSensorManager, std::make_unique<CExternalSensorManager>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::FaceRecognition, std::make_unique<CFaceRecognition>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::VideoSynopsis, std::make_unique<CVideoSynopsis>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::SnapPicture, std::make_unique<CSnapPicture>(&g_Manager));
        g_Manager.ReplaceModule(ModuleSlot::RecBakRestoreMdl, std::make_unique<CRecBakRestoreMdl>(&g_Manager));
        RegisterSelfCheckReader(&CReqMissionAttach::ParseSelfCheckInfo);
    });
}

template <class Module>
Module& installed(ModuleSlot slot)
{
    Install();
    return *static_cast<Module*>(g_Manager.Module(slot));
}

CRealPlay& RealPlay() { return installed<CRealPlay>(ModuleSlot::RealPlay); }
CTalk& Talk() { return installed<CTalk>(ModuleSlot::Talk); }
CAlarmDeal& Alarm() { return installed<CAlarmDeal>(ModuleSlot::AlarmDeal); }
CSearchRecordAndPlayBack& Records() { return installed<CSearchRecordAndPlayBack>(ModuleSlot::SearchRecordAndPlayBack); }
CBurn& Burn() { return installed<CBurn>(ModuleSlot::Burn); }

// Never destroyed: the burning and control modules that reach it belong to
// the global manager, which is made before it and so would outlive it; the
// control module still ends the road when it leaves at exit.
CBurnerObjectRoad& BurnerRoad()
{
    static CBurnerObjectRoad* const road = new CBurnerObjectRoad(&g_Manager);
    return *road;
}
CAIOManager& AIO() { return installed<CAIOManager>(ModuleSlot::AIOManager); }
CDevConfigEx& ConfigEx() { return installed<CDevConfigEx>(ModuleSlot::DevConfigEx); }
CDevControl& Control() { return installed<CDevControl>(ModuleSlot::DevControl); }
CObjectStructlizeManager& ObjectStructlize()
{
    return installed<CObjectStructlizeManager>(ModuleSlot::ObjectStructlizeManager);
}
CExternalSensorManager& ExternalSensors() { return installed<CExternalSensorManager>(ModuleSlot::ExternalSensorManager); }
CFaceRecognition& Face() { return installed<CFaceRecognition>(ModuleSlot::FaceRecognition); }
CVideoSynopsis& Synopsis() { return installed<CVideoSynopsis>(ModuleSlot::VideoSynopsis); }
CSnapPicture& Snap() { return installed<CSnapPicture>(ModuleSlot::SnapPicture); }
CGPSSubcrible& Gps() { return installed<CGPSSubcrible>(ModuleSlot::GPSSubcrible); }
CDecoderDevice& Decoder() { return installed<CDecoderDevice>(ModuleSlot::DecoderDevice); }
CAutoRegister& Registration() { return installed<CAutoRegister>(ModuleSlot::AutoRegister); }
CDevNewConfig& NewConfig() { return installed<CDevNewConfig>(ModuleSlot::DevNewConfig); }
CIntelligentDevice& Intelligent() { return installed<CIntelligentDevice>(ModuleSlot::IntelligentDevice); }
CFileOPerate& MediaFiles() { return installed<CFileOPerate>(ModuleSlot::FileOPerate); }
CRecBakRestoreMdl& RecBakRestore() { return installed<CRecBakRestoreMdl>(ModuleSlot::RecBakRestoreMdl); }

} // namespace apimodules
