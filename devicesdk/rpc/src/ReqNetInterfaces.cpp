#include "rpc/ReqNetInterfaces.h"

#include <algorithm>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"
#include "CheckedJson.h"

namespace {

using Record = tagQXDEV_NETINTERFACE_INFO;

// In record order, after the size field.
const VersionedMember kFields[] = {
    VERSIONED_MEMBER(Record, bValid, false),       VERSIONED_MEMBER(Record, bVirtual, false),
    VERSIONED_MEMBER(Record, nSpeed, false),       VERSIONED_MEMBER(Record, nDHCPState, false),
    VERSIONED_MEMBER(Record, szName, true),        VERSIONED_MEMBER(Record, szType, true),
    VERSIONED_MEMBER(Record, szMAC, true),         VERSIONED_MEMBER(Record, szSSID, true),
    VERSIONED_MEMBER(Record, szConnStatus, true),  VERSIONED_MEMBER(Record, nSupportedModeNum, false),
    VERSIONED_MEMBER(Record, szSupportedModes, false),
};

int dhcpState(const DuzADE::Json::Value& value)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    if (text == "Disable") return 0;
    if (text == "Working") return 1;
    if (text == "Success") return 2;
    return -1;
}

void readInterface(const DuzADE::Json::Value& item, Record& record)
{
    record.bValid = jsonread::truthy(item["Valid"]) ? 1 : 0;
    record.bVirtual = jsonread::truthy(item["Virtual"]) ? 1 : 0;
    record.nSpeed = CheckedJson::IntOr(item["Speed"]);
    record.nDHCPState = dhcpState(item["DHCP"]);
    GetJsonString(item["Name"], record.szName, sizeof record.szName, true);
    GetJsonString(item["Type"], record.szType, sizeof record.szType, true);
    GetJsonString(item["PhysicalAddress"], record.szMAC, sizeof record.szMAC, true);
    GetJsonString(item["ApSSID"], record.szSSID, sizeof record.szSSID, true);
    GetJsonString(item["ConnStatus"], record.szConnStatus, sizeof record.szConnStatus, true);
    const DuzADE::Json::Value& modes = item["SupportedModes"];
    record.nSupportedModeNum = modes.isArray() ? static_cast<int>(std::min(modes.size(), 64u)) : 0;
    for (int i = 0; i < record.nSupportedModeNum; ++i)
        GetJsonString(modes.subscript(i), record.szSupportedModes[i], sizeof record.szSupportedModes[i], true);
}

} // namespace

void CReqNetInterfaces::InterfaceParamConvert(const Record* source, Record* destination)
{
    copyVersioned(source, destination, kFields);
}

bool CReqNetInterfaces::OnDeserialize(const DuzADE::Json::Value& root)
{
    m_nCount = 0;
    const DuzADE::Json::Value& list = root["params"]["netInterface"];
    if (!m_pRecords || !list.isArray()) return true;
    m_nCount = static_cast<int>(std::min(list.size(), static_cast<unsigned int>(kMaxNetInterfaces)));
    for (int i = 0; i < m_nCount; ++i) readInterface(list.subscript(i), m_pRecords[i]);
    return true;
}
