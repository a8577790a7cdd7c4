#include "peripheral/ScadaRequests.h"

#include <cstddef>
#include <cstring>

#include "FieldCopy.h"
#include "PeripheralJson.h"
#include "rpc/JsonTime.h"

using DuzADE::Json::Value;
using pjson::entries;

namespace {

const char* const kInfoTypes[] = {"", "All", "YC", "YX"};
const char* const kSetTypes[] = {"", "All", "YC", "YX", "YT", "YK"};
const char* const kPointTypes[] = {"", "", "YC", "YX", "YT", "YK"};
const int kPointLists = 256;
const int kIndexes = 8;
const int kInfos = 8;
const int kPointValues = 128;
const int kCaps = 16;
const int kDevNames = 16;
const int kIdsByID = 128;
const int kThresholdIds = 1024;

template <size_t N>
std::string boundedText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N - 1));
}

// "Status" when present and 0 to 6; anything else leaves it.
void readStatus(const Value& entry, int& status)
{
    if (!CheckedJson::Has(entry, "Status")) return;
    const int value = CheckedJson::IntOr(entry["Status"]);
    if (value >= 0 && value <= 6) status = value;
}

int readPointType(const Value& value)
{
    char text[64];
    pjson::getText(value, text);
    return ScadaPointTypeOf(text);
}

void writeCondition(Value& params, const std::string& device, const std::vector<std::string>& ids)
{
    Value& condition = params["condition"];
    SetJsonString(condition["DeviceId"], device.c_str(), true);
    for (const std::string& id : ids) {
        Value text;
        SetJsonString(text, id.c_str(), true);
        condition["ID"].append(text);
    }
}

template <size_t N, size_t W>
std::vector<std::string> idsOf(const char (&ids)[N][W], int count)
{
    std::vector<std::string> out;
    for (int i = 0; i < pjson::bounded(count, static_cast<int>(N)); ++i) out.push_back(boundedText(ids[i]));
    return out;
}

void readIds(const Value& array, std::vector<std::string>& out)
{
    if (!array.isArray()) return;
    for (Value::ArrayIndex i = 0; i < array.size(); ++i) {
        char id[32];
        pjson::getText(array[i], id);
        out.emplace_back(id);
    }
}

} // namespace

int ScadaPointTypeOf(const char* text)
{
    const int row = text ? nametable::find(kPointTypes, text, nametable::Case::Ignore) : -1;
    return row >= 2 ? row : 0;
}

bool CReqSCADA::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result")) || !CheckedJson::Has(root, "params")) return false;
    return OnParams(root["params"]);
}

CReqSCADAGetPointList::CReqSCADAGetPointList() : CReqSCADAQuery("SCADA.getPointList")
{
    for (auto& list : m_stuOut.stuPointList) list.dwSize = sizeof list;
}

bool CReqSCADAGetPointList::OnSerialize(Value& root)
{
    pjson::putText(root["params"]["type"], m_stuIn.szDevType);
    return true;
}

bool CReqSCADAGetPointList::OnParams(const Value& params)
{
    const Value& info = CheckedJson::Member(params, "info");
    if (!info.isArray()) return false;
    m_stuOut.nPointListNum = entries(info, kPointLists);
    for (int i = 0; i < m_stuOut.nPointListNum; ++i) {
        tagNET_SCADA_POINT_LIST& list = m_stuOut.stuPointList[i];
        const Value& index = CheckedJson::Member(info[i], "Index");
        list.nIndexNum = entries(index, kIndexes);
        for (int k = 0; k < list.nIndexNum; ++k) list.nIndex[k] = CheckedJson::IntOr(index[k]);
        pjson::getText(CheckedJson::Member(info[i], "Path"), list.szPath);
    }
    return true;
}

CReqSCADAGetInfo::CReqSCADAGetInfo() : CReqSCADAQuery("SCADA.getInfo")
{
    for (auto& info : m_stuOut.stuInfo) info.dwSize = sizeof info;
}

bool CReqSCADAGetInfo::OnSerialize(Value& root)
{
    Value& type = root["params"]["type"];
    if (m_stuIn.emPointType >= 1 && m_stuIn.emPointType <= 3) type = kInfoTypes[m_stuIn.emPointType];
    return true;
}

bool CReqSCADAGetInfo::OnParams(const Value& params)
{
    const Value& info = CheckedJson::Member(params, "info");
    if (!info.isArray()) return false;
    m_stuOut.nInfoNum = entries(info, kInfos);
    for (int i = 0; i < m_stuOut.nInfoNum; ++i) {
        tagNET_SCADA_POINT_INFO& out = m_stuOut.stuInfo[i];
        pjson::getText(CheckedJson::Member(info[i], "DevName"), out.szDevName);
        const Value& yx = CheckedJson::Member(info[i], "YX");
        out.nYXNum = entries(yx, kPointValues);
        for (int k = 0; k < out.nYXNum; ++k) out.nYX[k] = CheckedJson::UIntOr(yx[k]);
        const Value& yc = CheckedJson::Member(info[i], "YC");
        out.nYCNum = entries(yc, kPointValues);
        for (int k = 0; k < out.nYCNum; ++k) out.fYC[k] = CheckedJson::FloatOr(yc[k]);
    }
    return true;
}

CReqSCADAGetCaps::CReqSCADAGetCaps() : CReqSCADAQuery("SCADA.getCaps")
{
    for (auto& item : m_stuOut.stuItems) item.dwSize = sizeof item;
}

bool CReqSCADAGetCaps::OnSerialize(Value& root)
{
    if (m_stuIn.emCapsType == 1) root["params"]["name"] = "All";
    if (m_stuIn.emCapsType == 2) root["params"]["name"] = "DevInfo";
    return true;
}

bool CReqSCADAGetCaps::OnParams(const Value& params)
{
    const Value& caps = CheckedJson::Member(CheckedJson::Member(params, "caps"), "DevInfo");
    if (!caps.isArray()) return false;
    m_stuOut.nCapsNum = entries(caps, kCaps);
    for (int i = 0; i < m_stuOut.nCapsNum; ++i) {
        tagNET_OUT_SCADA_CAPS_ITEM& item = m_stuOut.stuItems[i];
        pjson::getText(CheckedJson::Member(caps[i], "DevType"), item.szDevType);
        const Value& names = CheckedJson::Member(caps[i], "DevName");
        item.nDevNameNum = entries(names, kDevNames);
        for (int k = 0; k < item.nDevNameNum; ++k) pjson::getText(names[k], item.szDevNames[k]);
    }
    return true;
}

void CReqSCADAGetByID::SetRequestInfo(const tagReqPublicParam& param, const tagNET_SCADA_INFO_BY_ID& in)
{
    IREQ::SetRequestInfo(param);
    m_strDeviceID = boundedText(in.szDeviceID);
    m_ids = idsOf(in.szIDs, pjson::bounded(in.nIDNum, kIdsByID));
}

bool CReqSCADAByIDs::OnSerialize(Value& root)
{
    writeCondition(root["params"], m_strDeviceID, m_ids);
    return true;
}

bool CReqSCADAGetByID::OnParams(const Value& params)
{
    const Value& info = CheckedJson::Member(params, "info");
    if (!info.isArray()) return true;
    for (Value::ArrayIndex i = 0; i < info.size(); ++i) {
        const Value& entry = info[i];
        if (entry.isNull()) continue;
        tagNET_SCADA_POINT_BY_ID_INFO record{};
        record.dwSize = sizeof record;
        record.emPointType = readPointType(CheckedJson::Member(entry, "Type"));
        pjson::getText(CheckedJson::Member(entry, "ID"), record.szID);
        const Value& measured = CheckedJson::Member(entry, "MeasuredVal");
        if (measured.type() == ::Json::realValue) record.fMeasuredVal = CheckedJson::FloatOr(measured);
        if (CheckedJson::IntOr(measured) != 0) record.nMeasuredVal = CheckedJson::IntOr(measured);
        const Value& setup = CheckedJson::Member(entry, "SetupVal");
        if (setup.type() == ::Json::realValue) record.fSetupVal = CheckedJson::FloatOr(setup);
        if (CheckedJson::IntOr(setup) != 0) record.nSetupVal = CheckedJson::IntOr(setup);
        readStatus(entry, record.emStatus);
        JsonTime::parse(CheckedJson::Member(entry, "RecordTime"), record.stuRecordTime);
        m_lstInfo.push_back(record);
    }
    return true;
}

bool CReqSCADAGetDeviceList::OnParams(const Value& params)
{
    const Value& devices = CheckedJson::Member(params, "devices");
    if (!devices.isArray()) return true;
    for (Value::ArrayIndex i = 0; i < devices.size(); ++i) {
        if (devices[i].isNull()) continue;
        tagNET_SCADA_DEVICE_ID_INFO device{};
        pjson::getText(CheckedJson::Member(devices[i], "DeviceId"), device.szDeviceID);
        pjson::getText(CheckedJson::Member(devices[i], "DevName"), device.szDevName);
        m_lstDevices.push_back(device);
    }
    return true;
}

void CReqSCADAGetThreshold::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SCADA_GET_THRESHOLD& in)
{
    IREQ::SetRequestInfo(param);
    m_strDeviceID = boundedText(in.szDeviceID);
    m_ids = idsOf(in.szIDs, pjson::bounded(in.nIDNum, kThresholdIds));
}

bool CReqSCADAGetThreshold::OnParams(const Value& params)
{
    const Value& info = CheckedJson::Member(params, "info");
    if (!info.isArray()) return true;
    for (Value::ArrayIndex i = 0; i < info.size(); ++i) {
        const Value& entry = info[i];
        tagNET_SCADA_ID_THRESHOLD_INFO record{};
        record.dwSize = sizeof record;
        record.emPointType = readPointType(CheckedJson::Member(entry, "Type"));
        pjson::getText(CheckedJson::Member(entry, "ID"), record.szID);
        record.fThreshold = CheckedJson::FloatOr(CheckedJson::Member(entry, "Threshold"));
        record.fAbsoluteVal = CheckedJson::FloatOr(CheckedJson::Member(entry, "AbsoluteVal"));
        record.fRelativeVal = CheckedJson::FloatOr(CheckedJson::Member(entry, "RelativeVal"));
        readStatus(entry, record.nStatus);
        m_lstThresholds.push_back(record);
    }
    return true;
}

bool CReqSCADASetResult::OnParams(const Value& params)
{
    if (!CheckedJson::Has(params, "state")) return false;
    readIds(CheckedJson::Member(params["state"], "Success"), m_lstSuccess);
    readIds(CheckedJson::Member(params["state"], "Fail"), m_lstFail);
    return true;
}

void CReqSCADASetThreshold::SetRequestInfo(const tagReqPublicParam& param, const char* szDeviceID)
{
    IREQ::SetRequestInfo(param);
    m_strDeviceID = szDeviceID ? szDeviceID : "";
}

bool CReqSCADASetThreshold::OnSerialize(Value& root)
{
    Value& params = root["params"];
    SetJsonString(params["DeviceId"], m_strDeviceID.c_str(), true);
    for (const tagNET_SCADA_ID_THRESHOLD_INFO& t : m_lstThresholds) {
        Value point;
        pjson::putText(point["ID"], t.szID);
        point["Threshold"] = static_cast<double>(t.fThreshold);
        point["AbsoluteVal"] = static_cast<double>(t.fAbsoluteVal);
        point["RelativeVal"] = static_cast<double>(t.fRelativeVal);
        point["Status"] = t.nStatus;
        params["points"].append(point);
    }
    return true;
}

void CReqSCADASetByID::SetRequestInfo(const tagReqPublicParam& param, const char* szDeviceID)
{
    IREQ::SetRequestInfo(param);
    m_strDeviceID = szDeviceID ? szDeviceID : "";
}

bool CReqSCADASetByID::OnSerialize(Value& root)
{
    Value& params = root["params"];
    SetJsonString(params["DeviceId"], m_strDeviceID.c_str(), true);
    for (const tagNET_SCADA_POINT_SET_INFO& p : m_lstPoints) {
        Value point;
        point["Type"] = Value();
        if (p.emPointType >= 1 && p.emPointType <= 5) point["Type"] = kSetTypes[p.emPointType];
        pjson::putText(point["ID"], p.szID);
        point["SetupVal"] = Value();
        if (p.emPointType == EM_NET_SCADA_POINT_TYPE_YT) point["SetupVal"] = static_cast<double>(p.fSetupVal);
        if (p.emPointType == EM_NET_SCADA_POINT_TYPE_YK) point["SetupVal"] = p.nSetupVal;
        params["points"].append(point);
    }
    return true;
}

// The copies.
bool InterfaceParamConvert(const tagNET_IN_SCADA_POINT_LIST_INFO* s, tagNET_IN_SCADA_POINT_LIST_INFO* d)
{
    return CopyFields(s, d, &tagNET_IN_SCADA_POINT_LIST_INFO::szDevType);
}
bool InterfaceParamConvert(const tagNET_SCADA_POINT_LIST* s, tagNET_SCADA_POINT_LIST* d)
{
    using T = tagNET_SCADA_POINT_LIST;
    return CopyFields(s, d, &T::nIndexNum, &T::nIndex, &T::szPath);
}
bool InterfaceParamConvert(const tagNET_OUT_SCADA_POINT_LIST_INFO* s, tagNET_OUT_SCADA_POINT_LIST_INFO* d)
{
    using T = tagNET_OUT_SCADA_POINT_LIST_INFO;
    if (!CopyFields(s, d, &T::nPointListNum)) return false;
    CopyRecordArray<T, tagNET_SCADA_POINT_LIST>(s, d, offsetof(T, stuPointList), kPointLists);
    return true;
}
bool InterfaceParamConvert(const tagNET_IN_SCADA_INFO* s, tagNET_IN_SCADA_INFO* d)
{
    return CopyFields(s, d, &tagNET_IN_SCADA_INFO::emPointType);
}
bool InterfaceParamConvert(const tagNET_SCADA_POINT_INFO* s, tagNET_SCADA_POINT_INFO* d)
{
    using T = tagNET_SCADA_POINT_INFO;
    return CopyFields(s, d, &T::szDevName, &T::nYXNum, &T::nYX, &T::nYCNum, &T::fYC);
}
bool InterfaceParamConvert(const tagNET_OUT_SCADA_INFO* s, tagNET_OUT_SCADA_INFO* d)
{
    using T = tagNET_OUT_SCADA_INFO;
    if (!CopyFields(s, d, &T::nInfoNum)) return false;
    CopyRecordArray<T, tagNET_SCADA_POINT_INFO>(s, d, offsetof(T, stuInfo), kInfos);
    return true;
}
bool InterfaceParamConvert(const tagNET_IN_SCADA_CAPS* s, tagNET_IN_SCADA_CAPS* d)
{
    return CopyFields(s, d, &tagNET_IN_SCADA_CAPS::emCapsType);
}
bool InterfaceParamConvert(const tagNET_OUT_SCADA_CAPS_ITEM* s, tagNET_OUT_SCADA_CAPS_ITEM* d)
{
    using T = tagNET_OUT_SCADA_CAPS_ITEM;
    if (!CopyFields(s, d, &T::szDevType, &T::nDevNameNum)) return false;
    // Each name is a text of its own: at most 31 characters and a zero.
    if (s->dwSize >= offsetof(T, szDevNames) + sizeof s->szDevNames && d->dwSize >= offsetof(T, szDevNames) + sizeof d->szDevNames)
        for (int i = 0; i < kDevNames; ++i) {
            memset(d->szDevNames[i], 0, sizeof d->szDevNames[i]);
            memcpy(d->szDevNames[i], s->szDevNames[i], strnlen(s->szDevNames[i], sizeof s->szDevNames[i] - 1));
        }
    return true;
}
bool InterfaceParamConvert(const tagNET_OUT_SCADA_CAPS* s, tagNET_OUT_SCADA_CAPS* d)
{
    using T = tagNET_OUT_SCADA_CAPS;
    if (!CopyFields(s, d, &T::nCapsNum)) return false;
    CopyRecordArray<T, tagNET_OUT_SCADA_CAPS_ITEM>(s, d, offsetof(T, stuItems), kCaps);
    return true;
}
bool InterfaceParamConvert(const tagNET_SCADA_POINT_BY_ID_INFO* s, tagNET_SCADA_POINT_BY_ID_INFO* d)
{
    using T = tagNET_SCADA_POINT_BY_ID_INFO;
    return CopyFields(s, d, &T::emPointType, &T::szID, &T::nMeasuredVal, &T::fMeasuredVal, &T::nSetupVal, &T::fSetupVal,
                      &T::emStatus, &T::stuRecordTime);
}
bool InterfaceParamConvert(const tagNET_SCADA_ID_THRESHOLD_INFO* s, tagNET_SCADA_ID_THRESHOLD_INFO* d)
{
    using T = tagNET_SCADA_ID_THRESHOLD_INFO;
    return CopyFields(s, d, &T::emPointType, &T::szID, &T::fThreshold, &T::fAbsoluteVal, &T::fRelativeVal, &T::nStatus);
}
bool InterfaceParamConvert(const tagNET_SCADA_POINT_SET_INFO* s, tagNET_SCADA_POINT_SET_INFO* d)
{
    using T = tagNET_SCADA_POINT_SET_INFO;
    return CopyFields(s, d, &T::emPointType, &T::szID, &T::nSetupVal, &T::fSetupVal);
}
bool InterfaceParamConvert(const tagNET_OUT_SCADA_SET_THRESHOLD* s, tagNET_OUT_SCADA_SET_THRESHOLD* d)
{
    using T = tagNET_OUT_SCADA_SET_THRESHOLD;
    return CopyFields(s, d, &T::nSuccessNum, &T::szSuccessIDs, &T::nFailNum, &T::szFailIDs);
}
bool InterfaceParamConvert(const tagNET_OUT_SCADA_POINT_SET_INFO_LIST* s, tagNET_OUT_SCADA_POINT_SET_INFO_LIST* d)
{
    using T = tagNET_OUT_SCADA_POINT_SET_INFO_LIST;
    return CopyFields(s, d, &T::nSuccessNum, &T::szSuccessIDs, &T::nFailNum, &T::szFailIDs);
}
bool InterfaceParamConvert(const tagNET_SCADA_POINT_LIST_INFO* s, tagNET_SCADA_POINT_LIST_INFO* d)
{
    return CopyCombined<tagNET_SCADA_POINT_LIST_INFO, tagNET_IN_SCADA_POINT_LIST_INFO, tagNET_OUT_SCADA_POINT_LIST_INFO>(s, d);
}
bool InterfaceParamConvert(const tagNET_SCADA_INFO* s, tagNET_SCADA_INFO* d)
{
    return CopyCombined<tagNET_SCADA_INFO, tagNET_IN_SCADA_INFO, tagNET_OUT_SCADA_INFO>(s, d);
}
bool InterfaceParamConvert(const tagNET_SCADA_CAPS* s, tagNET_SCADA_CAPS* d)
{
    return CopyCombined<tagNET_SCADA_CAPS, tagNET_IN_SCADA_CAPS, tagNET_OUT_SCADA_CAPS>(s, d);
}
