#include "peripheral/CANRequests.h"

#include <cstring>
#include <memory>
#include <new>

#include "FieldCopy.h"
#include "PeripheralJson.h"
#include "PeripheralPdu.h"

using DuzADE::Json::Value;

bool CReqCANSendData::OnSerialize(Value& root)
{
    root["params"]["len"] = m_nDataLen;
    return true;
}

CReqCANAttach::CReqCANAttach()
{
    m_stuIn.dwSize = sizeof m_stuIn;
    m_stuData.dwSize = sizeof m_stuData;
}

void CReqCANAttach::SetRequestInfo(unsigned int session, unsigned int requestId, unsigned int objectId,
                                   const tagNET_IN_ATTACH_CAN& in, long loginHandle, long attachHandle)
{
    m_nSession = session;
    m_nId = requestId;
    m_nObject = objectId;
    m_stuIn = in;
    m_lLoginID = loginHandle;
    m_lAttachHandle = attachHandle;
}

char* CReqCANAttach::Serialize(int& len)
{
    Value root;
    root["session"] = m_nSession;
    root["id"] = m_nId;
    root["object"] = m_nObject;
    root["method"] = "CAN.attach";
    root["params"] = Value();
    return pdutext::copyOut(root, len);
}

int CReqCANAttach::Deserialize(const char* buf, int len)
{
    if (!buf || len <= 0) return -1;
    Value root;
    if (!pdutext::pushOf(buf, len, "client.notifyCANData", root, m_nRespondType, m_nLastError)) return m_nLastError;
    const Value& data = CheckedJson::Member(CheckedJson::Member(root, "params"), "data");
    if (data.isNull()) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const Value& content = CheckedJson::Member(data, "content");
    std::unique_ptr<unsigned char[]> bytes;
    m_stuData.nDataLen = 0;
    if (content.isArray() && content.size() > 0) {
        bytes.reset(new (std::nothrow) unsigned char[content.size()]);
        if (!bytes) return m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
        for (unsigned int i = 0; i < content.size(); ++i)
            bytes[i] = static_cast<unsigned char>(CheckedJson::WholeOr<int64_t>(content[i], 0) & 0xFF);
        m_stuData.nDataLen = static_cast<int>(content.size());
    }
    m_stuData.pData = bytes.get();
    if (m_stuIn.cbNotify) {
        m_nRespondType = 2;
        m_stuIn.cbNotify(m_lLoginID, m_lAttachHandle, &m_stuData, m_stuIn.dwUser);
    }
    m_stuData.pData = nullptr;
    m_stuData.nDataLen = 0;
    return m_nLastError;
}

bool CReqCANAttach::InterfaceParamConvert(const tagNET_IN_ATTACH_CAN* s, tagNET_IN_ATTACH_CAN* d)
{
    using T = tagNET_IN_ATTACH_CAN;
    return CopyFields(s, d, &T::nChannelID, &T::cbNotify, &T::dwUser);
}

bool InterfaceParamConvert(const tagNET_IN_SEND_CAN* s, tagNET_IN_SEND_CAN* d)
{
    using T = tagNET_IN_SEND_CAN;
    return CopyFields(s, d, &T::nChannelID, &T::nDataLen, &T::pData);
}
