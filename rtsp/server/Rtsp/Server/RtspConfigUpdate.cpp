// How the loader takes in the records the device configuration delivers.
#include "StreamApp/RtspServiceLoader.h"

#include "ServerLog.h"
#include "StreamApp/IMulticastService.h"
#include "StreamApp/InterDefs.h"

#include "Manager/DeviceComponent.h"

#define RUVLOG_PATH "Rtsp/Server/RtspServiceLoader"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;

template <class T>
const T* recordAs(const Memory::TSharedPtr<IConfigItems>& record)
{
    return dynamic_cast<const T*>(record.get());
}

// The push services of each kind ("TsMulticast", then "UdpMulticast") hear
// the record; a missing service only costs its warning.
template <class Record>
void tellMulticastServices(const Record& record)
{
    static const struct {
        const char* clsid;
        const char* missing;
    } kServices[] = {{"TsMulticast", "Component::getComponentInstance<ITsMulticastService> failed! \n"},
                     {"UdpMulticast", "Component::getComponentInstance<IUdpMulticastService> failed! \n"}};
    for (const auto& service : kServices) {
        Component::TComPtr<IMulticastService> found =
            Manager::getDeviceComponent<IMulticastService>(Component::ClassID(service.clsid));
        if (!found) {
            RUVLOG(RUVLOG_PATH, SRLOG_WARN, "%s", service.missing);
            continue;
        }
        found->updateConfig(record);
    }
}

// Multicast and remote-channel records replace the stored one only when they
// differ; true when the multicast services are to hear it.
template <class T>
bool replaceWhenChanged(const T* record, T& stored, const char* missing)
{
    if (record == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "%s", missing);
        return false;
    }
    if (*record == stored) {
        return false;
    }
    stored = *record;
    return true;
}
} // namespace

void CRtspServiceLoader::onConfigUpdate(const std::string& name, const Memory::TSharedPtr<IConfigItems>& record)
{
    bool tellServices = false;
    const int movedTo = applyConfigUpdate(name, record, tellServices);
    // The services start and stop streams that read the loader's items: they
    // hear the record outside its lock.
    if (tellServices && name == sm_Multicast) {
        tellMulticastServices(*recordAs<CMulticastConfig>(record));
    } else if (tellServices) {
        tellMulticastServices(*recordAs<CRemoteChannelsConfig>(record));
    }
    if (movedTo > 0 && listenerRunning()) {
        restart_rtspsvr(movedTo);
        return;
    }
    publishConfig();
}

int CRtspServiceLoader::applyConfigUpdate(const std::string& name, const Memory::TSharedPtr<IConfigItems>& record,
                                          bool& tellServices)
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
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "new rtsp port=%d, old rtsp port=%d\n", rtsp->port, defaultPort);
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
        tellServices =
            replaceWhenChanged(recordAs<CMulticastConfig>(record), multicastConfig, "invalid multicast configuration\n");
        if (tellServices && rtspRuv != nullptr) {
            sessionConfig.multicast = multicastConfig;
        }
    } else if (name == sm_RemoteChannel) {
        tellServices = replaceWhenChanged(recordAs<CRemoteChannelsConfig>(record), remoteChannelsConfig,
                                          "invalid RemoteChannel configuration\n");
    } else if (name == sm_NetAutoAdaptor) {
        const CNetAutoAdaptorConfig* naa = recordAs<CNetAutoAdaptorConfig>(record);
        if (naa == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "null para \n");
            return 0;
        }
        sessionCgiConfig.naaConfig = Memory::TSharedPtr<CNetAutoAdaptorConfig>(new CNetAutoAdaptorConfig(*naa));
    }
    return 0;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
