// Requests whose replies list names: a service's methods, the device's
// services, its configuration member names and the targets it accepts.
#pragma once

#include <list>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "manager/Ipdu.h"
#include "CheckedJson.h"

// "system.listMethod", or a service's own list ("<service>.listMethod"):
// the methods of a true reply; a target set on the request is sent.
class CReqSystemListMethod : public IREQ {
public:
    CReqSystemListMethod() : IREQ("system.listMethod") {}
    explicit CReqSystemListMethod(const char* method) : IREQ(method) {}
    std::list<std::string> names;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// "system.listService": parses its whole reply; the services of a true reply
// are added to the list.
class CReqSystemListService : public IREQ {
public:
    CReqSystemListService() : IREQ("system.listService") {}
    int Deserialize(const char* text, int len) override;
    std::list<std::string> names;
};

// "system.supportTarget": the targets of a true reply with a "list" array.
class CReqSystemSupportTargetListMethod : public IREQ {
public:
    CReqSystemSupportTargetListMethod() : IREQ("system.supportTarget") {}
    std::list<std::string> names;

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;
};

// "magicBox.factory.instance" and "magicBox.destroy" write their whole
// envelope: no "params" key, and no "object" on the instance.
class CReqSystemInstance : public IREQ {
public:
    CReqSystemInstance() : IREQ("magicBox.factory.instance") {}
    void SetRequestInfo(unsigned int session, unsigned int id)
    {
        IREQ::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), 0});
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
};

class CReqSystemDestroy : public IREQ {
public:
    CReqSystemDestroy() : IREQ("magicBox.destroy") {}
    void SetRequestInfo(unsigned int session, unsigned int id, unsigned int object)
    {
        IREQ::SetRequestInfo({static_cast<int>(session), static_cast<int>(id), object});
    }
    char* Serialize(int& len) override;
    int Deserialize(const char* text, int len) override;
    bool GetResult() const { return m_bResult; }

private:
    bool m_bResult = false;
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
        const bool accepted = CheckedJson::BoolOr(result);
        if (!accepted) return false;
        names.clear();
        const DuzADE::Json::Value& list = root["params"]["names"];
        if (!list.isArray()) return true;
        for (const ::Json::Value& name : list) names.push_back(CheckedJson::StringOrBoolText(name));
        return true;
    }

private:
    const char* m_pszName = nullptr;
};
