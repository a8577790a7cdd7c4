// Commands to a peripheral on a device's serial interface: the "devComm"
// object of the channel, one request through the typed configuration's
// transport, and the reply's data into the caller's block.
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>

#include "ConfigExLogCodes.h"
#include "Platform/SdkLog.h"
#include "configex/DevConfigEx.h"
#include "manager/Manager.h"
#include "rpc/CommDeviceRequest.h"
#include "rpc/ReqPublicParam.h"

namespace {

using namespace cfgexlog;
const unsigned int kCommDeviceChannelKind = 20;
const int kReplySize = 32768;

} // namespace

int CDevConfigEx::GetCommDevieReqCmd(const char* szCmd)
{
    return szCmd && strcasecmp(szCmd, "devComm.getExternalData") == 0 ? 0 : -1;
}

int CDevConfigEx::OperateCommDevice(long lLoginID, int nChannelID, char* szCmd, void* pstInParam, void* pstOutParam,
                                    int waittime)
{
    if (!lLoginID || !szCmd || !pstInParam || !pstOutParam) {
        SDK_LOG(0, kLogBadParam, "[OperateCommDevice]device||pstInParam||pstOutParam is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int command = GetCommDevieReqCmd(szCmd);
    if (command < 0) {
        SDK_LOG(0, kLogBadParam, "[OperateCommDevice]szCmd = %.64s is error", szCmd);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const auto* callerIn = static_cast<const __COMMDEV_IN_GET_EXTERNDATA*>(pstInParam);
    auto* callerOut = static_cast<__COMMDEV_OUT_GET_EXTERNDATA*>(pstOutParam);
    __COMMDEV_OUT_GET_EXTERNDATA out{};
    out.dwSize = sizeof out;
    if (callerIn->dwSize == 0 || callerOut->dwSize == 0) {
        SDK_LOG(0, kLogBadParam, "[OperateCommDevice]Size is error");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const bool whole = callerOut->dwSize >= sizeof out;
    if (whole) memcpy(out.szData, callerOut->szData, sizeof out.szData);

    ManagerModuleHooks& hooks = m_pManager->ModuleHooks();
    const unsigned int object = hooks.GetInstance(*m_pManager, lLoginID, "devComm.factory.instance", nChannelID, waittime);
    if (object == 0) {
        SDK_LOG(0, static_cast<int>(0x90003001), "[OperateCommDevice] Get Instance Failed");
        return static_cast<int>(CLIENT_ERR_NO_REMOTE_OBJECT);
    }
    CReqCommDevice request(command);
    const tagReqPublicParam param = GetReqPublicParam(lLoginID, object, kCommDeviceChannelKind);
    request.SetRequestInfo(param);
    int length = 0;
    const char* text = request.Serialize(length);
    if (!text || length <= 0) return static_cast<int>(CLIENT_ERR_CHANNEL_REQUEST_FAILED);
    std::unique_ptr<char[]> reply(new (std::nothrow) char[kReplySize]());
    if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int replyLength = 0;
    const int result = hooks.SysConfigInfo_Json(*m_pManager, lLoginID, text, static_cast<unsigned int>(param.nRequestId) >> 8,
                                                reply.get(), kReplySize, &replyLength, waittime);
    if (result != 0) return result;
    CReqCommDevice reader(command);
    reader.SetOutput(&out);
    if (!reader.Deserialize(reply.get(), kReplySize)) return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    // A device's refusal is its error, not a success with nothing in it.
    if (reader.m_nResult == 0) return reader.GetLastErr();
    if (whole) memcpy(callerOut->szData, out.szData, sizeof out.szData);
    return 0;
}
