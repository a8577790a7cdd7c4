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

// "configManager.getMemberNames" of one configuration (an empty name asks
// for the configurations themselves): the list holds the names of a true
// reply, a member that is not a text as the empty text.
class CReqConfigGetMemberNames : public IREQ {
public:
    CReqConfigGetMemberNames() : IREQ("configManager.getMemberNames") {}
    using IREQ::SetRequestInfo;
    void SetRequestInfo(const tagReqPublicParam& param, const char* name)
    {
        IREQ::SetRequestInfo(param);
        m_pszName = name;
    }
    std::list<std::string> names;

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override
    {
        root["params"]["name"] = m_pszName ? m_pszName : "";
        return true;
    }
    bool OnDeserialize(const DuzADE::Json::Value& root) override
    {
        const DuzADE::Json::Value& result = root["result"];
        const bool accepted = result.isBool() ? result.asBool() : result.isNumeric() && result.asDouble() != 0;
        if (!accepted) return false;
        names.clear();
        const DuzADE::Json::Value& list = root["params"]["names"];
        if (!list.isArray()) return true;
        for (const ::Json::Value& name : list) names.push_back(name.isString() ? name.asString() : std::string());
        return true;
    }

private:
    const char* m_pszName = nullptr;
};
