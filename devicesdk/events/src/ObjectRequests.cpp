#include "events/ObjectRequests.h"

#include "Jsoncpp/DuzADEJson.h"

CReqObjectInstance::CReqObjectInstance(const std::string& service, unsigned int* object, const int* channel)
    : IREQ((service + ".factory.instance").c_str()), m_pObject(object), m_pChannel(channel)
{
}

bool CReqObjectInstance::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_pChannel) root["params"]["channel"] = *m_pChannel;
    return true;
}

bool CReqObjectInstance::OnDeserialize(const DuzADE::Json::Value& root)
{
    // The envelope has already taken an integer "result" as the object id.
    const ::Json::ValueType type = root["result"].type();
    if (type != ::Json::intValue && type != ::Json::uintValue) return false;
    if (m_pObject) *m_pObject = m_nObject;
    return m_nObject != 0;
}
