// Reading and setting a parking space's indicator lights, inside a
// trafficSnap object the device makes for the channel.
#include "intelligent/IntelligentDevice.h"
#include "rpc/ReqTrafficLights.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/MatrixFunMdl.h"
#include "ChannelExchange.h"

namespace {

const int kLightsReplyBytes = 10240;

} // namespace

template <class Request, class Prepare>
int CIntelligentDevice::onLightObject(long login, int channel, const char* method, int waitTime, Request& request,
                                      Prepare prepare)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    auto* matrix = dynamic_cast<CMatrixFunMdl*>(m_pManager->Module(ModuleSlot::MatrixFunMdl));
    if (!matrix) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const unsigned int object =
        m_pManager->ModuleHooks().GetInstance(*m_pManager, login, "trafficSnap.factory.instance", channel, waitTime);
    if (!object) return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    if (!m_pManager->IsMethodSupported(login, method, 0, nullptr)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    const int sequence = m_pManager->GetPacketSequence();
    prepare(tagReqPublicParam{static_cast<int>(session), sequence << 8 | kRpcKind, object});
    return matrix->BlockCommunicate(device, &request, sequence, waitTime, kLightsReplyBytes, nullptr, 0, 1);
}

int CIntelligentDevice::GetCarPortLightStatus(long login, const tagNET_IN_GET_CARPORTLIGHT_STATUS* in,
                                              tagNET_OUT_GET_CARPORTLIGHT_STATUS* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (m_pManager->IsDeviceValid(reinterpret_cast<afk_device_s*>(login), 0) < 0)
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    tagNET_IN_GET_CARPORTLIGHT_STATUS local{};
    local.dwSize = sizeof local;
    CReqSetCarPortLightStatus::InterfaceParamConvert(in, &local);
    CReqGetCarPortLightStatus request;
    const int result = onLightObject(login, local.nChannel, "trafficSnap.getParkingSpaceLightStatus", waitTime,
                                     request, [&](const tagReqPublicParam& param) { request.SetRequestInfo(param); });
    // The status read goes to the caller whatever the exchange answered.
    tagNET_OUT_GET_CARPORTLIGHT_STATUS read{};
    read.dwSize = sizeof read;
    read.stuLightStatus = request.GetStatus();
    if (read.stuLightStatus.dwSize == 0) read.stuLightStatus.dwSize = sizeof read.stuLightStatus;
    CReqSetCarPortLightStatus::InterfaceParamConvert(&read, out);
    return result;
}

int CIntelligentDevice::SetCarPortLightStatus(long login, const tagNET_IN_SET_CARPORTLIGHT_STATUS* in,
                                              tagNET_OUT_SET_CARPORTLIGHT_STATUS* out, int waitTime)
{
    if (!login || !in || !out || in->dwSize == 0 || out->dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (m_pManager->IsDeviceValid(reinterpret_cast<afk_device_s*>(login), 0) < 0)
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    tagNET_IN_SET_CARPORTLIGHT_STATUS local{};
    local.dwSize = sizeof local;
    local.stuLightStatus.dwSize = sizeof local.stuLightStatus;
    for (auto& light : local.stuLightStatus.stuLights) light.dwSize = sizeof light;
    CReqSetCarPortLightStatus::InterfaceParamConvert(in, &local);
    CReqSetCarPortLightStatus request;
    return onLightObject(login, local.nChannel, "trafficSnap.setParkingSpaceLightStatus", waitTime, request,
                         [&](const tagReqPublicParam& param) { request.SetRequestInfo(param, local.stuLightStatus); });
}
