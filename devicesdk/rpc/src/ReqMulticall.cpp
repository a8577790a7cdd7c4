#include "rpc/ReqMulticall.h"

#include <memory>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"

bool CReqMulticall::AddRequest(IREQ* request)
{
    if (!request) return false;
    m_lstRequests.push_back(request);
    return true;
}

bool CReqMulticall::OnSerialize(DuzADE::Json::Value& root)
{
    m_lstSent.clear();
    for (IREQ* request : m_lstRequests) {
        int length = 0;
        std::unique_ptr<char[]> text(request->Serialize(length));
        DuzADE::Json::Value element;
        if (!text || length < 0 || !DuzADE::Json::ReadText(text.get(), static_cast<size_t>(length), element)) continue;
        root["params"].subscript(static_cast<int>(m_lstSent.size())) = element;
        m_lstSent.push_back(request);
    }
    return !m_lstSent.empty();
}

bool CReqMulticall::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    if (!result.isConvertibleTo(::Json::booleanValue) || !CheckedJson::BoolOr(result)) return false;
    const DuzADE::Json::Value& replies = root["params"];
    const size_t count = replies.isArray() ? replies.size() : 0;
    for (size_t i = 0; i < m_lstSent.size() && i < count; ++i) {
        const std::string text = DuzADE::Json::WriteFastText(replies.subscript(static_cast<int>(i)));
        m_lstSent[i]->Deserialize(text.c_str(), static_cast<int>(text.size()));
    }
    return true;
}
