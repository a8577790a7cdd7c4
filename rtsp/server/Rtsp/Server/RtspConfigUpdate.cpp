// How the loader takes in the records the device configuration delivers.
#include "StreamApp/RtspServiceLoader.h"

#include "ServerLog.h"
#include "StreamApp/InterDefs.h"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
const char* const kLogPath = "Rtsp/Server/RtspServiceLoader";

template <class T>
const T* recordAs(const Memory::TSharedPtr<IConfigItems>& record)
{
    return dynamic_cast<const T*>(record.get());
}

// The multicast services are device components this build has no supplier
// for: each update only costs the two warnings.
void tellMulticastServices()
{
    RUVLOG(kLogPath, SRLOG_WARN, "Component::getComponentInstance<ITsMulticastService> failed! \n");
    RUVLOG(kLogPath, SRLOG_WARN, "Component::getComponentInstance<IUdpMulticastService> failed! \n");
}
// Multicast and remote-channel records replace the stored one only when they
// differ, and then go on to the multicast services.
template <class T>
void replaceWhenChanged(const T* record, T& stored, const char* missing)
{
    if (record == nullptr) {
        RUVLOG(kLogPath, SRLOG_ERR, "%s", missing);
        return;
    }
    if (!(*record == stored)) {
        stored = *record;
        tellMulticastServices();
    }
}
} // namespace

void CRtspServiceLoader::onConfigUpdate(const std::string& name, const Memory::TSharedPtr<IConfigItems>& record)
{
    const int movedTo = applyConfigUpdate(name, record);
    if (movedTo > 0 && listenerRunning()) {
        restart_rtspsvr(movedTo);
        return;
    }
    publishConfig();
}

int CRtspServiceLoader::applyConfigUpdate(const std::string& name, const Memory::TSharedPtr<IConfigItems>& record)
{
    Infra::CGuard guard(m_configMutex);
    if (name == sm_Rtsp) {
        const CRtspConfig* rtsp = recordAs<CRtspConfig>(record);
        if (rtsp == nullptr) {
            return 0;
        }
        rtspConfig.enable = rtsp->enable;
        rtspConfig.port = rtsp->port;
        rtspConfig.rtpStartPort = rtsp->rtpStartPort;
        rtspConfig.rtpEndPort = rtsp->rtpEndPort;
        rtspConfig.maxConnections = rtsp->maxConnections;
        if (rtsp->port >= 1 && rtsp->port <= 65535 && rtsp->port != defaultPort) {
            RUVLOG(kLogPath, SRLOG_INFO, "new rtsp port=%d, old rtsp port=%d\n", rtsp->port, defaultPort);
            return rtsp->port;
        }
    } else if (name == sm_UserGlobal) {
        if (const CUserGlobalConfig* user = recordAs<CUserGlobalConfig>(record)) {
            userGlobalConfig.onvifLoginCheck = user->onvifLoginCheck;
        }
    } else if (name == sm_Encode) {
        if (const CEncodeConfig* encode = recordAs<CEncodeConfig>(record)) {
            const bool svcChanged = encode->svcEnable != encodeConfig.svcEnable;
            encodeConfig = *encode;
            if (svcChanged) {
                sessionConfig.svcEnable = encode->svcEnable;
            }
        }
    } else if (name == sm_Ntp) {
        if (const CNtpConfig* ntp = recordAs<CNtpConfig>(record)) {
            ntpConfig.timeZone = ntp->timeZone;
            sessionConfig.m_time_zone = ntp->timeZone;
        }
    } else if (name == sm_Multicast) {
        replaceWhenChanged(recordAs<CMulticastConfig>(record), multicastConfig, "invalid multicast configuration\n");
    } else if (name == sm_RemoteChannel) {
        replaceWhenChanged(recordAs<CRemoteChannelsConfig>(record), remoteChannelsConfig,
                           "invalid RemoteChannel configuration\n");
    } else if (name == sm_NetAutoAdaptor) {
        const CNetAutoAdaptorConfig* naa = recordAs<CNetAutoAdaptorConfig>(record);
        if (naa == nullptr) {
            RUVLOG(kLogPath, SRLOG_ERR, "null para \n");
            return 0;
        }
        sessionCgiConfig.naaConfig = Memory::TSharedPtr<CNetAutoAdaptorConfig>(new CNetAutoAdaptorConfig(*naa));
    }
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
