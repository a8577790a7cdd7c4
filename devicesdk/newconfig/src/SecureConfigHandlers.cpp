// NAS, PPPoE, e-mail and DDNS: these tables carry account passwords. A
// device that offers the "Security" service gets them inside the manager's
// encrypted call; any other device by name, over the converter the secure
// requests use. Buffers and texts that held a table are wiped.
#include <cstring>
#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "NewConfigLog.h"
#include "SecureLegacyReply.h"
#include "Wipe.h"
#include "configreq/ReqSecureConfig.h"
#include "manager/Manager.h"
#include "newconfig/DevNewConfig.h"
#include "rpc/ReqPublicParam.h"

namespace {

const unsigned int kLegacyReplySize = 8192;
const int kMethodWaitMs = 1000;

struct SecureRow {
    const char* name;
    int (CReqSecureConfigProtocolFix::*parse)(const DuzADE::Json::Value&);
    int (CReqSecureConfigProtocolFix::*packet)(DuzADE::Json::Value&);
};

const SecureRow kSecureRows[] = {
    {"NAS", &CReqSecureConfigProtocolFix::Parse_NAS, &CReqSecureConfigProtocolFix::Packet_NAS},
    {"PPPoE", &CReqSecureConfigProtocolFix::Parse_PPPoE, &CReqSecureConfigProtocolFix::Packet_PPPoE},
    {"Email", &CReqSecureConfigProtocolFix::Parse_Email, &CReqSecureConfigProtocolFix::Packet_Email},
    {"DDNS", &CReqSecureConfigProtocolFix::Parse_DDNS, &CReqSecureConfigProtocolFix::Packet_DDNS},
};

template <class Request>
int secureCall(CManager& manager, long login, tagNET_EM_CFG_OPERATE_TYPE type, void* array, unsigned int count,
               int waitTime)
{
    Request request;
    request.SetParam(type);
    request.SetRequestInfo(GetReqPublicParam(login, 0, kJsonRpcChannelKind), array, static_cast<int>(count));
    return manager.JsonRpcCall(reinterpret_cast<afk_device_s*>(login), &request, waitTime, nullptr, 0, nullptr, 1);
}

const SecureRow* rowOf(tagNET_EM_CFG_OPERATE_TYPE type)
{
    const int index = static_cast<int>(type) - NET_EM_CFG_NAS;
    return index < 0 || index > 3 ? nullptr : &kSecureRows[index];
}

} // namespace

int ReadSecureLegacyReply(tagNET_EM_CFG_OPERATE_TYPE type, const char* reply, size_t size, void* array,
                          unsigned int count)
{
    const SecureRow* row = rowOf(type);
    if (!row) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    DuzADE::Json::Value root;
    if (!DuzADE::Json::ReadText(reply, strnlen(reply, size), root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    CReqSecureConfigProtocolFix fix;
    fix.SetParam(array, static_cast<int>(count));
    return (fix.*row->parse)(root);
}

int CDevNewConfig::SecureConfig(long login, const int& channel, tagNET_EM_CFG_OPERATE_TYPE type, void* array,
                                const unsigned int& count, bool write, const int& waitTime, int* restart)
{
    const SecureRow* row = rowOf(type);
    if (!row || !m_pManager) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    char name[16];
    snprintf(name, sizeof name, "%s", row->name);
    if (!write) {
        if (m_pManager->IsMethodSupported(login, "Security.getConfig", kMethodWaitMs, nullptr))
            return secureCall<CConfigGetSecureReq>(*m_pManager, login, type, array, count, waitTime);
        std::unique_ptr<char[]> reply(new (std::nothrow) char[kLegacyReplySize]());
        if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        const int read = GetDevConfig(login, name, channel, reply.get(), kLegacyReplySize, nullptr, waitTime);
        const int result = read < 0 ? read : ReadSecureLegacyReply(type, reply.get(), kLegacyReplySize, array, count);
        wipe(reply.get(), kLegacyReplySize);
        return result;
    }
    if (m_pManager->IsMethodSupported(login, "Security.setConfig", kMethodWaitMs, nullptr))
        return secureCall<CConfigSetSecureReq>(*m_pManager, login, type, array, count, waitTime);
    CReqSecureConfigProtocolFix fix;
    fix.SetParam(array, static_cast<int>(count));
    DuzADE::Json::Value root;
    (fix.*row->packet)(root);
    // The configuration by name puts what it is handed under "table" itself:
    // it gets the table, not the packed "params".
    std::string text = DuzADE::Json::WriteFastText(root["params"]["table"]);
    const int result = SetDevConfig(login, name, channel, &text[0], static_cast<unsigned int>(text.size() + 1),
                                    nullptr, restart, waitTime);
    wipe(text);
    return result;
}
