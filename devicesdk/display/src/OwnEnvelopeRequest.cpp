#include "display/OwnEnvelopeRequest.h"

#include "DisplayJson.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/MatrixFunMdl.h"
#include "rpc/ReqPublicParam.h"

using display::Value;

void COwnEnvelopeRequest::SetRequestInfo(const tagReqPublicParam& param)
{
    m_stuParam = param;
}

void COwnEnvelopeRequest::WriteParams(Value&) {}

int COwnEnvelopeRequest::ReadReply(const Value&)
{
    return 0;
}

char* COwnEnvelopeRequest::Serialize(int& len)
{
    Value root;
    root["method"] = m_strMethod;
    root["session"] = static_cast<unsigned int>(m_stuParam.nSessionId);
    root["id"] = static_cast<unsigned int>(m_stuParam.nRequestId);
    if (m_bWithObject) root["object"] = m_stuParam.nObjectId;
    Value& params = root["params"];
    params = Value();
    WriteParams(params);
    return display::newText(root, len);
}

int COwnEnvelopeRequest::Deserialize(const char* text, int len)
{
    if (!text) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    Value root;
    if (!DuzADE::Json::ReadText(text, length, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!jsonread::truthy(root["result"])) return static_cast<int>(ParseErrorCode(root));
    return ReadReply(root);
}

int SendOwnEnvelope(CMatrixFunMdl& matrix, long login, COwnEnvelopeRequest& request, unsigned int object, int waitTime)
{
    const int kReplyBuffer = 10240;
    const tagReqPublicParam param = GetReqPublicParam(login, object, kJsonRpcChannelKind);
    request.SetRequestInfo(param);
    return matrix.BlockCommunicate(reinterpret_cast<afk_device_s*>(login), &request,
                                   static_cast<int>(static_cast<unsigned int>(param.nRequestId) >> 8), waitTime,
                                   kReplyBuffer, nullptr, 0, 1);
}
