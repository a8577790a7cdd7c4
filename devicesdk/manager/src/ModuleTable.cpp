#include "ModuleTable.h"

namespace {

const char* const kNames[] = {
    "CRealPlay",         "CSearchRecordAndPlayBack", "CRenderManager",    "CAlarmDeal",      "CTalk",
    "CDevConfig",        "CDevConfigEx",             "CDevControl",       "CServerSet",      "CSnapPicture",
    "CGPSSubcrible",     "CDecoderDevice",           "CAutoRegister",     "CDynamicThread",  "CDevNewConfig",
    "CIntelligentDevice", "CMatrixFunMdl",           "CVideoSynopsis",    "CRecBakRestoreMdl", "CFaceRecognition",
    "CObjectStructlizeManager", "CExternalSensorManager", "CFileOPerate", "CBurn",          "CAIOManager",
    "CDevInit",          "CCustomMulticast",
};
static_assert(sizeof kNames / sizeof kNames[0] == static_cast<int>(ModuleSlot::Count), "one name per slot");

} // namespace

const char* ModuleName(ModuleSlot slot)
{
    const int i = static_cast<int>(slot);
    return i >= 0 && i < static_cast<int>(ModuleSlot::Count) ? kNames[i] : "";
}

bool ModuleZeroIsFailure(ModuleSlot slot)
{
    return slot == ModuleSlot::RenderManager || slot == ModuleSlot::ServerSet;
}

namespace mgrmodules {

using S = ModuleSlot;

const std::initializer_list<ModuleSlot> kInitOrder = {
    S::RealPlay,          S::SearchRecordAndPlayBack, S::RenderManager,  S::AlarmDeal,     S::Talk,
    S::DevConfig,         S::DevConfigEx,             S::DevControl,     S::ServerSet,     S::DecoderDevice,
    S::AutoRegister,      S::IntelligentDevice,       S::MatrixFunMdl,   S::VideoSynopsis, S::RecBakRestoreMdl,
    S::FaceRecognition,   S::ObjectStructlizeManager, S::FileOPerate,    S::Burn,          S::AIOManager,
};

const std::initializer_list<ModuleSlot> kUninitOrder = {
    S::RealPlay,        S::SearchRecordAndPlayBack, S::RenderManager,           S::AlarmDeal,    S::Talk,
    S::DevConfig,       S::DevConfigEx,             S::DevControl,              S::ServerSet,    S::DecoderDevice,
    S::AutoRegister,    S::IntelligentDevice,       S::GPSSubcrible,            S::MatrixFunMdl, S::VideoSynopsis,
    S::RecBakRestoreMdl, S::FaceRecognition,        S::ObjectStructlizeManager, S::FileOPerate,  S::Burn,
    S::AIOManager,      S::DevInit,                 S::CustomMulticast,
};

const std::initializer_list<ModuleSlot> kCloseDeviceOrder = {
    S::RealPlay,        S::SearchRecordAndPlayBack, S::AlarmDeal,               S::Talk,         S::DevControl,
    S::DevConfig,       S::DevConfigEx,             S::IntelligentDevice,       S::DecoderDevice, S::AutoRegister,
    S::DevNewConfig,    S::GPSSubcrible,            S::MatrixFunMdl,            S::VideoSynopsis, S::SnapPicture,
    S::RecBakRestoreMdl, S::FaceRecognition,        S::ObjectStructlizeManager, S::FileOPerate,  S::Burn,
    S::AIOManager,
};

} // namespace mgrmodules
