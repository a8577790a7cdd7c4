#include "rpc/ReqResetWebPwd.h"

#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"

namespace {

std::string textOf(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

void wipe(void* data, size_t size) { explicit_bzero(data, size); }

} // namespace

CReqResetWebPwd::CReqResetWebPwd() : IREQ("UnboundUser.resetPassword") { memset(&m_stuIn, 0, sizeof m_stuIn); }

CReqResetWebPwd::~CReqResetWebPwd()
{
    wipe(&m_stuIn, sizeof m_stuIn);
    if (!m_strAuthN.empty()) wipe(&m_strAuthN[0], m_strAuthN.size());
}

void CReqResetWebPwd::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_REST_WEB_PWD& in,
                                     const std::string& authN)
{
    IREQ::SetRequestInfo(param);
    memcpy(&m_stuIn, &in, sizeof m_stuIn);
    if (!m_strAuthN.empty()) wipe(&m_strAuthN[0], m_strAuthN.size());
    m_strAuthN = authN;
}

bool CReqResetWebPwd::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["authN"]["mode"] = "pwd";
    params["authN"]["password"] = m_strAuthN;
    params["belong"] = "SDK";
    params["user"] = textOf(m_stuIn.szUserName, sizeof m_stuIn.szUserName);
    params["pwd"] = textOf(m_stuIn.szPwd, sizeof m_stuIn.szPwd);
    return true;
}

bool CReqResetWebPwd::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    return result.isBool() && CheckedJson::BoolOr(result);
}
