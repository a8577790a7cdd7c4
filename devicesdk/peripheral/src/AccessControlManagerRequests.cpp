#include "peripheral/AccessControlManagerRequests.h"

#include <cstring>
#include <new>

#include "FieldCopy.h"
#include "PeripheralJson.h"
#include "devicesdk/SdkCodes.h"

using DuzADE::Json::Value;
using pjson::bounded;
using pjson::entries;

namespace {

const int kReaderIDs = 32;
const int kRoutePoints = 32;
const int kDoorsSent = 128;
const int kDoorsRead = 32;
const int kSubControllerDoors = 128;

// Only these exact texts name an access direction.
const char* const kAccessProperties[] = {"", "bidirect", "unidirect"};

template <size_t N, size_t W>
int readTexts(const Value& array, char (&texts)[N][W])
{
    const int count = entries(array, static_cast<int>(N));
    for (int i = 0; i < count; ++i) pjson::getText(array[i], texts[i]);
    return count;
}

template <size_t N>
int readInts(const Value& array, int (&numbers)[N], int capacity = static_cast<int>(N))
{
    const int count = entries(array, capacity);
    for (int i = 0; i < count; ++i) numbers[i] = CheckedJson::IntOr(array[i]);
    return count;
}

void writeReaderIDs(Value& point, const tagNET_REPEAT_ENTER_ROUTE_POINT& in)
{
    const int count = bounded(in.nReaderNum, kReaderIDs);
    for (int i = 0; i < count; ++i) pjson::putText(point["ReaderID"][i], in.szReaderIDs[i]);
}

void writeDoors(Value& point, const tagNET_ABLOCK_ROUTE_POINT& in)
{
    const int count = bounded(in.nDoorNum, kDoorsSent);
    for (int i = 0; i < count; ++i) point["Doors"][i] = in.nDoors[i];
}

// "routeInfo": a point whose own list is empty writes nothing, so its
// element stays null, or is left out at the end.
template <class In, class WritePoint>
void writeRoute(Value& params, const In& in, WritePoint writePoint)
{
    params["index"] = in.nIndex;
    Value& route = params["routeInfo"];
    route["TimeSections"] = in.nTimeSections;
    route["Flag"] = in.bFlag != 0 ? 1 : 0;
    pjson::putText(route["Name"], in.szName);
    const int points = bounded(in.nPointNum, kRoutePoints);
    for (int i = 0; i < points; ++i) {
        Value point;
        writePoint(point, in.stuPoints[i]);
        if (!point.isNull()) route["PointInfo"][i] = point;
    }
}

template <class Out, class ReadPoint>
void readRoute(const Value& route, Out& out, ReadPoint readPoint)
{
    out.nTimeSections = CheckedJson::IntOr(CheckedJson::Member(route, "TimeSections"));
    pjson::getText(CheckedJson::Member(route, "Name"), out.szName);
    out.bFlag = jsonread::truthy(CheckedJson::Member(route, "Flag")) ? 1 : 0;
    const Value& points = CheckedJson::Member(route, "PointInfo");
    out.nPointNum = entries(points, kRoutePoints);
    for (int i = 0; i < out.nPointNum; ++i) readPoint(points[i], out.stuPoints[i]);
}

void writeAddrs(Value& root, const tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS& in)
{
    const int count = bounded(in.nDevAddrNum, kMaxSubControllers);
    for (int i = 0; i < count; ++i) root["params"]["devAddrs"][i] = in.nDevAddrs[i];
}

} // namespace

bool ReqAccessCTLManagerAddDeivce::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["devAddrs"] = m_stuIn.nDevAddr;
    pjson::putText(params["name"], m_stuIn.szName);
    return true;
}

bool ReqAccessCTLManagerAddDeivce::OnDeserialize(const Value& root)
{
    m_stuOut.nFailedCode = CheckedJson::IntOr(CheckedJson::Member(CheckedJson::Member(root, "params"), "FaiedCode"));
    return true;
}

bool ReqAccessCTLManagerModifyDeivce::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["devAddr"] = m_stuIn.nDevAddr;
    pjson::putText(params["name"], m_stuIn.szName);
    return true;
}

template <class Out>
bool CReqAccessCTLManagerAddrs<Out>::OnSerialize(Value& root)
{
    writeAddrs(root, this->m_stuIn);
    return true;
}

bool ReqAccessCTLManagerRemoveDeivce::OnDeserialize(const Value& root)
{
    const Value& list = CheckedJson::Member(CheckedJson::Member(root, "params"), "devInfo");
    const int count = entries(list, kMaxSubControllers);
    if (count == 0) return true;
    m_stuOut.nRetNum = count;
    for (int i = 0; i < count; ++i) {
        m_stuOut.stuResults[i].nDevAddr = CheckedJson::IntOr(CheckedJson::Member(list[i], "DevAddr"));
        m_stuOut.stuResults[i].nFailedCode = CheckedJson::IntOr(CheckedJson::Member(list[i], "FaiedCode"));
    }
    return true;
}

bool ReqAccessCTLManagerGetState::OnDeserialize(const Value& root)
{
    const Value& list = CheckedJson::Member(CheckedJson::Member(root, "params"), "devStates");
    const int count = entries(list, kMaxSubControllers);
    if (count == 0) return true;
    m_stuOut.nRetNum = count;
    for (int i = 0; i < count; ++i) {
        m_stuOut.stuStates[i].nDevAddr = CheckedJson::IntOr(CheckedJson::Member(list[i], "DevAddr"));
        m_stuOut.stuStates[i].nState = CheckedJson::IntOr(CheckedJson::Member(list[i], "State"));
    }
    return true;
}

bool ReqAccessCTLManagerSyncTime::OnDeserialize(const Value& root)
{
    const Value& list = CheckedJson::Member(CheckedJson::Member(root, "params"), "errorDevAddrs");
    const int count = readInts(list, m_stuOut.nErrorDevAddrs);
    if (count) m_stuOut.nErrorDevAddrNum = count;
    return true;
}

ReqAccessCTLManagerGetInfo::ReqAccessCTLManagerGetInfo()
    : CReqAccessCTLManagerInput("accessControlManager.getSubControllerInfo"),
      m_pstuOut(new (std::nothrow) tagNET_OUT_GET_SUB_CONTROLLER_INFO), m_owned(m_pstuOut)
{
    if (!m_pstuOut) {
        m_nLastError = static_cast<int>(CLIENT_ERR_NO_MEMORY);
        return;
    }
    memset(m_pstuOut, 0, sizeof *m_pstuOut);
    m_pstuOut->dwSize = sizeof *m_pstuOut;
}

bool ReqAccessCTLManagerGetInfo::OnSerialize(Value& root)
{
    if (!m_pstuOut) return false;
    writeAddrs(root, m_stuIn);
    return true;
}

bool ReqAccessCTLManagerGetInfo::OnDeserialize(const Value& root)
{
    if (!m_pstuOut) return false;
    const Value& list = CheckedJson::Member(CheckedJson::Member(root, "params"), "devInfo");
    const int count = entries(list, kMaxSubControllers);
    if (count == 0) return true;
    m_pstuOut->nRetNum = count;
    for (int i = 0; i < count; ++i) {
        const Value& entry = list[i];
        tagNET_SUB_CONTROLLER_INFO& info = m_pstuOut->stuInfos[i];
        info.nDevAddr = CheckedJson::IntOr(CheckedJson::Member(entry, "DevAddr"));
        pjson::getText(CheckedJson::Member(entry, "Name"), info.szName);
        info.emAccessProperty = pjson::rowOf(kAccessProperties, CheckedJson::Member(entry, "AccessProperty"), nametable::Case::Exact);
        pjson::getText(CheckedJson::Member(entry, "DeviceType"), info.szDeviceType);
        pjson::getText(CheckedJson::Member(entry, "VerSion"), info.szVersion);
        const Value& doors = CheckedJson::Member(entry, "DoorToReadID");
        info.nDoorNum = entries(doors, kSubControllerDoors);
        for (int d = 0; d < info.nDoorNum; ++d) {
            info.stuDoors[d].nDoor = CheckedJson::IntOr(CheckedJson::Member(doors[d], "Door"));
            info.stuDoors[d].nReaderNum = readTexts(CheckedJson::Member(doors[d], "ReaderID"), info.stuDoors[d].szReaderIDs);
        }
    }
    return true;
}

bool ReqAccessCTLManagerSetRepeatEnterRoute::OnSerialize(Value& root)
{
    writeRoute(root["params"], m_stuIn, writeReaderIDs);
    return true;
}

bool ReqAccessCTLManagerSetABLockRoute::OnSerialize(Value& root)
{
    writeRoute(root["params"], m_stuIn, writeDoors);
    return true;
}

template <class Out>
bool CReqAccessCTLManagerRouteGet<Out>::OnSerialize(Value& root)
{
    root["params"]["index"] = this->m_stuIn.nIndex;
    return true;
}

bool ReqAccessCTLManagerGetRepeatEnterRoute::OnDeserialize(const Value& root)
{
    readRoute(CheckedJson::Member(CheckedJson::Member(root, "params"), "routeInfo"), m_stuOut,
              [](const Value& point, tagNET_REPEAT_ENTER_ROUTE_POINT& out) {
                  out.nReaderNum = readTexts(CheckedJson::Member(point, "ReaderID"), out.szReaderIDs);
              });
    return true;
}

bool ReqAccessCTLManagerGetABLockRoute::OnDeserialize(const Value& root)
{
    readRoute(CheckedJson::Member(CheckedJson::Member(root, "params"), "routeInfo"), m_stuOut,
              [](const Value& point, tagNET_ABLOCK_ROUTE_POINT& out) {
                  out.nDoorNum = readInts(CheckedJson::Member(point, "Doors"), out.nDoors, kDoorsRead);
              });
    return true;
}

template <class Out>
bool CReqAccessCTLManagerLog<Out>::OnSerialize(Value& root)
{
    root["params"]["devAddrs"] = this->m_stuIn.nDevAddr;
    return true;
}

bool ReqAccessCTLManagerGetLogState::OnDeserialize(const Value& root)
{
    m_stuOut.bLogStatus = jsonread::truthy(CheckedJson::Member(root, "result")) ? 1 : 0;
    return true;
}

template class CReqAccessCTLManagerAddrs<tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE>;
template class CReqAccessCTLManagerAddrs<tagNET_OUT_GET_SUB_CONTROLLER_STATE>;
template class CReqAccessCTLManagerAddrs<tagNET_OUT_SYNCHRO_CONTROLLER_TIME>;
template class CReqAccessCTLManagerRouteGet<tagNET_OUT_GET_REPEAT_ENTERROUTE>;
template class CReqAccessCTLManagerRouteGet<tagNET_OUT_GET_ABLOCK_ROUTE>;
template class CReqAccessCTLManagerLog<tagNET_OUT_GET_LOGSTATUS>;

// The copies, member by member.
bool InterfaceParamConvert(const tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS* s, tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS* d)
{
    using T = tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;
    return CopyFields(s, d, &T::nDevAddrs, &T::nDevAddrNum);
}
bool InterfaceParamConvert(const tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE* s, tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE* d)
{
    using T = tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE;
    return CopyFields(s, d, &T::nDevAddr, &T::szName);
}
bool InterfaceParamConvert(const tagNET_IN_GET_LOGSTATUS* s, tagNET_IN_GET_LOGSTATUS* d)
{
    return CopyFields(s, d, &tagNET_IN_GET_LOGSTATUS::nDevAddr);
}
bool InterfaceParamConvert(const tagNET_IN_GET_REPEAT_ENTERROUTE* s, tagNET_IN_GET_REPEAT_ENTERROUTE* d)
{
    return CopyFields(s, d, &tagNET_IN_GET_REPEAT_ENTERROUTE::nIndex);
}
bool InterfaceParamConvert(const tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE* s, tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE* d)
{
    return CopyFields(s, d, &tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE::nFailedCode);
}
bool InterfaceParamConvert(const tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE* s,
                           tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE* d)
{
    using T = tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE;
    return CopyFields(s, d, &T::nRetNum, &T::stuResults);
}
bool InterfaceParamConvert(const tagNET_OUT_GET_SUB_CONTROLLER_STATE* s, tagNET_OUT_GET_SUB_CONTROLLER_STATE* d)
{
    using T = tagNET_OUT_GET_SUB_CONTROLLER_STATE;
    return CopyFields(s, d, &T::stuStates, &T::nRetNum);
}
bool InterfaceParamConvert(const tagNET_OUT_GET_SUB_CONTROLLER_INFO* s, tagNET_OUT_GET_SUB_CONTROLLER_INFO* d)
{
    using T = tagNET_OUT_GET_SUB_CONTROLLER_INFO;
    return CopyFields(s, d, &T::stuInfos, &T::nRetNum);
}
bool InterfaceParamConvert(const tagNET_OUT_GET_LOGSTATUS* s, tagNET_OUT_GET_LOGSTATUS* d)
{
    return CopyFields(s, d, &tagNET_OUT_GET_LOGSTATUS::bLogStatus);
}
bool InterfaceParamConvert(const tagNET_OUT_SYNCHRO_CONTROLLER_TIME* s, tagNET_OUT_SYNCHRO_CONTROLLER_TIME* d)
{
    using T = tagNET_OUT_SYNCHRO_CONTROLLER_TIME;
    return CopyFields(s, d, &T::nErrorDevAddrs, &T::nErrorDevAddrNum);
}
bool InterfaceParamConvert(const tagNET_IN_SET_REPEAT_ENTERROUTE* s, tagNET_IN_SET_REPEAT_ENTERROUTE* d)
{
    using T = tagNET_IN_SET_REPEAT_ENTERROUTE;
    return CopyFields(s, d, &T::nIndex, &T::nPointNum, &T::stuPoints, &T::nTimeSections, &T::bFlag, &T::szName);
}
bool InterfaceParamConvert(const tagNET_OUT_GET_REPEAT_ENTERROUTE* s, tagNET_OUT_GET_REPEAT_ENTERROUTE* d)
{
    using T = tagNET_OUT_GET_REPEAT_ENTERROUTE;
    return CopyFields(s, d, &T::nPointNum, &T::stuPoints, &T::nTimeSections, &T::bFlag, &T::szName);
}
bool InterfaceParamConvert(const tagNET_IN_SET_ABLOCK_ROUTE* s, tagNET_IN_SET_ABLOCK_ROUTE* d)
{
    using T = tagNET_IN_SET_ABLOCK_ROUTE;
    return CopyFields(s, d, &T::nIndex, &T::nPointNum, &T::stuPoints, &T::nTimeSections, &T::bFlag, &T::szName);
}
bool InterfaceParamConvert(const tagNET_OUT_GET_ABLOCK_ROUTE* s, tagNET_OUT_GET_ABLOCK_ROUTE* d)
{
    using T = tagNET_OUT_GET_ABLOCK_ROUTE;
    return CopyFields(s, d, &T::nPointNum, &T::stuPoints, &T::nTimeSections, &T::bFlag, &T::szName);
}
