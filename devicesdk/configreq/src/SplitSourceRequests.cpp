#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "configreq/SplitSourceConverters.h"
#include "qxdvr/ParseErrorCode.h"
#include "rpc/ClearPointList.h"
#include "rpc/JsonRead.h"

namespace {

using Value = DuzADE::Json::Value;

char* envelopeText(const char* method, const tagReqPublicParam& param, const Value& params, int& len)
{
    Value root;
    root["method"] = method;
    root["session"] = static_cast<unsigned int>(param.nSessionId);
    root["id"] = static_cast<unsigned int>(param.nRequestId);
    root["object"] = param.nObjectId;
    root["params"] = params;
    const std::string text = DuzADE::Json::WriteFastText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

bool parsed(const char* text, int len, Value& root)
{
    if (!text) return false;
    const size_t length = len > 0 ? strnlen(text, static_cast<size_t>(len)) : strlen(text);
    return DuzADE::Json::ReadText(text, length, root);
}

// 0 for a true "result", else the device's error; `result` keeps the verdict.
int verdict(const char* text, int len, bool& result)
{
    Value root;
    if (!parsed(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    result = jsonread::truthy(root["result"]);
    return result ? 0 : static_cast<int>(ParseErrorCode(root));
}

} // namespace

void CReqSplitSetSource::SetRequestInfo(const tagReqPublicParam& param, int window, const tagQX_SPLIT_SOURCE* sources,
                                        int count)
{
    m_param = param;
    m_nWindow = window;
    m_pSources = sources;
    m_nCount = count;
}

char* CReqSplitSetSource::Serialize(int& len)
{
    len = 0;
    Value params;
    params["window"] = m_nWindow;
    Value& source = params["source"];
    bool written = true;
    if (m_nWindow < 0) {
        for (int i = 0; m_pSources && i < m_nCount; ++i) written = SetSource(source[i], m_pSources + i) && written;
    } else {
        written = SetSource(source, m_pSources && m_nCount > 0 ? m_pSources : nullptr);
    }
    return written ? envelopeText("split.setSource", m_param, params, len) : nullptr;
}

int CReqSplitSetSource::Deserialize(const char* text, int len)
{
    return verdict(text, len, m_bResult);
}

void CReqSplitGetSource::SetRequestInfo(const tagReqPublicParam& param, int window)
{
    m_param = param;
    m_nWindow = window;
}

char* CReqSplitGetSource::Serialize(int& len)
{
    Value params;
    params["window"] = m_nWindow;
    return envelopeText("split.getSource", m_param, params, len);
}

int CReqSplitGetSource::Deserialize(const char* text, int len)
{
    Value root;
    if (!parsed(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_stuSource = QXSplitInnerSource();
    m_stuSource.nUniqueChannel = -1;
    if (!jsonread::truthy(root["result"])) return static_cast<int>(ParseErrorCode(root));
    ParseSplitSource(CheckedJson::Member(CheckedJson::Member(root, "params"), "source"), m_stuSource);
    return 0;
}

CReqSplitGetSources::~CReqSplitGetSources()
{
    ClearPointList(m_lstSources);
}

char* CReqSplitGetSources::Serialize(int& len)
{
    return envelopeText("split.getSources", m_param, Value(), len);
}

int CReqSplitGetSources::Deserialize(const char* text, int len)
{
    Value root;
    if (!parsed(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    ClearPointList(m_lstSources);
    if (!jsonread::truthy(root["result"])) return static_cast<int>(ParseErrorCode(root));
    const Value& sources = CheckedJson::Member(CheckedJson::Member(root, "params"), "sources");
    if (!sources.isArray()) return 0;
    for (Value::ArrayIndex i = 0; i < sources.size(); ++i) {
        auto* source = new (std::nothrow) QXSplitInnerSource();
        if (!source) {
            ClearPointList(m_lstSources);
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        CReqSplitGetSource::ParseSplitSource(sources[i], *source);
        m_lstSources.push_back(source);
    }
    return 0;
}

void CReqSplitSaveSources::SetRequestInfo(unsigned int session, unsigned int id, unsigned int object)
{
    m_param = {static_cast<int>(session), static_cast<int>(id), object};
}

char* CReqSplitSaveSources::Serialize(int& len)
{
    return envelopeText("split.saveSources", m_param, Value(), len);
}

int CReqSplitSaveSources::Deserialize(const char* text, int len)
{
    return verdict(text, len, m_bResult);
}
