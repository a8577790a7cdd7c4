#include "status/RegServerRequests.h"

#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"

CReqDevRegServer::CReqDevRegServer() : IREQ("DevRegServer.queryNet")
{
    m_stuIn.dwSize = sizeof m_stuIn;
    m_stuOut.dwSize = sizeof m_stuOut;
}

void CReqDevRegServer::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_REGDEV_NET_INFO* in)
{
    IREQ::SetRequestInfo(param);
    InterfaceParamConvert(in, &m_stuIn);
}

bool CReqDevRegServer::OnSerialize(DuzADE::Json::Value& root)
{
    statusjson::writeText(root["params"]["RegID"], m_stuIn.szRegID);
    return true;
}

bool CReqDevRegServer::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& info = CheckedJson::Member(CheckedJson::Member(root, "params"), "info");
    if (!CheckedJson::BoolOr(root["result"]) || info.isNull()) return false;
    m_stuOut.nCellular = -1;
    // The device's own spelling of the member.
    const DuzADE::Json::Value& cellular = CheckedJson::Member(info, "Celluar");
    if (cellular.isInt() || cellular.isUInt()) {
        const int value = CheckedJson::IntOr(cellular, -1);
        if (value == 0 || value == 1) m_stuOut.nCellular = value;
    }
    return true;
}

bool InterfaceParamConvert(const tagNET_IN_REGDEV_NET_INFO* source, tagNET_IN_REGDEV_NET_INFO* destination)
{
    using T = tagNET_IN_REGDEV_NET_INFO;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, szRegID, true)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_REGDEV_NET_INFO* source, tagNET_OUT_REGDEV_NET_INFO* destination)
{
    using T = tagNET_OUT_REGDEV_NET_INFO;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nCellular, false)};
    return copyVersionedChecked(source, destination, members);
}
