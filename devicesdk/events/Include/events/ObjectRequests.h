// The create and destroy requests of a device-side service object
// ("<service>.factory.instance", "<service>.destroy"). A create reply's
// integer "result" is the object id; 0, or none, fails the reply.
#pragma once

#include <string>

#include "manager/Ipdu.h"

class CReqObjectInstance : public IREQ {
public:
    // `object` receives the id; with `channel` set, "params" carries it.
    CReqObjectInstance(const std::string& service, unsigned int* object, const int* channel = nullptr);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    unsigned int* m_pObject;
    const int* m_pChannel;
};

class CReqObjectDestroy : public IREQ {
public:
    explicit CReqObjectDestroy(const std::string& service) : IREQ((service + ".destroy").c_str()) {}
};
