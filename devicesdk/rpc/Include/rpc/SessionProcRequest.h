// A subscription request whose "proc" is the login's session id itself
// (unsigned): {"params": {"proc": session}}. The reply is read for its
// error only.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"

class ReqSessionProc : public IREQ {
public:
    explicit ReqSessionProc(const char* method) : IREQ(method) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"]["proc"] = static_cast<unsigned int>(m_nSession);
        return true;
    }
};
