// The acknowledgement of an event the device replayed after the client's
// event-restore subscription: sent once the application's callback has run,
// under the client UUID the subscription stored on the device.
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kInfoSession = 5;
const size_t kMostUuid = 35;

class CReqEventRestoreAck : public IREQ {
public:
    CReqEventRestoreAck(const std::string& uuid, int ack) : IREQ("EventRestore.ackEvent"), m_uuid(uuid), m_ack(ack) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"]["UUID"] = m_uuid;
        root["params"]["ACK"] = m_ack;
        return true;
    }

private:
    std::string m_uuid;
    int m_ack;
};

} // namespace

void CManager::EventRestore_SendACK(long device, void* ack)
{
    auto* dev = reinterpret_cast<afk_device_s*>(device);
    auto* answer = static_cast<_tagNET_EVENTRESTORE_ACK*>(ack);
    if (!dev || !answer) return;
    CReqEventRestoreAck request(std::string(answer->szUUID, strnlen(answer->szUUID, kMostUuid)), answer->nACK);
    int session = 0;
    dev->get_info(dev, kInfoSession, &session);
    request.SetRequestInfo({session, GetPacketSequence() * 256 + 43, 0});
    JsonRpcCall(dev, &request, 0, nullptr, 0, nullptr, 0);
}
