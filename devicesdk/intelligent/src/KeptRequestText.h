// The envelope of an older-style request written into the text the request
// keeps: "params", then "object", "id" and "session" (all written, 0
// included), compact; the caller gets a pointer into the request's text.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/Request.h"

inline char* KeepRequestText(CRequest& request, DuzADE::Json::Value& root, const DuzADE::Json::Value& params, int& len)
{
    root["params"] = params;
    root["object"] = request.m_nObject;
    root["id"] = static_cast<unsigned int>(request.m_nRequestId);
    root["session"] = request.m_nSession;
    request.m_strRequest = DuzADE::Json::WriteText(root);
    len = static_cast<int>(request.m_strRequest.size());
    return &request.m_strRequest[0];
}
