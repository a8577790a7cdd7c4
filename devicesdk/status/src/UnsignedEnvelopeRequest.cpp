#include "status/UnsignedEnvelopeRequest.h"

#include <cstring>
#include <new>

#include "qxdvr/ParseErrorCode.h"

char* CUnsignedEnvelopeRequest::writeEnvelope(const char* method, const DuzADE::Json::Value& params, bool withObject,
                                         int& len) const
{
    DuzADE::Json::Value root;
    root["method"] = method;
    root["session"] = m_nSession;
    root["id"] = m_nId;
    if (withObject) root["object"] = m_nObject;
    root["params"] = params;
    const std::string text = DuzADE::Json::WriteText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

bool CUnsignedEnvelopeRequest::readReply(const char* text, int len, DuzADE::Json::Value& root)
{
    if (!text) return false;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    return DuzADE::Json::ReadText(text, length, root);
}

int CUnsignedEnvelopeRequest::deviceError(const DuzADE::Json::Value& root)
{
    return static_cast<int>(ParseErrorCode(root));
}
