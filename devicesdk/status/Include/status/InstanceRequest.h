// The "factory.instance" request of a device service: the integer "result"
// is the new object's id, and an id of 0 fails the reply.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"

class CReqServiceInstance : public IREQ {
protected:
    explicit CReqServiceInstance(const char* method) : IREQ(method) {}
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        return m_nObject != 0 && (root["result"].isUInt() || root["result"].isInt());
    }
};
