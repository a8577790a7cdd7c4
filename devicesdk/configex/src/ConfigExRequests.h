// The JSON-RPC requests the extended configuration sends: the detaches that
// end subscriptions, and the log service's and configuration pack's requests.
#pragma once

#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"

// A request whose params are fixed when it is made (null: present and null);
// the reply's "params" are kept for the caller to read.
class CReqConfigEx : public IREQ {
public:
    explicit CReqConfigEx(const char* method, DuzADE::Json::Value params = DuzADE::Json::Value())
        : IREQ(method), m_params(std::move(params))
    {
    }
    const DuzADE::Json::Value& ReplyParams() const { return m_reply; }

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"] = m_params;
        return true;
    }
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        m_reply = root["params"];
        return true;
    }

private:
    DuzADE::Json::Value m_params;
    DuzADE::Json::Value m_reply;
};
