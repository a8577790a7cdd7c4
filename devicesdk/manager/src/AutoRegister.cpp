// Registration servers of a device, over the legacy text requests (266 the
// servers' connection ids and states, 267 one server's address, 268 choose
// one, 278 drop one) and the JSON-RPC request "AutoRegister.registerTemp".
#include "manager/AutoRegister.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "ManagerLog.h"
#include "SdkErrors.h"
#include "SizedCopy.h"
#include "manager/DecoderDevice.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const unsigned int kNotOffered = 0x80000190;
const unsigned int kQueryFailed = 0x80000144;
const unsigned int kRegisterFailed = 0x80000145;
const unsigned int kDisconnectFailed = 0x80000146;
const int kQueryServers = 266;
const int kQueryServer = 267;
const int kChooseServer = 268;
const int kDropServer = 278;
const int kReplySize = 512;
const int kMostServers = 100;
const int kInfoSession = 5;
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

// Every value of `key` in a text of "key:value\r\n" lines, in order, at most `most`.
std::vector<std::string> valuesOf(const std::string& text, const std::string& key, size_t most)
{
    std::vector<std::string> values;
    size_t at = 0;
    while (values.size() < most && (at = text.find(key, at)) != std::string::npos) {
        at += key.size();
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        values.push_back(text.substr(at, end - at));
        at = end;
    }
    return values;
}

bool valueOf(const std::string& text, const char* key, std::string& value)
{
    std::vector<std::string> found = valuesOf(text, key, 1);
    if (found.empty()) return false;
    value = found.front();
    return true;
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
    m_pManager->SetLastError(kNotOffered);
    return 0;
}

int CAutoRegister::QueryRegServerInfo(long handle, __DEV_SERVER_AUTOREGISTER* out, int waitTime)
{
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!handle || !out) {
        m_pManager->SetLastError(sdkerr::kBadParam);
        return static_cast<int>(sdkerr::kBadParam);
    }
    if (!decoder) return static_cast<int>(kModuleNotBuilt);
    char reply[kReplySize] = {};
    int received = 0;
    unsigned int result = decoder->SysQueryInfo(handle, kQueryServers, nullptr, reply, sizeof reply, &received, waitTime);
    if (failed(result) || received <= 0) return static_cast<int>(kQueryFailed);
    const std::string servers(reply, strnlen(reply, sizeof reply));
    auto* device = reinterpret_cast<afk_device_s*>(handle);
    int generation = 0;
    device->get_info(device, kInfoGeneration, &generation);
    std::vector<unsigned int> ids;
    for (const std::string& value : valuesOf(servers, "ConnectionID:", kMostServers))
        ids.push_back(static_cast<unsigned int>(atoi(value.c_str())) | static_cast<unsigned int>(generation) << 24);
    const std::vector<std::string> states = valuesOf(servers, "RegState:", kMostServers);
    for (size_t i = 0; i < states.size(); ++i) out->stuServerInfo[i].nState = states[i] == "Success" ? 1 : 0;

    for (size_t i = 0; i < ids.size(); ++i) {
        char answer[kReplySize] = {};
        received = 0;
        const unsigned int queried =
            decoder->SysQueryInfo(handle, kQueryServer, asArgument(ids[i]), answer, sizeof answer, &received, waitTime);
        if (failed(queried) || received <= 0) continue;
        const std::string text(answer, strnlen(answer, sizeof answer));
        std::string address, port, state;
        if (!valueOf(text, "Addr:", address) || !valueOf(text, "port:", port) || !valueOf(text, "State:", state))
            return static_cast<int>(sdkerr::kUnusableReply);
        DEV_SERVER_AUTOREGISTER_ENTRY& entry = out->stuServerInfo[i];
        memset(entry.szServerIp, 0, sizeof entry.szServerIp);
        memcpy(entry.szServerIp, address.data(), address.size() < 15 ? address.size() : 15);
        entry.nServerPort = atoi(port.c_str());
        if (state != "Success") entry.nState = 2;
        entry.nConnectionID = static_cast<int>(ids[i]);
        ++out->nRegisterServerCount;
        result = queried;
    }
    return static_cast<int>(result);
}

int CAutoRegister::ControlRegister(long handle, int connectionId, int waitTime)
{
    if (!handle || connectionId <= 0) {
        m_pManager->SetLastError(sdkerr::kBadParam);
        return static_cast<int>(sdkerr::kBadParam);
    }
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(kModuleNotBuilt);
    const unsigned int result =
        decoder->SysSetupInfo(handle, kChooseServer, asArgument(static_cast<unsigned int>(connectionId)), waitTime);
    return failed(result) ? static_cast<int>(kRegisterFailed) : 0;
}

int CAutoRegister::DisConnectRegServer(long handle, int connectionId)
{
    if (!handle || connectionId < 0) {
        m_pManager->SetLastError(sdkerr::kBadParam);
        return static_cast<int>(sdkerr::kBadParam);
    }
    auto* decoder = dynamic_cast<CDecoderDevice*>(m_pManager->Module(ModuleSlot::DecoderDevice));
    if (!decoder) return static_cast<int>(kModuleNotBuilt);
    // Request 278 names the connection by its number (its packet writes
    // "ConnectionID:" from it), so the id travels as that number.
    const unsigned int result =
        decoder->SysSetupInfo(handle, kDropServer, asArgument(static_cast<unsigned int>(connectionId)), kDropWaitMs);
    return failed(result) ? static_cast<int>(kDisconnectFailed) : 0;
}

int CAutoRegister::ControlRegOtherServer(long handle, tagNET_IN_REGISTER_INFO* in, tagNET_OUT_REGISTER_INFO*,
                                         int waitTime)
{
    if (!handle || !in || in->dwSize == 0) {
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "Invalid param, device:%p, pInParam:%p!",
                reinterpret_cast<void*>(handle), static_cast<void*>(in));
        return static_cast<int>(sdkerr::kBadParam);
    }
    tagNET_IN_REGISTER_INFO input{};
    input.dwSize = sizeof input;
    if (!ParamConvert(&input, in, sizeof input)) return static_cast<int>(sdkerr::kBadParam);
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
