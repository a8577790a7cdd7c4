#include "status/CommDeviceRequests.h"

#include <new>
#include <string>

#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

namespace {

const char* const kPortTypes[] = {"", "RS-232", "RS-485", "RS-422", "RS-485/422"};

// The bytes of a "content" array, each entry's low 8 bits; null for none.
// False when they cannot be allocated.
bool readBytes(const DuzADE::Json::Value& content, unsigned char*& data, int& length)
{
    data = nullptr;
    length = 0;
    if (!content.isArray() || content.size() == 0) return true;
    data = new (std::nothrow) unsigned char[content.size()];
    if (!data) return false;
    length = static_cast<int>(content.size());
    for (unsigned int i = 0; i < content.size(); ++i)
        data[i] = static_cast<unsigned char>(CheckedJson::WholeOr<int64_t>(content[i], 0) & 0xff);
    return true;
}

} // namespace

char* CReqDevCommAttach::Serialize(int& len)
{
    return writeEnvelope("devComm.attach", DuzADE::Json::Value(), true, len);
}

int CReqDevCommAttach::Deserialize(const char* text, int len)
{
    if (!text || len <= 0) return -1;
    m_nLastError = 0;
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (CheckedJson::Has(root, "result")) {
        // A refusal answers the attach as much as an acceptance does: marked
        // as a reply, it wakes the waiting attach with its error at once.
        m_nRespondType = 1;
        if (!jsonread::truthy(root["result"])) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
        const DuzADE::Json::Value& sid = CheckedJson::Member(CheckedJson::Member(root, "params"), "SID");
        if (!sid.isNull()) m_nSID = CheckedJson::UIntOr(sid);
        return m_nLastError;
    }
    if (!m_stuIn.cbNotify) return m_nLastError;
    const DuzADE::Json::Value& data = CheckedJson::Member(CheckedJson::Member(root, "params"), "data");
    if (CheckedJson::StringOrBoolText(CheckedJson::Member(root, "method")) != "client.notifyCommData" || data.isNull())
        return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!readBytes(CheckedJson::Member(data, "content"), m_stuData.pData, m_stuData.nDataLen))
        return m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    m_nRespondType = 2;
    m_stuIn.cbNotify(m_lLogin, m_lAttach, &m_stuData, m_stuIn.dwUser);
    delete[] m_stuData.pData;
    m_stuData.pData = nullptr;
    return m_nLastError;
}

char* CReqDevCommDetach::Serialize(int& len)
{
    DuzADE::Json::Value params;
    params["SID"] = m_nSID;
    return writeEnvelope("devComm.detach", params, true, len);
}

int CReqDevCommDetach::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (CheckedJson::Has(root, "result")) m_nRespondType = jsonread::truthy(root["result"]) ? 1 : 0;
    return m_nRespondType ? 0 : deviceError(root);
}

bool CReqDevCommGetCollect::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& channels = CheckedJson::Member(CheckedJson::Member(root, "params"), "channels");
    if (!CheckedJson::BoolOr(root["result"]) || channels.isNull()) return false;
    m_stuCount.nCount = CheckedJson::IntOr(channels);
    return true;
}

bool CReqDevCommGetExternalData::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& info = root["params"]["info"];
    info["timeout"] = m_stuIn.nTimeout;
    if (m_stuIn.emExchangeType == 1 && m_stuIn.pData && m_stuIn.nDataLen > 0) {
        for (int i = 0; i < m_stuIn.nDataLen; ++i) info["data"].subscript(i) = m_stuIn.pData[i];
        info["length"] = m_stuIn.nDataLen;
    } else {
        info["data"] = DuzADE::Json::Value();
        info["length"] = 0;
    }
    return true;
}

bool CReqDevCommGetExternalData::OnDeserialize(const DuzADE::Json::Value& root)
{
    if (!CheckedJson::BoolOr(root["result"])) return false;
    m_nRespondType = 1;
    const DuzADE::Json::Value& data = CheckedJson::Member(CheckedJson::Member(root, "params"), "data");
    if (data.isNull()) return false;
    return readBytes(CheckedJson::Member(data, "content"), m_pData, m_nDataLen);
}

bool serialize(const tagNET_IN_GET_COMM_PORT_INFO&, DuzADE::Json::Value&) { return true; }

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_COMM_PORT_INFO& out)
{
    const DuzADE::Json::Value& info = CheckedJson::Member(params, "info");
    const unsigned int count = info.isArray() ? (info.size() < 8 ? info.size() : 8u) : 0u;
    out.nInfoNum = static_cast<int>(count);
    for (unsigned int i = 0; i < count; ++i) {
        const std::string type = CheckedJson::StringOrBoolText(CheckedJson::Member(info[i], "Type"));
        out.stuInfo[i].emType = 0;
        for (int t = 1; t < 5; ++t)
            if (type == kPortTypes[t]) out.stuInfo[i].emType = t;
        out.stuInfo[i].nCount = CheckedJson::IntOr(CheckedJson::Member(info[i], "Count"));
    }
    return true;
}

#define FIELD(member) VERSIONED_MEMBER(T, member, false)

bool InterfaceParamConvert(const tagNET_IN_ATTACH_DEVCOMM* source, tagNET_IN_ATTACH_DEVCOMM* destination)
{
    using T = tagNET_IN_ATTACH_DEVCOMM;
    static const VersionedMember members[] = {FIELD(nChannel), FIELD(cbNotify), FIELD(dwUser)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_IN_EXCHANGEDATA* source, tagNET_IN_EXCHANGEDATA* destination)
{
    using T = tagNET_IN_EXCHANGEDATA;
    static const VersionedMember members[] = {FIELD(nChannel), FIELD(emExchangeType), FIELD(nTimeout),
                                              FIELD(nDataLen), FIELD(pData)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_GET_COMM_COUNT* source, tagNET_GET_COMM_COUNT* destination)
{
    using T = tagNET_GET_COMM_COUNT;
    static const VersionedMember members[] = {FIELD(nCount)};
    return copyVersionedChecked(source, destination, members);
}

#undef FIELD
