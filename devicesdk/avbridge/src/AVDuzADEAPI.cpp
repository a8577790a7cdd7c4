#include "avbridge/AVDuzADEAPI.h"

#include <dlfcn.h>

#include "Platform/log_interface.h"
#include "Platform/osIndependent.h"

namespace {

const AVModuleLoader kPlatformLoader{LoadLibraryEx, GetProcAddressEx, FreeLibraryEx};
AVModuleLoader g_loader = kPlatformLoader;

char kLibraryName[] = "libavduzade.so";

#define AV_LOG(level, ...)                            \
    do {                                              \
        if (report) {                                 \
            SetBasicInfo("avduzadeapi", __LINE__, level); \
            SDKLogTraceOut(0, __VA_ARGS__);           \
        }                                             \
    } while (0)

template <class Fn>
Fn resolve(void* module, const char* name)
{
    return reinterpret_cast<Fn>(g_loader.symbol(module, const_cast<char*>(name)));
}

} // namespace

void SetAVModuleLoader(const AVModuleLoader& loader)
{
    g_loader = loader.load && loader.symbol && loader.release ? loader : kPlatformLoader;
}

const AVModuleLoader& CurrentAVModuleLoader()
{
    return g_loader;
}

CAVDuzADEAPI::CAVDuzADEAPI() = default;

CAVDuzADEAPI::~CAVDuzADEAPI()
{
    Release();
}

void CAVDuzADEAPI::Release()
{
    if (m_hModule) g_loader.release(m_hModule);
    m_hModule = nullptr;
#define AV_CLEAR(entry, name, type) entry = nullptr;
    AV_LIBRARY_FUNCTIONS(AV_CLEAR)
#undef AV_CLEAR
    AV_SetNetworkParam = nullptr;
}

bool CAVDuzADEAPI::LoadLibrary(bool report)
{
    Release();
    AV_LOG(LOG_LEVEL_INFO, "Load avduzade library dynamically");
    m_hModule = g_loader.load(kLibraryName);
    if (!m_hModule) {
        const char* reason = dlerror();
        AV_LOG(LOG_LEVEL_INFO, "load avduzade err:%s\n", reason ? reason : "");
    }
    AV_LOG(LOG_LEVEL_INFO, "avduzade module handle: %p\n", m_hModule);
    if (!m_hModule) return true;
#define AV_RESOLVE(entry, name, type) entry = resolve<type>(m_hModule, name);
    AV_LIBRARY_FUNCTIONS(AV_RESOLVE)
#undef AV_RESOLVE
    return true;
}

CConfigSDKAPI::~CConfigSDKAPI()
{
    if (m_hModule) g_loader.release(m_hModule);
    m_hModule = nullptr;
}

bool CConfigSDKAPI::LoadLibrary(bool report)
{
    AV_LOG(LOG_LEVEL_INFO, "load configsdk dynamically!");
    if (m_hModule) {
        CLIENT_PacketData = resolve<PacketData>(m_hModule, "CLIENT_PacketData");
        CLIENT_ParseData = resolve<ParseData>(m_hModule, "CLIENT_ParseData");
    }
    return true;
}

#undef AV_LOG
