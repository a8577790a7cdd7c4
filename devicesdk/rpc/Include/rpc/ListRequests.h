// Requests whose replies list names: a service's methods, the device's
// services, its configuration member names and the targets it accepts.
#pragma once

#include <list>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"

// A request without "params" whose reply lists texts under "params"[member];
// `needTrue` also asks for a true "result".
class CReqNameList : public IREQ {
public:
    CReqNameList(const std::string& method, const char* member, bool needTrue)
        : IREQ(method.c_str()), m_member(member), m_bNeedTrue(needTrue)
    {
    }
    std::list<std::string> names;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        const DuzADE::Json::Value& list = root["params"][m_member];
        const DuzADE::Json::Value& result = root["result"];
        if (m_bNeedTrue && !(result.isBool() && result.asBool())) return false;
        if (!list.isArray()) return false;
        for (const ::Json::Value& name : list)
            if (name.isString()) names.push_back(name.asString());
        return true;
    }

private:
    const char* m_member;
    bool m_bNeedTrue;
};

// "configManager.getMemberNames" asks with an empty "name".
class CReqConfigGetMemberNames : public CReqNameList {
public:
    CReqConfigGetMemberNames() : CReqNameList("configManager.getMemberNames", "names", false) {}

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"]["name"] = "";
        return true;
    }
};
