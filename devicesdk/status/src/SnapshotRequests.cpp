#include "status/SnapshotRequests.h"

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"

using namespace statusjson;

void CReqSnapManagerConfirmUpload::SetRequestInfo(const tagReqPublicParam& param,
                                                  const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* in)
{
    IREQ::SetRequestInfo(param);
    m_pIn = in;
}

bool CReqSnapManagerConfirmUpload::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pIn) return false;
    root["params"]["result"] = m_pIn->bResult != 0;
    SetJsonString(root["params"]["filePath"], textOf(m_pIn->szFilePath).c_str(), true);
    return true;
}

void CReqSnapManagerAckUpload::SetRequestInfo(const tagReqPublicParam& param, const unsigned int&,
                                              const QX_ACK_PICID& picture, const unsigned int& result)
{
    IREQ::SetRequestInfo(param);
    m_picture = picture;
    m_nResult = result;
}

bool CReqSnapManagerAckUpload::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["result"] = m_nResult != 0;
    params["PicID"].subscript(0) = m_picture.nPicID[0];
    params["PicID"].subscript(1) = m_picture.nPicID[1];
    SetJsonString(params["ClientID"], textOf(m_picture.szClientID).c_str(), true);
    SetJsonString(params["ClientIP"], textOf(m_picture.szClientIP).c_str(), true);
    return true;
}

bool InterfaceParamConvert(const tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* source,
                           tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD* destination)
{
    using T = tagNET_IN_SNAP_MANAGER_CONFIRM_UPLOAD;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, szFilePath, true),
                                              VERSIONED_MEMBER(T, bResult, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* source,
                           tagNET_OUT_SNAP_MANAGER_CONFIRM_UPLOAD* destination)
{
    return source && destination && source->dwSize && destination->dwSize;
}
