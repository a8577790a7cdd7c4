// Registration servers of a device, over the legacy text requests (266 the
// servers' connection ids and states, 267 one server's address, 268 choose
// one, 278 drop one) and the JSON-RPC request "AutoRegister.registerTemp".
#include "manager/AutoRegister.h"

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerLog.h"
#include "RegServerTexts.h"
#include "SizedCopy.h"
#include "manager/DecoderDevice.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "DeviceInfoKinds.h"

namespace {
const int kQueryServers = 266;
const int kQueryServer = 267;
const int kChooseServer = 268;
const int kDropServer = 278;
const int kReplySize = 512;
const int kInfoGeneration = 57;
const int kDropWaitMs = 500;

// A request kind's numeric argument travels as the parameter pointer's value.
void* asArgument(unsigned int value)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(value));
}

bool failed(unsigned int result)
{
    return result > 1;
}

class CReqControlRegOtherServerInfo : public IREQ {
public:
    explicit CReqControlRegOtherServerInfo(const tagNET_IN_REGISTER_INFO& in)
        : IREQ("AutoRegister.registerTemp"), m_in(in)
    {
    }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        // The local character set is UTF-8 here: the address travels as given.
        root["params"]["info"]["Address"] = std::string(m_in.szAddress, strnlen(m_in.szAddress, sizeof m_in.szAddress));
        root["params"]["info"]["Port"] = m_in.nPort;
        return true;
    }
    // The envelope reader has already looked "result" up, so a missing one reads as null.
    bool OnDeserialize(const DuzADE::Json::Value& root) override { return !root["result"].isNull(); }

private:
    tagNET_IN_REGISTER_INFO m_in;
};

} // namespace

long CAutoRegister::ConnectRegServer(long, char*, int, int)
{
    m_pManager->SetLastError(CLIENT_ERR_OPERATION_UNSUPPORTED);
    return 0;
}

int CAutoRegister::QueryRegServerInfo(long handle, __DEV_SERVER_AUTOREGISTER* out, int waitTime)
{
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!handle || !out) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    memset(out, 0, sizeof *out);
    char reply[kReplySize] = {};
    int received = 0;
    unsigned int result = decoder->SysQueryInfo(handle, kQueryServers, nullptr, reply, sizeof reply, &received, waitTime);
    if (failed(result) || received <= 0) return static_cast<int>(CLIENT_ERR_REG_SERVER_QUERY_FAILED);
    auto* device = reinterpret_cast<afk_device_s*>(handle);
    int generation = 0;
    device->get_info(device, kInfoGeneration, &generation);
    const regservers::ServerList servers =
        regservers::readServerList(reply, sizeof reply, static_cast<unsigned int>(generation));
    for (size_t i = 0; i < servers.states.size(); ++i) out->stuServerInfo[i].nState = servers.states[i];
    for (size_t i = 0; i < servers.ids.size(); ++i) {
        char answer[kReplySize] = {};
        received = 0;
        const unsigned int queried = decoder->SysQueryInfo(handle, kQueryServer, asArgument(servers.ids[i]), answer,
                                                           sizeof answer, &received, waitTime);
        if (failed(queried) || received <= 0) continue;
        DEV_SERVER_AUTOREGISTER_ENTRY& entry = out->stuServerInfo[i];
        if (!regservers::readServerEntry(answer, sizeof answer, entry)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        entry.nConnectionID = static_cast<int>(servers.ids[i]);
        ++out->nRegisterServerCount;
        result = queried;
    }
    return static_cast<int>(result);
}

int CAutoRegister::ControlRegister(long handle, int connectionId, int waitTime)
{
    if (!handle || connectionId <= 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    const unsigned int result =
        decoder->SysSetupInfo(handle, kChooseServer, asArgument(static_cast<unsigned int>(connectionId)), waitTime);
    return failed(result) ? static_cast<int>(CLIENT_ERR_REG_SERVER_SWITCH_FAILED) : 0;
}

int CAutoRegister::DisConnectRegServer(long handle, int connectionId)
{
    if (!handle || connectionId < 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    // Request 278 names the connection by its number (its packet writes
    // "ConnectionID:" from it), so the id travels as that number.
    const unsigned int result =
        decoder->SysSetupInfo(handle, kDropServer, asArgument(static_cast<unsigned int>(connectionId)), kDropWaitMs);
    return failed(result) ? static_cast<int>(CLIENT_ERR_REG_SERVER_DISCONNECT_FAILED) : 0;
}

int CAutoRegister::ControlRegOtherServer(long handle, tagNET_IN_REGISTER_INFO* in, tagNET_OUT_REGISTER_INFO*,
                                         int waitTime)
{
    if (!handle || !in || in->dwSize == 0) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param, device:%p, pInParam:%p!",
                reinterpret_cast<void*>(handle), static_cast<void*>(in));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    tagNET_IN_REGISTER_INFO input{};
    input.dwSize = sizeof input;
    if (!ParamConvert(&input, in, sizeof input)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    auto* device = reinterpret_cast<afk_device_s*>(handle);
    int session = 0;
    device->get_info(device, kInfoSession, &session);
    CReqControlRegOtherServerInfo request(input);
    request.SetRequestInfo({session, m_pManager->GetPacketSequence() * 256 + 43, 0});
    const int result = m_pManager->JsonRpcCall(device, &request, waitTime, nullptr, 0, nullptr, 0);
    if (result != 0)
        MGR_LOG(LOG_LEVEL_ERROR, result, "Failed to control register other server.");
    return result;
}
