// The server's creator of MIKEY-protected sources ("IRuvEncryptCreater",
// class id "Local.MikeyEncrypt") and its registration.
#include "../Rtsp/Server/ServerLog.h"
#include "QXEncryptLiveStreamSource.h"
#include "QXEncryptVodStreamSource.h"
#include "StreamApp/EncryptDecoder.h"
#include "StreamApp/RuvEncryptCreater.h"

#include <cstdlib>
#include <mutex>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;

// Remembers the last source of each kind it made, for SetEncryptInfo; the
// sources belong to the caller.
class CSVRQXEncryptCreater : public IRuvEncryptCreater {
public:
    // Deletes the creator alone; sources it has handed out live on with their callers.
    void destroy() override { delete this; }
    Infra::CVersion getVersion() override
    {
        return Infra::CVersion("CSVRQXEncryptCreater", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
    }

    StreamRuv::ILiveStreamSource* CreateLiveStreamSourece(int channel, int subtype, const char* srcId) override
    {
        // Channels count from 1 here. A refused channel also clears the remembered source, so a
        // later SetEncryptInfo cannot reach the previous one.
        m_live = channel > 0 ? new CQXEncryptLiveStreamSource(channel, subtype, srcId) : nullptr;
        return m_live;
    }
    StreamRuv::IVodStreamSource* CreateVodStreamSourece(const char* srcId) override
    {
        // The result is remembered even when it is null, which replaces any earlier source.
        m_vod = CQXEncryptVodStreamSource::create(srcId);
        return m_vod;
    }
    StreamRuv::ILiveStreamSource* CreateRemoteLiveStreamSourece(int channel, int subtype, const char* srcId) override
    {
        m_remote = channel > 0 ? new CQXEncryptRemoteLiveStreamSource(channel, subtype, srcId) : nullptr;
        return m_remote;
    }
    // Passes the key to the last source made of the given kind, and returns false when none is
    // remembered. That source must still exist, since the pointers are not cleared when a caller
    // destroys it.
    bool SetEncryptInfo(DataSourceType type, char* config) override
    {
        if (type == DataSourceVod && m_vod != nullptr) {
            m_vod->setPsk(config);
            return true;
        }
        if (type == DataSourceLive && m_live != nullptr) {
            m_live->setPsk(config);
            return true;
        }
        // Local and remote live sources share one type, and the local one is tried first. The
        // remote source is reached only while m_live is null.
        if (type == DataSourceLive && m_remote != nullptr) {
            m_remote->setPsk(config);
            return true;
        }
        RUVLOG("Component/QXEncryptComponent", SRLOG_ERR,
               "SetEncryptInfo error, type:%d, m_livestreamsource:%p, m_vodstreamsource:%p, "
               "m_remotelivestreamsource:%p \n",
               int(type), static_cast<void*>(m_live), static_cast<void*>(m_vod), static_cast<void*>(m_remote));
        return false;
    }
    CEncryptDecoder* CreateEncryptDecoder() override { return new CEncryptDecoder; }

private:
    CQXEncryptLiveStreamSource* m_live = nullptr;
    CQXEncryptRemoteLiveStreamSource* m_remote = nullptr;
    CQXEncryptVodStreamSource* m_vod = nullptr;
};

class CRuvEncryptCreaterFactory : public IRuvEncryptCreater::IFactory {
public:
    const char* clsid() override { return "Local.MikeyEncrypt"; }
    // Each call makes a new creator, so remembered sources are not shared between creators.
    IRuvEncryptCreater* create() override { return new CSVRQXEncryptCreater; }
};

CRuvEncryptCreaterFactory& createrFactory()
{
    // Built on first use, so registration does not depend on the order in which static objects of
    // different files are constructed.
    static CRuvEncryptCreaterFactory factory;
    return factory;
}

void unregisterCreaterFactory() { createrFactory().unregisterFactory(IRuvEncryptCreater::IFactory::iid()); }
} // namespace

void initStreamAppQXEncryptComponent()
{
    RUVLOG("StreamSource/QXEncryptLiveStreamSource", SRLOG_INFO,
           "[StreamAppComponent] initStreamAppQXEncryptComponent \n");
    static std::once_flag once;
    // Repeated or concurrent calls register the factory once.
    std::call_once(once, [] {
        createrFactory().registerFactory(IRuvEncryptCreater::IFactory::iid());
        // Added after createrFactory() has built the static object, so at exit the factory is
        // unregistered before it is destroyed.
        std::atexit(&unregisterCreaterFactory);
    });
}

} // namespace StreamApp
} // namespace Velkor
