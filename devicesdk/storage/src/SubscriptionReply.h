// The first steps every burner subscription takes with a text of its
// channel: the attach reply, or a push of its one method.
#pragma once

#include <cstddef>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"
#include "devicesdk/SdkCodes.h"

namespace burnsub {

// True when `text` is a push of `method` for the caller to read from
// `parsed`; false when the text is settled here: a true attach reply sets
// the respond type to 1, anything else unusable sets the last error to
// CLIENT_ERR_BAD_REPLY. The text is read for exactly `len` bytes (a push may carry
// more behind it).
inline bool IsPush(IPDU& request, const char* text, int len, const char* method, DuzADE::Json::Value& parsed)
{
    request.m_nLastError = 0;
    const int unusable = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!text || len < 0 || !DuzADE::Json::ReadText(text, static_cast<size_t>(len), parsed)) {
        request.m_nLastError = unusable;
        return false;
    }
    const DuzADE::Json::Value& root = parsed;
    if (!root["result"].isNull()) {
        if (jsonread::truthy(root["result"]))
            request.m_nRespondType = 1;
        else
            request.m_nLastError = unusable;
        return false;
    }
    const DuzADE::Json::Value& name = root["method"];
    if (CheckedJson::TextOr(name) == method) return true;
    request.m_nLastError = unusable;
    return false;
}

} // namespace burnsub
