#include "status/StorageDeviceRequests.h"

#include <strings.h>

#include <cstddef>
#include <cstring>
#include <new>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"
#include "CheckedJson.h"

using namespace statusjson;

namespace {

const char* const kVolumeTypes[] = {"",           "PhysicalVolume",         "RaidVolume",       "VolumeGroup",
                                    "iSCSI",      "InvidualPhysicalVolume", "GlobalSpareVolume"};
const unsigned int kSmartTemperature = 194;

template <class T>
std::unique_ptr<T> zeroedRecord()
{
    std::unique_ptr<T> record(new (std::nothrow) T);
    if (record) {
        memset(static_cast<void*>(record.get()), 0, sizeof(T));
        record->dwSize = sizeof(T);
    }
    return record;
}

} // namespace

const char* VolumeTypeText(int type)
{
    return type >= 0 && type <= 6 ? kVolumeTypes[type] : nullptr;
}

void CReqStorageDevInstance::SetRequestInfo(const tagReqPublicParam& param, const char* name)
{
    IREQ::SetRequestInfo(param);
    m_pszName = name;
}

bool CReqStorageDevInstance::OnSerialize(DuzADE::Json::Value& root)
{
    if (!m_pszName) return false;
    SetJsonString(root["params"]["name"], m_pszName, true);
    return true;
}

void CReqStorageDevFormatPatition::SetRequestInfo(const tagReqPublicParam& param, const tagQX_FORMAT_PATITION& format)
{
    IREQ::SetRequestInfo(param);
    m_pszPatition = format.pszPatitionName;
    m_pszFileSystem = format.pszFileSystem;
}

bool CReqStorageDevFormatPatition::OnSerialize(DuzADE::Json::Value& root)
{
    if (m_pszPatition) SetJsonString(root["params"]["part"], m_pszPatition, true);
    if (m_pszFileSystem) SetJsonString(root["params"]["fs"], m_pszFileSystem, true);
    return true;
}

void CReqStorageDevSetHotSpare::SetRequestInfo(const tagReqPublicParam& param, const _CTRL_SPARE_DISK_INFO& spare)
{
    IREQ::SetRequestInfo(param);
    m_spare = spare;
    m_spare.szAction[sizeof m_spare.szAction - 1] = '\0';
    m_spare.szScope[sizeof m_spare.szScope - 1] = '\0';
    m_spare.szName[sizeof m_spare.szName - 1] = '\0';
}

bool CReqStorageDevSetHotSpare::OnSerialize(DuzADE::Json::Value& root)
{
    DuzADE::Json::Value& params = root["params"];
    params["enable"] = strcasecmp(m_spare.szAction, "Enable") == 0;
    params["global"] = strcasecmp(m_spare.szScope, "Global") == 0;
    SetJsonString(params["name"], m_spare.szName, true);
    return true;
}

CReqGetHarddiskTemperature::CReqGetHarddiskTemperature()
    : IREQ("devStorage.getSmartValue"), m_out(zeroedRecord<tagNET_OUT_HDD_TEMPERATURE>())
{
}

bool CReqGetHarddiskTemperature::OnDeserialize(const DuzADE::Json::Value& root)
{
    // Without its record nothing can be written: the reply fails.
    if (!m_out || !statusjson::resultTrue(root)) return false;
    const DuzADE::Json::Value& values = root["params"]["values"];
    if (values.isNull()) return false;
    if (values.isArray() && values.size() == 0) return true;
    for (unsigned int i = 0; values.isArray() && i < values.size(); ++i) {
        const DuzADE::Json::Value& value = values[i];
        if (CheckedJson::IntOr(value["ID"]) != static_cast<int>(kSmartTemperature)) continue;
        tagNET_OUT_HDD_TEMPERATURE& out = *m_out;
        readText(value["Name"], out.szName);
        readText(value["Raw"], out.szRaw);
        out.nID = CheckedJson::IntOr(value["ID"]);
        out.nCurrent = CheckedJson::IntOr(value["Current"]);
        out.nWorst = CheckedJson::IntOr(value["Worst"]);
        out.nThreshold = CheckedJson::IntOr(value["Threshold"]);
        out.nPredict = CheckedJson::IntOr(value["Predict"]);
        out.nSync = CheckedJson::IntOr(value["Sync"]);
        return true;
    }
    return false;
}

CReqStorageDevMgrGetDevNames::CReqStorageDevMgrGetDevNames()
    : IREQ("StorageDeviceManager.getDeviceList"), m_out(zeroedRecord<tagNET_OUT_STORAGE_DEV_NAMES>())
{
}

void CReqStorageDevMgrGetDevNames::SetRequestInfo(const tagReqPublicParam& param, int volumeType)
{
    IREQ::SetRequestInfo(param);
    m_nVolumeType = volumeType;
}

bool CReqStorageDevMgrGetDevNames::OnSerialize(DuzADE::Json::Value& root)
{
    const char* volume = VolumeTypeText(m_nVolumeType);
    if (!volume || !m_out) return false;
    root["params"]["volume"] = volume;
    return true;
}

bool CReqStorageDevMgrGetDevNames::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& list = root["params"]["list"];
    if (!m_out || !list.isArray()) return false;
    m_out->nDevNamesNum = 0;
    for (unsigned int i = 0; i < list.size() && i < 128; ++i) {
        readText(list[i], m_out->szDevNames[i]);
        m_out->nDevNamesNum = static_cast<int>(i + 1);
    }
    return true;
}

CReqStorageDevMgrGetDevInfos::CReqStorageDevMgrGetDevInfos() : IREQ("StorageDeviceManager.getDeviceInfos")
{
    m_out.reset(new (std::nothrow) tagNET_OUT_STORAGE_DEV_INFOS);
    if (!m_out) return;
    memset(static_cast<void*>(m_out.get()), 0, sizeof *m_out);
    m_out->dwSize = sizeof *m_out;
    for (tagQX_STORAGE_DEVICE& device : m_out->stuDevInfos) SizeStorageDevice(device);
}

void CReqStorageDevMgrGetDevInfos::SetRequestInfo(const tagReqPublicParam& param, int volumeType)
{
    IREQ::SetRequestInfo(param);
    m_nVolumeType = volumeType;
}

bool CReqStorageDevMgrGetDevInfos::OnSerialize(DuzADE::Json::Value& root)
{
    const char* volume = VolumeTypeText(m_nVolumeType);
    if (!volume || !m_out) return false;
    root["params"]["volume"] = volume;
    return true;
}

bool CReqStorageDevMgrGetDevInfos::OnDeserialize(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& devices = root["params"]["device"];
    if (!m_out || !statusjson::resultTrue(root) || !devices.isArray()) return false;
    unsigned int read = 0;
    for (; read < devices.size() && read < 128; ++read)
        if (!ReadStorageDevice(devices[read], m_out->stuDevInfos[read])) return false;
    m_out->nDevInfosNum = static_cast<int>(read);
    return true;
}

char* CReqStorageDevCollect::Serialize(int& len)
{
    // This request always names object 0.
    m_nObject = 0;
    return writeEnvelope("devStorage.factory.getCollect", DuzADE::Json::Value(), true, len);
}

int CReqStorageDevCollect::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    m_names.clear();
    if (!statusjson::resultTrue(root)) return deviceError(root);
    const DuzADE::Json::Value& list = root["params"]["list"];
    for (unsigned int i = 0; list.isArray() && i < list.size(); ++i) {
        tagQX_STORAGE_DEVICE_NAME name{};
        name.dwSize = sizeof name;
        readText(list[i], name.szName);
        m_names.push_back(name);
    }
    return 0;
}

CReqStorageDevGetDeviceInfo::CReqStorageDevGetDeviceInfo()
{
    memset(static_cast<void*>(&m_device), 0, sizeof m_device);
}

char* CReqStorageDevGetDeviceInfo::Serialize(int& len)
{
    return writeEnvelope("devStorage.getDeviceInfo", DuzADE::Json::Value(), true, len);
}

int CReqStorageDevGetDeviceInfo::Deserialize(const char* text, int len)
{
    DuzADE::Json::Value root;
    if (!readReply(text, len, root)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (!statusjson::resultTrue(root)) return deviceError(root);
    ParseDeviceInfo(root["params"]["device"], m_device);
    return 0;
}

#define MEMBER(type, name, text) VERSIONED_MEMBER(type, name, text)

bool InterfaceParamConvert(const tagQX_FORMAT_PATITION* source, tagQX_FORMAT_PATITION* destination)
{
    using T = tagQX_FORMAT_PATITION;
    static const VersionedMember members[] = {MEMBER(T, pszStorageName, false), MEMBER(T, pszPatitionName, false),
                                              MEMBER(T, pszFileSystem, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_EJECT_STORAGE_DEVICE* source, tagQX_EJECT_STORAGE_DEVICE* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_EJECT_STORAGE_DEVICE, pszStorageName, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagQX_LOAD_STORAGE_DEVICE* source, tagQX_LOAD_STORAGE_DEVICE* destination)
{
    static const VersionedMember members[] = {MEMBER(tagQX_LOAD_STORAGE_DEVICE, pszStorageName, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_IN_STORAGE_DEV_NAMES* source, tagNET_IN_STORAGE_DEV_NAMES* destination)
{
    static const VersionedMember members[] = {MEMBER(tagNET_IN_STORAGE_DEV_NAMES, emVolumeType, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_IN_STORAGE_DEV_INFOS* source, tagNET_IN_STORAGE_DEV_INFOS* destination)
{
    static const VersionedMember members[] = {MEMBER(tagNET_IN_STORAGE_DEV_INFOS, emVolumeType, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_STORAGE_DEV_NAMES* source, tagNET_OUT_STORAGE_DEV_NAMES* destination)
{
    using T = tagNET_OUT_STORAGE_DEV_NAMES;
    static const VersionedMember members[] = {MEMBER(T, nDevNamesNum, false), MEMBER(T, szDevNames, false)};
    if (!copyVersionedChecked(source, destination, members)) return false;
    if (destination->dwSize >= sizeof(T))
        for (auto& name : destination->szDevNames) name[sizeof name - 1] = '\0';
    return true;
}

bool InterfaceParamConvert(const tagNET_OUT_STORAGE_DEV_INFOS* source, tagNET_OUT_STORAGE_DEV_INFOS* destination)
{
    using T = tagNET_OUT_STORAGE_DEV_INFOS;
    static const VersionedMember members[] = {MEMBER(T, nDevInfosNum, false)};
    if (!copyVersionedChecked(source, destination, members)) return false;
    CopyVersionedArray<tagQX_STORAGE_DEVICE>(source, source->dwSize, offsetof(T, stuDevInfos), destination,
                                             destination->dwSize, offsetof(T, stuDevInfos), 128);
    return true;
}

bool InterfaceParamConvert(const tagNET_OUT_HDD_TEMPERATURE* source, tagNET_OUT_HDD_TEMPERATURE* destination)
{
    using T = tagNET_OUT_HDD_TEMPERATURE;
    static const VersionedMember members[] = {
        MEMBER(T, nID, false),        MEMBER(T, szName, true), MEMBER(T, nCurrent, false), MEMBER(T, nWorst, false),
        MEMBER(T, nThreshold, false), MEMBER(T, szRaw, true),  MEMBER(T, nPredict, false), MEMBER(T, nSync, false)};
    return copyVersionedChecked(source, destination, members);
}

#undef MEMBER
