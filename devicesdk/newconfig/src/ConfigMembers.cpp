// Deleting a configuration and reading its member names on the device's
// "configManager" object. The caller's records must have their exact sizes;
// the reply's error, restart flag, options and names go back into them.
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "configreq/ReqConfig.h"
#include "NewConfigLog.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"

template <class Out>
int CDevNewConfig::RunConfigRequest(long login, int kind, const void* in, Out* out, unsigned int replySize,
                                    int waitTime)
{
    Out work = *out;
    char factory[] = "configManager.factory.instance";
    const unsigned int object = GetInstance(login, factory, 0, waitTime);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const unsigned int sequence = NextSequence();
    const tagReqPublicParam param{static_cast<int>(session), static_cast<int>(sequence * 256 + 20), object};
    // One request writes the text from the input, a second reads the reply
    // into the output; the text stays the first request's own.
    CReqConfig request;
    request.m_nRequestType = kind;
    request.SetRequestInfo(param);
    request.SetParam(const_cast<void*>(in));
    int length = 0;
    char* text = request.Serialize(length);
    std::unique_ptr<char[]> reply(new (std::nothrow) char[replySize]());
    if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int replyLen = 0;
    const int result = SysConfigInfo_Json(login, text, sequence, reply.get(), static_cast<int>(replySize), &replyLen,
                                          &work.nError, &work.nRestart, waitTime, nullptr);
    CReqConfig parser;
    parser.m_nRequestType = kind;
    parser.SetParam(&work);
    int answer = result;
    if (!parser.Deserialize(reply.get(), 0)) answer = static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    else if (static_cast<int>(parser.m_nResult) == 0) answer = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const uint32_t callerSize = out->dwSize;
    *out = work;
    out->dwSize = callerSize;
    return answer;
}

int CDevNewConfig::DeleteDevConfig(long login, tagNET_IN_DELETECFG* in, tagNET_OUT_DELETECFG* out, int waitTime)
{
    if (!login || !in || !out || out->dwSize != sizeof *out || in->dwSize != sizeof *in || !in->szCommand)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return RunConfigRequest(login, CReqConfig::kDelete, in, out, 1024, waitTime);
}

int CDevNewConfig::GetMemberNames(long login, tagNET_IN_MEMBERNAME* in, tagNET_OUT_MEMBERNAME* out, int waitTime)
{
    if (!login || !in || !out || out->dwSize != sizeof *out || in->dwSize != sizeof *in || !in->szCommand ||
        !out->pstNames || out->nTotalNameCount == 0)
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return RunConfigRequest(login, CReqConfig::kMemberNames, in, out, 32768, waitTime);
}
