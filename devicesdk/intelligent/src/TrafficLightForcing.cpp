// Forcing a traffic light's state: the request goes inside a trafficSnap
// object of the channel as one typed-configuration exchange.
#include <memory>

#include "intelligent/IntelligentDevice.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kForcingKind = 20;
const int kInstanceWaitFallback = 3000;
const int kAnswerBytes = 1024;

} // namespace

int CIntelligentDevice::TrafficForceLightState(long login, int channel, const __NET_IN_FORCELIGHTSTATE* in,
                                               __NET_OUT_FORCELIGHTSTATE* out, int waitTime)
{
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!validLogin(device)) return 0;
    __NET_IN_FORCELIGHTSTATE local{sizeof local, 0};
    CReqForceLightState::InterfaceParamConvert(in, &local);
    const int defaultWait = this->defaultWait(device);
    const int instanceWait = defaultWait > 0 ? defaultWait : kInstanceWaitFallback;
    const unsigned int object = m_pManager->ModuleHooks().GetInstance(*m_pManager, login, "trafficSnap.factory.instance",
                                                                      channel, instanceWait);
    if (!object) return failCode(static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT));
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const int sequence = m_pManager->GetPacketSequence();
    CReqForceLightState request;
    request.SetRequestInfo({static_cast<int>(session), sequence << 8 | kForcingKind, object}, &local);
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    if (!text) return failCode(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    char answer[kAnswerBytes + 1] = {};
    int answerLength = 0;
    const int exchanged = m_pManager->ModuleHooks().SysConfigInfo_Json(
        *m_pManager, login, text.get(), static_cast<unsigned int>(sequence), answer, kAnswerBytes, &answerLength, waitTime);
    if (exchanged != 0) return failCode(exchanged);
    if (request.Deserialize(answer, answerLength > 0 ? answerLength : kAnswerBytes) != 0)
        return failCode(static_cast<int>(CLIENT_ERR_BAD_REPLY));
    return 1;
}
