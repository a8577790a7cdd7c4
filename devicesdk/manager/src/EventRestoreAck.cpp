// The acknowledgement of an event the device replayed after the client's
// event-restore subscription: sent once the application's callback has run,
// under the client UUID the subscription stored on the device.
#include <memory>

#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "DeviceInfoKinds.h"

namespace {

} // namespace

void CManager::EventRestore_SendACK(long device, void* ack)
{
    auto* dev = reinterpret_cast<afk_device_s*>(device);
    auto* answer = static_cast<_tagNET_EVENTRESTORE_ACK*>(ack);
    if (!dev || !answer) return;
    std::unique_ptr<IREQ> request(m_hooks.NewEventRestoreAck(*answer));
    if (!request) return;
    int session = 0;
    dev->get_info(dev, kInfoSession, &session);
    request->SetRequestInfo({session, GetPacketSequence() * 256 + 43, 0});
    JsonRpcCall(dev, request.get(), 0, nullptr, 0, nullptr, 0);
}
