// One method of a channel's master-slave tracker, sent as a typed
// configuration exchange inside its object; replies are read from a 32 KB
// buffer, and one that does not fit fails.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "intelligent/IntelligentDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "status/MasterSlaveRequests.h"

namespace {

const int kTrackingKind = 20;
const int kTrackingReplyBytes = 32768;

} // namespace

int CIntelligentDevice::OperateMasterSlaveDevice(long login, int channel, const char* method, void* in, void* out,
                                                 int waitTime)
{
    if (!login || !method || !in || !out) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    __REQ_IN_MSParam callerIn{};
    snprintf(callerIn.szMethod, sizeof callerIn.szMethod, "%s", method);
    callerIn.pData = in;
    // A full-size copy of the caller's input; the request frees its
    // structure once it is handed over.
    __REQ_IN_MSParam fullIn{};
    memcpy(fullIn.szMethod, callerIn.szMethod, sizeof fullIn.szMethod);
    CReqMasterSlave::AllocteBuffer(&fullIn);
    CReqMasterSlave::ConvertMasterSlaveInParam(&callerIn, &fullIn);

    const unsigned int object = m_pManager->ModuleHooks().GetInstance(
        *m_pManager, login, "masterSlaveTracker.factory.instance", channel, waitTime);
    if (!object) {
        CReqMasterSlave::ReleaseBuffer(&fullIn);
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const int sequence = m_pManager->GetPacketSequence();
    CReqMasterSlave request;
    request.SetReqCommonParam(session, object, static_cast<unsigned int>(sequence) << 8 | kTrackingKind);
    request.SetReqCmdParam(callerIn.szMethod);
    request.SetReqInParam(&fullIn);
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    if (!text || length <= 0) return static_cast<int>(CLIENT_ERR_CHANNEL_REQUEST_FAILED);

    std::unique_ptr<char[]> reply(new (std::nothrow) char[kTrackingReplyBytes + 1]());
    if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int replyLength = 0;
    if (m_pManager->ModuleHooks().SysConfigInfo_Json(*m_pManager, login, text.get(), static_cast<unsigned int>(sequence),
                                                     reply.get(), kTrackingReplyBytes, &replyLength, waitTime) != 0)
        return -1;
    CReqMasterSlave answer;
    answer.SetReqCmdParam(callerIn.szMethod);
    const int answerLength = replyLength > 0 && replyLength <= kTrackingReplyBytes ? replyLength : kTrackingReplyBytes;
    if (!answer.Deserialize(reply.get(), answerLength)) return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    if (!answer.GetResult()) return -1;
    __REQ_OUT_MSParam callerOut{};
    memcpy(callerOut.szMethod, callerIn.szMethod, sizeof callerOut.szMethod);
    callerOut.pData = out;
    CReqMasterSlave::ConvertMasterSlaveOutParam(&answer.GetOutParam(), &callerOut);
    return 0;
}
