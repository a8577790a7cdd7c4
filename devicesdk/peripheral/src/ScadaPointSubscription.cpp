#include "peripheral/ScadaPointSubscription.h"

#include <cstring>
#include <memory>
#include <new>

#include "FieldCopy.h"
#include "PeripheralJson.h"
#include "PeripheralPdu.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {
const int kPoints = 256;
const char* const kSubscribedPointTypes[] = {"", "ALL", "YC", "YX"};

void readPoint(const Value& entry, tagNET_SCADA_NOTIFY_POINT_INFO& point)
{
    if (CheckedJson::Member(entry, "DevName").isString()) pjson::getText(entry["DevName"], point.szDevName);
    const Value& type = CheckedJson::Member(entry, "Type");
    if (type.isString()) point.emPointType = CReqSCADAPointInfoAttach::TransStr2EmType(CheckedJson::TextPtr(type));
    if (CheckedJson::Member(entry, "PointName").isString()) pjson::getText(entry["PointName"], point.szPointName);
    if (point.emPointType == EM_NET_SCADA_POINT_TYPE_YC)
        point.fPointValue = CheckedJson::FloatOr(CheckedJson::Member(entry, "value"));
    else
        point.nPointValue = CheckedJson::IntOr(CheckedJson::Member(entry, "value"));
    pjson::getText(CheckedJson::Member(entry, "FSUID"), point.szFSUID);
    pjson::getText(CheckedJson::Member(entry, "ID"), point.szID);
    pjson::getText(CheckedJson::Member(entry, "DeviceId"), point.szDeviceID);
    GetJsonTime(CheckedJson::Member(entry, "RecordTime"), point.stuRecordTime);
}

} // namespace

void CReqSCADAPointInfoAttach::SetRequestInfo(const tagReqPublicParam& stuPublic, const tagNET_IN_SCADA_ATTACH_INFO& stuIn,
                                              long lLoginID, long lAttachHandle)
{
    m_nSession = static_cast<unsigned int>(stuPublic.nSessionId);
    m_nId = static_cast<unsigned int>(stuPublic.nRequestId);
    m_dwSize = stuIn.dwSize;
    m_cbPointInfo = stuIn.cbPointInfo;
    m_emPointType = stuIn.emPointType;
    m_dwUser = stuIn.dwUser;
    m_lLoginID = lLoginID;
    m_lAttachHandle = lAttachHandle;
    m_nProc = pdutext::nextSubscriptionProc();
}

bool CReqSCADAPointInfoAttach::InterfaceParamConvert(const tagNET_IN_SCADA_ATTACH_INFO* pSrc,
                                                     tagNET_IN_SCADA_ATTACH_INFO* pDst)
{
    using T = tagNET_IN_SCADA_ATTACH_INFO;
    return CopyFields(pSrc, pDst, &T::cbPointInfo, &T::emPointType, &T::dwUser);
}

const char* CReqSCADAPointInfoAttach::TransEmType2Str(int emType)
{
    return emType >= 1 && emType <= 3 ? kSubscribedPointTypes[emType] : "UNKOWN";
}

int CReqSCADAPointInfoAttach::TransStr2EmType(const char* szType)
{
    const int row = szType ? nametable::find(kSubscribedPointTypes, szType) : -1;
    return row > 0 ? row : 0;
}

char* CReqSCADAPointInfoAttach::Serialize(int& nLen)
{
    Value root;
    root["id"] = m_nId;
    root["method"] = "SCADA.attach";
    root["session"] = m_nSession;
    root["params"]["proc"] = m_nProc;
    root["params"]["type"] = TransEmType2Str(m_emPointType);
    return pdutext::copyOut(root, nLen);
}

int CReqSCADAPointInfoAttach::Deserialize(const char* pBuf, int nLen)
{
    Value root;
    if (!pdutext::pushOf(pBuf, nLen, "client.notifyPointInfo", root, m_nRespondType, m_nLastError)) return m_nLastError;
    std::unique_ptr<tagNET_SCADA_NOTIFY_POINT_INFO_LIST> list(new (std::nothrow) tagNET_SCADA_NOTIFY_POINT_INFO_LIST);
    if (!list) return m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
    memset(list.get(), 0, sizeof *list);
    list->dwSize = sizeof *list;
    for (auto& point : list->stuPointInfo) point.dwSize = sizeof point;
    const Value& info = CheckedJson::Member(CheckedJson::Member(root, "params"), "info");
    list->nPointInfoNum = pjson::entries(info, kPoints);
    for (int i = 0; i < list->nPointInfoNum; ++i) readPoint(info[i], list->stuPointInfo[i]);
    if (m_cbPointInfo) {
        m_nRespondType = 2;
        m_cbPointInfo(m_lLoginID, m_lAttachHandle, list.get(), sizeof *list, m_dwUser);
    }
    return m_nLastError;
}
