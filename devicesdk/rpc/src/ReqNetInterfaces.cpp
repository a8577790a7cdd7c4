#include "rpc/ReqNetInterfaces.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"

namespace {

using Record = tagQXDEV_NETINTERFACE_INFO;

struct Field {
    size_t offset;
    size_t size;
    bool text;
};
// In record order, after the size field.
const Field kFields[] = {
    {offsetof(Record, bValid), 4, false},
    {offsetof(Record, bVirtual), 4, false},
    {offsetof(Record, nSpeed), 4, false},
    {offsetof(Record, nDHCPState), 4, false},
    {offsetof(Record, szName), sizeof(Record::szName), true},
    {offsetof(Record, szType), sizeof(Record::szType), true},
    {offsetof(Record, szMAC), sizeof(Record::szMAC), true},
    {offsetof(Record, szSSID), sizeof(Record::szSSID), true},
    {offsetof(Record, szConnStatus), sizeof(Record::szConnStatus), true},
    {offsetof(Record, nSupportedModeNum), 4, false},
    {offsetof(Record, szSupportedModes), sizeof(Record::szSupportedModes), false},
};

int dhcpState(const DuzADE::Json::Value& value)
{
    const std::string text = value.isString() ? value.asString() : std::string();
    if (text == "Disable") return 0;
    if (text == "Working") return 1;
    if (text == "Success") return 2;
    return -1;
}

void readInterface(const DuzADE::Json::Value& item, Record& record)
{
    record.bValid = jsonread::toBool(item["Valid"]) ? 1 : 0;
    record.bVirtual = jsonread::toBool(item["Virtual"]) ? 1 : 0;
    record.nSpeed = jsonread::toInt(item["Speed"]);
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
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return;
    const size_t reach = std::min(source->dwSize, destination->dwSize);
    const auto* from = reinterpret_cast<const char*>(source);
    auto* to = reinterpret_cast<char*>(destination);
    for (const Field& field : kFields) {
        if (field.offset + field.size > reach) break;
        if (field.text) {
            const size_t length = strnlen(from + field.offset, field.size - 1);
            memcpy(to + field.offset, from + field.offset, length);
            to[field.offset + length] = '\0';
        } else {
            memcpy(to + field.offset, from + field.offset, field.size);
        }
    }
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
