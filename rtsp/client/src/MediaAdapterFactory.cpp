// The process-wide media adapter factory and the MIKEY adapter component.
#include "StreamApp/MediaAdapterFactory.h"
#include "StreamApp/MikeyAdapter.h"

#include "StreamAppLog.h"

#include "Component/ComPtr.h"
#include "StreamRuv/OnvifFilePlaybackMediaAdapter.h"

#include <cstdlib>
#include <cstring>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
const char* const kMediaAdapterFactoryLogPath = "Src/MediaAdapter/MediaAdapterFactory";

CClientEncryptCreaterFactory& encryptFactory()
{
    static CClientEncryptCreaterFactory instance;
    return instance;
}

void unregisterEncryptFactory() { encryptFactory().unregisterFactory(IClientEncryptCreater::IFactory::iid()); }
} // namespace

CMediaAdapterFactory* CMediaAdapterFactory::instance()
{
    static CMediaAdapterFactory factory;
    return &factory;
}

IMediaAdapter* CMediaAdapterFactory::createMediaAdapter(const char* url, int sessionKind)
{
    if (url == nullptr)
        return nullptr;
    IMediaAdapter* adapter = nullptr;
    if (sessionKind == serverSession && std::strstr(url, "cam/playback?token=") != nullptr) {
        adapter = create_mediaAdapter(url);
        SALOG(kMediaAdapterFactoryLogPath, SRLOG_INFO, "COnvifFilePlaybackMediaAdapter create! p=%p \n", static_cast<void*>(adapter));
    } else if (sessionKind == clientSession && std::strstr(url, "encrypt=1") != nullptr) {
        Component::IClient* client = nullptr;
        IClientEncryptCreater::IFactory* factory = Component::Detail::findFactory<IClientEncryptCreater>(
            Component::ClassID::local, Component::ServerInfo::none, client);
        IClientEncryptCreater* creater = factory != nullptr ? factory->create() : nullptr;
        if (creater == nullptr) {
            SALOG(kMediaAdapterFactoryLogPath, SRLOG_INFO, "Component::createComponentObject<IClientEncryptCreater> fail! \n");
            return nullptr;
        }
        adapter = creater->CreatMediaAdapter();
        creater->destroy();
    }
    if (adapter != nullptr) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_adapters[adapter] = url;
    }
    return adapter;
}

void CMediaAdapterFactory::destoryMediaAdapter(IMediaAdapter* adapter)
{
    SALOG(kMediaAdapterFactoryLogPath, SRLOG_INFO, "CMediaAdapterFactory::destoryMediaAdapter\n");
    if (adapter == nullptr) {
        SALOG(kMediaAdapterFactoryLogPath, SRLOG_ERR, "Invalid parameter\n");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_adapters.erase(adapter) == 0) {
            SALOG(kMediaAdapterFactoryLogPath, SRLOG_WARN, "destoryMediaAdapter failed, can't find this adapter[%p]\n",
                  static_cast<void*>(adapter));
            return;
        }
    }
    delete adapter;
}

Infra::CVersion CClientEncryptCreater::getVersion()
{
    return Infra::CVersion("CClientEncryptCreater", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

void initStreamAppQXEncryptClientComponent()
{
    SALOG(kMediaAdapterFactoryLogPath, SRLOG_INFO, "[StreamAppComponent] initStreamAppQXEncryptClientComponent \n");
    static std::once_flag once;
    std::call_once(once, [] {
        encryptFactory().registerFactory(IClientEncryptCreater::IFactory::iid());
        std::atexit(&unregisterEncryptFactory);
    });
}

} // namespace StreamApp
} // namespace Velkor
