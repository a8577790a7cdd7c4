// Deleting a configuration and reading its member names on the device's
// "configManager" object. The caller's records must have their exact sizes;
// the reply's error, restart flag, options and names go back into them.
#include <cstring>
#include <memory>
#include <new>

#include "DeviceRequestTexts.h"
#include "NewConfigLog.h"
#include "newconfig/ConfigMembers.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kReplyUnusable = static_cast<int>(0x80000183);

} // namespace

template <class Out>
int CDevNewConfig::RunConfigRequest(long login, int kind, const char* name, Out* out, unsigned int replySize,
                                    int waitTime)
{
    Out work = *out;
    char factory[] = "configManager.factory.instance";
    const unsigned int object = GetInstance(login, factory, 0, waitTime);
    auto* device = reinterpret_cast<afk_device_s*>(login);
    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const unsigned int sequence = NextSequence();
    CReqConfig request(kind, {static_cast<int>(session), static_cast<int>(sequence * 256 + 20), object}, name);
    request.SetOutput(&work);
    int length = 0;
    std::unique_ptr<char[]> text(request.Serialize(length));
    std::unique_ptr<char[]> reply(new (std::nothrow) char[replySize]());
    if (!text || !reply) return ncfg::kNoMemory;
    int replyLen = 0;
    const int result = SysConfigInfo_Json(login, text.get(), sequence, reply.get(), static_cast<int>(replySize),
                                          &replyLen, &work.nError, &work.nRestart, waitTime, nullptr);
    int answer = result;
    if (!request.Deserialize(reply.get(), 0)) answer = kReplyUnusable;
    else if (request.Result() == 0) answer = ncfg::kRefused;
    const uint32_t callerSize = out->dwSize;
    *out = work;
    out->dwSize = callerSize;
    return answer;
}

int CDevNewConfig::DeleteDevConfig(long login, tagNET_IN_DELETECFG* in, tagNET_OUT_DELETECFG* out, int waitTime)
{
    if (!login || !in || !out || out->dwSize != sizeof *out || !in->szCommand || in->dwSize != sizeof *in)
        return ncfg::kBadParam;
    return RunConfigRequest(login, CReqConfig::kDelete, in->szCommand, out, 1024, waitTime);
}

int CDevNewConfig::GetMemberNames(long login, tagNET_IN_MEMBERNAME* in, tagNET_OUT_MEMBERNAME* out, int waitTime)
{
    if (!login || !in || !out || out->dwSize != sizeof *out || !in->szCommand || in->dwSize != sizeof *in ||
        !out->pstNames || out->nTotalNameCount == 0)
        return ncfg::kBadParam;
    return RunConfigRequest(login, CReqConfig::kMemberNames, in->szCommand, out, 32768, waitTime);
}
